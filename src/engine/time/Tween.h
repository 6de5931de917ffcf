#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/math/Geometry.h"
#include "engine/time/Task.h"

namespace engine {

class TweenTask;

// A handle to a change over time. A tween starts by itself at the next tween pass, is linear unless told otherwise,
// and ends silently with its owner. Even one of no duration completes at that pass, never inside the call that made it.
//
//     fade = engine::TweenValue(this, 1.f, 0.f, 0.5f, [this](float a) { SetAlpha(a); })
//                .SetEase(engine::Ease::OutQuad)
//                .OnComplete([this] { Recycle(); });
class Tween : public TaskHandle {
public:
    using TaskHandle::TaskHandle;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // How often it plays in all; -1 is for ever. With `yoyo`, every second play runs backwards (not for sequences).
    Tween& SetLoops(int plays, bool yoyo = false);
    Tween& SetTimeScale(float scale);
    Tween& SetUnscaled();  // ignores Time::Scale()

    Tween& OnStart(std::function<void()> action);  // after the delay, before the first value
    Tween& OnComplete(std::function<void()> action);

    // Stops where it is, without completing.
    void Kill() { Stop(); }
    // Jumps to the end and completes, now.
    void Complete();
    void Pause();
    void Resume();

protected:
    friend class Sequence;
    std::shared_ptr<TweenTask> Lock() const;

private:
    template <class T>
    Tween& Set(T TweenTask::*field, std::type_identity_t<T> value);
};

// Tweens, pauses and calls, one after another. Hand it tweens as soon as they are made; it plays them from then on.
// One that would loop for ever plays once. A sequence is kept or killed as a Tween.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner* owner);

    Sequence& Append(const Tween& tween);
    // Starts together with what was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);

private:
    const Owner* owner;
};

// The root of all tweens: `apply` gets the eased progress, from 0 to 1.
Tween Animate(const Owner* owner, float seconds, std::function<void(float)> apply);

// T is float, Vec2, Vec3 or Color.
template <class T, class Set>
Tween TweenValue(const Owner* owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return Animate(owner, seconds, [=](float t) mutable { set(Lerp(from, to, t)); });
}

// From whatever `get` returns when the tween starts, which in a sequence or after a delay is later than now.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenTo(const Owner* owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return Animate(owner, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(Lerp(*from, to, t));
    });
}

// Along a smooth curve through all the points (two at least).
Tween TweenPath(const Owner* owner, std::vector<Vec2> points, float seconds, std::function<void(Vec2)> set);

struct ShakeStyle {
    float seconds = 0.5f;
    float strength = 0.06f;
    int vibrato = 40;       // swings a second
    float randomness = 50;  // degrees by which a swing may miss the opposite of the last
};
// `set` gets an offset that swings about zero, fades, and ends on exactly zero.
Tween TweenShake(const Owner* owner, const ShakeStyle& style, std::function<void(Vec2)> set);

void KillTweens(const Owner* owner);
void PauseTweens(const Owner* owner);
void ResumeTweens(const Owner* owner);

}  // namespace engine
