#pragma once

#include "app/ui/IUICompBase.h"
#include "engine/gui/Gui.h"
#include "engine/time/Timer.h"

// The right that its `data` names. It is out of sight unless the player owns that right.
class VipCell : public gui::Label {
public:
    void RefreshValue();
};

// Unfolds the VIP rights that the player owns, or leads to the shop if there are none.
class BtnVipRight : public UIComp<> {
public:
    static constexpr float CoolDownTime = 10;  // seconds until it folds by itself

    void OnShown() override;
    void OnLanguageChange() override { RefreshList(); }

protected:
    void OnConstruct() override;

private:
    void RefreshList();
    void OnClickButton();
    void SetSelectedState(bool unfolded);

    bool ownsRight = false;
    engine::Timer folding;
};
