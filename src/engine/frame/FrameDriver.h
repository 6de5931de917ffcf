#pragma once

#include <functional>
#include <memory>

#include "engine/draw/DrawList.h"

namespace engine {

// What the engine runs. It is made, started, updated once a frame, stopped and destroyed, perhaps several times in one
// process; every global is reset after each life.
class Application {
public:
    virtual ~Application() = default;
    virtual void Start() {}
    virtual void Update(float) {}
    // The last chance to save.
    virtual void Stop() {}
};
using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// Runs one frame of everything but an application, drawing into `list` if there is one. All that most tests need.
void StepFrame(float seconds = 1.f / 60, DrawList* list = nullptr);
// Frames of a sixtieth of a second, undrawn.
void StepFrames(float seconds);
// Adds the scene and the interface as they stand to the list, without moving time.
void DrawFrame(DrawList& list);

// The life of an application, the same in a window, offscreen and unseen. It has no clock: its caller says how much
// time has passed. RunInWindow drives it by the real one.
class FrameDriver {
public:
    // Starts the application, calling `prepare` before each of its lives.
    explicit FrameDriver(ApplicationFactory factory, std::function<void()> prepare = {});
    ~FrameDriver();

    void Step(float seconds, DrawList* list = nullptr);
    void Pause();
    void Resume(double secondsAway);
    void Restart();

private:
    void Begin();
    void End();

    ApplicationFactory factory;
    std::function<void()> prepare;
    std::unique_ptr<Application> application;
};

}  // namespace engine
