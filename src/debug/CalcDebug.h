#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Record.h"

// The model laid out for a developer: read-outs, and switches that act once when they are set. Its fields are read and
// written as JSON, which the play-script command `inspect` does. The game itself never makes it.

struct DebugCashShow {
    std::string Gold, Diamond, ArtifactPoint;
    RECORD_FIELDS(Gold, Diamond, ArtifactPoint)

    void Update();
};

struct DebugBonusShow {
    std::string AllArtifactDamage;
    // "Type : value" for each bonus that the source gives.
    std::vector<std::string> AllBonus, HeroBonus, ArtifactBonus, ActiveSkillBonus, EquipBonus, PetBonus, SuitBonus;
    RECORD_FIELDS(AllArtifactDamage, AllBonus, HeroBonus, ArtifactBonus, ActiveSkillBonus, EquipBonus, PetBonus,
                  SuitBonus)

    void Update();
};

struct IDebugUpgrade {
    bool reset = false;
    bool upgrade = false;
    int level = 1;  // for each upgrade
    std::string upgradeCost;
    RECORD_FIELDS(reset, upgrade, level, upgradeCost)

    virtual ~IDebugUpgrade() = default;
    void Update();

protected:
    virtual void DoReset() = 0;
    virtual void DoUpgrade(int levels) = 0;
};

struct CalcDebugPlayer : IDebugUpgrade {
    bool UnlockAllSkill = false;
    RECORD_FIELDS_AND_BASE(IDebugUpgrade, UnlockAllSkill)

    void Update();

private:
    void DoReset() override;
    void DoUpgrade(int levels) override;
};

struct CalcDebugHero : IDebugUpgrade {
    int heroId = 0;
    bool addHero = false;
    RECORD_FIELDS_AND_BASE(IDebugUpgrade, heroId, addHero)

    void Update();

private:
    void DoReset() override;
    void DoUpgrade(int levels) override;
};

struct CalcDebugItem {
    int itemId = 0;
    bool addItem = false, useItem = false;
    RECORD_FIELDS(itemId, addItem, useItem)

    void Update();
};

// The keys J and C turn the floor two ahead into a skip floor or a chest floor.
struct CalcDebugStage {
    bool resetStage = false, scrollFloor = false;
    RECORD_FIELDS(resetStage, scrollFloor)

    void Update();
};

struct CalcDebugEquip {
    bool runLevelRange = false;
    int maxStage = 1;
    std::vector<int> levelRange;
    std::vector<std::string> dropInterval;
    RECORD_FIELDS(runLevelRange, maxStage, levelRange, dropInterval)

    void Update();
};

class CalcDebug : public BSingleton<CalcDebug> {
public:
    void Init() override;

    DebugCashShow Cash;
    DebugBonusShow Bonus;
    CalcDebugStage Stage;
    CalcDebugPlayer playerDebug;
    CalcDebugHero heroDebug;
    CalcDebugItem itemDebug;
    CalcDebugEquip equip;
    RECORD_FIELDS(Cash, Bonus, Stage, playerDebug, heroDebug, itemDebug, equip)
};
