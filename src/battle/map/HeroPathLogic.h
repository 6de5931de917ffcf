#pragma once

#include <optional>

#include "battle/map/MapUtil.h"

class FollowerEntity;
class HeroEntity;
struct GameHeroParam;

enum class PartnerMoveType { None, Normal, QuickMove };

// A place in the file behind the hero.
struct InsertPartnerData {
    engine::Vec2 pos;
    Direction dir = Direction::Right;
    int floorId = 0;
    bool onStair = false;  // between that floor and the next
};

// Keeps the party in single file.
class HeroPathLogic {
public:
    // How far a follower is behind its own place; 0 or less once it is there.
    static float Lag(const HeroEntity& main, const FollowerEntity& follower);
    static PartnerMoveType Follow(float lag);
    // Nothing where there are no floors, as in the arena.
    static std::optional<InsertPartnerData> GetInsertPartnerData(const GameHeroParam& param);
};
