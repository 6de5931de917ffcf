/*
 * Runs the goblins of the gold rain: OnCoinRain creates one on the hero's floor, and Update sends
 * it down floor by floor until it disappears. The list holds plain pointers, and a goblin is
 * recycled as it leaves the list, in Update or in Clear.
 */
#include "battle/director/GoblinCtr.h"

#include <utility>

#include "battle/director/GameMgr.h"
#include "battle/entities/EntityFactory.h"
#include "battle/entities/GoblinEntity.h"
#include "battle/entities/HeroEntity.h"
#include "battle/map/FloorCtr.h"
#include "model/Calculation.h"

void GoblinCtr::Clear() {
    for (GoblinEntity* goblin : std::exchange(_goblins, {})) goblin->Recycle();
}

void GoblinCtr::Update(float dt) {
    // The predicate does the frame's work as well, so nothing it calls may add to or remove from
    // _goblins.
    std::erase_if(_goblins, [dt](GoblinEntity* goblin) {
        goblin->Update(dt);
        if (goblin->NeedCheckFloorPath()) {
            const MapFloor* below = GameMgr::I().FloorCtr.GetFloor(goblin->FloorId + 1);
            // With no floor built below, the goblin stays where it is.
            goblin->OnBossFloor = !below;
            if (below) goblin->MoveToFloor(*below);
        }
        const bool gone = goblin->State == GoblinState::Disappear;
        if (gone) goblin->Recycle();
        return gone;
    });
}

void GoblinCtr::OnCoinRain(const GameGoldRainParam& param) {
    const HeroEntity* hero = HeroEntity::MainHero();
    const MapFloor* floor = hero ? GameMgr::I().FloorCtr.GetFloor(hero->FloorId) : nullptr;
    // The gold is the player's already. With nowhere to spill it, the counter has to catch up by itself.
    if (!floor) return Calculation::I().RecieveCash(CashType::Gold, param.coin);

    // A hero speed of 2 gives the goblin 2.4. Clear does not reset the ids, so they keep rising
    // from map to map.
    const GameGoblinParam goblin{.Id = _goblinId++,
                                 .Order = 100,
                                 .Speed = static_cast<float>(hero->HeroData.Speed) * SpeedFactor,
                                 .Time = param.time,
                                 .Scale = 0.75f,
                                 .GoblinRes = std::string(MapConfig::GoblinSpineRes),
                                 .Value = param.coin};
    _goblins.push_back(EntityFactory::I().CreateGoblin(_root, goblin, *floor));
}

void GoblinCtr::UpdateSpeed(float speed) {
    for (GoblinEntity* goblin : _goblins) goblin->SetTimeScale(speed);
}

void GoblinCtr::UpdateGoblinSpeed(float speed) {
    for (GoblinEntity* goblin : _goblins) goblin->RefreshSpeed(speed);
}

void GoblinCtr::ShiftY(float by) {
    for (GoblinEntity* goblin : _goblins) goblin->ShiftY(by);
}
