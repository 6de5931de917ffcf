#pragma once

#include "app/ui/PopWindow.h"
#include "engine/gui/Button.h"
#include "engine/gui/List.h"

struct S2CEquipRandProp;
class CalcEquip;
class CalcEquipProp;

// One extra property of the piece being refined, and the switch that keeps it.
class BtnRefineDetail : public gui::Button {
public:
    enum class State { Free, Kept, Barred };

    void RefreshInfo(const CalcEquipProp& prop, int index);
    void SetState(State value);

private:
    void OnConstruct() override;

    int _curIndex = 0;
};

// Draws a piece's extra properties anew, for scrap; diamonds keep one of them. Opened with the piece's identity.
class RefineEquipPop : public PopWindow {
private:
    static constexpr int nothingKept = -1;

    void OnInit() override;
    void OnShown() override;
    void RefreshInfo();
    void RefreshChoice();
    void RefreshBtnState();
    void OnUpdateList(int index);
    void OnRefineEquip();
    void OnEquipRandProp(const S2CEquipRandProp& answer);
    // The key of the text that says what the player lacks; empty when nothing is lacking.
    std::string_view Shortage() const;

    gui::List* _listInfo = nullptr;
    int _curUniqueId = 0;
    int _lockChooseIndex = nothingKept;
};

// Everything that refining can give the piece whose identity it is opened with.
class RefineDetailPop : public PopWindow {
private:
    void OnShown() override;
    void RefreshRefineDetail(const CalcEquip& piece);
};
