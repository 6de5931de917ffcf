#pragma once

#include <any>
#include <optional>
#include <vector>

#include "app/ui/Listening.h"
#include "contracts/RewardRecords.h"
#include "engine/gui/Component.h"

class SpineView;

// One fairy. She zigzags over the battle until she is tapped or loses patience.
class FairyNode : public gui::Component {
public:
    static constexpr std::string_view SpineRes = "animate/gift/gift";

    // The tutorial's fairy never leaves, and waits in the middle of the screen on each way to the right.
    void Show(bool isGuide);
    void Reset();
    // At a point of her parent.
    void TryTouchRecieve(gui::Vec2 point);
    void OnRecieve(const std::optional<FairyRewardInfo>& reward);

    int index = 0;  // in her wave

protected:
    void OnConstruct() override;

private:
    enum class FairyState { None, Flying, Recieved, FlyAway };

    void ChangeState(FairyState state);
    float RandPositionY() const;
    void RandNextTarget(float delay);
    void FlyTo(gui::Vec2 target, float seconds, engine::Ease ease, float delay);
    void OnFairyMove(gui::Vec2 to);
    void OnMoveComplete();
    void OnTouched();
    void SetPause(bool paused);

    SpineView* spineNode = nullptr;
    FairyState curState = FairyState::None;
    bool isGuiding = false, currentTurnPaused = false;
    float dir = 1;  // -1 on the way to the left
    float flyingTime = 0;
    engine::Tween moveAction;
    engine::TaskHandle pause;
};

// Lets the rules' waves of fairies loose in an area of the main window.
class FairyNodeCtrl : public Listening<engine::Owner> {
public:
    explicit FairyNodeCtrl(gui::Component& uiRoot);

    void OnShown();
    void OnHide();
    // A tap on the battle takes every fairy under the pointer.
    void OnClick();

private:
    void ResetAll();
    void ShowFairy(int count);
    void OnReward(const std::any& result);

    gui::Component& rootNode;
    std::vector<FairyNode*> nodeList;
};
