#pragma once

#include <map>
#include <vector>

#include "battle/BattleFwd.h"
#include "contracts/BattleParams.h"

namespace engine {
class Node;
}

// Every monster in the scene, floor by floor, and the attacks that reach several of them.
class EnemyCtr : public IModelCtr {
public:
    explicit EnemyCtr(engine::Node* root) : root(root) {}

    void Clear() override;
    void Update(float dt) override;

    // ---- Filling floors
    // Replaces the floor's monsters, unless the layer brings none. The party meets the weakest first.
    void GenerateEnemys(const MapFloor& floor, const GameLayerParam& layer);
    // The arena's boss.
    void GenerateEnemys(const GameLayerParam& layer, float posY);
    EnemyEntity& AddBossDoor(const GameMonsterParam& param, int floorId, engine::Vec2 position);
    void UpdateEnemyPosition(const MapFloor& floor);
    void ShiftY(float by);
    void RefreshEnmeyProperty(const std::vector<GameMonsterParam>& params);
    void OnLanguageChange();

    // ---- Finding monsters
    EnemyEntity* NearestTarget() const { return Target ? Target : NextTarget; }
    EnemyEntity* GetNextTarget(int floorId, bool loopFind) const;
    EnemyEntity* GetWorldBoss() const;
    EnemyEntity* GetEnemyById(int identity) const;
    EnemyEntity* GetSkipEnemy(int floorId) const;
    // The dying too.
    const std::vector<EnemyEntity*>& GetEnemysByFloor(int floorId) const;
    bool HasEnemy(int floorId) const { return GetNextTarget(floorId, false); }

    // ---- Attacks
    void CheckSkillHurt(HeroEntity& hero);
    void ResetSkillHurtState();
    void AddBuff(const DiamondSkillParam& param);
    void AttackByIceBuff(int floorId, BigNumber damage);
    void AttackByBombBuff(const EnemyEntity& from, const EnemyBuffParam& buff);
    void CheckFireBallHurt(FireBallEffect& ball);
    void CheckFireBallBoomHurt(FireBallEffect& ball);
    void RemoveLaoLongEffect();

    // ---- Time
    // The targeted boss flees, whether its time is up or the player gives up.
    void BossTimeOut();
    void UpdateSpeed(float speed);

    EnemyEntity* Target = nullptr;      // whom the party is fighting
    EnemyEntity* NextTarget = nullptr;  // the first monster ahead

private:
    template <class Visit>
    void ForEach(Visit visit);
    template <class Test>
    EnemyEntity* Find(Test test) const;

    void RemoveEnemysByFloorId(int floorId);
    void Untarget(const EnemyEntity& enemy);

    engine::Node* root;
    std::map<int, std::vector<EnemyEntity*>> _enemyDic;  // each floor's, in the order the party meets them
};
