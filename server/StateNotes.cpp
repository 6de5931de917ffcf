/*
 * Follows one spell of trouble at a time, from the first `On` until it has stayed away long
 * enough. `Say` needs the mutex already held and decides which note is due. No timer runs, so a
 * delayed note waits for the next `On`, `Off` or `Look`.
 */
#include "server/StateNotes.h"

#include "server/Note.h"

namespace server {

StateNotes::StateNotes(std::function<std::string(const std::string&)> begun,
                       std::function<std::string(double, int64_t)> ended, Clock::duration settle)
    : begun(std::move(begun)), ended(std::move(ended)), settle(settle) {}

void StateNotes::On(const std::string& cause, int64_t more, Clock::time_point now) {
    const std::lock_guard lock(mutex);
    if (!counting) {
        counting = true;
        since = now;
        times = 0;
    }
    if (!said && !cause.empty()) what = cause;
    here = true;
    times += more;
    Say(now);
}

void StateNotes::Count(int64_t more) {
    const std::lock_guard lock(mutex);
    if (counting) times += more;
}

void StateNotes::Off(Clock::time_point now) {
    const std::lock_guard lock(mutex);
    // Only the first `Off` of an absence sets the time; repeated ones do not postpone the end.
    if (std::exchange(here, false)) goneSince = now;
    Say(now);
}

void StateNotes::Look(Clock::time_point now) {
    const std::lock_guard lock(mutex);
    Say(now);
}

void StateNotes::Say(Clock::time_point now) {
    if (here) {
        if (!said && (!endSaid || now >= *endSaid + gap)) {
            said = true;
            Note("{}", begun(what));
        }
        return;
    }
    if (!counting || now < goneSince + settle) return;
    // Over: said, if its beginning was.
    counting = false;
    if (!std::exchange(said, false)) return;
    endSaid = now;
    // The settling time is left out: here at 10 s and gone at 15 s lasted 5 s, whenever this is
    // said.
    Note("{}", ended(std::chrono::duration<double>(goneSince - since).count(), times));
}

}  // namespace server
