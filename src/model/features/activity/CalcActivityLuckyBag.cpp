/*
 * Keeps the player's bag count, daily drop counters and claimed milestones, and answers from them
 * and the table rows found at construction. A kill goes through GetDropReward, which counts it
 * against a daily limit and describes the icon to drop; the bags themselves are added separately
 * by RecieveDrop. Milestones compare the bag total with their Progress, and claiming one only
 * records it. Changes set isDirty, which the base class turns into an announcement.
 */
#include "model/features/activity/CalcActivityLuckyBag.h"

#include <limits>

#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquip.h"
#include "model/features/DeviceClock.h"
#include "model/features/Lists.h"
#include "model/stage/CalcStage.h"
#include "tables/Tables.h"

namespace {

constexpr double BossHpRatio = 0.33f;

SimpleRewardInfo RewardOf(const TableLuckyBugReward& milestone) {
    return {Utils::GetEnum<RewardType>(milestone.RewardType), milestone.RewardId, milestone.RewardCount};
}

}  // namespace

// The reward list is looked up by activityId, which the base constructor has already filled in by
// then.
CalcActivityLuckyBag::CalcActivityLuckyBag(const TableActivity& row)
    : ICalcActivityData(row), cfgRewardList(DataCache::GetAllById<TableLuckyBugReward>(activityId)) {
    for (const auto* part : DataCache::GetAllById<TableLuckyBagMonster>(activityId)) {
        const auto kind = Utils::GetEnum<SubActivityLuckyBagType>(part->SubType);
        // If several rows share a kind, the last one is kept, whereas the theme comes from the
        // first row whose ThemeId resolves.
        if (kind == SubActivityLuckyBagType::LuckyBag) cfgLuckyBag = part;
        if (kind == SubActivityLuckyBagType::Boss) cfgBoss = part;
        if (!cfgTheme) cfgTheme = DataCache::GetById<TableTheme>(part->ThemeId);
    }
}

void CalcActivityLuckyBag::SetData(const ActivityLuckyBagInfo& info) {
    ICalcActivityData::SetData(info);
    bagNum = info.bagNum;
    killBoss = info.killBoss;
    killMonster = info.killMonster;
    dailyDrop = info.dailyDrop;
    recieved = info.recieved;
    // Needs the base's lastFreshTime and the loaded counters, so that counts saved on an earlier
    // day are zeroed at once.
    RefreshOnNewDay();
}

void CalcActivityLuckyBag::RefreshOnNewDay() {
    if (!IsNewDaySince(lastFreshTime)) return;
    // Only the day's counters restart; the bag total and the claimed milestones last for the whole
    // activity.
    killBoss = killMonster = dailyDrop = 0;
    lastFreshTime = DateTime::Now();
    isDirty = true;
}

const TableLuckyBugReward* CalcActivityLuckyBag::GetRewardConfig(int id) const {
    const auto* found = FindBy(cfgRewardList, &TableLuckyBugReward::RewardIndex, id);
    return found ? *found : nullptr;
}

std::optional<SimpleRewardInfo> CalcActivityLuckyBag::GetRewardInfo(int id) const {
    const auto* milestone = GetRewardConfig(id);
    if (!milestone) return std::nullopt;
    return RewardOf(*milestone);
}

std::vector<SimpleRewardInfo> CalcActivityLuckyBag::GetUnRecievedReward() const {
    std::vector<SimpleRewardInfo> rewards;
    for (const auto* milestone : cfgRewardList) {
        if (CheckRewardRecieveAble(milestone->RewardIndex)) rewards.push_back(RewardOf(*milestone));
    }
    return rewards;
}

bool CalcActivityLuckyBag::HasUnRecievedReward() const { return !GetUnRecievedReward().empty(); }

bool CalcActivityLuckyBag::CheckRewardRecieveAble(int id) const {
    const auto* milestone = GetRewardConfig(id);
    // With a Progress of 10, the milestone opens at the tenth bag and stays claimable until a
    // record with its id exists. An unknown id is never claimable.
    return milestone && bagNum >= milestone->Progress && !IsRewardRecieved(id);
}

bool CalcActivityLuckyBag::IsRewardRecieved(int id) const {
    return FindBy(recieved, &ActivityRecievedRewardInfo::id, id) != nullptr;
}

