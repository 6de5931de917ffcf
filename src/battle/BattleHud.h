#pragma once

#include "contracts/Port.h"
#include "contracts/RewardRecords.h"
#include "engine/math/Geometry.h"

namespace gui {
class Component;
}

// What the battle asks of the main window and of the overlay that shows its numbers and drops. Unwired, the battle
// plays by itself on a bare screen. Positions are in map coordinates: MapUtil::MapToOverlay finds their place.
class BattleHud : public Port<BattleHud> {
public:
    // ---- The main window
    virtual bool IsMainShown() { return true; }
    // False until the two anchors below have been measured.
    virtual bool UIInitSuccess() { return true; }
    // World heights of the top bar's upper edge and of the hero panel's.
    virtual float TopWorldPositionY() { return 6.67f; }
    virtual float PropertyUIPosY() { return -3.4f; }
    // Where the revive's trail flies; null while the window is not shown.
    virtual gui::Component* MainContent() { return nullptr; }

    // ---- The overlay
    virtual void UpdateOverlay(float /*dt*/) {}
    // Collects what still lies about, and removes everything, the pet's bar included.
    virtual void ClearOverlay() {}
    // It scrolls with the map.
    virtual void SetOverlayY(float /*pixels*/) {}

    virtual void ShowDamage(engine::Vec2, BigNumber, HurtSource, bool /*crit*/, bool /*isBoss*/) {}
    virtual void ShowBossWarning(float /*posY*/) {}
    // The boss outlasted its timer and is running off.
    virtual void ShowBossEscaped(float /*posY*/) {}
    virtual void ShowStageAction(float /*posY*/) {}

    virtual void DropCoinBeizer(engine::Vec2, DropGoldType, BigNumber, MonsterType) {}
    // The fairy's gold. She flies in front of the map, so this one position is a world point.
    virtual void DropCoinDownLine(engine::Vec2 /*world*/, DropGoldType, BigNumber, MonsterType) {}
    virtual void OnMonsterDrop(engine::Vec2, MonsterType, const DropIconInfo&) {}
    // In the coordinates of the interface's root.
    virtual void OnDropCoinTouch(engine::Vec2 /*pointer*/) {}
    virtual void ForceRemoveDropIcon(DropIconType, int /*dropId*/) {}
    virtual bool CheckDropIconExist(DropIconType) { return false; }

    // ---- The pet's energy bar. It starts empty; the other three do nothing until it has been added.
    virtual void AddPetAtkProgress(engine::Vec2 /*petPosition*/) {}
    virtual void UpdatePetPosition(engine::Vec2) {}
    virtual void SetPetPercent(float /*share*/) {}
    virtual void SetPetBarVisible(bool) {}
};
