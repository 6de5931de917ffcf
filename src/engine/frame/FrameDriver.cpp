/*
 * Runs the steps of a frame in their fixed order and takes an application through its lives.
 * RunFrame serves both StepFrame, which has no application, and FrameDriver::Step, which passes
 * its own. Begin and End bracket a life, and Restart is one after the other. End resets the
 * globals, so a reference to one must not be kept across a restart.
 */
#include "engine/frame/FrameDriver.h"

#include "engine/audio/Audio.h"
#include "engine/base/Global.h"
#include "engine/frame/Frame.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

void RunFrame(Application* application, float seconds, DrawList* list) {
    Frame& frame = Frame::I();
    Scheduler& scheduler = Scheduler::I();
    Scene& scene = Scene::I();

    // Time moves first, since all the steps below work with the new delta.
    Time::I().Advance(seconds);
    const float dt = Time::I().Delta();
    Input::I().BeginFrame();

    if (application) application->Update(dt);
    frame.update.Emit(dt);
    scene.Update(dt);
    scheduler.routines.Advance();
    scheduler.timers.Advance();
    scheduler.tweens.Advance();
    frame.lateUpdate.Emit(dt);

    if (list) DrawFrame(*list);

    ResumeRoutinesAtEndOfFrame();
    frame.ended.Emit();
    // Last, so that nodes destroyed during the frame stay in memory until the `ended` handlers
    // have run.
    scene.FreeDestroyed();
}

}  // namespace

Frame& Frame::I() { return Global<Frame>(); }

void StepFrame(float seconds, DrawList* list) { RunFrame(nullptr, seconds, list); }

void StepFrames(float seconds) {
    // Rounds to whole frames: 0.5 seconds runs 30, while 0.005 runs none.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) StepFrame();
}

void DrawFrame(DrawList& list) {
    Scene::I().Draw(list);
    Frame::I().draw.Emit(list);
}

FrameDriver::FrameDriver(ApplicationFactory factory, std::function<void()> prepare)
    : factory(std::move(factory)), prepare(std::move(prepare)) {
    Begin();
}

FrameDriver::~FrameDriver() { End(); }

void FrameDriver::Step(float seconds, DrawList* list) {
    // Before the frame rather than after it, so that the list never points at pictures of a past life.
    if (Frame::I().restartRequested) Restart();
    RunFrame(application.get(), seconds, list);
}

void FrameDriver::Pause() {
    Audio::I().SetSuspended(true);
    Frame::I().paused.Emit();
}

void FrameDriver::Resume(double secondsAway) {
    Audio::I().SetSuspended(false);
    Frame::I().resumed.Emit(secondsAway);
}

void FrameDriver::Restart() {
    // The reset also clears `restartRequested`, so one request gives one restart.
    End();
    Begin();
}

void FrameDriver::Begin() {
    // Globals go youngest first, so these outlive whatever the application makes.
    Time::I();
    Frame::I();
    Input::I();
    Audio::I();
    Scheduler::I();
    Scene::I();

    // After the globals exist and before the application does, so that whatever it sets up is
    // there from Start on.
    if (prepare) prepare();
    application = factory();
    application->Start();
}

void FrameDriver::End() {
    // Stop and the destructor may still use globals, so both must come before the reset.
    if (application) application->Stop();
    application.reset();
    Audio::I().StopMusic();
    Input::I().StopTextInput();
    ResetGlobals();
}

}  // namespace engine
