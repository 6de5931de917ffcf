#pragma once

#include <cstdint>
#include <optional>

#include "engine/gui/Widget.h"

class UIWindowBase;

// Where a press goes while windows come and go: the whole rule, which docs/ui.md states once.
//
//   - A press reaches what is drawn where it lands: the window on top, or what lies beneath it.
//   - A window on its way out, hiding or playing its own way out, works none of what it shows: a press on its card or
//     buttons is taken by it. One on what it lays over the whole screen, as its shade, reaches the screen beneath,
//     unless another window follows it.
//   - A notice takes one closing tap, whichever way it goes: the tap that closes it, or, as it goes by itself, the
//     first on any of it. Taken as it goes by itself, the tap sends it away as soon as one that closes it would: what
//     is left of its way out and its hide plays on, where the player sees it, quickened to fit that time. A second
//     touch at that spot is dead while the finger taps on there; every other press passes it by.
//   - From the frame in which any window goes until the next pass of the loop has opened the window that follows it,
//     nothing beneath takes a press: no frame of a hand-over lets one through. Where nothing follows, nothing covers.
//   - A row that a move the player did not make brought under the finger takes no press until its list says it has
//     come to rest (List::TakesPressAt, asked by the pointer).
//
// The manager owns one, and each window keeps its own part of it in a `Seen`. Frames are counted by their number.
class PressRule {
public:
    // Farther than a finger strays while it taps away.
    static constexpr float SameSpotRadius = 60;
    // Longer than the pause between the taps of a player who taps away, shorter than one between deliberate taps.
    static constexpr float RunGapSeconds = 0.35f;
    // The least time in which a window goes after a tap that closes it, as a gain's card shrinks away; one with a
    // longer hide takes that hide.
    static constexpr float ClosingSeconds = 0.2f;

    // What one window keeps of the presses on it.
    struct Seen {
        // Where the press that sent it away was, if a press did, and when a finger last touched there.
        std::optional<gui::Vec2> leftAt;
        float leftTouched = 0;
        // Seconds since its page came, and the run of presses under way then.
        float pageSeconds = 0;
        int runAtShow = 0;
    };

    // At the start of each pass of the loop: the pointer's clock, which runs on while the world's stands still behind a
    // video, and the end of a dead spot the finger has stopped touching.
    void Advance(float unscaledSeconds);
    // Every press, as it begins: the runs, the dead spot, and what each window shown makes of it.
    void Pressed(gui::Vec2 at, const gui::Widget* target);

    // A window has begun to go: the press that is acting now, if any, sent it away.
    void Leaving(Seen& seen) const;
    // A press on a going window, as it begins: the tap that lands on a notice going by itself closed it.
    void PressedOnGoing(UIWindowBase& window, const gui::Widget* target, gui::Vec2 at) const;
    // A notice going by itself has taken the tap that closed it: what is left of its way out, and its hide, play on
    // quickened, so that it goes no later than after a tap that closes it, its hide or ClosingSeconds.
    static void Hurry(UIWindowBase& window);
    // What a press that lands on `hit` of a window reaches: `hit`, the window, or nothing of it (the screen beneath).
    // `follows`: a window is due once this one has gone.
    gui::Widget* Route(UIWindowBase& window, gui::Widget* hit, gui::Vec2 at, bool follows) const;
    // A window has gone: the cover over the hand-over to whatever follows it, and a notice's dead spot.
    void Gone(const UIWindowBase& window);
    // After the loop has opened what was asked for: the cover over a hand-over that is over is lifted.
    void Opened();
    // At the end of each frame, after everything that may close a window: a cover laid in it stays only if a window
    // follows, `follows`. Only such a frame is settled.
    bool Settling() const;
    void Settle(bool follows);

    // Whether a tap on a notice is meant for what it shows now: not on the heels of its page, nor one of quick taps
    // that ran on from before it came, until the player has had the time to see it and stop.
    bool TapIsMeant(const Seen& seen) const;
    void PageShown(Seen& seen) const;

    float Clock() const { return clock; }
    // Presses that follow one another quickly at one spot make a run, as when a player taps away at a reveal or a page:
    // the run of the latest, from 1, and the one under way, or 0 when the finger has paused. A single press counts
    // too: the one on the button that brought a notice begins the run that may hammer on.
    int Run() const { return run; }
    int RunUnderWay() const { return sinceLastPress < RunGapSeconds ? run : 0; }

private:
    static constexpr float deafSeconds = 0.5f, seeingSeconds = 1.5f;
    // A touch that lands so soon after a notice has vanished began while the player still saw it.
    static constexpr float SeenGoingSeconds = 0.15f;
    // However long the finger taps on at a dead spot, it taps at the screen beneath soon after the notice has gone.
    static constexpr float longestGuardSeconds = 0.4f;

    // What lies over the whole window, as its shade; not a frame, a card or a button, which the player sees going.
    static bool CoversWindow(const UIWindowBase& window, const gui::Widget* hit);
    // The one thing that takes presses in the place of what lies beneath: over the whole screen for a hand-over, or
    // over a dead spot. It lives from the frame it is laid until what it holds for is over.
    void Refresh();

    float clock = 0, sinceLastPress = RunGapSeconds;
    gui::Vec2 lastPressAt;
    int run = 0;

    gui::Weak<gui::Widget> guard;
    // A hand-over: the frame it began in, and the order of the highest window that went in it.
    std::optional<int64_t> handOverFrom;
    int handOverOrder = 0;
    // A dead spot: where, until when the finger keeps it, when it ends however long the finger taps on, and the order
    // of the notice that lay there.
    std::optional<gui::Vec2> spot;
    float spotUntil = 0, spotEnds = 0;
    int spotOrder = 0;
};
