#include "app/ui/PressRule.h"

#include <algorithm>

#include "app/ui/UIManager.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Transition.h"
#include "engine/time/Time.h"

namespace {

int64_t FrameNow() { return engine::Time::I().FrameCount(); }

}  // namespace

void PressRule::Advance(float unscaledSeconds) {
    sinceLastPress += unscaledSeconds;
    clock += unscaledSeconds;
    if (spot && clock >= spotUntil) {
        spot.reset();
        Refresh();
    }
}

void PressRule::Pressed(gui::Vec2 at, const gui::Widget* target) {
    const float moved = engine::Distance(at, std::exchange(lastPressAt, at));
    if (sinceLastPress >= RunGapSeconds || moved > SameSpotRadius) ++run;
    sinceLastPress = 0;
    // A finger that taps on at the dead spot keeps it dead.
    if (spot && engine::Distance(at, *spot) <= SameSpotRadius) spotUntil = std::min(clock + RunGapSeconds, spotEnds);
    for (UIWindow* window : UIManager::I().ShownUIs()) PressedOnGoing(*window, target, at);
}

void PressRule::Leaving(Seen& seen) const {
    seen.leftAt = sinceLastPress < RunGapSeconds ? std::optional(lastPressAt) : std::nullopt;
    seen.leftTouched = clock - sinceLastPress;
}

// The tap that lands on a notice going by itself was meant to close it; and the finger may touch on at that spot.
void PressRule::PressedOnGoing(UIWindowBase& window, const gui::Widget* target, gui::Vec2 at) const {
    Seen& seen = window.presses;
    if (!window.notice || !window.IsGoing()) return;
    if (!seen.leftAt && target == &window) {
        seen.leftAt = at;
        if (window.byItself) Hurry(window);
    }
    if (seen.leftAt && engine::Distance(at, *seen.leftAt) <= SameSpotRadius) seen.leftTouched = clock;
}

// Its way out may have been its own, slower than what a tap plays, as a page that fades before its hide: sent away
// from there by the tap, it would linger, and vanishing at once would leave the player's finger on nothing they see.
void PressRule::Hurry(UIWindowBase& window) {
    gui::Transition* way = window.wayOut;
    if (!way || !way->Playing()) return;
    const float hide = window.HideSeconds(), left = way->Left() + hide, within = std::max(hide, ClosingSeconds);
    if (left <= within) return;
    window.pace = left / within;
    way->Quicken(window.pace);
}

bool PressRule::CoversWindow(const UIWindowBase& window, const gui::Widget* hit) {
    const gui::Rect part = hit->RootBounds(), whole = window.RootBounds();
    return part.x <= whole.x && part.y <= whole.y && part.MaxX() >= whole.MaxX() && part.MaxY() >= whole.MaxY();
}

// A second tap on a window that is on its way out would buy, or revive, twice: its buttons and the rest of what it
// shows, and the spot where the finger that sent it away may touch again, are dead. A window that hands over to a next
// keeps every press, as the next is what comes into sight; else a notice lets every other press through to the screen
// beneath, which the player is already looking at, and any other window those on what it lays over everything else.
gui::Widget* PressRule::Route(UIWindowBase& window, gui::Widget* hit, gui::Vec2 at, bool follows) const {
    if (!hit || !window.IsGoing()) return hit;
    const Seen& seen = window.presses;
    // The tap that sent it away, or the first on any of it as it goes by itself; then a second touch at that spot.
    const bool takes = seen.leftAt ? engine::Distance(at, *seen.leftAt) <= SameSpotRadius : window.byItself;
    if (takes || follows) return &window;
    if (window.notice) return nullptr;
    return window.PassesPressesWhileGoing() && CoversWindow(window, hit) ? nullptr : &window;
}

// Any window hands over to the next, if one follows: a question to the gifts of its answer, a reveal to its pages, a
// page to the next gain, a bell to its card. The next is asked for as the window goes, and opens by the next pass of
// the game and of the loop, while input comes first in a frame: until that pass, the whole screen beneath takes no
// press. Whether one follows is known once the frame in which the window went has ended; where none does, the screen
// beneath is the player's again from the next frame on. And the spot of the tap that closed a notice stays dead, over
// what it lay over, while the finger taps on there, and a touch there as it vanishes began while it was seen.
void PressRule::Gone(const UIWindowBase& window) {
    const int order = window.SortingOrder();
    handOverOrder = handOverFrom ? std::max(handOverOrder, order) : order;
    handOverFrom = FrameNow();
    if (window.notice && window.presses.leftAt) {
        spot = window.presses.leftAt;
        spotUntil = std::max(window.presses.leftTouched + RunGapSeconds, clock + SeenGoingSeconds);
        spotEnds = clock + longestGuardSeconds;
        spotOrder = order;
    }
    Refresh();
}

void PressRule::Opened() {
    if (handOverFrom && FrameNow() > *handOverFrom) {
        handOverFrom.reset();
        Refresh();
    }
}

bool PressRule::Settling() const { return handOverFrom && *handOverFrom == FrameNow(); }

void PressRule::Settle(bool follows) {
    if (Settling() && !follows) {
        handOverFrom.reset();
        Refresh();
    }
}

// One guard, laid over the whole screen while a hand-over holds, else over the dead spot, else none. In the place of
// the window that went: over all that it lay over, under what comes after it.
void PressRule::Refresh() {
    gui::Root& root = gui::Root::I();
    if (!handOverFrom && !spot) {
        if (gui::Widget* gone = guard.Get()) gone->Dispose();
        guard = {};
        return;
    }
    if (!guard) {
        guard = root.AddChild(gui::Create("01_common", "PressGuard"));
        guard->name = "PressGuard";
    }
    if (handOverFrom) {
        guard->SetPosition({0, 0});
        guard->SetSize(root.Size());
        guard->SetSortingOrder(handOverOrder);
    } else {
        guard->SetSize(2 * SameSpotRadius, 2 * SameSpotRadius);
        guard->SetPosition(*spot - gui::Vec2{SameSpotRadius, SameSpotRadius});
        guard->SetSortingOrder(spotOrder);
    }
}

// A click that came by no press at all, as from a key, is the player's own.
bool PressRule::TapIsMeant(const Seen& seen) const {
    if (seen.pageSeconds < deafSeconds) return false;
    return seen.pageSeconds >= seeingSeconds || run == 0 || run != seen.runAtShow;
}

void PressRule::PageShown(Seen& seen) const {
    seen.pageSeconds = 0;
    seen.runAtShow = RunUnderWay();
}
