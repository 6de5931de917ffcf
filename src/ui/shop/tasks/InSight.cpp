/*
 * Checks a widget on a repeating timer and runs the move once, after the widget has stayed visible
 * on top into a later frame.
 */
#include "ui/shop/tasks/InSight.h"

#include "app/ui/UIManager.h"
#include "engine/time/Time.h"

void InSight::Play(gui::Widget& widget, std::function<void()> move) {
    waiting.Stop();
    seenSince.reset();
    waiting = engine::Every(&widget, 0, [this, &widget, move = std::move(move)] {
        const UIWindow* top = UIManager::I().GetTopShownUI();
        const int64_t frame = engine::Time::I().FrameCount();
        if (!widget.IsShown() || !top || !widget.IsInside(top)) return seenSince.reset();
        if (!seenSince) seenSince = frame;
        // First seen in frame 10, the widget can move in frame 11 at the earliest; being covered
        // in between starts the wait anew.
        if (*seenSince == frame) return;
        waiting.Stop();
        move();
    });
}
