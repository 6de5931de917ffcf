/*
 * Keeps the lifetime totals that other code adds to and reads by type. UpdateGameData changes one
 * total, and GetAppointCount reads one without changing it. Boss kills and artifacts are also
 * reported to the battle side as achievements. FreshOnLogin fills totals that are still empty, and
 * UpdatePerSecond counts the play time and saves.
 */
#include "playerdata/comps/CompRecord.h"

#include "contracts/BattlePort.h"
#include "core/Math.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompArtifact.h"
#include "playerdata/comps/CompCash.h"

namespace {

template <class Int>
int64_t CountOne(Int& counter) {
    // Kept before the increment, because the caller gets the old value: a counter at 7 is stored
    // as 8 and 7 is returned.
    const Int before = counter;
    AddToCounter(counter, 1);
    return before;
}

// Passes the count through, so that a case can report and return it in one expression.
int64_t PostAchievement(GameAchieveType type, int64_t count) {
    BattlePort::I().PostAchieveType(type, count);
    return count;
}

}  // namespace

// The meaning of the result depends on the type: plain counters return the value before the
// change, while bosses, artifacts and hero levels return the new total. All gold and unknown types
// return 0. Only artifacts and hero levels use count, and only all gold uses gold.
int64_t CompRecord::UpdateGameData(RecordGameDataType type, int count, BigNumber gold) {
    using Type = RecordGameDataType;
    switch (type) {
        case Type::ClickCount: return CountOne(ClickCount);
        case Type::KilledEnemyCount: return CountOne(KilledEnemyCount);
        case Type::CritCount: return CountOne(CritCount);
        case Type::KilledBoxCount: return CountOne(KilledBoxCount);
        case Type::KilledMpCount: return CountOne(KilledMpCount);
        case Type::KilledJumpCount: return CountOne(KilledJumpCount);
        case Type::ClickFairyCount: return CountOne(ClickFairyCount);
        case Type::WatchAdCount: return CountOne(WatchADCount);
        case Type::DailyTask: return CountOne(DailyTaskCount);
        // AddToCounter hands back the raised value, so the tenth boss reports 10.
        case Type::KilledBossCount: return PostAchievement(GameAchieveType::KillBoss, AddToCounter(KilledBossCount, 1));
        // Here count is the new total and replaces the old one.
        case Type::ArtifactCount: return PostAchievement(GameAchieveType::Artifact, ArtifactCount = count);
        // Here count is an increase: 120 levels and a count of 5 give 125.
        case Type::HeroLevels: return Math::ToLong(HeroLevel += count);
        case Type::AllGold: AllGold += gold; return 0;
        default: return 0;
    }
}

// Play time can be read here although UpdateGameData does not take it, since UpdatePerSecond
// counts it. All gold has no case and gives 0.
int64_t CompRecord::GetAppointCount(RecordGameDataType type) const {
    using Type = RecordGameDataType;
    switch (type) {
        case Type::ClickCount: return ClickCount;
        case Type::KilledEnemyCount: return KilledEnemyCount;
        case Type::KilledBossCount: return KilledBossCount;
        case Type::CritCount: return CritCount;
        case Type::AllGameTime: return GameTime;
        case Type::KilledBoxCount: return KilledBoxCount;
        case Type::KilledMpCount: return KilledMpCount;
        case Type::KilledJumpCount: return KilledJumpCount;
        case Type::ArtifactCount: return ArtifactCount;
        case Type::ClickFairyCount: return ClickFairyCount;
        case Type::WatchAdCount: return WatchADCount;
        case Type::DailyTask: return DailyTaskCount;
        case Type::HeroLevels: return Math::ToLong(HeroLevel);
        default: return 0;
    }
}

// Older saves lack these three.
void CompRecord::FreshOnLogin() {
    auto& player = PlayerUtil::I();
    // Zero is taken as missing, so the total starts from the gold in hand.
    if (AllGold == 0) AllGold = player.GetComp<CompCash>()->GetCash(CashType::Gold);
    if (ArtifactCount == 0) ArtifactCount = std::ssize(player.GetComp<CompArtifact>()->artifactList);
    // Comes from the model, so the heroes must be set up there before this runs.
    if (HeroLevel <= 0) HeroLevel = Calculation::I().Heros.GetHeroTotalLevels();
}

void CompRecord::UpdatePerSecond() {
    // The play time changes on each call, so the record is marked as changed before the save
    // below.
    SetDirty(true);
    AddToCounter(GameTime, 1);
    // Every second, so that a game that is killed loses no more than that.
    PlayerUtil::I().Save();
}
