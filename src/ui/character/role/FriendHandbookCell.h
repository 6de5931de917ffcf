#pragma once

#include "engine/gui/Button.h"

namespace gui {
class List;
}
struct TableHero;

// A hero's head, which asks whichever list is on top to scroll to that hero.
class BtnFriendHandbook : public gui::Button {
public:
    void SetInfo(const TableHero& hero, bool unlocked, bool touchable);
    void SetPlaceholder();

    int CurHeroId = 0;

private:
    void OnConstruct() override;
};

// The strip above the party: the handbook, the bounties, and every companion's head, a page at a time.
class FriendHandbookCell : public gui::Component {
public:
    static constexpr int Column = 7;

    // It stays on its page.
    void SetDefaultList();
    void ResetCurPage() { ShowPage(0); }
    // Selects that head, and turns to it.
    void ScrollItem(int heroId);
    void RefreshWantedTipState(int count);
    void RefreshGuideArrow();
    void HideGuideArrows();

private:
    void OnConstruct() override;
    void ChangeList(bool isNext);
    void ShowPage(int page);
    void OnSwipeEnd(gui::Event& event);
    void OpenHandbook();
    void OpenWanted();

    gui::List* _list = nullptr;
    gui::Button* _btnHandbook = nullptr;
    gui::Button* _btnReward = nullptr;
    int _curPageIndex = 0;
    float _clickPosX = 0;
};
