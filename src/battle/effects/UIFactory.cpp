/*
 * Holds idle widgets in one queue for each Pool value, by weak pointers, so a widget destroyed
 * elsewhere leaves an empty entry that Take skips.
 */
#include "battle/effects/UIFactory.h"

#include <deque>

#include "engine/base/Global.h"

namespace {

struct IdleWidgets {
    // Indexed by Pool: another value needs a larger array and a place in Destory's list.
    std::deque<engine::Weak<gui::Widget>> pools[2];
};

}  // namespace

gui::Widget* UIFactory::Take(Pool pool) {
    gui::Widget* widget = nullptr;
    auto& idle = engine::Global<IdleWidgets>().pools[static_cast<int>(pool)];
    // The pop also runs after a hit, so the widget taken leaves the queue.
    for (; !widget && !idle.empty(); idle.pop_front()) widget = idle.front().Get();
    return widget;
}

void UIFactory::Recycle(Pool pool, gui::Widget* widget) {
    if (!widget) return;
    widget->RemoveFromParent();
    widget->EndActivity();
    engine::Global<IdleWidgets>().pools[static_cast<int>(pool)].emplace_back(widget);
}

void UIFactory::Destory() {
    for (Pool pool : {Pool::Damage, Pool::DropIcon}) {
        while (gui::Widget* widget = Take(pool)) widget->Dispose();
    }
}
