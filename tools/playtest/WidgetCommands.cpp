#include "tools/playtest/WidgetCommands.h"

#include <fmt/ranges.h>

#include "app/ui/UIWindowBase.h"
#include "app/widgets/GuideArrow.h"

#include "engine/gui/Button.h"
#include "engine/gui/Controller.h"
#include "engine/gui/Inspection.h"
#include "engine/gui/List.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Root.h"
#include "engine/gui/TextInput.h"
#include "engine/gui/package/Value.h"
#include "tools/playtest/PointerSight.h"
#include "tools/playtest/Script.h"

namespace playtest {

namespace {

// Long enough for a window to open or close and for an action to be answered.
constexpr double patienceSeconds = 1;

gui::Widget* Find(std::string_view path) { return gui::Locate(gui::Root::I(), path); }

// A window is named after its item.
bool IsClosedWindow(std::string_view name) {
    gui::Packages& packages = gui::Packages::I();
    const auto hasIt = [&](const std::string& package) { return packages.HasItem(gui::ItemUrl(package, name)); };
    return !Find(name) && std::ranges::any_of(packages.Names(), hasIt);
}

// An item of a virtual list exists only once it is in view. The player would scroll there by hand.
void ScrollIntoView(std::string_view path) {
    for (size_t slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
        auto* list = dynamic_cast<gui::List*>(Find(path.substr(0, slash)));
        const auto index = gui::ParseNumber(gui::Cut(path.substr(slash + 1), '/').first);
        if (list && index && !list->ItemAt(static_cast<int>(*index)))
            list->AsPlayers([&] { list->ScrollToItem(static_cast<int>(*index)); });
    }
    gui::Widget* widget = Find(path);
    for (gui::Widget* outer = widget ? widget->Parent() : nullptr; outer; outer = outer->Parent()) {
        auto* pane = dynamic_cast<gui::ScrollPane*>(outer);
        if (pane && !pane->RootBounds().Contains(widget->RootBounds().Center()))
            pane->AsPlayers([&] { pane->ScrollToView(widget); });
    }
}

// The innermost control that a press on the widget works: a button, a field, or whatever listens for clicks.
const gui::Widget* ControlOf(const gui::Widget* widget) {
    for (; widget; widget = widget->Parent()) {
        const bool control = dynamic_cast<const gui::Button*>(widget) || dynamic_cast<const gui::TextInput*>(widget);
        if (control || !widget->clicked.Empty()) return widget;
    }
    return nullptr;
}

// A window on its way out works none of its controls, whether it hides or plays its own way out first: a press on one
// is taken by the window, or passes beneath.
bool OnItsWayOut(const gui::Widget* widget) {
    for (; widget; widget = widget->Parent()) {
        if (const auto* window = dynamic_cast<const UIWindowBase*>(widget)) return window->IsGoing();
    }
    return false;
}

// A row that a move the player did not make has brought under the pointer takes no press until it has come to rest;
// the list that holds it, if so.
const gui::List* SettlingIn(const gui::Widget* hit, engine::Vec2 at) {
    for (const gui::Widget* widget = hit; widget; widget = widget->Parent()) {
        const auto* list = dynamic_cast<const gui::List*>(widget->Parent());
        if (list && !list->TakesPressAt(*widget, at)) return list;
    }
    return nullptr;
}

bool Matches(gui::Widget& widget, const std::string& property, const std::string& actual, std::string_view wanted) {
    const auto* component = dynamic_cast<gui::Component*>(&widget);
    const gui::Controller* controller = component ? component->FindController(property) : nullptr;
    if (controller && controller->IndexOf(wanted) == controller->Index()) return true;
    if (wanted.starts_with('~')) return actual.find(wanted.substr(1)) != actual.npos;
    const auto number = gui::ParseNumber(actual);
    const auto bound = wanted.empty() ? std::nullopt : gui::ParseNumber(wanted.substr(1));
    if (number && bound && wanted.front() == '>') return *number > *bound;
    if (number && bound && wanted.front() == '<') return *number < *bound;
    return actual == wanted;
}

// Reads PATH PROPERTY VALUE, and throws unless `wait` sees that come true.
void Await(Words& words, auto wait) {
    const std::string path = words.Word(), property = words.Word(), wanted = words.Rest();
    std::string found;
    const auto holds = [&] {
        gui::Widget* widget = Find(path);
        if (!widget) {
            found = "there is no such widget";
            // A closed window is not in the tree at all; a misspelt one, or child of an open one, is a mistake.
            return property == "visible" && wanted == "false" && IsClosedWindow(gui::Cut(path, '/').first);
        }
        const auto actual = gui::PropertyOf(*widget, property);
        found = actual ? fmt::format("it is \"{}\"", *actual) : "it has no such property";
        return actual && Matches(*widget, property, *actual, wanted);
    };
    if (!wait(holds)) throw std::runtime_error(found);
}

void Expect(Session& session, Words& words) {
    Await(words, [&](auto holds) { return session.WaitUntil(holds, patienceSeconds); });
}

// Taps one spot, about five times a second.
void TapUntil(Session& session, Words& words) {
    const engine::Vec2 at = words.Point();
    const double deadline = session.SecondsPlayed() + words.Number();
    Await(words, [&](auto holds) {
        while (!session.WaitUntil(holds, 0.15)) {
            if (session.SecondsPlayed() > deadline) return false;
            session.Tap(at);
        }
        return true;
    });
}

void Hold(Session& session, Words& words) {
    const std::string path = words.Word();
    PressWidget(session, path, words.Number());
}

// Both shown, and the first clear of the second: a pointer that leaves a count or a button in sight.
void Apart(Session& session, Words& words) {
    session.Step();
    const std::string first = words.Word(), second = words.Word();
    const gui::Widget* a = Find(first);
    const gui::Widget* b = Find(second);
    if (!a || !b) throw std::runtime_error(fmt::format("there is no {}", a ? second : first));
    if (!a->IsShown() || !b->IsShown())
        throw std::runtime_error(fmt::format("{} is not shown", a->IsShown() ? second : first));
    if (a->RootBounds().Overlaps(b->RootBounds())) throw std::runtime_error("the one stands on the other");
}

// The first, with each of the parts it moves, stays inside the second for a second: a pointer whose bounce is cut by
// the edge of its window fails it.
void Inside(Session& session, Words& words) {
    constexpr double watchSeconds = 1;
    const std::string first = words.Word(), second = words.Word();
    std::string found;
    const auto out = [&] {
        const gui::Widget* a = Find(first);
        const gui::Widget* b = Find(second);
        if (!a || !b || !a->IsShown() || !b->IsShown()) {
            found = fmt::format("{} is not shown", a && a->IsShown() ? second : first);
            return true;
        }
        const gui::Rect room = b->RootBounds();
        gui::Rect drawn = a->RootBounds();
        if (const auto* parts = dynamic_cast<const gui::Component*>(a)) {
            for (const gui::Widget* part : parts->Children()) drawn = drawn.Union(part->RootBounds());
        }
        found = fmt::format("it reaches {:.0f},{:.0f} to {:.0f},{:.0f}, beyond {:.0f},{:.0f} to {:.0f},{:.0f}", drawn.x,
                            drawn.y, drawn.MaxX(), drawn.MaxY(), room.x, room.y, room.MaxX(), room.MaxY());
        return !room.Encloses(drawn);
    };
    if (session.WaitUntil(out, watchSeconds)) throw std::runtime_error(found);
}

// The pointer stands beside its target for a second, bounce and all, clear of every word and every other control of
// the target's window: as a player reads it once its window has grown in.
void Clear(Session& session, Words& words) {
    constexpr double watchSeconds = 1;
    const std::string path = words.Word();
    std::string found = "it never stood still";
    PointerWatch watch;
    const auto covers = [&] {
        const auto* arrow = dynamic_cast<const GuideArrow*>(Find(path));
        if (!arrow || !arrow->IsShown()) {
            found = "it is not a pointer on show";
            return true;
        }
        const std::vector<std::string> faults = watch.Look(*arrow);
        if (!faults.empty()) found = fmt::format("{}", fmt::join(faults, ", "));
        return !faults.empty();
    };
    if (session.WaitUntil(covers, watchSeconds) || watch.Judged() == 0) throw std::runtime_error(found);
}

void PrintTree(Session&, Words& words) {
    gui::Widget* top = Find(words.Rest());
    if (!top) throw std::runtime_error("there is no such widget");
    fmt::print("{}", gui::DescribeTree(*top));
}

const Register<Command> commands[] = {
    Register<Command>({"click", "PATH", [](Session& session, Words& words) { PressWidget(session, words.Word()); }}),
    Register<Command>({"hold", "PATH SECONDS", Hold}),
    Register<Command>({"expect", "PATH PROPERTY VALUE", Expect}),
    Register<Command>({"apart", "PATH PATH", Apart}),
    Register<Command>({"inside", "PATH PATH", Inside}),
    Register<Command>({"clear", "PATH", Clear}),
    Register<Command>({"tapuntil", "X Y SECONDS PATH PROPERTY VALUE", TapUntil}),
    Register<Command>({"tree", "[PATH]", PrintTree}),
};

}  // namespace

std::string Obstacle(gui::Widget* widget) {
    if (!widget) return "there is no such widget";
    if (!widget->IsShown()) return "it is hidden";
    if (gui::PropertyOf(*widget, "enabled") != "true") return "it is not touchable";
    const engine::Vec2 center = widget->RootBounds().Center();
    if (!engine::ScreenRect.Contains(center)) return "it is off the screen";
    const gui::Widget* hit = gui::Root::I().WidgetAt(center);
    // What points at a control is pressed by pressing that control.
    const gui::Widget* aimed = widget->PressesGoTo() ? widget->PressesGoTo() : widget;
    // A text or an icon lets the press through to whatever it is part of, and a press anywhere on a control works it,
    // whichever of its parts it lands on: a spot marked on a tab is reached by a press on the tab's picture.
    const gui::Widget* control = ControlOf(aimed);
    if (OnItsWayOut(aimed)) return "its window is on its way out";
    const bool reached =
        hit->IsInside(aimed) || (hit->Parent() && aimed->IsInside(hit)) || (control && ControlOf(hit) == control);
    if (!reached) return fmt::format("the press would reach \"{}\"", hit->Path());
    // The player waits to see the row at rest before pressing it.
    if (const gui::List* list = SettlingIn(hit, center))
        return fmt::format("a row of {} has just moved under it, and takes no press yet", list->Path());
    return "";
}

void PressWidget(Session& session, std::string_view path, double seconds) {
    const auto reachable = [&] {
        ScrollIntoView(path);
        return Obstacle(Find(path)).empty();
    };
    if (!session.WaitUntil(reachable, patienceSeconds)) throw std::runtime_error(Obstacle(Find(path)));
    session.Hold(Find(path)->RootBounds().Center(), seconds);
}

}  // namespace playtest
