#pragma once

#include "model/characters/ICalcCharacterBase.h"

struct HeroInfo;

// A passive skill of a companion. A rebirth locks it again, but it keeps giving what it gave before.
struct HeroSkillUnlockInfo {
    BigNumber CurrentValue() const { return unlocked ? skillValue : preEvoSkillValue; }

    bool unlocked = false;
    int skillId = 0;
    BonusType skillType = BonusType::None;
    double cfgValue = 0;
    double cfgThisHeroDamage = 0;
    int requireLv = 0;
    BigNumber skillValue;
    BigNumber damageIncrease;
    BigNumber preEvoSkillValue;
    BigNumber preEvoDamageIncrease;
};

// A companion: hired, levelled, evolved, levelled further and reborn, all for gold.
class CalcHero : public ICalcCharacterBase {
public:
    explicit CalcHero(int id);

    void SetData(const HeroInfo& heroInfo);
    void Reset() override;

    // Where it stands.
    bool IsUnlocked() const { return currentLevel > 0; }
    bool NeedEvolution() const;
    bool NeedReborn() const;
    bool IsAtMaxLevel() const override;
    static int GetMaxLevel(int iLevel);

    // Growing. The caller has paid.
    void Unlock();
    bool UpgradeLevels(int levels);
    bool Evolve();
    bool Reborn();
    bool UnlockSkill(int skillId);

    // Skills.
    HeroSkillUnlockInfo* GetSkill(int skillId);
    bool CheckSkillUnlockAble(const HeroSkillUnlockInfo* skill) const;
    bool HasNextSkill() const { return CheckSkillUnlockAble(nextSkill); }
    int NextSkillId() const { return nextSkill ? nextSkill->skillId : 0; }

    // Prices. A negative rebirth count or start level means the current one.
    BigNumber UnlockCost() const { return actualUnlockCost; }
    BigNumber UpgradeCost(int levels) const override { return GetUpgradeCostByMultiLevels(levels); }
    BigNumber GetUpgradeCostByMultiLevels(int iLevels, int startLevel = -1) const;
    int GetNumLevelsToUnlockByGivenGoldAmount(const BigNumber& iGold, int startLevel = -1) const override;
    BigNumber GetPerchaseCost(int reborn) const;
    BigNumber GetUnlockCost(int reborn = -1) const;
    BigNumber GetEvolveCost() const;
    BigNumber GetRebornCost(int reborn = -1) const;
    BigNumber NextSkillUnlockCost() const;
    static double GetUpgradeCostBonus();

    // Damage.
    BigNumber GetBaseDps(int iLevel) const;
    BigNumber GetDPSByLevel(int iLevel) const;
    double GetCoolDown() const;
    BigNumber GetFavorBonus() const;
    BonusType GetHeroSpecialBonusType() const;

    // Keeping the numbers current.
    void UpdateSkills();
    void UpdateStats() override;
    void UpdateNextLevelCost() override;
    void UpdateCriticalChance() override;
    void UpdateCriticalDamageMultiplier() override;
    void RefreshDataByBonusChange(BonusType btype);

    void SetHeroIsNew(bool isNew) { isNewHero = isNew; }
    void ChangeShowToTopState() { showToListTop = true; }

    BigNumber currentPassiveThisHeroDamage = 1;
    int maxLevel = 0;
    int rebornLevel = 0;
    bool showToListTop = false;
    BigNumber currentBaseDps;
    BigNumber actualUnlockCost;  // The hire price, and the base of every other price.
    std::vector<HeroSkillUnlockInfo> skills;
    const HeroSkillUnlockInfo* nextSkill = nullptr;  // The first locked one.
    bool isNewHero = false;

private:
    void ResetSkills();
    void UpdateNextSkill();
    BigNumber PriceAtLevel(double level) const;
};
