/*
 * Forwards each call of the port to GameMgr or to one of its controllers, and keeps no state of
 * its own. GameMgr's instance is looked up anew at every call.
 */
#include "battle/GameBattlePort.h"

#include "battle/director/GameEventCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/effects/EffectCtr.h"
#include "battle/entities/HeroEntity.h"

void GameBattlePort::Clear() { GameMgr::I().Clear(); }

void GameBattlePort::MakeHeroAttack() { GameMgr::I().MakeHeroAttack(); }

void GameBattlePort::PostAchieveType(GameAchieveType type, int64_t value) {
    GameMgr::I().GameEventCtr.PostAchieveType(type, value);
}

void GameBattlePort::PushMsg(PropertyType type, BigNumber value) { GameMgr::I().GameMsgCtr.PushMsg(type, value); }

void GameBattlePort::ItemClickScene() { GameMgr::I().ItemClickScene(); }

bool GameBattlePort::IsFieldClearOfEquipDrops() {
    // Without a main hero the answer is false, even if no equipment lies on the field.
    return HeroEntity::MainHero() && !GameMgr::I().EffectCtr.CheckDropIconExist(DropIconType::Equip);
}

void GameBattlePort::RemoveDropIcon(DropIconType type, int dropId) {
    GameMgr::I().EffectCtr.RemoveDropIcon(type, dropId);
}
