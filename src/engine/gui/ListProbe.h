#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/gui/List.h"

namespace gui {

// A list's rows changed from outside, for checks: the rows that the game filled the list with, taken away, added to
// or put in another order, through the list's own way of filling them, so that its own rows, their sizes and its
// layout are what moves. A row that the game never gave shows the data of one that it did.
class ListProbe {
public:
    // One row of a changed list: who it is, and the index of the game's row whose data it shows.
    struct Row {
        List::ItemKey key;
        int shows;
    };

    // Notes how the game has filled the list.
    explicit ListProbe(List& list);

    // Who each of the game's rows is, in order.
    const std::vector<List::ItemKey>& Keys() const { return keys; }
    // Rows that the list knows by their key, rather than all alike by their place.
    bool Keyed() const { return keyed; }
    // Fills the list with these rows instead. In a list that the game fills once, rather than rendering its rows, a
    // row that the game never gave takes the widget of the row whose data it shows, which must be among those that go.
    void Fill(const std::vector<Row>& rows);
    // The game's own rows again.
    void Restore();
    // Whether the game has filled the list again since the probe last did: what it notes is then out of date.
    bool FilledByGame() const;
    // Whether the list scrolls along its rows: one that does not, as one as tall as its rows on a page that scrolls,
    // has no room to keep its rows in place when rows come or go above them.
    bool Scrolls() const;
    // Whether its rows stand side by side, as a strip's, and it scrolls sideways.
    bool Sideways() const { return list && list->ScrollAxis() == Horizontal; }
    // The key of the row that holds `widget`, if it is inside one of the list's rows.
    std::optional<List::ItemKey> KeyOf(const Widget* widget) const;

private:
    void Note();
    // The game's ways of rendering its rows back in a list that it has filled again itself.
    void Reclaim();

    Weak<List> list;
    List::Keys gameKeys;
    std::function<void(Widget*, int)> gameRenderer;
    std::function<std::string(int)> gameProvider;
    std::vector<List::ItemKey> keys;
    std::vector<std::string> urls;                                // of the rows of a filled list
    std::vector<std::pair<Weak<Widget>, List::ItemKey>> rekeyed;  // widgets of a filled list that show newcomers
    bool keyed = false;
    bool rendered = false;      // the game renders its rows, as they come or all at once, rather than filling them
    bool installed = false;     // the probe's rows are in
    std::uint64_t changes = 0;  // the list's count of changes, when the probe last filled or noted it
};

}  // namespace gui
