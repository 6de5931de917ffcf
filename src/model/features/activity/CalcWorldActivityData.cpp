/*
 * Lays a world activity out as bosses whose lifetimes follow one another, and tracks it by server
 * time. The per-second update moves the phase forward and replaces the current boss when its time
 * runs out, asking for fresh data through a delayed request. Server records enter through
 * InsertNetData, which fills in a boss's health and makes it current if its time is now.
 * currentBoss points into bossList, so the list must not grow or shrink after construction.
 */
#include "model/features/activity/CalcWorldActivityData.h"

#include <stdexcept>
#include <tuple>

#include "contracts/DBWorldBossData.h"
#include "contracts/OnlinePort.h"
#include "core/BLog.h"
#include "model/Calculation.h"
#include "model/features/Lists.h"
#include "model/features/activity/CalcWorldActivity.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompWorldActivity.h"
#include "tables/Tables.h"

namespace {

DateTime ServerTime() { return OnlinePort::I().Time(); }

// A row holds from its index up to the next row's.
int AttackOfBoss(int index) {
    const TableWorldBossAtk* nearest = nullptr;
    for (const auto& row : DataCache::GetTable<TableWorldBossAtk>()) {
        // With rows for bosses 1, 5 and 10, boss 7 takes row 5. The rows may come in any order,
        // and an index below all of them gets 0.
        if (row.BossIndex <= index && (!nearest || row.BossIndex > nearest->BossIndex)) nearest = &row;
    }
    return nearest ? nearest->Attack : 0;
}

// The save remembers one boss only, and forgets it when asked about another.
void LoadAttacksUsed(WorldBossClientData& boss) {
    boss.atkCount = PlayerUtil::I().GetComp<CompWorldActivity>()->CheckBossAtkCount(boss.index);
}

}  // namespace

CalcWorldActivityData::CalcWorldActivityData(const TableWorldActivity& row)
    : ActivityWindow(row),
      cfgBossLiveTime(row.BossTime),
      cfg(&row),
      cfgTheme(DataCache::GetById<TableTheme>(row.ThemeId)) {
    // Two and a half hours with a BossTime of 3600 give three bosses, the last outliving the
    // closing time by half an hour. A BossTime of zero would never advance `start`, and the loop
    // would not end.
    for (DateTime start = cfgOpenTime; start < cfgClosingTime; start = bossList.back().endTime) {
        auto& boss = bossList.emplace_back();
        // The new boss is already counted, which makes the numbering start at 1.
        boss.index = AllBossCount();
        boss.attack = AttackOfBoss(boss.index);
        boss.startTime = start;
        boss.endTime = start.AddSeconds(cfgBossLiveTime);
    }
    // Taken only after the loop, because growing the vector can move its elements.
    currentBoss = GetCurrentBoss();
}

void CalcWorldActivityData::UpdatePerSecond() {
    const DateTime now = ServerTime();
    RefreshState(now);
    if (!currentBoss || !currentBoss->Over(now)) return;

    // Null once the last boss is over; the request below is made even then.
    currentBoss = BossAt(now);
    isDirty = true;
    if (currentBoss) LoadAttacksUsed(*currentBoss);
    OnlinePort::I().DelayRequest();
}

void CalcWorldActivityData::RefreshState(DateTime now) {
    const ActivityState state = GetNowTimeState(now);
    // The phase never goes back, even if the given time does.
    if (state <= currentState) return;
    const bool fightBegins = currentState == ActivityState::Prepare && state == ActivityState::Running;
    currentState = state;
    isDirty = true;
    if (!fightBegins) return;
    currentBoss = BossAt(now);
    OnlinePort::I().DelayRequest();
}

void CalcWorldActivityData::InsertNetData(const DBWorldBossData& record) {
    // An unreadable id becomes 0, which no boss has, so it ends in the warning below.
    auto* boss = GetBossByIndex(Strings::ParseInt(record.id).value_or(0));
    if (!boss) return BLog::LogWarning("world boss {0} is out of range", record.id);
    try {
        // Both numbers are parsed before either is assigned, so a bad record leaves the boss as it
        // was.
        std::tie(boss->hurt, boss->maxHp) = std::pair(BigNumber(record.hurt), BigNumber(record.hp));
    } catch (const std::invalid_argument& error) {
        return BLog::LogWarning("world boss {0} has an unreadable record: {1}", record.id, error.what());
    }
    // A record for a past or future boss still updates its health, but does not make it current.
    if (!boss->Belong(ServerTime())) return;
    LoadAttacksUsed(*boss);
    currentBoss = boss;
}

void CalcWorldActivityData::RefreshBossChallengeCount(int bossIndex, int count) {
    if (auto* boss = GetBossByIndex(bossIndex)) boss->atkCount = count;
    isDirty = true;
}

WorldBossClientData* CalcWorldActivityData::GetCurrentBoss() { return BossAt(ServerTime()); }

// All bosses live equally long, so one lifetime ahead falls in the following boss's slot; during
// the last boss this gives null.
WorldBossClientData* CalcWorldActivityData::GetNextBoss() { return BossAt(ServerTime().AddSeconds(cfgBossLiveTime)); }

WorldBossClientData* CalcWorldActivityData::GetBossByIndex(int index) {
    return FindBy(bossList, &WorldBossClientData::index, index);
}

WorldBossClientData* CalcWorldActivityData::BossAt(DateTime time) {
    const auto found = std::ranges::find_if(bossList, [time](const auto& boss) { return boss.Belong(time); });
    return found == bossList.end() ? nullptr : &*found;
}

int CalcWorldActivityData::KillCount() const { return Calculation::I().WorldActivty.killCount; }

float CalcWorldActivityData::KillPercent() const {
    return bossList.empty() ? 0 : static_cast<float>(KillCount()) / static_cast<float>(AllBossCount());
}

// Turns negative once the activity has opened.
double CalcWorldActivityData::GetPrepareLeft() const { return (cfgOpenTime - ServerTime()).TotalSeconds(); }

double CalcWorldActivityData::GetClosingLeft() const { return (cfgEndTime - ServerTime()).TotalSeconds(); }

std::optional<SpecialThemeStageInfo> CalcWorldActivityData::GetActivityThemeInfo() const {
    if (!cfgTheme) return std::nullopt;
    const SpecialThemeFloorInfo arena{1, StageFloorType::Boss, {{MonsterType::WorldBoss, cfgTheme->BossId}}};
    return SpecialThemeStageInfo{cfgTheme->ID, {arena}};
}
