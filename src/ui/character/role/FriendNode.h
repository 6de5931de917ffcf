#pragma once

#include <vector>

#include "ui/character/role/IRoleNodeChild.h"

namespace gui {
class List;
}
class CalcHero;
class FriendCell2;
class FriendHandbookCell;

// The party page of the role tab: a row for each companion in sight, under a strip of heads that follows the list.
class FriendNode : public IRoleNodeChild {
public:
    void OnCashChange(const BigNumber& gold) override;
    void OnHeroUpgrade(int heroId) override;
    void OnDamageChange() override;
    void OnSkillUnlock(int heroId, int skillId) override;
    void OnFuncOpen(FuncType function) override;
    void RefreshList() override;
    void RefreshGuideArrow() override;
    void HideGuideArrows() override;

    void OnShow();
    void SetDefaultList();
    void SetDefaultFriendList();
    // Companions who have come into sight join the rows where their order puts them, above the rows in view. A list
    // shorter than its view has no room above them: there they wait until the page is looked at anew, or their head is
    // pressed, so that no row moves under a pointer aimed at it while the player is busy with the list.
    void AddNewcomers();
    void OnHeroUnlock(int heroId);
    void OnHeroEvolve(int heroId);
    void OnHeroReborn(int heroId);
    void ScrollItemToView(int heroId);

    FriendHandbookCell& Handbook() const { return *_friendHandbookCell; }

private:
    void OnConstruct() override;
    void ClearList();
    void InsertNewcomers();
    // Shows the newcomers that wait, above the rows.
    void LetNewcomersIn();
    // Records which of the companions listed last time can pay for their rebirth.
    void OnChangeTabSortCalcHero();
    void OnMoveHandbookList();
    int IndexOf(int heroId) const;
    // Null while that companion is out of view.
    FriendCell2* RefreshRow(int heroId, int upLvs = 0);
    void ForEachRow(auto visit);

    gui::List* _list = nullptr;
    FriendHandbookCell* _friendHandbookCell = nullptr;
    std::vector<CalcHero*> _calcHeroes;
    bool _isChangeList = false;      // the strip asked for this scroll, and needs no echo
    bool _newcomersWaiting = false;  // companions in sight who are not listed yet
};
