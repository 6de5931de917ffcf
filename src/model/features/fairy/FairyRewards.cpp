/*
 * Decides what each fairy of a wave carries. InitFairyReward must fill cfgRewards first, since
 * every draw and lookup works on that list. DrawReward filters the rows by kind, Candidate turns
 * each into a concrete reward or drops it, and RandFairyRewardFromList picks one of the rest by
 * weight. Candidates are judged against the live model (mana, running skills, items, talents), so
 * two draws can differ in their choices as well as in their luck.
 */
#include "config/CalcUtil.h"
#include "core/Math.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/bonus/StatBonus.h"
#include "model/characters/CalcMp.h"
#include "model/features/DeviceClock.h"
#include "model/features/Draws.h"
#include "model/features/fairy/CalcFairy.h"
#include "model/features/items/CalcItemAll.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "model/features/talents/CalcTalentAll.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompItem.h"
#include "tables/Tables.h"

namespace {

// Floor under the stage's base gold, so that a gold fairy is worth catching even where the stage
// yields less.
constexpr double LeastBaseGold = 5;

template <class Enum>
Enum Named(const FairyRewardConfig& config) {
    return Utils::GetEnum<Enum>(AtOr(config.strValue, 0));
}

FairyRewardInfo RewardOf(const FairyRewardConfig& config) {
    return {.rewardId = config.rewardId, .type = config.type, .weight = config.weight, .time = config.timeLast};
}

// The floor applies before the factors: a stage base of 3 counts as 5, so a factor of 10 with a
// bonus of 1 gives 50, not 30.
BigNumber FairyGold(double factor) {
    const BigNumber base = BigNumber::Max(Calculation::I().CurrentStageBaseGold(), LeastBaseGold);
    return (base * factor * StatBonus(BonusType::FairyMulti)).Round();
}

// The longer a skill has been running, the likelier a fairy renews it.
int SkillWeight(const CalcActiveSkill& skill, int weight) {
    // An idle skill keeps its table weight. The test on stateNeedTime also keeps the division
    // below from dividing by zero.
    if (!skill.IsActive() || skill.stateNeedTime <= 0) return weight;
    // A skill of weight 30 that lasts 60 seconds and started 20 seconds ago weighs 30 * 20 / 60 =
    // 10. A start time ahead of the clock would make the weight negative, which would upset the
    // draw, hence the lower bound of 0.
    return std::max(0, Math::RoundToInt(weight * Utils::SecondsFromNow(skill.stateStartTime) / skill.stateNeedTime));
}

// A speed item is offered only until it is unlocked, an auto-tap item only while it is not
// running, and other items at any time.
bool IsWorthGiving(const CalcItem& item) {
    if (item.itemType == ItemType::Speed) return !PlayerUtil::I().GetComp<CompItem>()->IsItemUnlocked(item.itemId);
    return item.itemType != ItemType::AutoTap || !item.isActive;
}

// Weights of 3, 5 and 2 add up to 10. A draw of 4 falls to 1 after the first reward and to -4
// after the second, so the second is taken.
std::optional<FairyRewardInfo> RandFairyRewardFromList(const std::vector<FairyRewardInfo>& rewards) {
    if (rewards.empty()) return std::nullopt;
    int total = 0;
    for (const auto& reward : rewards) total += reward.weight;
    int draw = Util::RandomInt(0, total);
    for (const auto& reward : rewards) {
        draw -= reward.weight;
        if (draw < 0) return reward;
    }
    // Reached when the draw is not below the total, as with a draw of 0 when all weights are 0.
    // The first candidate is given then rather than nothing.
    return rewards.front();
}

}  // namespace

void CalcFairy::InitFairyReward() {
    // Without this, a second call would list every row twice and double its chances.
    cfgRewards.clear();
    for (const auto& row : DataCache::GetTable<TableFairyReward>()) {
        cfgRewards.push_back({row.ID, Utils::GetEnum<FairyType>(row.RewardType), row.RewardValue, row.Weight,
                              row.TimeLast, row.IsVideo});
    }
    // False sorts before true, which puts the normal rows first, and the stable sort keeps the
    // table's order within both groups.
    std::ranges::stable_sort(cfgRewards, {}, &FairyRewardConfig::isVideo);
}

const FairyRewardConfig* CalcFairy::GetRewardConfig(int id) const {
    return FindBy(cfgRewards, &FairyRewardConfig::rewardId, id);
}

