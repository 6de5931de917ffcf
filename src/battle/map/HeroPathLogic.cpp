#include "battle/map/HeroPathLogic.h"

#include <utility>

#include "battle/director/GameMgr.h"
#include "battle/entities/FollowerEntity.h"
#include "battle/entities/HeroEntity.h"
#include "battle/map/FloorCtr.h"
#include "online/services/Analytics.h"

float HeroPathLogic::Lag(const HeroEntity& main, const FollowerEntity& follower) {
    // Height counts for little, so that few have to wait on a stair, half out of sight.
    constexpr engine::Vec2 Weights{1, 0.35f};
    engine::Vec2 at = follower.Position();
    float way = 0;
    const auto walkTo = [&](engine::Vec2 point) { way += ((point - std::exchange(at, point)) * Weights).Length(); };
    for (const FloorPath& point : follower.Paths()) {
        if (point.floorId <= main.FloorId) walkTo({point.x, point.y});
    }
    walkTo(main.Position());
    return way - follower.Param().PosX;
}

PartnerMoveType HeroPathLogic::Follow(float lag) {
    if (lag > MapConfig::PartnerQuickDistance) return PartnerMoveType::QuickMove;
    return lag > MapConfig::PixelScale ? PartnerMoveType::Normal : PartnerMoveType::None;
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
