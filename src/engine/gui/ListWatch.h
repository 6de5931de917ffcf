#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gui/List.h"

namespace gui {

// Where each item of a list stood at the end of the last frames, so that an item that a move the player did not make
// has just brought under the pointer takes no press for a moment: a quick hand aimed at what stood there before. The
// player's own drags, flings and wheel are no such move, nor a scroll that the player's press asked for; nor is a list
// coming into sight, nor the panel or window that holds it moving.
class List::Watch {
public:
    // Seconds for which an item that moved takes no press where it came: longer than the half second that a quick hand
    // takes to press what it aimed at before it has seen the move.
    static constexpr double settling = 0.65;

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
    // The list was on the screen at the end of the last frame.
    bool Watching() const { return looked; }
    // Whether the item `key`, pressed at `at` on the screen, stood there before it last moved, or has long stood still.
    bool Takes(ItemKey key, Vec2 at) const;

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
    void LookAtRows(Vec2 origin, Rect view);

    std::unordered_map<ItemKey, Place> seen, seenNow;  // the second is kept for its room
    Vec2 travel;                                       // the player's, when it was seen
    Vec2 scrolled, parentsScrolled;                    // when it was seen
    bool marked = true;
    std::unordered_map<ItemKey, Arrival> arrivals;
    bool looked = false;  // `seen` is last frame's

    List& list;
    Weak<ScrollPane> pane;  // the parent, if it scrolls
    bool joined = false, due = false;
};

}  // namespace gui
