#pragma once

#include "app/ui/PopWindow.h"
#include "engine/gui/List.h"

class CalcSuit;

// A row of the suit window.
class SuitCell : public gui::Component {
public:
    // The bubble of a piece that is held down goes on `window`, and follows `list`.
    void SetInfo(const CalcSuit& suit, gui::Component* window, gui::List* list);

private:
    virtual void ShowDetails(const CalcSuit& suit) = 0;
};

class FriendSuitCell : public SuitCell {
private:
    void OnConstruct() override;
    void ShowDetails(const CalcSuit& suit) override;

    int _curSuitId = 0;
};

class PlayerSuitCell : public SuitCell {
private:
    void ShowDetails(const CalcSuit& suit) override;
};

// The companions' suits and the player's, a tab for each. Opened with the tab's index. What is new on a tab counts
// as seen once the player leaves it.
class SuitPop : public PopWindow {
private:
    enum Tab { FriendTab, PlayerTab };

    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;
    void OnTypeCtrChange();
    void Refresh();
    void RefreshList(Tab tab);
    gui::List* ListOf(Tab tab) const;

    gui::Controller* _typeCtr = nullptr;
};
