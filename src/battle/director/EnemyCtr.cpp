/*
 * Keeps the monsters in lists by floor and runs their stay in the scene: creation through
 * EntityFactory, the frame's update, hits on several at once, and recycling. Find and ForEach walk
 * the floors from the lowest id up, and each floor in list order. Target and NextTarget are bare
 * pointers to the same enemies, so Untarget has to come before Recycle, both when Update removes
 * the dead and when a floor is emptied.
 */
#include "battle/director/EnemyCtr.h"

#include <algorithm>

#include "battle/effects/FireBallEffect.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/entities/EntityFactory.h"
#include "battle/entities/HeroEntity.h"
#include "config/CalcUtil.h"

namespace {

constexpr float SmallChestScale = 0.8f;

bool WithinSkillsReach(const EnemyEntity& enemy) {
    // Relies on the order of MonsterState: any state declared after BeAttackBySkill is out of
    // reach.
    return enemy.Alive() && enemy.State <= MonsterState::BeAttackBySkill;
}

// One great chest among smaller ones.
void SizeChests(const std::vector<EnemyEntity*>& chests) {
    // Looked up by the count less one: of three chests the second keeps its size, of five the
    // third. With more than five, none is shrunk.
    constexpr size_t Greatest[] = {0, 0, 1, 2, 2};
    if (chests.size() > std::size(Greatest)) return;
    for (EnemyEntity* chest : chests) {
        if (chest != chests[Greatest[chests.size() - 1]]) chest->SetScale(chest->InitScale * SmallChestScale);
    }
}

}  // namespace

// By index, because a boss that leaves may put its door on the floor meanwhile.
template <class Visit>
void EnemyCtr::ForEach(Visit visit) {
    for (auto& [floorId, enemies] : _enemyDic) {
        // The size is read anew each round, so an enemy added to this floor is visited too. A
        // visitor must not remove any.
        for (size_t i = 0; i < enemies.size(); ++i) visit(*enemies[i]);
    }
}

template <class Test>
EnemyEntity* EnemyCtr::Find(Test test) const {
    for (const auto& [floorId, enemies] : _enemyDic) {
        if (const auto found = std::ranges::find_if(enemies, test); found != enemies.end()) return *found;
    }
    return nullptr;
}

void EnemyCtr::Clear() {
    while (!_enemyDic.empty()) RemoveEnemysByFloorId(_enemyDic.begin()->first);
}

void EnemyCtr::Update(float dt) {
    // Skill hits come first, so an enemy they leave dead is untargeted in this same pass.
    if (HeroEntity* hero = HeroEntity::MainHero()) CheckSkillHurt(*hero);

    // Collected here and removed after the walk, because erasing would shift the list under
    // ForEach.
    std::vector<EnemyEntity*> finished;
    ForEach([&](EnemyEntity& enemy) {
        enemy.Update(dt);
        if (!enemy.Alive()) Untarget(enemy);
        if (enemy.State == MonsterState::Dead) finished.push_back(&enemy);
    });
    for (EnemyEntity* enemy : finished) {
        // FloorId must still be the key the enemy is stored under, and is read before Recycle
        // gives the enemy back.
        auto& neighbours = _enemyDic[enemy->FloorId];
        std::erase(neighbours, enemy);
        if (neighbours.empty()) _enemyDic.erase(enemy->FloorId);
        enemy->Recycle();
    }
}

void EnemyCtr::Untarget(const EnemyEntity& enemy) {
    if (Target == &enemy) Target = nullptr;
    if (NextTarget == &enemy) NextTarget = nullptr;
}

// ---- Filling floors

void EnemyCtr::GenerateEnemys(const MapFloor& floor, const GameLayerParam& layer) {
    if (layer.Monsters.empty()) return;
    RemoveEnemysByFloorId(floor.FloorId);

    std::vector<const GameMonsterParam*> records;
    for (const GameMonsterParam& record : layer.Monsters) records.push_back(&record);
    // Sorts pointers, so the layer keeps its own order; monsters with equal Hp stay in that order
    // too.
    std::ranges::stable_sort(records, BigNumber::ExactLess, &GameMonsterParam::Hp);

    auto& enemies = _enemyDic[floor.FloorId];
    const int count = static_cast<int>(records.size());
    for (int i = 0; i < count; ++i) {
        EnemyEntity* enemy = enemies.emplace_back(EntityFactory::I().CreateEnemy(root, *records[i], floor.FloorId));
        // Mirrors the places when the floor does not run left: of three monsters the weakest then
        // takes slot 2, the strongest slot 0.
        const int slot = floor.Direction == Direction::Left ? i : count - 1 - i;
        enemy->SetPosition(MapUtil::GetMonsterPos(floor, count, slot));
        enemy->SetDicrection(floor.Direction);
    }
    if (floor.FloorType == FloorType::Box) SizeChests(enemies);
}

void EnemyCtr::GenerateEnemys(const GameLayerParam& layer, float posY) {
    for (const GameMonsterParam& record : layer.Monsters) {
        // Adds to what the floor holds instead of replacing it, with the layer's Id as the
        // floor's.
        EnemyEntity* boss = _enemyDic[layer.Id].emplace_back(EntityFactory::I().CreateEnemy(root, record, layer.Id));
        boss->SetPosition({CalcUtil::I().WorldBossStruct.FromX, posY});
    }
}

EnemyEntity& EnemyCtr::AddBossDoor(const GameMonsterParam& param, int floorId, engine::Vec2 position) {
    EnemyEntity& door = *_enemyDic[floorId].emplace_back(EntityFactory::I().CreateEnemy(root, param, floorId));
    door.SetPosition(position);
    return door;
}

