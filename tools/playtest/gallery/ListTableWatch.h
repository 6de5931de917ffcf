#pragma once

// What the table over the game's lists watches of a list while it changes the list's rows: what a press reached, and
// whether the list's view jumped.

#include <functional>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/gui/ListProbe.h"
#include "tools/playtest/Session.h"

namespace playtest::lists {

// The widget and everything inside it.
inline void Visit(gui::Widget& widget, const std::function<void(gui::Widget&)>& visit) {
    visit(widget);
    if (const auto* component = dynamic_cast<const gui::Component*>(&widget)) {
        for (gui::Widget* child : component->Children()) Visit(*child, visit);
    }
}

// Notes what a press reached: the row of the list that holds what was pressed.
class PressWatch : public engine::Owner {
public:
    explicit PressWatch(const gui::ListProbe& probe) : probe(probe) {}

    std::vector<gui::List::ItemKey> Press(Session& session, gui::List& list, engine::Vec2 at) {
        Visit(list, [this](gui::Widget& part) { part.OnClick(this, &PressWatch::Clicked); });
        pressed.clear();
        session.Tap(at);
        return pressed;
    }

private:
    void Clicked(gui::Event& event) {
        if (event.sender != event.target) return;
        if (const auto key = probe.KeyOf(event.target)) pressed.push_back(*key);
    }

    const gui::ListProbe& probe;
    std::vector<gui::List::ItemKey> pressed;
};

// Counts the jumps of a pane's view: the game's code asking for a place at once, as a strip that turns to the page of
// what another list shows. A list that keeps its rows in view when rows come or go above them moves its view another
// way, unnoticed; what glides, as a list that goes on to its end or settles within its ends after a change, and the
// player's drags and flings are motions, not jumps: none of them is counted.
class JumpCount : public engine::Owner {
public:
    explicit JumpCount(gui::ScrollPane& pane) : pane(&pane) {
        pane.OnScroll(this, [this] { count += this->pane && !this->pane->Scrolling(); });
    }
    int Count() const { return count; }

private:
    engine::Weak<gui::ScrollPane> pane;
    int count = 0;
};

}  // namespace playtest::lists
