/*
 * Plays values and callbacks over time. At a tween pass Advance() adds the frame's step to elapsed
 * and hands the total to Seek(), which works out the delay, the current play and the end; Show()
 * then turns the position into eased progress or passes it down to the steps of a sequence. Steps
 * follow their sequence's position, not a clock of their own. Tween and Sequence are handles: they
 * lock the task, change its fields, and do nothing once it is gone.
 */
#include "engine/time/Tween.h"

#include <limits>
#include <random>
#include <utility>

#include "engine/time/Time.h"

namespace engine {

// One tween, or a sequence when it has steps. The scheduler plays it, or else the sequence that it is a step of.
class TweenTask : public Task, public std::enable_shared_from_this<TweenTask> {
public:
    using Task::Task;

    // `start` counts from the beginning of the sequence's play, after the sequence's own delay.
    struct Step {
        std::shared_ptr<TweenTask> tween;
        double start;
    };

    void Advance() override {
        // A step stays on the scheduler's list, so that it can be found by its owner, until its sequence is gone.
        if (sequence) {
            if (!sequence->Running()) Stop();
            return;
        }
        const Time& time = Time::I();
        elapsed += (unscaled ? time.UnscaledDelta() : time.Delta()) * timeScale;
        Seek(elapsed);
    }

    // An endless tween has no end to jump to, so it is first cut down to the play it is in: in
    // round 3, plays becomes 4. Seek() then runs whatever is still due, OnStart and OnComplete
    // included.
    void Complete() {
        if (!Running()) return;
        if (plays < 0) plays = round + 1;
        Seek(Length());
        Stop();
    }

    // The delay counts once, not per play: delay 1, duration 2 and 3 plays make 7.
    double Length() const { return plays < 0 ? std::numeric_limits<double>::infinity() : delay + duration * plays; }

    // The step's length is read here, so its delay and loops must be set before it is added. It
    // has to be finite, or the sequence could never end. Taking the maximum keeps a short joined
    // step from shortening the sequence.
    void AddStep(const std::shared_ptr<TweenTask>& tween, double start) {
        tween->sequence = TaskHandle(shared_from_this());
        tween->plays = std::max(tween->plays, 1);
        steps.push_back({tween, start});
        duration = std::max(duration, start + tween->Length());
    }

    std::function<void(float)> apply;
    std::function<void()> onStart, onComplete;
    std::vector<Step> steps;
    double duration = 0, delay = 0;
    float timeScale = 1;
    Ease ease = Ease::Linear;
    int plays = 1;
    bool yoyo = false, unscaled = false;

private:
    // Any callback may stop this tween or destroy its owner, so Running() is asked after each.
    void Seek(double time) {
        if (finished || !Running() || time + TimeTolerance < delay) return;
        // The flag is set before the call, so a callback that leads back into Seek() does not
        // start the tween twice.
        if (!std::exchange(started, true) && onStart) onStart();

        const bool over = time + TimeTolerance >= Length();
        // With duration 2 and 3 plays, time 5 is round 2, shown at 1. At time 6 the division would
        // give a fourth play, so the end is pinned to the last one. Without a duration there is
        // nothing to divide by, and the round stays.
        const int due = over ? plays - 1 : duration > 0 ? static_cast<int>((time - delay) / duration) : round;
        // A long frame may pass several plays. A sequence shows the end of each one it passes, so
        // that no step's callback is lost, and then rewinds; a plain tween just skips ahead.
        for (; round < due; ++round) {
            if (steps.empty()) continue;
            Show(duration);
            RewindSteps();
        }
        Show(over ? duration : time - delay - round * duration);
        if (!over || !Running()) return;

        // Both marks come before the callback, which may call back into this tween. A step is only
        // marked finished and not stopped, because a looping sequence rewinds it and plays it
        // again.
        finished = true;
        if (!sequence) Stop();
        if (onComplete) onComplete();
    }

    void Show(double time) {
        if (apply && Running()) {
            const float progress = duration > 0 ? static_cast<float>(time / duration) : 1;
            // The flip comes before the easing, so a backward play retraces the same values:
            // progress 0.25 in round 1 is eased as 0.75.
            apply(Eased(ease, yoyo && round % 2 == 1 ? 1 - progress : progress));
        }
        // Goes by index because a callback may append a step, which can move the vector's storage.
        // A step whose start lies ahead gets a negative time and returns from Seek() untouched.
        for (size_t i = 0; i < steps.size() && Running(); ++i) steps[i].tween->Seek(time - steps[i].start);
    }

    // Goes down into nested sequences too, so that their callbacks fire again in the next play.
    void RewindSteps() {
        for (const Step& step : steps) {
            step.tween->started = step.tween->finished = false;
            step.tween->round = 0;
            step.tween->RewindSteps();
        }
    }

