#pragma once

#include <cstdint>
#include <vector>

#include "engine/gui/Types.h"

namespace gui {

class ScrollPane;

// Turns the pointer's presses and moves into clicks, long presses and scrolling.
class Pointer {
public:
    void Down(Vec2 at);
    void Move(Vec2 to);
    void Up(Vec2 at);
    void Wheel(Vec2 at, float notches);
    void Advance(float dt);

    Vec2 Position() const { return position; }
    Widget* Target() const { return pressed.empty() ? nullptr : pressed.front().Get(); }
    void CancelClick() { mayClick = false; }

    static void Click(Widget& target, Vec2 at);

    // Whether a press of the player's is being answered, or was in this frame.
    bool AnsweringPlayer() const;
    // While it lasts, a press of the player's is being answered; the frame it lasted in counts as answered to its end.
    class Answering {
    public:
        explicit Answering(Pointer& pointer);
        ~Answering() { --pointer.answering; }
        Answering(const Answering&) = delete;

    private:
        Pointer& pointer;
    };

private:
    // A widget and its ancestors as they were when an event began: its listeners may move or dispose of any of them.
    using Chain = std::vector<Weak<Widget>>;

    static Chain ChainOf(Widget& target);
    static void Bubble(Chain chain, Signal<Event&> Widget::*signal, Event event);
    static bool StillPressable(const Widget* widget);
    Event EventNow(Vec2 delta = {}) const;
    void StartDrag();
    void Release();

    Chain pressed;
    Vec2 position, pressedAt;
    bool mayClick = false;
    Weak<Widget> sunken;

    Weak<Widget> longPressed;
    float untilLongPress = 0;

    Weak<ScrollPane> dragged;
    Vec2 velocity, positionLastFrame;

    int answering = 0;
    int64_t answeredFrame = -1;  // the number of the frame
};

}  // namespace gui
