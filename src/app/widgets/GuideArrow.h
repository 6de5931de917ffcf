#pragma once

#include <vector>

#include "contracts/GuideTypes.h"
#include "engine/gui/Component.h"

namespace gui {
class ScrollPane;
}

// The tutorial's bouncing arrow. It follows its target, and is seen only while the target is. A press on it goes to
// what it points at, unless it stands over a control of its own: that control takes the press, as if no arrow were
// drawn there. It stands whole inside its window's frame, bounce and all: where its side has too little room it
// stands smaller, and where even that is cut, or where it would cover a word or another control of its target's
// window, it points from another side of its target, from further along the edge, or smaller.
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
    // Pictures beside the target that the player must see too; it keeps clear of every word and every other control
    // of the target's window by itself. A new target or a new showing forgets them.
    void KeepClearOf(std::vector<gui::Widget*> neighbours);
    // Moves it over its target. True while the target is in view; whether it is seen is for its manager to say.
    bool UpdatePerFrame();
    void Hide();

    gui::Widget* Target() const { return targetComp.Get(); }
    // The side it points from now, which is the asked one wherever that has room.
    GuideArrowDir Direction() const { return shownDirection; }
    // All it may cover while it bounces, in the root's coordinates.
    gui::Rect Footprint() const;
    // Where it may stand: its window's frame, or the screen.
    gui::Rect Room() const;

    GuideArrowType arrowType = GuideArrowType::None;

protected:
    gui::Widget* HitTest(gui::Vec2 local) override;

private:
    bool RefreshArrowPosition();
    void Orient(GuideArrowDir dir, float zoom);

    engine::Weak<gui::Widget> targetComp, aimComp;
    std::vector<engine::Weak<gui::Widget>> keepClear;
    engine::Weak<gui::ScrollPane> targetScroll;
    GuideArrowDir direction = GuideArrowDir::Down, shownDirection = GuideArrowDir::Down;
    float askedZoom = 1;
    // The frame of the window it was last in, looked for once per window.
    mutable engine::Weak<gui::Component> frameOf;
    mutable engine::Weak<gui::Widget> frame;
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
