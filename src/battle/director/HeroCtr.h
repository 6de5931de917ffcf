#pragma once

#include <optional>
#include <vector>

#include "battle/BattleFwd.h"
#include "contracts/BattleParams.h"

namespace engine {
class Node;
}
struct InsertPartnerData;
struct TableBossSkill;

// The party in the scene: the hero, the companions and the pet.
class HeroCtr : public IModelCtr {
public:
    explicit HeroCtr(engine::Node* root) : root(root) {}

    void Clear() override;
    void Update(float dt) override;

    // Null between maps.
    HeroEntity* Hero() const { return _hero; }
    PetEntity* Pet() const { return _curPet; }
    const std::vector<PartnerEntity*>& Partners() const { return _partners; }
    bool HeroAlive() const;

    // ---- Who is in it. A new party waits beyond the left edge of the screen.
    void GenerateHero(const MapFloor& floor, const std::vector<GameHeroParam>& party);
    void GenerateHero(std::vector<GameHeroParam> party, int floorId, float posY);
    void InsertHero(const GameHeroParam& param);
    void RemoveHero(int heroId);
    // Brings a companion who was left behind back to its place in the file. False when there is none.
    bool PartnerReborn(PartnerEntity& partner);
    void RefreshPet(const GameHeroParam& param);
    void RefreshHeroProperty(const std::vector<GameHeroParam>& params);

    // ---- Walking
    void MoveToFloor(const MapFloor& floor);
    void SetPartnerNewStage();
    // True once everybody has stepped out of the door at `posX`.
    bool CheckMaskOver(int floorId, float posX);
    void ShiftY(float by);

    // ---- Fighting
    void ClickScene();
    void ClickRunAway();
    void OnEnemyDead(const EnemyEntity& enemy);
    void OnEnemyFlyTop();
    void BeAttack(double damage);
    void BeAttackBySkill(const TableBossSkill& cfg, int baseAtk);
    void AddHeroHp(double hp);

    // ---- Time
    void Pause();
    void Frozen(const PartnerEntity& except);
    void UpdateSpeed(float speed);

    // ---- Looks
    void SetShadeVisible(bool visible);
    void AddPartnerBuff(ActiveSkillType type);
    void HideParnterBuff(ActiveSkillType type);
    void AddSpriteBuff(BonusType type);
    void RemoveSpriteBuff();

private:
    template <class Visit>
    void ForEachFighter(Visit visit);
    template <class Visit>
    void ForEachMember(Visit visit);

    void CreateParty(const std::vector<GameHeroParam>& party, int floorId, float posY);
    PartnerEntity* FindPartner(int heroId) const;
    void AddPartnerToFloor(const GameHeroParam& param, const InsertPartnerData& place);
    void InsertPet(const GameHeroParam& param, const PetEntity* clone);
    void RefreshProperty(const GameHeroParam& param);
    void RemoveControlEffect();

    engine::Node* root;
    HeroEntity* _hero = nullptr;
    std::vector<PartnerEntity*> _partners;
    PetEntity* _curPet = nullptr;
    PetEntity* _prePet = nullptr;  // fading out, to make way for nextPet
    std::optional<GameHeroParam> nextPet;
    int MoveOutCount = 0;
    float controlTime = 0;  // the world boss holds the party
};
