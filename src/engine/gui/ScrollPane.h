#pragma once

#include "engine/gui/Component.h"
#include "engine/time/Timer.h"

namespace gui {

// A component whose children scroll along one axis: dragged with inertia, by the wheel, or from code.
class ScrollPane : public Component {
public:
    ScrollPane();

    // In pixels along the axis, from 0 to MaxScroll.
    float ScrollPosition() const;
    float MaxScroll() const;
    // Exactly 0 and 1 at the ends.
    float ScrollPercent() const;

    void ScrollTo(float position, bool animated = false);
    void ScrollBy(float distance, bool animated = false) { ScrollTo(ScrollPosition() + distance, animated); }
    void ScrollToStart(bool animated = false) { ScrollTo(0, animated); }
    void ScrollToEnd(bool animated = false);
    // As far as it takes to show all of a widget inside it, or, with `first`, to put it at the start.
    void ScrollToView(const Widget* widget, bool animated = false, bool first = false);
    // At the end of the content, or on its way there by an animated scroll.
    bool AtEnd() const;
    // Being dragged, or still moving.
    bool Scrolling() const { return motion != Motion::Still; }
    // How far, in all, the player's drags, flings and wheel have moved the view since it was made.
    Vec2 PlayersTravel() const { return playersTravel; }
    // The animated scroll under way is the player's: a press of theirs asked for it, to bring what they wanted.
    void CountAsPlayers() { playersMotion = motion != Motion::Still; }
    // The animated scroll under way is the game's own, at a moment of its choosing, though a press may have come in
    // the same frame.
    void CountAsUnasked() { playersMotion = false; }
    // Scrolls as the player's hand would, at once or animated: whatever it brings, the player brought.
    void AsPlayers(const std::function<void()>& scroll);
    // In this frame, a press of the player's has been answered: every scroll begun then is the player's move.
    static bool AnsweringPlayer();

    void SetTouchScroll(bool value) { touchScroll = value; }
    void SetBounce(bool value) { bounce = value; }
    // The share of its speed that a flung pane keeps each sixtieth of a second.
    void SetDeceleration(float rate) { deceleration = rate; }

    void OnScroll(auto* owner, auto callback) { moved.Connect(owner, callback); }
    // It has come to rest after a drag or an animated scroll.
    void OnScrollEnd(auto* owner, auto callback) { rested.Connect(owner, callback); }
    Signal<> moved, rested;
    // The view has moved by whatever means, a shift of the content or a stop at an end included: for what keeps track
    // of where the children stand, not for the game.
    Signal<> shifted;

    // The `header` item, seen above the content while the pane is pulled past its start.
    Widget* Header() const { return header; }
    float PulledDown() const { return std::max(0.f, -ScrollPosition()); }
    // Released with all of the header showing.
    void OnPullDownRelease(auto* owner, auto callback) { pulledDown.Connect(owner, callback); }
    Signal<> pulledDown;
    // Keeps that much of the header in view; 0 lets it go.
    void LockHeader(float height);

protected:
    bool SetAttribute(std::string_view key, const Value& value) override;
    Vec2 Measure(const Room& room) override;
    bool CanShrink(Axis axis) const override { return scrolls && axis == ScrollAxis(); }
    void Arrange() override;
    void Paint(DrawList& list) override;
    bool CatchesPress() const override { return scrolls || Component::CatchesPress(); }
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnDispose() override;

    // The content has changed its size.
    virtual void OnBoundsChanged() {}
    virtual void ViewChanged() {}
    // The game's code, not a press of the player's, has asked for a scroll.
    virtual void ScrolledByCode() {}

    Axis ScrollAxis() const;
    // The room for the content: without end along the axis.
    Room ContentRoom(Room view) const;
    void SetContentSize(Vec2 to);
    // Shows the stretch of the content from `start` to `end`.
    void ScrollToSpan(float start, float end, bool animated, bool first);
    // Moves the view and whatever it is heading for, unnoticed: the content before it has changed length.
    void Shift(float distance);

    bool endless = false;

private:
    friend class Pointer;
    enum class Motion { Still, Dragged, Flung, Gliding };

    bool AcceptsDrag(Vec2 travel) const;
    void BeginDrag();
    void DragBy(Vec2 delta);
    void EndDrag(Vec2 pointerVelocity);
    bool Wheel(float notches);

    float Clamped(float position) const;
    void HoldPastEnd(float position);
    void KeepWithinEnds();
    void SetScrolled(float position);
    // Every change of `scrolled` goes through here.
    void MoveView(float position);
    void Start(Motion kind);
    void Advance(float dt);
    void Rest();

    std::optional<Axis> chosenAxis;
    bool scrolls = true, touchScroll = true, bounce = true;
    float deceleration = 0.96f;
    Vec2 contentSize;

    Motion motion = Motion::Still;
    bool playersMotion = false;  // the motion under way was begun by the player
    Vec2 playersTravel;
    float velocity = 0, goal = 0;
    float glideSpeed = 0;  // the fastest an animated scroll of the game's goes
    engine::Timer remembering;

    Widget* header = nullptr;
    float headerLock = 0;
    // How far a view that moved with its content may stand past the end of a short content. It keeps its place while
    // the pointer is over it, until it is scrolled back towards the start; the pointer gone, it glides to its end.
    float heldEnd = 0;
    float heldLength = 0;  // the length of the content while the view is held past its end
    engine::Timer holding;
};

}  // namespace gui