const FairyRewardConfig* CalcFairy::GetRewardConfigByType(FairyType type) const {
    return FindBy(cfgRewards, &FairyRewardConfig::type, type);
}

double CalcFairy::GetFairyGoldMulti() const {
    const auto* gold = GetRewardConfigByType(FairyType::Gold);
    // Without a gold row the factor is a neutral 1, so the video gold that is multiplied by it
    // keeps its own amount.
    return gold ? DoubleAt(gold->strValue, 0) : 1;
}

std::optional<FairyRewardInfo> CalcFairy::GetVideoRewardInfo() {
    // An empty draw is not remembered, so the next call tries again. A reward once drawn stays the
    // same however the model changes.
    if (!videoRewardInfo) videoRewardInfo = DrawReward(true);
    return videoRewardInfo;
}

std::optional<FairyRewardInfo> CalcFairy::DrawReward(bool video) const {
    std::vector<FairyRewardInfo> candidates;
    for (const auto& config : cfgRewards) {
        const bool needsVideo = config.type != FairyType::Gold && config.type != FairyType::Skill;
        // The row's own flag and its type must both match the requested kind. A Gold row marked
        // for video is therefore drawn for neither.
        if (config.weight <= 0 || config.isVideo != video || needsVideo != video) continue;
        if (auto reward = Candidate(config)) candidates.push_back(*reward);
    }
    return RandFairyRewardFromList(candidates);
}

// Nothing when the reward would be of no use to the player just now.
std::optional<FairyRewardInfo> CalcFairy::Candidate(const FairyRewardConfig& config) const {
    auto& calc = Calculation::I();
    const auto& tuning = CalcUtil::I();
    const double amount = DoubleAt(config.strValue, 0);
    FairyRewardInfo reward = RewardOf(config);
    // A case marks a reward as useless by leaving both values unset, and the check after the
    // switch then drops it.
    switch (config.type) {
        case FairyType::Gold: reward.bigValue = FairyGold(amount); break;
        // Both factors count: with a normal gold factor of 10 and an amount of 3, the base is
        // multiplied by 30.
        case FairyType::VideoGold: reward.bigValue = FairyGold(GetFairyGoldMulti() * amount); break;
        case FairyType::Diamond:
            if (diamondRecieveNum < tuning.FairyDiamondTimes) {
                // A bonus below 1 counts as 1, so it can never shrink the table's amount.
                reward.intValue = Math::RoundToInt(std::max(1.0, calc.FairyDiamondBonus()) * amount);
            }
            break;
        case FairyType::Skill:
            if (auto* skill = calc.Skills.GetSkillByType(Named<ActiveSkillType>(config));
                skill && skill->IsUnlocked()) {
                reward.intValue = skill->skillId;
                // The weight can fall to 0 here, after DrawReward has checked the table's weight.
                reward.weight = SkillWeight(*skill, config.weight);
            }
            break;
        // With fewer than two unlocked buff skills this would be no better than a single one. The
        // 1 only marks the reward as usable.
        case FairyType::AllSkill: reward.intValue = calc.Skills.GetUnlockedBuffSkillCount() >= 2 ? 1 : 0; break;
        case FairyType::Mp:
            if (calc.Mp.mp / calc.Mp.mpMax < tuning.FairyRandomMpLimit) {
                // The amount is a share of the full mana: 0.5 with a maximum of 200 gives 100.
                reward.intValue = Math::RoundToInt(amount * calc.Mp.mpMax);
            }
            break;
        case FairyType::UseItem:
            if (auto* item = calc.Items.GetItemByType(Named<ItemType>(config)); item && IsWorthGiving(*item)) {
                reward.intValue = item->itemId;
            }
            break;
        case FairyType::DiamondSkill:
            // Only a talent skill the player does not have yet is lent. This returns directly and
            // so skips the check on the values below.
            if (!calc.TalentAll.CheckSkillUnlock(Named<DiamondSkillType>(config))) return TalentLoan(config);
            break;
        case FairyType::None: break;
    }
    if (reward.intValue <= 0 && reward.bigValue <= 0) return std::nullopt;
    return reward;
}

std::optional<FairyRewardInfo> CalcFairy::TalentLoan(const FairyRewardConfig& config) {
    const auto* talent = Calculation::I().TalentAll.GetSkillTalent(Named<DiamondSkillType>(config));
    if (!talent) return std::nullopt;
    FairyRewardInfo reward = RewardOf(config);
    reward.intValue = talent->talentId;
    reward.extra = IntAt(config.strValue, 1, 1);
    return reward;
}