void EnemyCtr::RemoveEnemysByFloorId(int floorId) {
    // Takes the list out of the map first, so a lookup of this floor during the recycling finds
    // nothing. An unknown floor yields an empty handle.
    const auto entry = _enemyDic.extract(floorId);
    if (!entry) return;
    for (EnemyEntity* enemy : entry.mapped()) {
        Untarget(*enemy);
        enemy->Recycle();
    }
}

void EnemyCtr::UpdateEnemyPosition(const MapFloor& floor) {
    for (EnemyEntity* enemy : GetEnemysByFloor(floor.FloorId)) enemy->ShiftY(floor.GroundY() - enemy->Position().y);
}

void EnemyCtr::ShiftY(float by) {
    ForEach([by](EnemyEntity& enemy) { enemy.ShiftY(by); });
}

void EnemyCtr::RefreshEnmeyProperty(const std::vector<GameMonsterParam>& params) {
    for (const GameMonsterParam& param : params) {
        // Ids with no enemy in the scene are passed over, and NextTarget keeps the figures it has.
        if (EnemyEntity* enemy = GetEnemyById(param.Id); enemy && enemy != NextTarget) enemy->RefreshProperty(param);
    }
}

void EnemyCtr::OnLanguageChange() {
    ForEach([](EnemyEntity& enemy) { enemy.OnLanguageChange(); });
}

// ---- Finding monsters

EnemyEntity* EnemyCtr::GetNextTarget(int floorId, bool loopFind) const {
    return Find([=](const EnemyEntity* enemy) {
        // With loopFind the ascending walk gives the nearest floor at or above floorId that has a
        // living enemy.
        return (loopFind ? enemy->FloorId >= floorId : enemy->FloorId == floorId) && enemy->Alive();
    });
}

EnemyEntity* EnemyCtr::GetWorldBoss() const { return Find(std::mem_fn(&EnemyEntity::IsWorldBoss)); }

EnemyEntity* EnemyCtr::GetEnemyById(int identity) const {
    return Find([=](const EnemyEntity* enemy) { return enemy->Identity() == identity; });
}

EnemyEntity* EnemyCtr::GetSkipEnemy(int floorId) const {
    return Find([=](const EnemyEntity* enemy) { return enemy->FloorId == floorId && enemy->IsDoor(); });
}

const std::vector<EnemyEntity*>& EnemyCtr::GetEnemysByFloor(int floorId) const {
    // Lets an unknown floor return a lasting reference. One to a real list holds only until that
    // floor's entry is removed.
    static const std::vector<EnemyEntity*> none;
    const auto entry = _enemyDic.find(floorId);
    return entry == _enemyDic.end() ? none : entry->second;
}

// ---- Attacks

void EnemyCtr::CheckSkillHurt(HeroEntity& hero) {
    if (!hero.InSkilling) return;
    const engine::Rect blade = hero.SkillBox();
    ForEach([&](EnemyEntity& enemy) {
        // SkillHurt limits an enemy to one hit until ResetSkillHurtState. InSkilling is read again
        // for each enemy, so if a hit ends the skill, the rest are spared.
        if (!hero.InSkilling || enemy.SkillHurt || !WithinSkillsReach(enemy) || !blade.Overlaps(enemy.HurtBox()))
            return;
        enemy.SkillHurt = true;
        hero.SkillAttackTarget(enemy);
    });
}

void EnemyCtr::ResetSkillHurtState() {
    ForEach([](EnemyEntity& enemy) { enemy.SkillHurt = false; });
}

void EnemyCtr::AddBuff(const DiamondSkillParam& param) {
    if (EnemyEntity* enemy = GetEnemyById(param.monsterIdentity)) enemy->AddBuff(param);
}

void EnemyCtr::AttackByIceBuff(int floorId, BigNumber damage) {
    for (EnemyEntity* enemy : GetEnemysByFloor(floorId)) enemy->BeAttackByBuff(damage, DiamondSkillType::IceWall);
}

void EnemyCtr::AttackByBombBuff(const EnemyEntity& from, const EnemyBuffParam& buff) {
    if (buff.damage <= 0) return;
    int victims = buff.value;
    for (EnemyEntity* enemy : GetEnemysByFloor(from.FloorId)) {
        // The source does not use up the count: with a value of 2 and four others on the floor,
        // the first two in the list are hit.
        if (enemy != &from && victims-- > 0) enemy->BeAttackByBuff(buff.damage, DiamondSkillType::Bomb);
    }
}

void EnemyCtr::CheckFireBallHurt(FireBallEffect& ball) {
    const engine::Rect flame = ball.BoundingBox();
    ForEach([&](EnemyEntity& enemy) {
        // Covers the ball's floor and those with lower ids. Nothing here marks an enemy as hit, so
        // one within the flame is passed on at every call.
        if (enemy.FloorId <= ball.FloorId() && WithinSkillsReach(enemy) && flame.Overlaps(enemy.HurtBox()))
            enemy.BeAttackByFireBall(ball, false);
    });
}

void EnemyCtr::CheckFireBallBoomHurt(FireBallEffect& ball) {
    // The blast takes the whole floor, with no test of box or state.
    for (EnemyEntity* enemy : GetEnemysByFloor(ball.FloorId())) enemy->BeAttackByFireBall(ball, true);
}

void EnemyCtr::RemoveLaoLongEffect() {
    ForEach([](EnemyEntity& enemy) { enemy.RemoveLaoLongEffect(); });
}

// ---- Time

void EnemyCtr::BossTimeOut() {
    if (Target && Target->IsBoss()) Target->RunAway();
}

void EnemyCtr::UpdateSpeed(float speed) {
    ForEach([speed](EnemyEntity& enemy) {
        if (!enemy.IsFlying()) enemy.SetTimeScale(speed);
    });
}
