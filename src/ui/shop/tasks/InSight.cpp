#include "ui/shop/tasks/InSight.h"

#include "app/ui/UIManager.h"

void InSight::Play(gui::Widget& widget, std::function<void()> move) {
    waiting.Stop();
    seenFrames = 0;
    waiting = engine::Every(&widget, 0, [this, &widget, move = std::move(move)] {
        const UIWindow* top = UIManager::I().GetTopShownUI();
        const bool seen = widget.IsShown() && top && widget.IsInside(top);
        seenFrames = seen ? seenFrames + 1 : 0;
        if (seenFrames < 2) return;
        waiting.Stop();
        move();
    });
}
