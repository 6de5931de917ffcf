#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/Controller.h"
#include "engine/gui/List.h"
#include "engine/gui/Transition.h"

class CalcEquip;

inline constexpr int equipPositions = 4;

// One piece of the bag. It keeps the piece's identity, since the piece itself may be sold under it.
class EquipCell : public gui::Button {
public:
    // Waits while the padlock is moving, and catches up when it stops.
    void RefreshInfo(const CalcEquip& piece, int row);
    void PlayLockAni(const CalcEquip& piece);
    // Tells the rules that the piece is no longer new, if it was.
    void MarkSeen() const;

    int IdentityId() const { return identityId; }
    int Row() const { return _curRow; }

private:
    void OnConstruct() override;
    void OnClickEquip();

    int identityId = 0;
    int _curRow = 0;
};

class EquipRow : public gui::Component {
public:
    static constexpr size_t EquipCount = 6;

    // Takes as many pieces from the front as it has cells, and returns the cells that show them.
    std::span<EquipCell* const> Show(std::span<CalcEquip* const> pieces, int row);

private:
    void OnConstruct() override { _equipCellList = FindAll<EquipCell>("cell"); }

    std::vector<EquipCell*> _equipCellList;
};

// The row that unfolds under a piece, with its properties and what can be done with it.
class EquipInfoNode : public gui::Component {
public:
    void RefreshEquipInfo(int id);

    void PlayOpenAni(std::function<void()> onEnd);
    void PlayCloseAni(std::function<void()> onEnd);
    // Open, at once.
    void ResetNodeState();
    bool IsClosing() const { return _closeAni->Playing(); }

    int CurEquipIdentityId = 0;
    int CurRow = 0;  // its own index in the list

private:
    void OnConstruct() override;
    void OnPieceButton(std::string_view buttonName, void (*action)(const CalcEquip&));

    gui::Transition* _openAni = nullptr;
    gui::Transition* _closeAni = nullptr;
};

// The strip above the bag: the player's head, a tab for each position showing what is worn there, and the suits.
class EquipTypeNode : public gui::Component {
public:
    void RefreshBtnIcon();
    void RefreshEquipTips();
    void UpdateHead();
    void OnHide() { GetController("type")->SetIndex(0); }

    // Null for anything but a position.
    gui::Button* Tab(int position) const { return _listType->ItemAt<gui::Button>(position - 1); }

private:
    void OnConstruct() override;

    gui::List* _listType = nullptr;
};
