#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "battle/entities/BaseEntity.h"
#include "core/Singleton.h"

// Makes and owns every entity, and keeps the recycled ones for the floors to come.
class EntityFactory : public BSingleton<EntityFactory> {
public:
    // The caller places them, all but the goblin.
    HeroEntity* CreateHero(engine::Node* parent, const GameHeroParam& param, int floorId);
    PartnerEntity* CreatPartner(engine::Node* parent, const GameHeroParam& param, int floorId);
    PetEntity* CreatPet(engine::Node* parent, const GameHeroParam& param, int floorId);
    EnemyEntity* CreateEnemy(engine::Node* parent, const GameMonsterParam& param, int floorId);
    GoblinEntity* CreateGoblin(engine::Node* parent, const GameGoblinParam& param, const MapFloor& floor);

    // The last step of an entity's own Recycle.
    void Recycle(BaseEntity& entity);
    // Frees the pooled entities of that type.
    void DestoryPool(EntityType type);

private:
    template <class T>
    T* Take(engine::Node* parent, const std::string& res, int floorId, float scale);

    std::vector<std::unique_ptr<BaseEntity>> all;
    std::map<std::pair<std::type_index, std::string>, std::deque<BaseEntity*>> pools;  // by class and skeleton
};
