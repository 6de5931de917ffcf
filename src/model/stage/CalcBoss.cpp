/*
 * Runs the clock of a boss fight, frame by frame through Update. A pause has a countdown of its
 * own and holds the fight time until it ends. The ends of a pause and of the fight are announced
 * at once, while UpdateStats only marks the change for a later DispatchDirty.
 */
#include "model/stage/CalcBoss.h"

#include <utility>

#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "engine/time/Time.h"
#include "model/Calculation.h"
#include "model/GameParamFormatter.h"
#include "model/automation/CalcWorldSpeedUp.h"
#include "model/stage/CalcStage.h"

namespace {

double FightLength() { return StageLogic::GetBossTimer(Calculation::I().Stage.isActivity); }

}  // namespace

void CalcBoss::Active() {
    // Clears a leftover pause and dirty flag before the new fight starts.
    Reset();
    bossState = BossTimerState::Active;
    bossTime = activeTime = FightLength();
}

void CalcBoss::Pause(double time) {
    bossState = BossTimerState::Pause;
    pauseTime = time;
}

void CalcBoss::Resume() {
    bossState = BossTimerState::Active;
    pauseTime = 0;
}

void CalcBoss::Update() {
    const Calculation& calc = Calculation::I();
    if (!IsActive() || calc.BossUnDead) return;

    double dt = engine::Time::I().SmoothDelta();
    if (bossState == BossTimerState::Pause) {
        pauseTime -= dt;
        if (pauseTime < 0) OnPauseOver();
        // A paused frame takes nothing from the fight clock, not even the frame that ends the
        // pause.
        return;
    }
    // The time scale applies with or without the speed talent, so thirty seconds on the clock last a little longer.
    if (!calc.Stage.isWorldActivity) dt *= calc.WorldSpeedUp.GetTalentSpeed() * CalcUtil::I().TalentBossTimeScale;
    activeTime -= dt;
    if (activeTime < 0) OnTimeOver();
}

void CalcBoss::OnPauseOver() {
    Resume();
    DispatchDirty(true);
}

void CalcBoss::OnTimeOver() {
    Reset();
    DispatchDirty(true);
}

void CalcBoss::UpdateStats() {
    if (!IsActive()) return;
    const double length = FightLength();
    if (length <= bossTime) return;
    // Growing from 30 to 35 seconds with 12 left gives 17.
    activeTime += length - bossTime;
    bossTime = length;
    isDirty = true;
}

void CalcBoss::DispatchDirty(bool force) {
    // The exchange runs first, so the flag is cleared even when force is set.
    if (std::exchange(isDirty, false) || force) {
        BEventMgr::I().dispatchEvent(GameEvent::UpdateBossTimer, GameParamFormatter::FormatBoss(*this));
    }
}
