#pragma once

#include "app/ui/PopWindow.h"

namespace gui {
class List;
}
struct TableHero;

// One hero's page of the handbook. A companion's shows its favour and tastes, and its portrait opens the larder.
class HandbookInfo : public gui::Component {
public:
    void SetInfo(const TableHero& hero);
    void SetFavorInfo();
    void OnScrollEnd();
    gui::Widget* BtnHead() const { return Child("icon_hero"); }
    // What the player reads beside the portrait: the name, the hearts and what the companion loves and hates.
    std::vector<gui::Widget*> Words() const;

    int CurHeroId = 0;

private:
    void OnConstruct() override;
};

// The player and every companion ever hired, under a row of heads that keeps in step with the pages.
class HandbookPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;

    void SetDefaultList(std::vector<int> companions);
    void JumpTo(int heroId, bool animated);
    void SetBtnSelected(int heroId);
    void OnUpdateBtnSelected();
    void OnChangeBtnSelected();
    void RefreshGuideArrow();
    std::vector<HandbookInfo*> Entries() const;

    gui::List* _listHead = nullptr;
    gui::List* _listInfo = nullptr;
    bool _isWaitChangeList = false;  // the heads hold a jump's target until it is over
};
