#include "battle/map/HeroPathLogic.h"

#include "battle/director/GameMgr.h"
#include "battle/entities/FollowerEntity.h"
#include "battle/entities/HeroEntity.h"
#include "battle/map/FloorCtr.h"
#include "online/services/Analytics.h"

std::optional<float> HeroPathLogic::Distance(const HeroEntity& main, const FollowerEntity& follower) {
    if (follower.FloorId == main.FloorId || follower.OnStair)
        return engine::Distance(main.Position(), follower.Position());

    // Normally the follower is still on the floor above: the way leads to the screen's edge at the stair's side, down
    // the stair, and back out to the hero. A constant-time estimate; no path is searched.
    const MapFloor* floor = GameMgr::I().FloorCtr.GetFloor(main.FloorId);
    if (!floor) return std::nullopt;
    // From the edge of the screen at that stair's side.
    const float side = floor->Direction == Direction::Left ? 1.f : -1.f;
    const auto fromEdge = [side](const BaseEntity& entity) {
        return MapUtil::ScreenHalfW + side * entity.Position().x;
    };
    return MapUtil::StairPixW(true) + fromEdge(follower) + fromEdge(main);
}

PartnerMoveType HeroPathLogic::Follow(const HeroEntity* main, const FollowerEntity* follower) {
    if (!main || !follower) return PartnerMoveType::None;
    const std::optional<float> distance = Distance(*main, *follower);
    if (!distance) return PartnerMoveType::None;
    const float keep = follower->Param().PosX;
    if (keep + MapConfig::PartnerQuickDistance < *distance) return PartnerMoveType::QuickMove;
    return keep < *distance ? PartnerMoveType::Normal : PartnerMoveType::None;
}

std::optional<InsertPartnerData> HeroPathLogic::GetInsertPartnerData(const GameHeroParam& param) {
    const HeroEntity* hero = HeroEntity::MainHero();
    if (!hero) return std::nullopt;
    const FloorCtr& floors = GameMgr::I().FloorCtr;
    const MapFloor* floor = floors.GetFloor(hero->FloorId);
    const MapFloor* above = floors.GetFloor(hero->FloorId - 1);
    if (!floor || !above) {
        FireBaseSDK::I().LogEvent("error_partner_" + std::to_string(param.Id));
        return std::nullopt;
    }

    const auto standing = [&](const MapFloor& on, float x) {
        const float y = on.WalkY() + (on.IsBoss ? param.BossOffsetY : param.OffsetY);
        return InsertPartnerData{{x, y}, MapUtil::ReverseDir(on.Direction), on.FloorId};
    };
    const float back = MapUtil::Sign(floor->Direction);
    const float x = (hero->OnStair ? -floor->StairPosX() : hero->Position().x) + back * param.PosX;

    // How far that place lies beyond the foot of the stair by which the hero came.
    const float stairWidth = MapUtil::StairPixW(true);
    const float beyond = back * (x - floor->StairPosX()) + stairWidth / 2;
    const bool cameByStair = floor->FloorId != GameMgr::I().HeroInitLayer && !floor->PreFloorIsBoss;
    if (beyond < 0 || !cameByStair) return standing(*floor, x);
    if (beyond < stairWidth) {
        const Direction down = back < 0 ? Direction::RightBottom : Direction::LeftBottom;
        return InsertPartnerData{floor->GetStairPos(), down, above->FloorId, true};
    }
    return standing(*above, back * (MapUtil::ScreenHalfW - (beyond - stairWidth)));
}