bool CalcActivityLuckyBag::RecieveReward(int id, const CalcEquip* rewardTarget) {
    const auto reward = GetRewardInfo(id);
    if (!reward) return false;
    // For equipment the record names the actual piece and its level; otherwise it keeps the
    // table's reward id and level 0.
    recieved.push_back({.id = id,
                        .rwdType = reward->type,
                        .rwdId = rewardTarget ? rewardTarget->cfgId : reward->id,
                        .rwdNum = reward->num,
                        .rwdLv = rewardTarget ? rewardTarget->level : 0});
    isDirty = true;
    return true;
}

std::optional<DropIconInfo> CalcActivityLuckyBag::GetDropReward(MonsterType monType) {
    // Drops still count while closing, although the chances below fall to zero as soon as running
    // ends.
    if (!IsRuning() && !IsClosing()) return std::nullopt;
    // CountDrop stands last in the condition because it changes the counter: it must not run for
    // another monster type or without a boss row.
    if (monType == MonsterType::ActivityBoss && cfgBoss && CountDrop(killBoss, cfgBoss->DailyLimit)) {
        return DropIconInfo{.iconType = DropIconType::Diamond, .intValue = cfgBoss->DropCount};
    }
    if (monType == MonsterType::ActivityMonster && cfgLuckyBag && CountBagDrop()) {
        return DropIconInfo{
            .iconType = DropIconType::Activity, .intValue = cfgLuckyBag->DropCount, .iconRes = GetActivityCoinIcon()};
    }
    return std::nullopt;
}

bool CalcActivityLuckyBag::CountDrop(int& counter, int limit) {
    // With a limit of 3, the calls that find 0, 1 and 2 succeed and the fourth is refused without
    // marking anything dirty.
    if (counter >= limit) return false;
    ++counter;
    isDirty = true;
    return true;
}

bool CalcActivityLuckyBag::CountBagDrop() {
    if (Calculation::I().Stage.isActivity) {
        // Three normal floors of three monsters make 9 bags a visit, so a boss limit of 2 allows
        // 18 a day inside the stage.
        constexpr int MonstersPerVisit = (ThemeFloorMax - 1) * ThemeMonsterMax;
        return cfgBoss && CountDrop(killMonster, MonstersPerVisit * cfgBoss->DailyLimit);
    }
    // Unlike the boss, bags have no limit unless one is given.
    const int limit = cfgLuckyBag->DailyLimit;
    // GetDropReward has already checked that cfgLuckyBag is set. Zero or less counts as no limit
    // here.
    return CountDrop(dailyDrop, limit > 0 ? limit : std::numeric_limits<int>::max());
}

void CalcActivityLuckyBag::RecieveDrop(int value) {
    bagNum += value;
    isDirty = true;
}

std::string CalcActivityLuckyBag::GetActivityCoinIcon() const { return cfgLuckyBag ? cfgLuckyBag->ActivityIcon : ""; }

double CalcActivityLuckyBag::GetActivityMonsterChance() const {
    return IsRuning() && cfgLuckyBag && GetActivityMonsterId() > 0 ? cfgLuckyBag->Chance : 0;
}

double CalcActivityLuckyBag::GetActivityDoorChance() const {
    // The door stops appearing once the day's boss kills reach the limit, as a further kill would
    // drop nothing.
    return IsRuning() && cfgTheme && cfgBoss && killBoss < cfgBoss->DailyLimit ? cfgBoss->Chance : 0;
}

int CalcActivityLuckyBag::GetActivityMonsterId() const { return cfgTheme ? AtOr(cfgTheme->Monsters, 0) : 0; }

int CalcActivityLuckyBag::GetActivityDoorId() const { return cfgBoss ? cfgBoss->DoorId : 0; }

std::optional<SpecialThemeStageInfo> CalcActivityLuckyBag::GetActivityThemeInfo() const {
    if (!cfgTheme) return std::nullopt;
    SpecialThemeStageInfo stage{cfgTheme->ID, {}};
    const SpecialThemeMonsterInfo monster{MonsterType::ActivityMonster, GetActivityMonsterId()};
    // Floors 1 to 3 each hold three copies of the same monster; the boss waits alone on floor 4,
    // which is added after the loop.
    for (int floor = 1; floor < ThemeFloorMax; ++floor) {
        stage.floors.push_back({floor, StageFloorType::Normal, std::vector(ThemeMonsterMax, monster)});
    }
    stage.floors.push_back(
        {ThemeFloorMax, StageFloorType::Boss, {{MonsterType::ActivityBoss, cfgTheme->BossId, BossHpRatio}}});
    return stage;
}
