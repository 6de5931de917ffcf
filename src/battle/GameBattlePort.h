#pragma once

#include "contracts/BattlePort.h"

// Hands the lower floors' calls to the battle scene.
class GameBattlePort : public BattlePort {
public:
    void Clear() override;
    void MakeHeroAttack() override;
    void PostAchieveType(GameAchieveType type, int64_t value) override;
    void PushMsg(PropertyType type, BigNumber value) override;
    void ItemClickScene() override;
    bool IsFieldClearOfEquipDrops() override;
    void RemoveDropIcon(DropIconType type, int dropId) override;
};
