/*
 * Puts a widget in its starting state, then hands the rest to a tween or timer that calls back at
 * the end.
 */
#include "core/ActUtil.h"

#include "engine/gui/Widget.h"

void ActUtil::ScaleTo(gui::Widget* target, float from, float to, float duration, Callback callback) {
    ScaleTo(target, from, from, to, to, duration, std::move(callback));
}

void ActUtil::ScaleTo(gui::Widget* target, float from_x, float from_y, float to_x, float to_y, float duration,
                      Callback callback) {
    // The start scale is set before the tween is made, so that it runs from there and not from
    // whatever scale the widget had.
    if (!target) return;
    target->SetScale(from_x, from_y);
    target->TweenScale({to_x, to_y}, duration).OnComplete(std::move(callback));
}

void ActUtil::FadeTo(gui::Widget* target, float from, float to, float duration, Callback callback) {
    if (!target) return;
    target->SetAlpha(from);
    target->TweenFade(to, duration).OnComplete(std::move(callback));
}

engine::Timer ActUtil::Delay(const engine::Owner* owner, float delay, Callback callback) {
    // An empty callback starts no timer; the caller gets a default-constructed Timer.
    return callback ? engine::After(owner, delay, std::move(callback)) : engine::Timer();
}
