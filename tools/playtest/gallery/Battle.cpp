// The moments of the battle that pass too quickly, or come too seldom, to be met by chance.
#include "actions/ActionUtil.h"
#include "battle/director/EnemyCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/director/SkipDoorCtr.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/map/FloorCtr.h"
#include "contracts/GameEvent.h"
#include "contracts/RewardRecords.h"
#include "core/BEventMgr.h"
#include "core/Format.h"
#include "model/Calculation.h"
#include "model/GameParamFormatter.h"
#include "model/features/activity/ICalcActivityData.h"
#include "model/features/talents/CalcTalentAll.h"
#include "model/stage/CalcStage.h"
#include "tables/Tables.h"
#include "tools/playtest/GameCommands.h"
#include "tools/playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

using enum DiamondSkillType;

// Null while nothing is targeted. It is asked afresh each time, because the target changes as
// monsters fall.
const EnemyEntity* Target() { return GameMgr::I().EnemyCtr.Target; }

// Gives the battle up to 200 seconds to reach the moment. The throw fails this one exhibit; the
// gallery logs it and goes on to the next.
void Await(Session& session, const std::function<bool()>& moment) {
    if (!session.WaitUntil(moment, 200)) throw std::runtime_error("the moment never comes");
}

// The command takes a difference, not a stage: from stage 120, asking for 400 sends "gm SkipStage
// 280".
void SkipTo(Session& session, int stage) {
    PlayScript(session, Format("gm SkipStage {0}", stage - Calculation::I().CurrentStage()));
}

// So deep that the monsters outlast whatever is done to them.
void Siege(Session& session, int stage = 400) {
    SkipTo(session, stage);
    // The skip gets time to play out before a target is asked for, so that a monster of the stage
    // just left is less likely to be taken for the new one.
    session.Wait(3);
    Await(session, Target);
}

void FaceBoss(Session& session) {
    // Set before the boss is called, so that the party cannot kill it before the picture is taken.
    // It stays set until a stage clears it, as NewScene does.
    Calculation::I().BossUnDead = true;
    PlayScript(session, "gm BossImmediatly");
    // A target alone is not enough: it may still be an ordinary monster, or a boss that cannot be
    // attacked yet. The null test has to come first.
    Await(session, [] { return Target() && Target()->IsBoss() && Target()->isAtkTarget; });
}

// Sets the skill off at once instead of waiting for its chance. There must be a target, since its
// identity is read here; Siege and FaceBoss both wait for one.
void Proc(DiamondSkillType type) {
    Calculation::I().TalentAll.DispatchDiamondSkill(type, 3, type == Envenom ? 0.05 : 5, Target()->Identity());
}

auto Struck(DiamondSkillType type) {
    return [type](Session& session) {
        Siege(session);
        Proc(type);
    };
}

void Afflictions(Session& session) {
    FaceBoss(session);
    session.Wait(2);
    // Envenom is dispatched twice, so the boss takes a second dose on top of the first.
    for (const auto type : {Palsy, Bomb, Envenom, Envenom}) Proc(type);
}

void BombGoesOff(Session& session) {
    Siege(session);
    Proc(Bomb);
    session.Wait(0.1);
    // Left at 1 rather than 0, so that the monster still dies by a blow and its death runs the
    // usual way. The wait then ends once there is no target.
    GameMgr::I().EnemyCtr.Target->HP = 1;
    Await(session, [] { return !Target(); });
}

void SpeedUp(Session& session) {
    ActionUtil::UnlockSpecialTalent(Calculation::I().TalentAll.GetPassivTalent(BonusType::TimeSpeedUp)->talentId);
    ActionUtil::DoHeroRevive();
    // The talent and the revive come before the restart, so that the battle starts anew with both
    // done. The party is hired only once the restarted game is ready for it.
    session.Restart();
    WaitUntilReady(session);
    HireParty(session, 8, 330);
}

// Counted from the best stage so far, so it always passes it: with a record of 200 it goes to 203.
void Record(Session& session) { SkipTo(session, Calculation::I().HistoryStage() + 3); }

void Escape(Session& session) {
    FaceBoss(session);
    PlayScript(session, "click MainUI/GameTopUI/n0/n9");
}

void LastBossOfScene(Session& session) {
    HireParty(session, 25, 900);
    SkipTo(session, Calculation::I().HistoryStage() + 1);
    // Goes up one stage at a time, so that it cannot jump over the big boss. The wait runs before
    // the first test as well as after each skip, so that IsBigBoss is asked once the floor has had
    // time to change.
    for (session.Wait(0.2); !GameMgr::I().FloorCtr.IsBigBoss(); session.Wait(0.2))
        PlayScript(session, "gm SkipStage 1");
    FaceBoss(session);
    session.Wait(2);
}

void NewScene(Session& session) {
    LastBossOfScene(session);
    Calculation::I().BossUnDead = false;
    // Both states are awaited in turn: the map may still be Normal when the boss falls, so waiting
    // for Normal alone could end before the change of scene has begun.
    Await(session, [] { return GameMgr::I().MapState == MapState::WaitNewStage; });
    Await(session, [] { return GameMgr::I().MapState == MapState::Normal; });
}

void EnterFair(Session& session) {
    CalcStage& stage = Calculation::I().Stage;
    // Throws if the current activity has no theme, which fails the exhibit.
    const SpecialThemeStageInfo fair = Calculation::I().GetCurrentActivity()->GetActivityThemeInfo().value();
    stage.EnterActivityTheme(&fair);
    // The model has already moved to the fair; the event tells its listeners. It is sent second
    // because it carries the stage formatted after the move.
    BEventMgr::I().dispatchEvent(
        GameEvent::SkipStage, GameSkipStageParam{SkipStageType::Monster, GameParamFormatter::FormatStage(stage, true)});
    session.Wait(4);
}

void LeaveFair(Session& session) {
    EnterFair(session);
    Await(session, [] { return GameMgr::I().SkipDoorCtr.State() == SkipDoorState::Opend; });
}

void FullParty(Session& session) {
    HireParty(session, 25, 400);
    // Far deeper than the usual 400, as 25 heroes strike much harder than the veteran's own party
    // might.
    Siege(session, 10000);
}

// The last number is the settling time: short for effects that fade quickly, 0 for the new scene,
// whose stage already ends on the moment wanted.
const Register<Exhibit> exhibits[] = {
    Register<Exhibit>({"battle-stars", Struck(StarRain), 0.35}),
    Register<Exhibit>({"battle-ice", Struck(IceWall), 0.35}),
    Register<Exhibit>({"battle-poison", Struck(Envenom), 0.35}),
    Register<Exhibit>({"battle-bomb", BombGoesOff, 0.15}),
    Register<Exhibit>({"battle-afflictions", Afflictions, 0.35}),
    Register<Exhibit>({"battle-speed-up", SpeedUp, 4}),
    Register<Exhibit>({"battle-skip", Playing("gm SkipStage 15"), 0.35}),
    Register<Exhibit>({"battle-record", Record, 1}),
    Register<Exhibit>({"battle-escape", Escape, 0.6}),
    Register<Exhibit>({"battle-great-boss", LastBossOfScene}),
    Register<Exhibit>({"battle-new-scene", NewScene, 0}),
    Register<Exhibit>({"battle-fair", EnterFair}),
    Register<Exhibit>({"battle-fair-door", LeaveFair, 0.4}),
    Register<Exhibit>({"battle-full-party", FullParty, 3}),
};

}  // namespace
}  // namespace playtest
