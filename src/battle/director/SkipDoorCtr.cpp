/*
 * Follows a door from being broken to the request for the next map. A broken door is Opening if it
 * was the party's target and OpeningCache if not; once open it waits in OpendCache until
 * LetPartyIn makes it Opend and starts the timer. Update acts in that last state only. For an
 * activity's boss, two flags hold the party back until its door has been added, and the door then
 * takes the same path.
 */
#include "battle/director/SkipDoorCtr.h"

#include "battle/director/EnemyCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/director/HeroCtr.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/entities/HeroEntity.h"
#include "battle/map/FloorCtr.h"
#include "config/CalcUtil.h"
#include "contracts/UiPort.h"
#include "model/Calculation.h"
#include "model/features/activity/CalcActivity.h"
#include "model/stage/StageLogic.h"
#include "tables/StageTables.h"

namespace {

// The first positive id wins: 0 and 7 give 7, and with neither the general setting is used.
int HomeDoorId() {
    for (int id : {GameMgr::I().FloorCtr.SkipDoorId, Calculation::I().Activity.GetActivityDoorId()}) {
        if (id > 0) return id;
    }
    return CalcUtil::I().SkipStageMonster;
}

}  // namespace

// Puts every field back to its initial value, so a new field with an initialiser is covered too.
void SkipDoorCtr::Clear() { *this = {}; }

void SkipDoorCtr::Update(float dt) {
    if (state != SkipDoorState::Opend) return;
    _skipTimer -= dt;
    if (_skipTimer > 0) return;

    // Has to be read before Clear, which resets the flag. Clear in turn precedes the request, so
    // that the next map starts without an old door.
    if (!_activityBoss) UiPort::I().ShowUI(UIId::ChangeMapEffect);
    Clear();
    GameMgr::I().RequestNextFloor(true);
}

// Relies on the order of the enum: None and the two Cache states come before Opening.
bool SkipDoorCtr::ActionOver() const { return state < SkipDoorState::Opening && !_activityBoss && !_arriveBossFloor; }

void SkipDoorCtr::OnSkipEnemyDead(EnemyEntity& door) {
    // The door on the lowest floor counts. With one held on floor 3, a door on floor 5 is ignored,
    // and one on floor 3 or 2 takes its place.
    if (_door && _door->FloorId < door.FloorId) return;
    _door = door.Ref();
    state = door.isAtkTarget ? SkipDoorState::Opening : SkipDoorState::OpeningCache;
}

void SkipDoorCtr::OnSkipEnemyOpend(const EnemyEntity& door) {
    if (_door != &door) return;
    state = SkipDoorState::OpendCache;
    // Otherwise the door stays in OpendCache until OnArriveSkipDoor.
    if (door.isAtkTarget || _arriveDoor || _arriveBossFloor) LetPartyIn(MapConfig::SkipDoorOpenTime);
}

bool SkipDoorCtr::OnArriveSkipDoor(EnemyEntity& door) {
    // Noted even when the answer is false, so that OnSkipEnemyOpend lets the party in as soon as
    // the door is open.
    _arriveDoor = true;
    // It was broken while another door had our attention, and that one is gone.
    if (_door != &door) {
        _door = door.Ref();
        state = SkipDoorState::OpendCache;
    }
    if (state != SkipDoorState::Opend && state != SkipDoorState::OpendCache) return false;
    // Adds to what is left: 0.8 seconds become 1.3, and a timer that has not started gives 0.5.
    LetPartyIn(_skipTimer + 0.5f);
    return true;
}

// Needs _door, which both callers have made sure of. Without the floor there is no mask, but the
// timer runs all the same.
void SkipDoorCtr::LetPartyIn(float seconds) {
    state = SkipDoorState::Opend;
    _skipTimer = seconds;
    GameMgr& game = GameMgr::I();
    if (const MapFloor* floor = game.FloorCtr.GetFloor(_door->FloorId))
        game.FloorCtr.EnableMask(*floor, _door->Position().x, MapUtil::ReverseDir(floor->Direction));
    game.HeroCtr.SetShadeVisible(false);
}

void SkipDoorCtr::OnTargetMoved(BaseEntity& member) {
    // CrossDoorEffect lets each figure fade into the door only once.
    if (!_door || member.CrossDoorEffect || member.FloorId != _door->FloorId) return;
    if (std::abs(member.Position().x - _door->Position().x) > MapConfig::FollowDistance) return;
    member.CrossDoorEffect = true;
    member.FadeOutToDoor();
    _door->effectComp.PlayDoorLightEffect();
}

void SkipDoorCtr::OnActivityBossDeadStart(const EnemyEntity& boss) {
    const HeroEntity& hero = *HeroEntity::MainHero();
    if (boss.isAtkTarget) {
        // On a stair the hero counts as one floor further on: from the stair of floor 3, the boss
        // on floor 4 is the one being approached.
        _activityBoss = true;
    } else if (boss.FloorId == hero.FloorId + (hero.OnStair ? 1 : 0)) {
        _arriveBossFloor = true;
    }
}

void SkipDoorCtr::OnActivityBossDeadEnd(const EnemyEntity& boss, engine::Vec2 pos) {
    GameMgr& game = GameMgr::I();
    const TableMonster* row = StageLogic::GetMonsterConfig(HomeDoorId());
    if (!row || !game.FloorCtr.GetFloor(boss.FloorId)) {
        // No door is coming, so the party must not wait for one.
        _activityBoss = _arriveBossFloor = false;
        return;
    }
    const GameMonsterParam record{.TableId = row->ID,
                                  .Type = MonsterType::ActivityDoor,
                                  .Id = -1,
                                  .Name = row->Name(),
                                  .Res = row->Res,
                                  .Scale = row->Scale};
    EnemyEntity& door = game.EnemyCtr.AddBossDoor(record, boss.FloorId, pos);
    // Set before the door starts to open, since the handlers above read it to tell whether the
    // party is at the door.
    door.isAtkTarget = boss.isAtkTarget;
    door.PlayOpenDoor();
}
