#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gui/List.h"
#include "engine/time/Tween.h"

namespace gui {

// Where each item of a list stood at the end of the last frames, so that an item that a move the player did not make
// has just brought under the pointer takes no press for a moment: a quick hand aimed at what stood there before. The
// player's own drags, flings and wheel are no such move, nor a scroll that the player's press asked for; nor is a list
// coming into sight, nor the panel or window that holds it moving.
class List::Watch {
public:
    static constexpr double settling = List::settling;
    // Seconds that a row takes to glide to its new place when a gap closes or a row comes in, in view.
    static constexpr float glideSeconds = 0.3f;

    explicit Watch(List& list) : list(list) {}

    // While the list is on the stage, the end of a frame looks at its rows if something may have moved them since the
    // last look: the list was marked (its content, its order, its place or its size changed), it or the pane that
    // holds it scrolled, or it or what holds it was shown or hidden. One that nothing touched costs nothing.
    void Join();
    // Off the stage, it forgets what it saw.
    void Leave();
    // Its content, its order or the places of its rows have changed.
    void Mark() {
        marked = true;
        Due();
    }
    // Rows came, went or changed places, or show others: before the frame is drawn, the rows that are still there keep
    // the places they were seen at, and those that must move to close a gap or make room glide there. Under a window
    // they wait where they were seen, and those that came in are not shown, until it has gone.
    void Changed() {
        changed = true;
        Mark();
    }
    // The list has moved in its parent further than its view followed, so the rows in view have moved on the screen
    // by `by`: before the frame is drawn they glide there from where they stood, as the player's eye follows them.
    void Carried(Vec2 by) {
        carried += by;
        Changed();
    }
    // The row goes back to the pool: it glides no more.
    void Dropped(Widget& row);
    // The game has scrolled the list: where it asked to go wins over where the rows stood, in the frame of its ask.
    // The list is looked at by the frame's end, also when the view was there already, so that a later change of the
    // rows is kept again.
    void Scrolled() {
        gameScrolled = true;
        Due();
    }
    // The player sees the list: no window covers it.
    bool Seen() const { return looked && !covered; }
    // The list was on the screen at the end of the last frame.
    bool Watching() const { return looked; }
    // Whether the item `key`, pressed at `at` on the screen, stood there before it last moved, or has been at rest
    // for `settling` seconds since.
    bool Takes(ItemKey key, Vec2 at) const;
    // How much of the row is shown: a row that came in under a window is not there for the player until the window
    // has gone, and then fades in as the rows around it make room.
    float Shown(const Widget& row) const;
    bool Veils() const { return !veils.empty(); }
    bool Playing() const {
        return Veils() || std::ranges::any_of(glides, [](const auto& glide) { return glide.second.now != Vec2(); });
    }

private:
    // Looks, at the end of each frame, at the lists that are due.
    class Lookout;

    // To be looked at at the end of this frame.
    void Due() {
        if (joined && !due) Queue();
    }
    void Queue();
    void Look();
    void Forget();
    // What a window above it covers: the middle of the list's view is found in something drawn above the list. A view
    // with nothing of it on the screen is covered by nothing.
    bool Covered(Rect view) const;
    // The part of the list the player can see: a list inside a pane that scrolls, as one as tall as its rows on a page
    // that scrolls, is seen only as far as the pane shows it. A panel that moves the list and its pane together, as one
    // coming onto the screen, changes nothing of it.
    Rect InSight(Rect area) const;
    Rect InSight() const { return InSight(list.RestingBounds()); }
    // Rows seen before stand elsewhere now, as those that wait under a window below a row whose details go on opening.
    bool Drifted() const;

    // Keeping the rows in place (ListKeep.cpp).
    void Keep();
    // The rows seen stand where they were seen again, to glide from there once the player can see them.
    void Hold();
    float HeldBy() const;
    // Where the rows stand now, seen as `seen` was, without the glides under way.
    std::unordered_map<ItemKey, Rect> PlacesNow() const;
    // Rows that the game's own scroll brought into view are no change to play: `played` is false then.
    void Glide(const std::unordered_map<ItemKey, Rect>& from, bool played = true);
    void PlayGlides();
    void StopGlides();
    void Unveil();
    Vec2 GlideOf(const Widget& row) const;

    struct Arrival {
        double at = 0;
        std::optional<Rect> from;  // where it was seen before it began to move; nothing if it was out of sight
        std::vector<Rect> others;  // for one out of sight, where the items in view stood then
    };
    // Places are seen from the list's parent, so that a panel or a window that moves with the list in it moves
    // nothing, and as though the player had not scrolled the list (nor the parent, if it scrolls too).
    static Vec2 Origin(const List& list);
    static Vec2 Travel(const List& list);

    struct Place {
        Rect whole, shown;
    };
    // `view` is where the list stands, `sight` what of it the player sees.
    void LookAtRows(Vec2 origin, Rect view, Rect sight);
    // Where the list shows its rows: its bounds, or wherever its rows stand if it does not clip them.
    Rect SeenArea() const;

    std::unordered_map<ItemKey, Place> seen, seenNow;  // the second is kept for its room
    Rect seenView;                                     // where the view stood when the rows were seen
    Vec2 travel;                                       // the player's, when it was seen
    Vec2 scrolled, parentsScrolled;                    // when it was seen
    bool marked = true;
    std::unordered_map<ItemKey, Arrival> arrivals;
    bool looked = false;   // `seen` is last frame's
    bool covered = false;  // a window covered it when it was last looked at
    bool changed = false, gameScrolled = false;
    Vec2 carried;  // how far the rows in view were carried with the list since they were last kept

    struct Gliding {
        Vec2 now;  // how much of its way is left: a part of the row's offset
        engine::Tween tween;
    };
    std::unordered_map<Widget*, Gliding> glides;
    struct Veil {
        float shown = 0;
        engine::Tween tween;
    };
    std::unordered_map<Widget*, Veil> veils;
    bool glidesHeld = false;   // set up under a window, to be played when it goes
    bool glidesMoved = false;  // since the list was last looked at

    List& list;
    Weak<ScrollPane> pane;  // the parent, if it scrolls
    // What covered the middle of its view when it was last asked: while that is still shown there, the list is covered
    // without a search of the whole tree.
    mutable Weak<Widget> coverer;
    bool joined = false, due = false;
    // The layer of the stage that holds it while it is on the stage, and how often something in it had been shown or
    // hidden when the Lookout last asked.
    const Widget* layer = nullptr;
    size_t layerShownOrHidden = 0;
};

}  // namespace gui
