/*
 * Works out what one press on a companion's button buys and costs, and puts the companions in row
 * order. Both read the heroes and change none of them.
 */
#include "ui/character/role/FriendOffer.h"

#include <algorithm>

#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"

FriendOffer FriendOffer::For(const CalcHero& hero, int step, const BigNumber& gold) {
    const int level = hero.currentLevel;
    if (step < 0) {
        // Before hiring, the hiring price comes off the gold first.
        step = hero.IsUnlocked() ? hero.GetNumLevelsToUnlockByGivenGoldAmount(gold)
                                 : hero.GetNumLevelsToUnlockByGivenGoldAmount(gold - hero.UnlockCost(), 1);
    }
    // At level 95 of 100, a step of 10 buys 5 levels.
    const int levels = std::min(step, hero.maxLevel - level);
    const BigNumber dps = hero.GetDPSByLevel(level + levels);
    if (hero.IsUnlocked()) return {levels, hero.GetUpgradeCostByMultiLevels(levels), dps - hero.Dps()};

    // Hiring brings the first level, and the tutorial's first companion comes free.
    const Calculation& model = Calculation::I();
    const bool gift = model.IsGuiding(GuideType::UnlockHero) && hero.intId == model.Heros.FirstHeroId();
    BigNumber cost = gift ? BigNumber() : hero.UnlockCost();
    if (levels > 1) cost += hero.GetUpgradeCostByMultiLevels(levels - 1, 1);
    return {levels, cost, dps};
}

void SortHeroList(std::vector<CalcHero*>& heroes) {
    std::ranges::sort(heroes, std::greater{}, &CalcHero::intId);
    const auto furthest = std::ranges::max_element(heroes, {}, &CalcHero::rebornLevel);
    if (furthest == heroes.end() || (*furthest)->rebornLevel == 0) return;
    // The element before the furthest becomes first. With 5, 4, 3, 2, 1 and 3 furthest, the result
    // is 4, 3, 2, 1, 5. If 5 is furthest, the last one steps in: 1, 5, 4, 3, 2.
    std::ranges::rotate(heroes, std::prev(furthest == heroes.begin() ? heroes.end() : furthest));
}
