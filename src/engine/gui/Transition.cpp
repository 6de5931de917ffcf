/*
 * Plays a script's steps on a host widget and its named children. Play binds each step to its
 * target and lists the transition with Root, Advance moves the clock, and Seek passes the steps
 * that have begun to Run. Seek ends at the first step that starts later, so the steps must be in
 * order of their start. Stop raises the run counter, and so Seek learns that a hook has stopped or
 * restarted the transition.
 */
#include "engine/gui/Transition.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/gui/Root.h"
#include "engine/gui/package/Builder.h"
#include "engine/gui/package/Script.h"
#include "engine/gui/package/Value.h"

namespace gui {

Transition::Transition(Widget& host, std::string name, std::shared_ptr<const Script> script)
    : host(host), name(std::move(name)), script(std::move(script)) {}

float Transition::Duration() const { return script->duration; }

void Transition::Play(const PlayOptions& how) {
    // Stop also drops the old callback, so a new one can only be attached after Play.
    Stop();
    if (host.Disposed()) return;
    options = how;
    pace = 1;
    // A looping script turns the default single run into an endless one; a count such as 3 is
    // kept.
    if (loops && options.times == 1) options.times = PlayOptions::forever;
    // The default end is infinite, and Advance needs a finite one to tell when a run is over.
    options.to = std::min(options.to, Duration());
    running = options.reverse ? std::make_shared<Script>(script->Reversed()) : script;
    playing = true;
    if (!std::exchange(listed, true)) Root::I().playing.emplace_back(this);

    cursors.clear();
    for (const Step& step : running->steps) cursors.push_back({Target(step)});
    Rewind();
    // The first frame shows at once; hooks and sounds wait for the next update.
    if (options.delay <= 0) Seek(options.from, false);
}

void Transition::Stop() {
    playing = false;
    completion = {};
    ++run;
}

void Transition::Finish(bool callDone) {
    if (!playing) return;
    // Copied before Stop clears it. It is called last, so that it may play the transition again.
    const Callback done = completion;
    Seek(options.to, false);
    Stop();
    if (callDone) done();
}

Transition::Callback& Transition::Hook(std::string_view hook) {
    if (std::ranges::none_of(script->steps,
                             [&](const Step& s) { return s.kind == Step::Kind::Hook && s.text == hook; })) {
        engine::LogError("{}: the transition \"{}\" has no hook \"{}\"", host.Path(), name, hook);
    }
    // An unknown name still gets an entry, so the caller has something to assign to, but no step
    // will run it.
    return hooks[std::string(hook)];
}

Widget* Transition::Target(const Step& step) const {
    if (step.target.empty()) return &host;
    if (const Component* component = host.AsComponent()) return component->Child(step.target);
    engine::LogError("{} has no children, so none named \"{}\"", host.Path(), step.target);
    return nullptr;
}

void Transition::Rewind() {
    time = options.from;
    for (size_t i = 0; i < cursors.size(); ++i) {
        const Step& step = running->steps[i];
        Cursor& cursor = cursors[i];
        const bool event = step.kind == Step::Kind::Hook || step.kind == Step::Kind::Sound;
        cursor.begun = false;
        // Playing from 0.5 skips a sound at 0.2, while a number step that began earlier still runs
        // to set its value.
        cursor.done = !cursor.target || (event && step.start < options.from);
        if (step.opening && cursor.target) step.property->set(*cursor.target.Get(), step.ValueAt(0, step.values[0]));
    }
}

void Transition::Advance(float dt) {
    dt *= pace;
    const bool endless = options.times == PlayOptions::forever;
    if (endless && host.OnStage() && !host.IsShown()) return;
    if (options.delay > 0) {
        options.delay -= dt;
        if (options.delay > 0) return;
        // What is left of the frame after the delay is played: a delay of 0.1 and a frame of 0.25
        // give 0.15.
        dt = -options.delay;
    }

    const float beyond = time + dt - options.to;
    if (!Seek(std::min(time + dt, options.to), true) || beyond < 0) return;
    if (!endless && --options.times <= 0) return Finish(true);
    Rewind();
    // The overshoot carries into the next run. With a part from 0 to 1, a time of 0.9 and a frame
    // of 0.3, the new run begins at 0.2.
    Seek(std::min(options.from + beyond, options.to), true);
}

bool Transition::Seek(float to, bool withEvents) {
    time = to;
    const unsigned thisRun = run;
    // Holds the script, since a hook that calls Play replaces `running` during this loop.
    const auto steps = running;
    for (size_t i = 0; i < cursors.size() && steps->steps[i].start <= to; ++i) {
        if (!cursors[i].done) Run(steps->steps[i], cursors[i], to, withEvents);
        if (run != thisRun) return false;
    }
    return true;
}

void Transition::Run(const Step& step, Cursor& cursor, float now, bool withEvents) {
    Widget* target = cursor.target.Get();
    if (!target) return;
    switch (step.kind) {
        case Step::Kind::Number:
            if (!std::exchange(cursor.begun, true)) {
                cursor.first = step.fromCurrent ? step.property->get(*target) : step.values[0];
            }
            // A step of no length is done at once, so the division below never has a zero divisor.
            cursor.done = now >= step.start + step.seconds || now >= Duration();
            return step.property->set(*target,
                                      step.ValueAt(cursor.done ? 1 : (now - step.start) / step.seconds, cursor.first));
        case Step::Kind::Attribute:
            cursor.done = true;
            try {
                Builder::Set(*target, step.key, Value(step.text, *script->package));
            } catch (const Mistake& mistake) {
                engine::LogError("{}: transition \"{}\": {}: {}", host.Path(), name, step.key, mistake.what());
            }
            return;
        case Step::Kind::Hook:
            // Set before the hook is called, because a hook that plays the transition again
            // rebuilds the cursors and leaves this reference dangling. Without events the step
            // stays due for the next update.
            cursor.done = withEvents;
            // A copy, since the hook may replace itself.
            if (const auto hook = hooks.find(step.text); withEvents && hook != hooks.end()) Callback(hook->second)();
            return;
        case Step::Kind::Sound:
            cursor.done = withEvents;
            if (withEvents) engine::Audio::I().PlayInterfaceSound(step.text);
            return;
        case Step::Kind::Wait: return;
    }
}

}  // namespace gui
