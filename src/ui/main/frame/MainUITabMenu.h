#pragma once

#include <vector>

#include "app/ui/IUICompBase.h"
#include "contracts/UIParams.h"
#include "engine/gui/Button.h"

// One tab: a moving icon, a lock until its function opens, and a red dot or count.
class BtnMainUITab : public gui::Button {
public:
    void CreateSpine(MainUITabType tab);
    void SetTipState(bool on);
    void SetTipNumText(int num);
    // A locked tab can still be pressed, to hear when it opens.
    void SetUnlocked(bool unlocked);
    bool Unlocked() const;
};

// The row of tabs. It announces the player's choice with UIEvent::MainMenuTabChange.
class MainUITabMenu : public UIComp<> {
public:
    void OnInit(UIWindow*) override;
    void OnShown() override;
    void OnHide() override;

    MainUITabType CurrentTab() const { return curSelectTab; }
    void ChangeSelectTab(MainUITabType toType, std::optional<JumpToShopInfo> info = {});
    // No tab is chosen, and nobody is told.
    void SetBtnDefault() { Select(MainUITabType::None); }
    void OnTipEventChange(const UITipParam& tip) { TryAddTips(tip.type); }

    // Null for None.
    BtnMainUITab* GetTabButton(MainUITabType type) const;
    // Its middle, in root coordinates.
    gui::Vec2 GetTabGlobalPosition(MainUITabType type) const { return GetTabButton(type)->RootBounds().Center(); }

private:
    void Select(MainUITabType type);
    void OnClickTab(MainUITabType type);
    void OnBagJumpToShop(const JumpToShopInfo& jump);
    void RefreshFuncOpenStatus();
    void RefreshGuideArrow();
    void TryAddTips(MainUITabType type);

    gui::Component* tabList = nullptr;
    MainUITabType curSelectTab = MainUITabType::None;
};
