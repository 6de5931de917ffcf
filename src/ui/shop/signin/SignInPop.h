#pragma once

#include "app/ui/PopWindow.h"
#include "engine/gui/Label.h"
#include "engine/gui/List.h"

// One day of either calendar. Held down, it names its reward.
class SignInCell : public gui::Label {
public:
    // From a row of either table.
    template <class Row>
    void UpdateSignIn(const Row& row);
    // Draws the tick.
    void PlayFillAni();

private:
    void OnConstruct() override;
    void OnShowTips();

    std::string _curName;
};

// The daily gifts: the novice's week at first, then a calendar of thirty days.
class SignInPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void UpdatePerSecond() override { UpdateButtonStatus(); }

    void ResetPop();
    void RefreshListSeven();
    void RefreshListThirty();
    void ScrollPanToView();
    void PlayFillAmountAni();
    void UpdateButtonStatus();
    void OnSignIn();

    gui::List* _listSeven = nullptr;
    gui::List* _listThirty = nullptr;
};
