/*
 * Turns the downs, moves, ups and wheel notches of a pointer into touch events, clicks, long
 * presses and drags of scroll panes. Down stores the chain of widgets from the one hit up to the
 * root, and Move, Advance and Up work on that chain until Up clears it. A press starts out as a
 * possible click and loses that by straying, by dragging a pane or by a long press that cancels
 * it. Listeners may dispose of widgets midway, so links are checked again before use. Advance has
 * to run each frame, as it measures the velocity of a fling and counts down the long press.
 */
#include "engine/gui/Pointer.h"

#include "engine/gui/List.h"
#include "engine/gui/Root.h"
#include "engine/time/Time.h"

namespace gui {

namespace {

// How far the pointer may stray, in pixels, before a press turns into a drag, is no long press, and is no click.
constexpr float dragThreshold = 14, longPressRadius = 24, clickRadius = 50;
// A press that stops a pane moving faster than this means nothing else.
constexpr float catchSpeed = 150;
constexpr float velocitySmoothingSeconds = 0.04f;

}  // namespace

Pointer::Answering::Answering(Pointer& pointer) : pointer(pointer) {
    ++pointer.answering;
    pointer.answeredFrame = engine::Time::I().FrameCount();
}

// The frame number keeps this true for the rest of the frame in which an Answering was made,
// whatever the count has become.
bool Pointer::AnsweringPlayer() const { return answering > 0 || answeredFrame == engine::Time::I().FrameCount(); }

Pointer::Chain Pointer::ChainOf(Widget& target) {
    Chain chain;
    for (Widget* widget = &target; widget; widget = widget->parent) chain.emplace_back(widget);
    return chain;
}

// The chain is a copy, since a listener may begin or end a press and so change `pressed` during
// the loop. The event is one object for the whole way, so `stopped` set by one listener holds for
// those further up.
void Pointer::Bubble(Chain chain, Signal<Event&> Widget::*signal, Event event) {
    for (const auto& link : chain) {
        if ((event.sender = link.Get())) (event.sender->*signal).Emit(event);
        if (event.stopped) return;
    }
}

// The climb gets past the root, to null, only if every widget on the way is touchable; one parent
// that is not refuses the press.
bool Pointer::StillPressable(const Widget* widget) {
    if (!widget || !widget->IsShown()) return false;
    while (widget && widget->touchable) widget = widget->parent;
    return !widget;
}

Event Pointer::EventNow(Vec2 delta) const { return {.target = Target(), .position = position, .delta = delta}; }

void Pointer::Down(Vec2 at) {
    // A press still open is ended where it was last seen, its click cancelled, before the new one
    // takes over the state.
    if (!pressed.empty()) {
        CancelClick();
        Up(position);
    }
    position = pressedAt = positionLastFrame = at;
    velocity = {};
    mayClick = true;
    pressed = ChainOf(*Root::I().WidgetAt(at));

    // What a list has just moved under the pointer, the player did not aim at.
    for (const auto& link : pressed) {
        const auto* list = link ? dynamic_cast<const List*>(link->parent) : nullptr;
        if (list && !list->TakesPressAt(*link.Get(), at)) mayClick = false;
    }

    for (const auto& link : pressed) {
        auto* pane = dynamic_cast<ScrollPane*>(link.Get());
        if (pane && pane->motion == ScrollPane::Motion::Flung && std::abs(pane->velocity) > catchSpeed) {
            pane->velocity = 0;
            mayClick = false;
        }
    }
    // Comes after both loops above, which settle `mayClick`: a press that cannot click must sink
    // no button and start no long press. The innermost widget that answers wins in both cases.
    for (const auto& link : pressed) {
        if (mayClick && !sunken && link && link->HandlePress(true)) sunken = link;
        // A button's change of page may have disposed of any of them.
        if (mayClick && !longPressed && link && !link->longPressed.Empty()) {
            longPressed = link;
            untilLongPress = link->longPress.delay;
        }
    }
    const Answering answering(*this);
    Bubble(pressed, &Widget::touchBegan, EventNow());
}

void Pointer::Move(Vec2 to) {
    const Vec2 delta = to - std::exchange(position, to);
    if (pressed.empty() || delta == Vec2()) return;

    const float travel = Distance(position, pressedAt);
    if (travel > longPressRadius) longPressed = {};
    // Where no pane takes the drag, a press 30 pixels out is no long press any more but can still
    // click; at 51 it cannot.
    if (travel > clickRadius) Release();
    if (dragged) {
        dragged->DragBy(delta);
    } else if (travel > dragThreshold) {
        StartDrag();
    }
    Bubble(pressed, &Widget::touchMoved, EventNow(delta));
}

void Pointer::StartDrag() {
    const Vec2 travel = position - pressedAt;
    for (const auto& link : pressed) {
        auto* pane = dynamic_cast<ScrollPane*>(link.Get());
        if (!pane || !pane->AcceptsDrag(travel)) continue;
        Release();
        dragged = pane;
        pane->BeginDrag();
        // The threshold is taken off so that the pane does not jump when the drag starts: after 20
        // pixels of travel it moves by 6.
        return pane->DragBy(travel - travel.Normalized() * dragThreshold);
    }
}

void Pointer::Release() {
    mayClick = false;
    longPressed = {};
    if (Widget* widget = std::exchange(sunken, {}).Get()) widget->HandlePress(false);
}

void Pointer::Up(Vec2 at) {
    // The last stretch counts as a move first, so it can still drag the pane or rule out the
    // click.
    Move(at);
    if (pressed.empty()) return;
    // Release clears `mayClick`, so it is saved here and put back below for the listeners of
    // touchEnded to cancel.
    const bool wasClick = mayClick;
    Release();
    if (ScrollPane* pane = std::exchange(dragged, {}).Get()) pane->EndDrag(velocity);

    // A listener of the end may still cancel the click.
    const Answering answering(*this);
    mayClick = wasClick;
    Bubble(pressed, &Widget::touchEnded, EventNow());
    if (mayClick && StillPressable(Target())) Click(*Target(), position);
    pressed.clear();
}

void Pointer::Click(Widget& target, Vec2 at) {
    Event event{.target = &target, .position = at};
    for (const auto& link : ChainOf(target)) {
        if (!(event.sender = link.Get())) continue;
        event.sender->HandleClick();
        event.sender->clicked.Emit(event);
        if (event.stopped) return;
        // The link is asked again because the listeners just called may have disposed of the
        // widget.
        if (auto* list = link ? dynamic_cast<List*>(link->parent) : nullptr) list->Click(list->IndexOf(event.sender));
    }
}

void Pointer::Wheel(Vec2 at, float notches) {
    // The wheel is the player's hand as a drag is: where it takes the rows is no move of the game's.
    const Answering answering(*this);
    for (const auto& link : ChainOf(*Root::I().WidgetAt(at))) {
        auto* pane = dynamic_cast<ScrollPane*>(link.Get());
        // A pane that does not take the notches leaves them to the next one around it.
        if (pane && pane->Wheel(notches)) return;
    }
}

void Pointer::Advance(float dt) {
    if (pressed.empty() || dt <= 0) return;
    const Vec2 step = position - std::exchange(positionLastFrame, position);
    // The weight depends on the time passed, so the smoothing is alike at any frame rate: a frame
    // of 0.016 s moves the velocity about a third of the way to the newest step.
    velocity = engine::Lerp(velocity, step / dt, 1 - std::exp(-dt / velocitySmoothingSeconds));

    Widget* held = longPressed.Get();
    if (!StillPressable(held) || (untilLongPress -= dt) > 0) return;
    const LongPress timing = held->longPress;
    untilLongPress = timing.repeat;
    // Without a repeat time the long press fires once; with one of 0.2 it fires again every 0.2 s
    // or so while held. This is settled before the listeners run, as they may dispose of the
    // widget.
    if (timing.repeat <= 0) longPressed = {};
    if (timing.cancelsClick) CancelClick();
    const Answering answering(*this);
    Bubble({held}, &Widget::longPressed, EventNow());
}

}  // namespace gui
