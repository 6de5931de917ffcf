/*
 * Prices artifact purchases and upgrades, and turns an amount of relics back into a number of
 * levels. Low levels are summed or spent one at a time; above the split both directions use the
 * same integral, one forwards and the other solved for its upper end, so they must change
 * together.
 */
#include "model/artifacts/ArtifactLogic.h"

#include <algorithm>

#include "config/CalcUtil.h"
#include "tables/Tables.h"

namespace {

// Beyond the split, the smallest purchase is this share of the level: one level would vanish in the rounding.
constexpr double BigLevelOffset = 1e-8;

// The level at which pricing one by one ends.
int ExactLimit(const TableArtifact& cfg) {
    // A MaxLevel of 50 gives 50, while 5000 or 0 (no cap) gives 1000.
    return cfg.MaxLevel > 0 ? std::min(cfg.MaxLevel, ArtifactLogic::CalcCostSplit) : ArtifactLogic::CalcCostSplit;
}

// The area under CostBase * level^CostExpo. With base 2 and exponent 1, going from 1000 to 1010
// costs 1010² - 1000² = 20100.
BigNumber IntegralPrice(const TableArtifact& cfg, const BigNumber& from, const BigNumber& to) {
    const double power = cfg.CostExpo + 1;
    return cfg.CostBase / power * (BigNumber::Pow(to, power) - BigNumber::Pow(from, power));
}

BigNumber StepPrice(const TableArtifact& cfg, const BigNumber& level) {
    return IntegralPrice(cfg, level, level + BigNumber::Max(level * BigLevelOffset, 1));
}

}  // namespace

BigNumber ArtifactLogic::GetArtifactCost(int artNum) {
    const CalcUtil& tuning = CalcUtil::I();
    const double nth = artNum + 1.0;
    const double growth = std::max(tuning.ArtifactCostBase, tuning.ArtifactCostOffset + tuning.ArtifactCostRatio * nth);
    return (nth * BigNumber::Pow(growth, nth)).Floor();
}

BigNumber ArtifactLogic::GetPreUpgradeCostByLevel(const TableArtifact& cfg, int level) {
    // The price of going from `level` to the next. The added 1 keeps level 0 from being free.
    return (cfg.CostBase * BigNumber::Pow(level, cfg.CostExpo)).Ceil() + 1;
}

BigNumber ArtifactLogic::GetUpgradeCostByMultiLevels(const BigNumber& curLevel, const BigNumber& upLevels,
                                                     const TableArtifact* cfg, const BigNumber& relicsNum) {
    if (!cfg) return 0;

    const BigNumber target = curLevel + upLevels;
    BigNumber price;
    BigNumber reached = curLevel.Round();
    const int exactEnd = std::min(ExactLimit(*cfg), target.Round().ToInt());
    // `reached` follows the loop so that the integral starts where it stopped: 5 levels from 998
    // price 998 and 999 singly, then 1000 to 1003 at once.
    for (int level = std::max(0, reached.ToInt()); level < exactEnd; reached = ++level) {
        price += GetPreUpgradeCostByLevel(*cfg, level);
    }

    const BigNumber spare = relicsNum - price;
    if (spare > 0 && target > CalcCostSplit) {
        const BigNumber step = StepPrice(*cfg, reached);
        // If the rest can't pay even one step, adding that step lifts the total above the offer.
        price += spare < step ? step : IntegralPrice(*cfg, reached, target);
    }
    return price.Round();
}

BigNumber ArtifactLogic::GetNumLevelsToUnlockByGivenAmount(const BigNumber& curLevel, const BigNumber& relicsNum,
                                                           const TableArtifact* cfg) {
    if (!cfg || (cfg->MaxLevel > 0 && curLevel >= cfg->MaxLevel)) return 0;

    BigNumber spare = relicsNum;
    int exact = 0;
    for (int level = std::max(0, curLevel.Round().ToInt()); level < ExactLimit(*cfg); ++level) {
        const BigNumber price = GetPreUpgradeCostByLevel(*cfg, level);
        // A price equal to what is left doesn't count as bought: prices 3 and 4 with 7 relics give
        // 1 level.
        if (spare <= price) return std::max(1, exact);
        spare -= price;
        ++exact;
        if (level + 1 == cfg->MaxLevel) return exact;
    }

    const BigNumber reached = (curLevel + exact).Round();
    if (spare < StepPrice(*cfg, reached)) return exact;
    const double power = cfg->CostExpo + 1;
    // IntegralPrice solved for `to`: 20100 relics at level 1000, base 2 and exponent 1, give the
    // root of 1020100, 1010, so 10 levels.
    const BigNumber target = BigNumber::Pow(spare / cfg->CostBase * power + BigNumber::Pow(reached, power), 1 / power);
    return BigNumber::Max((target - reached).Floor() + exact, 0).Round();
}
