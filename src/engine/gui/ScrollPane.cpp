/*
 * Keeps a position along the scroll axis and moves it by drag, fling, glide or at once. `Start`
 * sets the kind of motion and ties `Advance` to the frame's update for flings and glides; both
 * they and drags end in `SetScrolled`, which tells the listeners. `goal` may lie outside the ends
 * and is clamped only as the view moves towards it, so a glide follows an end that shifts. While
 * the pane is still, a new content size goes through `KeepWithinEnds` instead.
 */
#include "engine/gui/ScrollPane.h"

#include "engine/draw/DrawList.h"
#include "engine/frame/Frame.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Pointer.h"
#include "engine/gui/Root.h"
#include "engine/gui/Stacker.h"
#include "engine/gui/package/Value.h"
#include "engine/time/Time.h"

namespace gui {

namespace {

constexpr float wheelStep = 120;
constexpr float restingSpeed = 20, topSpeed = 6000;  // pixels a second
constexpr float glideRate = 14, brakeRate = 30;      // of the distance or speed that is left, a second
// An animated scroll that the player did not ask for goes no faster than the eye can follow, and a long one takes at
// least some time, which shows where it went.
constexpr float seenSpeed = 3000, seenSeconds = 0.6f;
constexpr float pullResistance = 0.5f;
// The content is cut this far inside a background, so that it passes beneath the rim.
constexpr float rim = 4;

// The share left after `dt` seconds, the same however the time is cut into frames: at 14 a second,
// a sixtieth leaves about 0.79.
float Decay(float rate, float dt) { return std::exp(-rate * dt); }

}  // namespace

ScrollPane::ScrollPane() { clips = true; }

void ScrollPane::AsPlayers(const std::function<void()>& scroll) {
    const Pointer::Answering answering(*Root::I().pointer);
    scroll();
}

bool ScrollPane::AnsweringPlayer() { return Root::I().AnsweringPlayer(); }

Axis ScrollPane::ScrollAxis() const {
    return chosenAxis.value_or(stacking.kind == Stacking::Kind::Row ? Horizontal : Vertical);
}

Room ScrollPane::ContentRoom(Room view) const {
    if (scrolls) {
        Along(view.size, ScrollAxis()) = unbounded;
        view.exact[ScrollAxis()] = false;
    }
    return view;
}

Vec2 ScrollPane::Measure(const Room& room) {
    Vec2 wanted = Stacker(*this, ContentRoom(room)).Extent();
    float& length = Along(wanted, ScrollAxis());
    if (scrolls) length = std::min(length, Along(room.size, ScrollAxis()));
    return wanted;
}

void ScrollPane::Arrange() {
    Stacker stacker(*this, ContentRoom(Room::Exactly(size)));
    stacker.Place();
    SetContentSize(stacker.Extent());
}

void ScrollPane::SetContentSize(Vec2 to) {
    const bool changed = std::exchange(contentSize, to) != to;
    if (holding.Running()) heldLength = std::max(heldLength, Along(to, ScrollAxis()));
    if (!Scrolling()) KeepWithinEnds();
    if (changed) OnBoundsChanged();
}

// A list that is being refilled is short for a moment, so until the frame is over it remembers where it was.
void ScrollPane::KeepWithinEnds() {
    // Say the view stands at 500 and the end drops to 200: `goal` takes 500, the view goes to 200
    // and the timer starts. If the end is back at 800 before it fires, `goal` is left alone and
    // the view returns to 500.
    if (!remembering.Running()) goal = Along(scrolled, ScrollAxis());
    MoveView(Clamped(goal));
    if (Along(scrolled, ScrollAxis()) == goal || remembering.Running()) return;
    remembering = engine::Every(this, 0, [this] {
        EnsureLayout();
        remembering.Stop();
    });
}

float ScrollPane::Clamped(float position) const {
    if (endless) return position;
    const float farthest = scrolls ? Along(contentSize - size, ScrollAxis()) : 0;
    // A locked header moves the start back, and the end is never before 0. Content of 300 in a
    // view of 500 gives -200, so a lock of 60 allows -60 to 0.
    return std::clamp(position, -headerLock, std::max({farthest, heldEnd, 0.f}));
}

float ScrollPane::MaxScroll() const {
    EnsureLayout();
    return Clamped(unbounded);
}

float ScrollPane::ScrollPosition() const {
    EnsureLayout();
    return Along(scrolled, ScrollAxis());
}

float ScrollPane::ScrollPercent() const {
    const float most = MaxScroll();
    return most > 0 ? std::clamp(ScrollPosition() / most, 0.f, 1.f) : 0;
}

void ScrollPane::SetScrolled(float position) {
    // Going back lowers the held end: with 700 held, a move to 650 leaves 650, and a later move to
    // 680 does not raise it.
    heldEnd = std::clamp(position, 0.f, heldEnd);
    const float from = Along(scrolled, ScrollAxis());
    if (from == position) return;
    MoveView(position);
    if (AnsweringPlayer() || (playersMotion && motion != Motion::Still))
        Along(playersTravel, ScrollAxis()) += position - from;
    ViewChanged();
    moved.Emit();
}

void ScrollPane::MoveView(float position) {
    if (std::exchange(Along(scrolled, ScrollAxis()), position) != position) shifted.Emit();
}

void ScrollPane::Shift(float distance) {
    const float position = Along(scrolled, ScrollAxis()) + distance;
    MoveView(position);
    // The goal moves along, so a glide under way has as far to go as before.
    goal += distance;
    if (distance > 0) HoldPastEnd(position);
}

void ScrollPane::HoldPastEnd(float position) {
    heldEnd = std::max(heldEnd, position);
    // Held past its end, the view keeps what it shows where it is; content that then grows shorter, as a row's details
    // that close, leaves the view with nothing to keep there, and it settles within its ends.
    heldLength = std::max(heldLength, Along(contentSize, ScrollAxis()));
    if (holding.Running()) return;
    holding = engine::Every(this, 0.2f, [this] {
        EnsureLayout();
        const float length = Along(contentSize, ScrollAxis()), farthest = length - Along(size, ScrollAxis());
        const bool pointerOver = RootBounds().Contains(Root::I().PointerPosition());
        const bool shrank = length < heldLength - 0.5f;
        if (heldEnd > farthest && !shrank && (motion != Motion::Still || pointerOver)) return;
        heldLength = 0;
        holding.Stop();
        // The held end is cleared first, so the glide heads for the real one: from 700 with an end
        // of 400 it goes back to 400, although the position asked for is the present one.
        if (std::exchange(heldEnd, 0.f) > farthest) ScrollTo(ScrollPosition(), true);
    });
}

void ScrollPane::ScrollTo(float position, bool animated) {
    EnsureLayout();
    if (motion != Motion::Dragged) playersMotion = AnsweringPlayer();
    if (!AnsweringPlayer()) ScrolledByCode();
    goal = position;
    // 900 pixels in 0.6 seconds need only 1500 a second, so 3000 applies; 6000 pixels raise it to
    // 10000. `Advance` uses this limit only for motion that is not the player's.
    glideSpeed = std::max(seenSpeed, std::abs(Clamped(position) - ScrollPosition()) / seenSeconds);
    if (animated) return Start(Motion::Gliding);
    // An instant scroll leaves a drag going, whereas an animated one takes its place, after which
    // `EndDrag` does nothing.
    if (motion != Motion::Dragged) Start(Motion::Still);
    // A virtual list learns the true length of its rows only as they come into view, which may move its end.
    remembering.Stop();
    for (int attempt = 0; attempt < 4; ++attempt) {
        SetScrolled(Clamped(position));
        EnsureLayout();
    }
}

bool ScrollPane::AtEnd() const {
    if (motion == Motion::Gliding && goal >= MaxScroll()) return true;
    return ScrollPosition() >= MaxScroll() - 1;
}

void ScrollPane::ScrollToEnd(bool animated) {
    if (!endless) ScrollTo(unbounded, animated);
}

void ScrollPane::ScrollToSpan(float start, float end, bool animated, bool first) {
    const Axis axis = ScrollAxis();
    const float position = ScrollPosition();
    const float atStart = start - Along(Leading(padding), axis);
    // Positions from `atEnd` to `atStart` show the whole span, so a view already there stays. In a
    // view of 300 without padding, the span 500 to 560 allows 260 to 500: from 100 it scrolls to
    // 260, from 400 not at all. A span longer than the view shows its start.
    const float atEnd = end + Along(Trailing(padding) - size, axis);
    ScrollTo(first ? atStart : std::min(std::max(position, atEnd), atStart), animated);
}

void ScrollPane::ScrollToView(const Widget* widget, bool animated, bool first) {
    if (!widget || !widget->IsInside(this)) return;
    EnsureLayout();
    const float length = Along(widget->size, ScrollAxis());
    float start = 0;
    for (; widget != this; widget = widget->parent) start += Along(widget->corner, ScrollAxis());
    ScrollToSpan(start, start + length, animated, first);
}

void ScrollPane::LockHeader(float height) {
    // During a drag only the limit changes; the release then settles the view against it.
    if (std::exchange(headerLock, height) == height || motion == Motion::Dragged) return;
    if (Along(scrolled, ScrollAxis()) <= 0) ScrollTo(-height, true);
}

bool ScrollPane::AcceptsDrag(Vec2 travel) const {
    const Axis axis = ScrollAxis();
    const bool alongAxis = std::abs(Along(travel, axis)) >= std::abs(Along(travel, Across(axis)));
    return scrolls && touchScroll && alongAxis && (MaxScroll() > 0 || header);
}

void ScrollPane::BeginDrag() {
    Start(Motion::Dragged);
    playersMotion = true;
}

void ScrollPane::DragBy(Vec2 delta) {
    const float from = ScrollPosition(), to = from - Along(delta, ScrollAxis());
    const float inside = Clamped(to), pulled = from - Clamped(from);
    // Past an end the view follows at half the pointer's pace. With the end at 400, a pull of 20
    // from there gives 410; another 20 gives 10 + (30 - 10) * 0.5 = 20, so 420. `pulled` is left
    // out of the halving because it was halved when it was gained.
    const float beyond = to == inside ? 0 : pulled + (to - inside - pulled) * pullResistance;
    SetScrolled(bounce ? inside + beyond : inside);
}

void ScrollPane::EndDrag(Vec2 pointerVelocity) {
    if (motion != Motion::Dragged) return;
    const bool headerShown = header && PulledDown() >= header->Height();
    velocity = std::clamp(-Along(pointerVelocity, ScrollAxis()), -topSpeed, topSpeed);
    Start(Motion::Flung);
    // Emitted once the drag is over, since `LockHeader` does not scroll while the pane is dragged.
    if (headerShown) pulledDown.Emit();
}

bool ScrollPane::Wheel(float notches) {
    if (!scrolls || !touchScroll || MaxScroll() <= 0 || motion == Motion::Dragged) return false;
    // Notches add up: one that comes during a glide counts from its goal, so two of -1 from 0 head
    // for 240.
    const float from = motion == Motion::Gliding ? Clamped(goal) : ScrollPosition();
    ScrollTo(Clamped(from - notches * wheelStep), true);
    // `ScrollTo` has just set this from `AnsweringPlayer`, so it has to be set afterwards.
    playersMotion = true;
    return true;
}

void ScrollPane::Start(Motion kind) {
    motion = kind;
    const auto advance = [this] { Advance(engine::Time::I().UnscaledDelta()); };
    auto& update = engine::Frame::I().update;
    kind == Motion::Flung || kind == Motion::Gliding ? update.Connect(this, advance) : update.Disconnect(this, advance);
}

void ScrollPane::Advance(float dt) {
    float position = ScrollPosition();
    if (motion == Motion::Flung) {
        position += velocity * dt;
        const bool outside = position != Clamped(position);
        // `deceleration` is per sixtieth of a second, so a frame twice as long squares it: 0.96
        // becomes about 0.92.
        velocity *= outside ? Decay(brakeRate, dt) : std::pow(deceleration, dt * 60);
        if (outside && !bounce) velocity = 0, position = Clamped(position);
        if (std::abs(velocity) < restingSpeed * (outside ? 10 : 1)) {
            motion = Motion::Gliding;
            // A glide ends the fling either way: outside it returns to the end, inside it has
            // nowhere left to go and comes to rest in the next step.
            goal = position;
        }
        return SetScrolled(position);
    }
    float left = (Clamped(goal) - position) * Decay(glideRate, dt);
    if (!playersMotion) {
        // An end that moves away, as a virtual list's rows find their lengths, is made up for.
        glideSpeed = std::max(glideSpeed, std::abs(Clamped(goal) - position) / seenSeconds);
        const float most = glideSpeed * dt, step = Clamped(goal) - position - left;
        // At 3000 a second, a sixtieth allows 50 pixels: with 1000 to go the decay alone would
        // leave 792, a step of 208, so 950 is left instead.
        if (std::abs(step) > most) left = Clamped(goal) - position - std::copysign(most, step);
    }
    const bool arrived = std::abs(left) < 0.5f;
    SetScrolled(Clamped(goal) - (arrived ? 0 : left));
    // `SetScrolled` calls listeners, which may have started another motion; that one must not be
    // ended here.
    if (arrived && motion == Motion::Gliding) Rest();
}

void ScrollPane::Rest() {
    Start(Motion::Still);
    rested.Emit();
}

void ScrollPane::Paint(DrawList& list) {
    if (clips && background) list.Clip(Rect::Between({rim, rim}, size - Vec2{rim, rim}));
    Component::Paint(list);
    if (header && scrolled.y < 0) {
        header->SetWidth(size.x);
        // Pulled by 40, a header of 60 is drawn at -20, so its lower edge meets the start of the
        // content.
        list.Translate({0, -scrolled.y - header->Height()});
        header->Draw(list);
    }
}

void ScrollPane::OnAddedToStage() {
    // The header is not among the children, so stage changes and disposal are passed on to it by
    // hand.
    if (header) header->SetOnStage(true);
}

void ScrollPane::OnRemovedFromStage() {
    if (header) header->SetOnStage(false);
}

void ScrollPane::OnDispose() {
    if (header) header->Dispose();
}

bool ScrollPane::SetAttribute(std::string_view key, const Value& value) {
    if (key == "scroll") {
        const int choice = value.OneOf<int>({"horizontal", "vertical", "none"});
        clips = scrolls = choice < 2;
        if (scrolls) chosenAxis = static_cast<Axis>(choice);
        Invalidate();
    } else if (key == "bounce") {
        bounce = value.Flag();
    } else if (key == "drag") {
        touchScroll = value.Flag();
    } else if (key == "header") {
        // It is no child, so that it does not count among a list's items.
        if (header) header->Dispose();
        header = Create<Widget>(value.ItemUrl());
    } else {
        return Component::SetAttribute(key, value);
    }
    return true;
}

}  // namespace gui