    double elapsed = 0;
    int round = 0;
    bool started = false, finished = false;
    // Set once this tween is a step. The handle does not own the sequence, which already owns its
    // steps; owning both ways would keep them alive for ever.
    std::optional<TaskHandle> sequence;
};

namespace {

std::shared_ptr<TweenTask> StartTask(const Owner* owner) {
    auto task = std::make_shared<TweenTask>(owner);
    Scheduler::I().tweens.Add(task);
    return task;
}

// A Catmull-Rom segment from b to c.
Vec2 Spline(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    // At t 0 only b is left; at t 1 the terms in a and d cancel and leave c, so neighbouring
    // segments meet at the points.
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

}  // namespace

// The cast is unchecked: a Tween must be made from a TweenTask, as StartTask() provides.
std::shared_ptr<TweenTask> Tween::Lock() const { return std::static_pointer_cast<TweenTask>(task.lock()); }

// T is deduced from the field alone, so a float can be given for a double field. The chain goes on
// even if the tween is gone.
template <class T>
Tween& Tween::Set(T TweenTask::*field, std::type_identity_t<T> value) {
    if (const auto tween = Lock()) (*tween).*field = std::move(value);
    return *this;
}

Tween& Tween::SetEase(Ease ease) { return Set(&TweenTask::ease, ease); }
Tween& Tween::SetDelay(float seconds) { return Set(&TweenTask::delay, seconds); }
Tween& Tween::SetTimeScale(float scale) { return Set(&TweenTask::timeScale, scale); }
Tween& Tween::SetUnscaled() { return Set(&TweenTask::unscaled, true); }
Tween& Tween::OnStart(std::function<void()> action) { return Set(&TweenTask::onStart, std::move(action)); }
Tween& Tween::OnComplete(std::function<void()> action) { return Set(&TweenTask::onComplete, std::move(action)); }
// `paused` belongs to Task, so its member pointer does not match TweenTask in deduction; naming
// bool lets it convert.
void Tween::Pause() { Set<bool>(&TweenTask::paused, true); }
void Tween::Resume() { Set<bool>(&TweenTask::paused, false); }

Tween& Tween::SetLoops(int plays, bool yoyo) {
    return Set(&TweenTask::plays, plays == 0 ? 1 : plays).Set(&TweenTask::yoyo, yoyo);
}

void Tween::Complete() {
    if (const auto tween = Lock()) tween->Complete();
}

Sequence::Sequence(const Owner* owner) : Tween(StartTask(owner)), owner(owner) {}

Sequence& Sequence::Append(const Tween& tween) {
    if (const auto sequence = Lock(), step = tween.Lock(); sequence && step)
        sequence->AddStep(step, sequence->duration);
    return *this;
}

// After steps at 0 and 2, a joined one starts at 2; in an empty sequence it starts at 0.
Sequence& Sequence::Join(const Tween& tween) {
    if (const auto sequence = Lock(), step = tween.Lock(); sequence && step) {
        sequence->AddStep(step, sequence->steps.empty() ? 0 : sequence->steps.back().start);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) { return Append(Animate(owner, seconds, {})); }

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    return Append(Animate(owner, 0, {}).OnComplete(std::move(action)));
}

Tween Animate(const Owner* owner, float seconds, std::function<void(float)> apply) {
    const auto task = StartTask(owner);
    task->duration = seconds > 0 ? seconds : 0;
    task->apply = std::move(apply);
    return Tween(task);
}

Tween TweenPath(const Owner* owner, std::vector<Vec2> points, float seconds, std::function<void(Vec2)> set) {
    // Each leg gets time in proportion to its length, so the speed stays about even.
    std::vector<float> reach{0};
    for (size_t i = 1; i < points.size(); ++i) reach.push_back(reach.back() + Distance(points[i - 1], points[i]));

    return Animate(owner, seconds, [points = std::move(points), reach, set = std::move(set)](float t) {
        const float travelled = std::max(t, 0.f) * reach.back();
        // Finds the first point beyond the distance travelled. With reach 0, 3, 3, 7 and 3
        // travelled, that is the last point, so a leg of no length is stepped over and never
        // divided by. At the end there is no such point, and the last one is set exactly.
        const auto to = static_cast<size_t>(std::ranges::upper_bound(reach, travelled) - reach.begin());
        if (to == points.size()) return set(points.back());
        const size_t from = to - 1;
        set(Spline(points[from == 0 ? 0 : from - 1], points[from], points[to],
                   points[std::min(to + 1, points.size() - 1)], (travelled - reach[from]) / (reach[to] - reach[from])));
    });
}

Tween TweenShake(const Owner* owner, const ShakeStyle& style, std::function<void(Vec2)> set) {
    // Only for show, so it leaves the game's own chance alone.
    std::mt19937 chance(static_cast<uint32_t>(Time::I().FrameCount()));
    std::uniform_real_distribution<float> spread(-1, 1);

    // At least two, since the fade divides by swings - 1.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(style.vibrato) * style.seconds));
    std::vector<Vec2> offsets(1);
    float heading = 180 * spread(chance);
    // With 20 swings the strength falls from 19/19 to 1/19. Together with the zero at either end
    // that makes 21 offsets, so swing + 1 stays in range.
    for (int left = swings - 1; left > 0; --left) {
        offsets.push_back(UnitVector(heading) * (style.strength * static_cast<float>(left) / (swings - 1.f)));
        heading += 180 + style.randomness * spread(chance);
    }
    offsets.emplace_back();

    return Animate(owner, style.seconds, [offsets = std::move(offsets), swings, set = std::move(set)](float t) {
        const float at = std::clamp(t, 0.f, 1.f) * static_cast<float>(swings);
        const auto swing = static_cast<size_t>(std::min(static_cast<int>(at), swings - 1));
        set(Lerp(offsets[swing], offsets[swing + 1], at - static_cast<float>(swing)));
    });
}

void KillTweens(const Owner* owner) { Scheduler::I().tweens.Stop(owner); }
void PauseTweens(const Owner* owner) { Scheduler::I().tweens.SetPaused(owner, true); }
void ResumeTweens(const Owner* owner) { Scheduler::I().tweens.SetPaused(owner, false); }

}  // namespace engine
