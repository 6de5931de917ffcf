#pragma once

#include "engine/gui/Component.h"

class CalcWanted;
struct TableHero;
struct TableTheme;

// The banner over the wanted board. It plays the chosen task as a small scene, in which the heroes of a running one
// march, meet a monster and beat it, over and over. Below that it sells a new board.
class RewardTopSpineNode : public gui::Component {
public:
    // Without such a task there is only a backdrop.
    void SetInfo(int wantedId);
    void ResetInfo();
    int CurWantedId() const { return curWantedId; }

    void Update2(float dt);
    void UpdateTimer();
    // Marches on to the next monster.
    void ScrollToNext();

private:
    enum class ScrollBgState { Idle, Scrolling, Wait };

    static constexpr float WaitNextScrollBgTime = 5;

    void OnConstruct() override;
    void SetBg(int themeId);
    void SetMonster(const CalcWanted& task);
    void SetHeros(const CalcWanted& task);
    void PlaceHero(const TableHero& hero, int place);
    void OnMoveAniEnd();
    void PlayDeadAni();
    void OnRefreshPrice();

    const TableTheme* _curTheme = nullptr;
    ScrollBgState _scrollBgState = ScrollBgState::Idle;
    float _waitTimer = 0;
    int curWantedId = 0;
};
