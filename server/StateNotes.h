#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace server {

// A trouble that comes and goes, such as writes refused for want of room, as whoever runs the server is told of it:
// a note when it begins, and one when it is over, with how long it lasted and how many times it struck meanwhile.
// It is over only once it has stayed away for `settle`, so that a write which happens to fit between refusals ends
// nothing. One that comes back within `gap` of the note of the last one's end is said only if it is still there
// then, so that however a crowd makes it come and go, its notes are a few a minute at most. Any thread may tell it.
class StateNotes {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto gap = std::chrono::seconds(30);

    // `begun(what)` words the note of a beginning, with what `On` last said of it while it was not yet noted;
    // `ended(seconds, times)` that of an end.
    StateNotes(std::function<std::string(const std::string& what)> begun,
               std::function<std::string(double seconds, int64_t times)> ended, Clock::duration settle);
    StateNotes(const StateNotes&) = delete;

    // The trouble is here from now, and struck `times` more times.
    void On(const std::string& what = {}, int64_t times = 0, Clock::time_point now = Clock::now());
    // It struck again, if it is being counted, whether or not it is still here.
    void Count(int64_t times = 1);
    // It has gone, for now.
    void Off(Clock::time_point now = Clock::now());
    // Says what is due: a beginning that the gap held back, or an end. Called every second or so.
    void Look(Clock::time_point now = Clock::now());

private:
    void Say(Clock::time_point now);

    const std::function<std::string(const std::string&)> begun;
    const std::function<std::string(double, int64_t)> ended;
    const Clock::duration settle;
    std::mutex mutex;
    bool here = false;      // as things are
    bool counting = false;  // from its first coming until it has stayed away for long enough
    bool said = false;      // the notes have it here
    std::string what;
    int64_t times = 0;
    Clock::time_point since{}, goneSince{};
    std::optional<Clock::time_point> endSaid;
};

}  // namespace server
