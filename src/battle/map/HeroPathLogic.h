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
    // How far a follower is from the hero: straight across when they share a floor or the follower is on a stair, else
    // the way round through the stair of the hero's floor. Nothing when that floor has gone.
    static std::optional<float> Distance(const HeroEntity& main, const FollowerEntity& follower);
    // Walk while farther than its own place behind the hero, hurry while farther still. Asked every frame.
    static PartnerMoveType Follow(const HeroEntity* main, const FollowerEntity* follower);
    // Nothing where there are no floors, as in the arena.
    static std::optional<InsertPartnerData> GetInsertPartnerData(const GameHeroParam& param);
};
