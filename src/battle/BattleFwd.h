#pragma once

#include "engine/base/Owner.h"

class BaseEntity;
class BulletCtr;
class DPSCtr;
class EffectCtr;
class EnemyCtr;
class EnemyEntity;
class FireBallEffect;
class FloorCtr;
class GameEventCtr;
class GameMsgCtr;
class GoblinCtr;
class GoblinEntity;
class GrassEffect;
class HeroCtr;
class HeroEntity;
class MapFloor;
class MapScene;
class PartnerEntity;
class PetEntity;
class SkipDoorCtr;
class SpineEffect;
class WorldSceneCtr;
struct BullectParam;

// How entities travel in events, and how they remember each other: these read as null once the entity is recycled.
using EnemyRef = engine::Weak<EnemyEntity>;
using PartnerRef = engine::Weak<PartnerEntity>;

// One part of the battle scene, run by the director.
class IModelCtr : public engine::Owner {
public:
    // Makes room for a new map.
    virtual void Clear() = 0;
    // `dt` is scaled by the world speed.
    virtual void Update(float dt) = 0;
};
