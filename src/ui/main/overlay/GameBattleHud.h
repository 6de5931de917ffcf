#pragma once

#include <vector>

#include "battle/BattleHud.h"
#include "engine/gui/Component.h"

namespace gui {
class Image;
}
class DamageAnimate;
class DropIcon;
class IUIEffect;

// The battle's way to the main window, and the keeper of the overlay between the two: damage numbers, drops, banners
// and the pet's energy. Rewards are in the save by the time they drop; collecting one lets the counters catch up.
class GameBattleHud : public BattleHud {
public:
    // As large as the screen, and scrolling with the map.
    static gui::Component& Overlay();
    // Shares that add up to the amount, more of them for a special drop.
    static std::vector<BigNumber> RandomDivide(BigNumber value, DropGoldType type, MonsterType monType);

    bool IsMainShown() override;
    bool UIInitSuccess() override;
    float TopWorldPositionY() override;
    float PropertyUIPosY() override;
    gui::Component* MainContent() override;

    void UpdateOverlay(float dt) override;
    void ClearOverlay() override;
    void SetOverlayY(float pixels) override;

    void ShowDamage(engine::Vec2 pos, BigNumber value, HurtSource type, bool crit, bool isBoss) override;
    void ShowBossWarning(float posY) override;
    void ShowBossEscaped(float posY) override;
    void ShowStageAction(float posY) override;

    void DropCoinBeizer(engine::Vec2 pos, DropGoldType dropType, BigNumber dropValue, MonsterType monType) override;
    void DropCoinDownLine(engine::Vec2 world, DropGoldType dropType, BigNumber dropValue, MonsterType monType) override;
    void OnMonsterDrop(engine::Vec2 pos, MonsterType monType, const DropIconInfo& dropInfo) override;
    void OnDropCoinTouch(engine::Vec2 pointer) override;
    void ForceRemoveDropIcon(DropIconType type, int dropId) override;
    bool CheckDropIconExist(DropIconType type) override;

    void AddPetAtkProgress(engine::Vec2 petPosition) override;
    void UpdatePetPosition(engine::Vec2 pos) override;
    void SetPetPercent(float share) override;
    void SetPetBarVisible(bool visible) override;

private:
    DropIcon& AddDrop(const DropIconInfo& drop);
    void DropBeizer(int index, engine::Vec2 floorPos, const DropIconInfo& drop);

    std::vector<IUIEffect*> _uiEffects;
    engine::Weak<gui::Component> _petAtkBar;
    engine::Weak<gui::Image> petCharge;
    // The latest number of the companions and of the hero's taps, each plain and critical.
    struct Volley {
        engine::Weak<DamageAnimate> number;
        engine::Vec2 target;
    } volleys[2][2];
    float damageRadX = 3;
    unsigned numbersShown = 0;
};
