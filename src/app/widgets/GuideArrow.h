#pragma once

#include "contracts/GuideTypes.h"
#include "engine/gui/Component.h"

namespace gui {
class ScrollPane;
}

// The tutorial's bouncing arrow. It follows its target, and is seen only while the target is. A press on it goes to
// what it points at, unless it stands over a control of its own: that control takes the press, as if no arrow were
// drawn there.
class GuideArrow : public gui::Component {
public:
    // Add it to a parent first. `scrollView` is the list that holds the target, if there is one.
    void Show(GuideArrowType type, gui::Widget* positionTarget, gui::ScrollPane* scrollView, GuideArrowDir dir);
    void RefreshTarget(gui::Widget* positionTarget, gui::ScrollPane* scrollView);
    // Smaller, for a target with no room about it; its tip stays where it points. Each showing starts at full size.
    void SetZoom(float zoom);
    // Its tip lands on `spot`, a mark inside the target, instead of the middle of the target's edge, where there is no
    // room for it. Presses still go to the target. A new target or a new showing forgets the spot.
    void AimAt(gui::Widget* spot);
    // Moves it over its target. True while the target is in view; whether it is seen is for its manager to say.
    bool UpdatePerFrame();
    void Hide();

    gui::Widget* Target() const { return targetComp.Get(); }

    GuideArrowType arrowType = GuideArrowType::None;

protected:
    gui::Widget* HitTest(gui::Vec2 local) override;

private:
    bool RefreshArrowPosition();

    engine::Weak<gui::Widget> targetComp, aimComp;
    engine::Weak<gui::ScrollPane> targetScroll;
    GuideArrowDir direction = GuideArrowDir::Down;
    // Set while it asks what lies beneath it.
    bool lookingBeneath = false;
};

// Two fingers that invite the player to tap the battle.
class GuideHand : public gui::Component {
public:
    static constexpr std::string_view SpineRes = "animate/guide/finger";

    void ShowHand();
    // Fades out.
    void Hide();

    bool isShowing = false;

private:
    engine::Tween fadeTween;
};
