#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/gui/Types.h"

namespace gui {

struct Script;
struct Step;

struct PlayOptions {
    static constexpr int forever = -1;

    int times = 1;
    float delay = 0;
    float from = 0, to = unbounded;  // the part to play, in seconds
    bool reverse = false;
};

// An animation written in a package. It leaves its targets as its last step had them.
class Transition : public Owner {
public:
    Transition(Widget& host, std::string name, std::shared_ptr<const Script> script);

    const std::string& Name() const { return name; }
    float Duration() const;
    bool Playing() const { return playing; }
    // Seconds of its own time left in the run under way, its delay and further runs aside.
    float Left() const { return playing ? std::max(0.f, options.to - time) : 0; }

    // Playing again starts over, and drops the earlier callback. `done` is a method of `owner` or a lambda; it is not
    // called after Stop, nor once the widget has left the stage.
    void Play(const PlayOptions& how = {});
    void Play(auto* owner, auto done, const PlayOptions& how = {}) {
        Play(how);
        Then(owner, done);
    }
    void Loop() { Play({.times = PlayOptions::forever}); }
    // For the run that has begun: Animate("pop_out")->Then(this, &X::Close).
    void Then(auto* owner, auto done) { completion = {owner->Life(), engine::Bind<>(owner, done)}; }

    // The rest of the run under way plays `times` as fast, from where it is.
    void Quicken(float times) { pace = times; }
    // Stops where it is.
    void Stop();
    // Stops with everything at its end. Hooks and sounds on the way are skipped.
    void Finish(bool callDone = false);

    // Runs at the step `hook NAME`, in every run from now on.
    void SetHook(std::string_view hook, auto* owner, auto callback) {
        Hook(hook) = {owner->Life(), engine::Bind<>(owner, callback)};
    }

private:
    friend class Builder;
    friend class Root;
    friend class Widget;

    struct Callback {
        engine::Lease owner;
        std::function<void()> call;

        void operator()() const {
            if (owner.Valid()) call();
        }
    };
    // A step in the current run.
    struct Cursor {
        Weak<Widget> target;
        float first = 0;  // the value it starts from
        bool begun = false, done = false;
    };

    Callback& Hook(std::string_view hook);
    void Advance(float dt);
    void Rewind();
    // False if a hook has stopped or restarted it.
    bool Seek(float to, bool withEvents);
    void Run(const Step& step, Cursor& cursor, float now, bool withEvents);
    Widget* Target(const Step& step) const;

    Widget& host;
    std::string name;
    std::shared_ptr<const Script> script, running;
    bool loops = false, automatic = false;

    PlayOptions options;
    std::vector<Cursor> cursors;
    float time = 0, pace = 1;
    unsigned run = 0;
    bool playing = false, listed = false;
    Callback completion;
    std::map<std::string, Callback, std::less<>> hooks;
};

}  // namespace gui
