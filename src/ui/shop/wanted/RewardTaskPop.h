#pragma once

#include "app/ui/PopWindow.h"
#include "contracts/GameEnums.h"

namespace gui {
class List;
}
class CalcWanted;
class RewardTopSpineNode;

// Where a task stands: places to fill, the heroes on their way, or a reward to collect.
class RewardTaskStateCell : public gui::Component {
public:
    void SetInfo(const CalcWanted& task);
    void RefreshProgress();
    WantedStatus GetState() const { return state; }
    // The first place to fill, while the task waits for heroes.
    gui::Widget* BtnDispatch() const;
    // What the task asks the player to press: its first place to fill, or its collect button once it is done.
    gui::Widget* ControlToPress();
    void OpenDispatchPop();

private:
    WantedStatus state = WantedStatus::None;
    DateTime _endTime;
    int _duration = 0;
    int _curWantedId = 0;
};

// One task of the board. A press anywhere on it does what its state offers, as its button does: a task that waits asks
// who will go, a finished one is collected. Any other puts it on the banner.
class RewardTaskInfoCell : public gui::Component {
public:
    void SetInfo(const CalcWanted& task);
    RewardTaskStateCell* StateCell() const { return Child<RewardTaskStateCell>("state_cell"); }
    int WantedId() const { return CurWantedId; }

private:
    void OnConstruct() override { OnClick(this, &RewardTaskInfoCell::OnReceiveReward); }
    void OnReceiveReward();

    int CurWantedId = 0;
};

// The wanted board.
class RewardTaskPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;
    void Update(float dt) override;
    void UpdatePerSecond() override;

    // The banner shows that task; for 0, the first.
    void RefreshRewardTask(int wantedId);

    void OnRefreshTopSpine(int wantedId);
    void RefreshGuideArrow();

    RewardTopSpineNode* banner = nullptr;
    gui::List* list = nullptr;
};
