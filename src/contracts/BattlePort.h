#pragma once

#include "contracts/GameEnums.h"
#include "contracts/Port.h"
#include "core/BigNumber.h"
#include "tables/TableEnums.h"

// What the floors below it ask of the battle scene.
class BattlePort : public Port<BattlePort> {
public:
    // Takes the scene down, before the game starts again from the login.
    virtual void Clear() {}
    // The player's hero strikes as if the scene had been tapped.
    virtual void MakeHeroAttack() {}
    virtual void PostAchieveType(GameAchieveType, int64_t /*value*/) {}
    // Leaves an amount for the revive's window to show.
    virtual void PushMsg(PropertyType, BigNumber /*value*/) {}
    // One tap of the auto-tap item.
    virtual void ItemClickScene() {}
    // True when the scene is up and no dropped equipment lies in it.
    virtual bool IsFieldClearOfEquipDrops() { return false; }
    virtual void RemoveDropIcon(DropIconType, int /*dropId*/) {}
};
