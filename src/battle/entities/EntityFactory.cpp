/*
 * Hands out entities from pools and builds a new one only when the matching pool is empty. Each
 * Create method gets a shown entity from Take and then fills in the record, so nothing of its last
 * life should matter. Ownership stays in all for as long as an entity exists, whether it is in
 * play or not; the pools hold plain pointers to the idle ones.
 */
#include "battle/entities/EntityFactory.h"

#include "battle/entities/GoblinEntity.h"
#include "battle/entities/HeroEntity.h"
#include "battle/entities/PartnerEntity.h"
#include "battle/entities/PetEntity.h"
#include "battle/entities/WorldBossEntity.h"

template <class T>
T* EntityFactory::Take(engine::Node* parent, const std::string& res, int floorId, float scale) {
    // The class is part of the key, which makes the static_cast below valid. A new entity goes
    // through the pool as well, so both cases leave by the same path.
    auto& pool = pools[{typeid(T), res}];
    if (pool.empty()) pool.push_back(all.emplace_back(std::make_unique<T>(parent, res)).get());
    T* entity = static_cast<T*>(pool.front());
    pool.pop_front();
    entity->Show(parent, floorId, scale);
    return entity;
}

HeroEntity* EntityFactory::CreateHero(engine::Node* parent, const GameHeroParam& param, int floorId) {
    auto* hero = Take<HeroEntity>(parent, param.HeroRes, floorId, param.Scale);
    hero->RefreshProperty(param);
    hero->SetSpineOrder(param.Order);
    hero->Idle();
    return hero;
}

PartnerEntity* EntityFactory::CreatPartner(engine::Node* parent, const GameHeroParam& param, int floorId) {
    auto* partner = Take<PartnerEntity>(parent, param.HeroRes, floorId, param.Scale);
    partner->Spawn(param);
    partner->effectComp.ResetRootInfo(partner->InitScale, param.EffectScale, param.RootY);
    return partner;
}

PetEntity* EntityFactory::CreatPet(engine::Node* parent, const GameHeroParam& param, int floorId) {
    auto* pet = Take<PetEntity>(parent, param.HeroRes, floorId, param.Scale);
    pet->Spawn(param);
    return pet;
}

EnemyEntity* EntityFactory::CreateEnemy(engine::Node* parent, const GameMonsterParam& param, int floorId) {
    // A world boss needs its own class, and with it its own pool. Spawn is virtual, so the call
    // below reaches the right version.
    EnemyEntity* enemy = param.Type == MonsterType::WorldBoss
                             ? Take<WorldBossEntity>(parent, param.Res, floorId, param.Scale)
                             : Take<EnemyEntity>(parent, param.Res, floorId, param.Scale);
    enemy->Spawn(param);
    return enemy;
}

GoblinEntity* EntityFactory::CreateGoblin(engine::Node* parent, const GameGoblinParam& param, const MapFloor& floor) {
    auto* goblin = Take<GoblinEntity>(parent, param.GoblinRes, floor.FloorId, param.Scale);
    goblin->RefreshProperty(param);
    goblin->OnBossFloor = floor.IsBoss;
    // It starts on the side opposite to the floor's direction: a sign of 1 puts it at -BornPosX.
    goblin->SetPosition({-MapUtil::Sign(floor.Direction) * MapConfig::BornPosX, floor.GroundY()});
    goblin->SetDicrection(MapUtil::ReverseDir(floor.Direction));
    return goblin;
}

// typeid sees the real class behind the reference, so a world boss returns to the pool it came
// from.
void EntityFactory::Recycle(BaseEntity& entity) { pools[{typeid(entity), entity.SpineRes}].push_back(&entity); }

void EntityFactory::DestoryPool(EntityType type) {
    std::erase_if(pools, [&](const auto& entry) {
        const auto& pool = entry.second;
        // A pool holds one class, so its front entry speaks for all of it. Entities in play are in
        // no pool and survive; their pool, if empty, stays too.
        if (pool.empty() || pool.front()->EntityType != type) return false;
        // The owners go first, while the pool still lists what to free; returning true then drops
        // the list of dead pointers.
        std::erase_if(all, [&](const auto& entity) { return std::ranges::count(pool, entity.get()) > 0; });
        return true;
    });
}
