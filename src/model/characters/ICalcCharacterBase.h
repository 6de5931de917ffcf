#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "model/characters/CharatorLogic.h"
#include "tables/BonusType.h"
#include "tables/TableEnums.h"

// A fighter whose levels are bought with gold: the player's hero or a companion.
class ICalcCharacterBase {
public:
    ICalcCharacterBase() = default;
    ICalcCharacterBase(const ICalcCharacterBase&) = delete;
    ICalcCharacterBase& operator=(const ICalcCharacterBase&) = delete;
    virtual ~ICalcCharacterBase() = default;

    virtual bool IsPlayer() const { return false; }
    virtual bool IsAtMaxLevel() const { return false; }
    BigNumber Damage() const { return currentDamage; }
    BigNumber Dps() const { return currentDPS; }

    virtual BigNumber UpgradeCost(int levels) const = 0;
    // At least 1 even when nothing is affordable, so that a button has a price to show. A negative start level means
    // the current one.
    virtual int GetNumLevelsToUnlockByGivenGoldAmount(const BigNumber& iGold, int startLevel = -1) const = 0;

    BigNumber GetLevelRatio(int iLevel) const { return CharatorLogic::GetLevelRatio(lvRatioId, iLevel); }
    const CharatorLevelRatioStruct* GetLevelRatioStruct(int iLevel) const {
        return CharatorLogic::GetLevelRatioStruct(lvRatioId, iLevel);
    }
    LevelRatioRange GetCurrentLevelRatioRange() const {
        return CharatorLogic::GetLevelRatioRange(lvRatioId, currentLevel);
    }

    virtual void Reset() = 0;
    virtual void UpdateStats();
    virtual void UpdateNextLevelCost() = 0;
    virtual void UpdateCriticalChance() = 0;
    virtual void UpdateCriticalDamageMultiplier() = 0;

    void UnDirty() { isDirty = false; }
    virtual void DispatchDirty();

    bool isDirty = false;
    int intId = 0;
    int calcLv = 0;  // Rank in the cost and damage curves.
    int lvRatioId = 0;
    HeroType heroType = HeroType::Player;
    int currentLevel = 0;     // 0 for a companion not yet hired.
    BigNumber nextLevelCost;  // Price of the next step: hire, level, skill, evolution or rebirth.
    double currentAtkTime = 0;
    double critChange = 0;
    double critDamage = 0;

protected:
    void ParseTableData(int id);
    // `ownType` is the bonus that only this kind of fighter gets.
    void SetCriticalDamage(BonusType ownType);
    // Some bonuses enter none of the numbers here, but the record that the battle scene gets.
    void MarkIfSceneReads(BonusType type);
    // The factor that all damage gains from the number of revives.
    static BigNumber ReviveDamageFactor();
    // The price of `levels` levels when the first costs `first` and each costs `growth` times the one before.
    static BigNumber SeriesPrice(const BigNumber& first, double growth, int levels);
    // How many such levels `gold` pays for.
    static int SeriesLevels(const BigNumber& first, double growth, const BigNumber& gold);

    double cfgDPS = 0;
    double cfgAtkTime = 0;
    std::vector<BigNumber> purchaseCostList;  // By number of rebirths.
    BigNumber currentDamage;
    BigNumber currentDPS;
};
