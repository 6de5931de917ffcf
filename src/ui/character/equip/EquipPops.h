#pragma once

#include <vector>

#include "app/ui/PopWindow.h"
#include "engine/gui/Button.h"
#include "engine/gui/List.h"

// Asks before one piece is sold. Opened with its identity.
class SellEquipPop : public PopWindow {
private:
    void OnInit() override;
    void OnShown() override;
    void OnClickBtnOk();
};

// Asks before a piece loses its lock. Opened with its identity.
class UnlockEquipPop : public PopWindow {
private:
    void OnInit() override;
    void OnShown() override;
    void OnClickBtnOk();
};

// Sells every free piece of the chosen qualities. Opened with the qualities that were chosen last.
class BatchSellEquipPop : public PopWindow {
private:
    void OnInit() override;
    void OnShown() override;
    void OnRefreshChooseEquipList();
    void OnSellChooseEquipList();
    void RememberChoice();
    void RefreshChooseAll();
    std::vector<int> ChosenQualities() const;

    gui::List* _listQuality = nullptr;
    gui::Button* _btnChoose = nullptr;
};

// What the worn pieces give: each one's main property, and their extra properties summed.
class EquipInfoOverviewPop : public PopWindow {
private:
    void OnShown() override;
};
