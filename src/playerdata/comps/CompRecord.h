#pragma once

#include "playerdata/IUserComp.h"

// The statistics, and the play time by which two saves are compared.
class CompRecord : public UserComp<CompRecord> {
public:
    static constexpr std::string_view Key = "CompRecord";

    int64_t GameTime = 0;  // seconds
    int64_t CritCount = 0;
    int64_t ClickCount = 0;
    int64_t ClickFairyCount = 0;
    int64_t KilledEnemyCount = 0;
    int64_t KilledBossCount = 0;
    int64_t KilledBoxCount = 0;
    int64_t KilledMpCount = 0;
    int64_t KilledJumpCount = 0;
    BigNumber AllGold;
    int64_t ArtifactCount = 0;
    int WatchADCount = 0;
    int DailyTaskCount = 0;
    double HeroLevel = 0;  // companion levels ever bought
    RECORD_FIELDS(GameTime, CritCount, ClickCount, ClickFairyCount, KilledEnemyCount, KilledBossCount, KilledBoxCount,
                  KilledMpCount, KilledJumpCount, AllGold, ArtifactCount, WatchADCount, DailyTaskCount, HeroLevel)

    // Counts one event and returns the count before it. The exceptions return the count after: KilledBossCount,
    // ArtifactCount (set to `count`) and HeroLevels (raised by it). AllGold grows by `gold` and returns 0.
    int64_t UpdateGameData(RecordGameDataType type, int count, BigNumber gold);
    BigNumber GetAllGold() const { return AllGold; }
    int64_t GetAppointCount(RecordGameDataType type) const;

    void FreshOnLogin() override;
    void UpdatePerSecond() override;
};
