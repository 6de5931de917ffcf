/*
 * Drives timers, tweens, sequences and coroutine routines by stepping frames by hand, so that time
 * passes only as a test says. The fixture is itself the owner of most of what it starts. Callbacks
 * append words to one shared list and tweens move one shared float, and a test compares both after
 * each step to see what ran, in which order and how far.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/frame/Frame.h"
#include "engine/frame/FrameDriver.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Timing : testing::Test, Owner {
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    Tween Slide(float to, float seconds) {
        return TweenTo(
            this, [this] { return value; }, [this](float now) { value = now; }, to, seconds);
    }

    Routine Inner(bool fail) {
        notes.push_back("inner");
        co_await Seconds{0.5f};
        if (fail) throw std::runtime_error("broken");
    }
    Routine Outer(bool fail) {
        notes.push_back("begin");
        co_await NextFrame{};
        co_await Inner(fail);
        notes.push_back("back");
        co_await EndOfFrame{};
        notes.push_back("drawn");
        co_await Until([this] { return value > 0; });
        notes.push_back("end");
    }

    std::vector<std::string> notes;
    float value = 0;
};

TEST_F(Timing, TimersKeepTheirRhythmWhateverTheTimeScale) {
    Time::I().SetScale(0);
    After(this, 1, Note("once"));
    Every(this, 0.25f, Note("tick"), 3);
    // Over the 11 seconds stepped here this must run 100 times, as 11 / 0.11 = 100. Counting anew
    // from the frame it fired in would stretch each wait to 7 frames and give only 94.
    Every(this, 0.11f, [this] { ++value; });

    StepFrames(59 / 60.f);
    EXPECT_THAT(notes, ElementsAre("tick", "tick", "tick"));
    StepFrame();
    EXPECT_EQ(notes.back(), "once");
    StepFrames(10);
    EXPECT_EQ(value, 100);
    // Only the endless timer is left.
    EXPECT_EQ(Scheduler::I().timers.Size(), 1u);
}

TEST_F(Timing, EverythingEndsWithItsOwnerOrItsReturnToAPool) {
    auto doomed = std::make_unique<Owner>();
    Owner pooled;
    for (const Owner* owner : {doomed.get(), &pooled}) {
        After(owner, 0.1f, Note("timer"));
        Animate(owner, 0.1f, {}).OnComplete(Note("tween"));
        Sequence(owner).AppendInterval(0.1f).AppendCallback(Note("sequence"));
        StartRoutine(owner, Outer(false));
    }
    // Each routine has already noted "begin" on starting, so the list is emptied before the owners
    // end.
    notes.clear();
    doomed.reset();
    pooled.EndActivity();
    // Ending the activity drops what was pending but leaves the owner usable for new work.
    After(&pooled, 0.1f, Note("reused"));

    StepFrames(1);
    EXPECT_THAT(notes, ElementsAre("reused"));
    EXPECT_EQ(Scheduler::I().tweens.Size() + Scheduler::I().routines.Size(), 0u);
}

TEST_F(Timing, ATweenWaitsEasesPausesAndLandsExactly) {
    Tween tween = Slide(0.7f, 1).SetDelay(0.5f).SetEase(Ease::InQuad).OnStart(Note("start")).OnComplete(Note("done"));
    // Set after the tween is made but within its delay: the start value is read when the delay is
    // over, not at creation.
    value = 0.3f;
    StepFrames(0.4f);
    EXPECT_THAT(notes, IsEmpty());
    StepFrames(0.6f);
    // Half a second into the slide, InQuad gives 0.25, so 0.3 + 0.4 * 0.25 = 0.4.
    EXPECT_NEAR(value, 0.4f, 1e-4);

    PauseTweens(this);
    StepFrames(5);
    ResumeTweens(this);
    tween.SetTimeScale(2);
    // The remaining half second passes in a quarter at double speed; the 5 paused seconds count
    // for nothing.
    StepFrames(0.25f);
    EXPECT_EQ(value, 0.7f);
    EXPECT_THAT(notes, ElementsAre("start", "done"));
    EXPECT_FALSE(tween.Running());
}

TEST_F(Timing, KillIsSilentAndCompleteIsAtOnce) {
    Slide(5, 1).OnComplete(Note("killed")).Kill();
    Slide(3, 0).OnComplete(Note("instant"));
    EXPECT_EQ(value, 0);
    StepFrame();
    EXPECT_EQ(value, 3);

    Tween tween = Slide(8, 9).OnComplete(Note("hurried"));
    tween.Complete();
    // A second call adds no second "hurried".
    tween.Complete();
    StepFrames(10);
    EXPECT_EQ(value, 8);
    EXPECT_THAT(notes, ElementsAre("instant", "hurried"));
}

TEST_F(Timing, ASequenceKeepsItsOrderEvenWithinOneFrame) {
    Sequence(this)
        .Append(Slide(10, 0.1f).OnComplete(Note("out")))
        .Join(Animate(this, 0.05f, {}).OnComplete(Note("beside")))
        .AppendCallback(Note("turn"))
        .Append(Slide(4, 0.1f))
        .SetLoops(2)
        .OnComplete(Note("done"));

    // One round lasts 0.2 seconds, as the joined tween runs beside the first slide. At 0.15 the
    // way back from 10 to 4 is half done, hence 7.
    StepFrame(0.15f);
    EXPECT_NEAR(value, 7, 1e-3);
    // This single step ends the first round and crosses the whole second one, yet no callback is
    // lost or swapped.
    StepFrame(0.3f);
    EXPECT_EQ(value, 4);
    EXPECT_THAT(notes, ElementsAre("out", "beside", "turn", "out", "beside", "turn", "done"));
}

TEST_F(Timing, ACallbackMayDestroyTheOwnerOfItsSequence) {
    auto owner = std::make_unique<Owner>();
    // The callback destroys the owner while its sequence is running, so neither the next callback
    // nor the completion may follow.
    Sequence(owner.get()).AppendCallback([&] { owner.reset(); }).AppendCallback(Note("late")).OnComplete(Note("done"));
    StepFrames(1);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Timing, AYoyoComesBack) {
    Slide(10, 1).SetLoops(-1, true);
    // A quarter of the way back from 10 is 7.5; a second later, a quarter of the way out again is
    // 2.5.
    StepFrames(1.25f);
    EXPECT_NEAR(value, 7.5f, 1e-3);
    StepFrames(1);
    EXPECT_NEAR(value, 2.5f, 1e-3);
}

TEST_F(Timing, PathsPassTheirPointsAndShakesComeToRest) {
    Vec2 place, offset;
    float widest = 0;
    TweenPath(this, {{0, 0}, {100, 50}, {0, 100}}, 1, [&](Vec2 at) { place = at; });
    TweenShake(this, {}, [&](Vec2 by) { widest = std::max(widest, (offset = by).Length()); });
    StepFrames(0.5f);
    EXPECT_LT(Distance(place, {100, 50}), 0.01f);
    StepFrames(0.5f);
    EXPECT_EQ(place, (Vec2{0, 100}));
    EXPECT_EQ(offset, Vec2{});
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.02f), testing::Le(0.06f)));
}

TEST(Ease, EveryCurveIsContinuousFromZeroToOne) {
    for (const auto& [name, ease] : EnumEntries<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.05f) << name << " at " << i;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(Timing, ARoutineBeginsAtOnceAndWaitsForFramesTimeAndOtherRoutines) {
    const TaskHandle routine = StartRoutine(this, Outer(false));
    EXPECT_THAT(notes, ElementsAre("begin"));
    // The first frame only resumes the routine into the nested one, whose half second starts there
    // and so ends one frame after this step.
    StepFrames(0.5f);
    EXPECT_THAT(notes, ElementsAre("begin", "inner"));

    Frame::I().lateUpdate.Connect(this, Note("late"));
    StepFrame();
    // Disconnected so that the following second adds no more "late" notes.
    Frame::I().lateUpdate.Clear();
    StepFrames(1);
    EXPECT_THAT(notes, ElementsAre("begin", "inner", "back", "late", "drawn"));

    value = 1;
    StepFrame();
    EXPECT_EQ(notes.back(), "end");
    EXPECT_FALSE(routine.Running());
}

TEST_F(Timing, AFailureInANestedRoutineEndsItsCallerAndIsLogged) {
    LogCapture log;
    StartRoutine(this, Outer(true));
    StepFrames(1);
    // The exception leaves through the caller's co_await, so "back" is never noted.
    EXPECT_THAT(notes, ElementsAre("begin", "inner"));
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("broken")));
}

}  // namespace
