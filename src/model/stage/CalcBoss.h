#pragma once

#include "contracts/StageTypes.h"

// The countdown of a boss fight. Announcing the state None tells the battle scene that time has run out.
class CalcBoss {
public:
    bool IsActive() const { return bossState != BossTimerState::None; }

    void Reset() { *this = {}; }
    void Active();
    // Replaces a running pause.
    void Pause(double time);
    void Resume();

    void Update();
    // A fight that has grown longer hands the difference to the player; a shorter one changes nothing.
    void UpdateStats();
    void UnDirty() { isDirty = false; }
    void DispatchDirty(bool force = false);

    bool isDirty = false;
    double bossTime = 0;
    double activeTime = 0;  // Seconds left.
    double pauseTime = 0;
    BossTimerState bossState = BossTimerState::None;

private:
    void OnPauseOver();
    void OnTimeOver();
};
