// Every list of the game, in the window that shows it and with its own rows, through every change of its rows, shown
// and under a window: the rows in view stay where they stand, and a quick press where a row stood before a change moved
// it presses nothing else.

#include <map>
#include <set>

#include "app/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ListProbe.h"
#include "engine/gui/package/Package.h"
#include "tools/playtest/Figures.h"
#include "tools/playtest/GameCommands.h"
#include "tools/playtest/gallery/ListTableWatch.h"
#include "tools/playtest/gallery/Visit.h"

namespace playtest {

namespace {

using Key = gui::List::ItemKey;
using Rows = std::vector<gui::ListProbe::Row>;
using Places = std::map<Key, engine::Rect>;
using lists::JumpCount;
using lists::PressWatch;
using lists::Visit;

// The rows of a list that the player sees, from the first index to the last.
struct View {
    int first = -1, last = -1;
    int perLine = 1;   // rows side by side, in a grid
    bool even = true;  // all the rows that the list has made are of one size
    // Rows that come or go above or below it: three, or a line of a grid, so that the rows in view stay in their lines.
    int Some() const { return perLine > 1 ? perLine : 3; }
    // A grid of rows of several sizes lays its rows out anew when rows come or go before them.
    bool KeepsLines() const { return perLine == 1 || even; }
};

// A change of a list's rows, made from its rows and what is in view; nothing where the list has no such rows. Rows
// added above a view that shows the list's first row come into it. A list that does not scroll, as one as tall as its
// rows on a page that scrolls, has no room to keep its rows when rows come or go above them: for it those changes are
// in view, to be played visibly and guarded, as `inViewAtTheTop` says.
struct Change {
    const char* name;
    bool inView;
    bool inViewAtTheTop;
    std::function<std::optional<Rows>(const std::vector<Key>&, View, const std::function<Key()>& newKey)> make;
};

Rows AsThey(const std::vector<Key>& keys) {
    Rows rows;
    for (int i = 0; i < std::ssize(keys); ++i) rows.push_back({keys[static_cast<size_t>(i)], i});
    return rows;
}

// Newcomers, as many as `count` but one row of the list at least stays: each shows the data of a row taken away from
// the end, so that the list is no longer than the game made it and every row shows a row of the game's.
Rows Newcomers(Rows& rows, int count, const std::function<Key()>& newKey) {
    count = std::min(count, static_cast<int>(rows.size()) - 1);
    Rows newcomers;
    for (int i = 0; i < count; ++i) {
        newcomers.push_back({newKey(), rows.back().shows});
        rows.pop_back();
    }
    return newcomers;
}

const std::vector<Change>& Changes() {
    static const std::vector<Change> changes{
        {"rows added above", false, true,
         [](const auto& keys, View view, const auto& newKey) -> std::optional<Rows> {
             if (!view.KeepsLines()) return {};
             Rows rows = AsThey(keys);
             const Rows newcomers = Newcomers(rows, view.Some(), newKey);
             rows.insert(rows.begin(), newcomers.begin(), newcomers.end());
             return rows;
         }},
        {"rows taken away above", false, true,
         [](const auto& keys, View view, const auto&) -> std::optional<Rows> {
             if (view.first < view.Some() || !view.KeepsLines()) return {};
             Rows rows = AsThey(keys);
             rows.erase(rows.begin() + view.first - view.Some(), rows.begin() + view.first);
             return rows;
         }},
        {"rows added below", false, false,
         [](const auto& keys, View view, const auto& newKey) -> std::optional<Rows> {
             if (view.last + view.Some() >= static_cast<int>(keys.size())) return {};
             Rows rows = AsThey(keys);
             const Rows newcomers = Newcomers(rows, view.Some(), newKey);
             rows.insert(rows.end(), newcomers.begin(), newcomers.end());
             return rows;
         }},
        {"rows taken away below", false, false,
         [](const auto& keys, View view, const auto&) -> std::optional<Rows> {
             const int count = static_cast<int>(keys.size());
             if (view.last >= count - 1) return {};
             Rows rows = AsThey(keys);
             rows.erase(rows.begin() + view.last + 1, rows.begin() + std::min(count, view.last + 1 + view.Some()));
             return rows;
         }},
        {"a row added in view", true, true,
         [](const auto& keys, View view, const auto& newKey) -> std::optional<Rows> {
             Rows rows = AsThey(keys);
             const Rows newcomers = Newcomers(rows, 1, newKey);
             // A list of one row has none to lend a newcomer its data.
             if (newcomers.empty()) return {};
             rows.insert(rows.begin() + std::min(view.first + 1, static_cast<int>(rows.size())), newcomers.front());
             return rows;
         }},
        {"a row taken away in view", true, true,
         [](const auto& keys, View view, const auto&) -> std::optional<Rows> {
             if (view.last <= view.first) return {};
             Rows rows = AsThey(keys);
             rows.erase(rows.begin() + view.first + 1);
             return rows;
         }},
        {"rows turned round", true, true,
         [](const auto& keys, View, const auto&) -> std::optional<Rows> {
             Rows rows = AsThey(keys);
             std::ranges::reverse(rows);
             return rows;
         }},
    };
    return changes;
}

// What the player sees of a list: a list inside a pane that scrolls, as one as tall as its rows on a page that
// scrolls, is seen only as far as the pane shows it, and a press below the pane reaches what lies beside it.
engine::Rect Sight(const gui::Widget& list) {
    engine::Rect sight = list.RootBounds().Intersection(engine::ScreenRect);
    for (const gui::Widget* at = list.Parent(); at; at = at->Parent()) {
        if (const auto* frame = dynamic_cast<const gui::Component*>(at); frame && frame->Clips())
            sight = sight.Intersection(frame->RootBounds());
    }
    return sight;
}

std::string Describe(std::span<const Key> keys) {
    if (keys.empty()) return "nothing";
    std::string text;
    for (Key key : keys) text += (text.empty() ? "" : ", ") + std::to_string(key);
    return "row " + text;
}

// A list on show, through each change of its rows.
class ListCases {
public:
    ListCases(Session& session, gui::List& list, std::set<UIId> windows)
        : session(session), list(&list), probe(list), watch(probe), jumps(list), windows(std::move(windows)) {}

    bool Keyed() const { return probe.Keyed(); }

    // The number of cases run; each failure is logged.
    int Run(const std::string& name) {
        int cases = 0;
        for (const Change& change : Changes()) {
            for (bool covered : {false, true}) {
                const std::string label = fmt::format("{}: {}{}", name, change.name, covered ? ", under a window" : "");
                try {
                    if (RunCase(change, covered, label)) ++cases;
                } catch (const std::exception& error) {
                    Fail(label, error.what());
                    ++cases;
                }
            }
        }
        probe.Restore();
        return cases;
    }

    int Failures() const { return failures; }
    int Refills() const { return refills; }
    int GameScrolls() const { return gameScrolls; }
    float LargestShift() const { return largestShift; }

private:
    // The list as the game filled it, half way down and at rest; then the change, under a cover that goes after half a
    // second if `covered`, and `seconds` more. What was in view before the change, or nothing if the change does not
    // apply.
    struct Staged {
        Places before;
        bool inView;
    };
    std::optional<Staged> Stage(const Change& change, bool covered, double seconds) {
        probe.Restore();
        if (!list) throw std::runtime_error("the list has gone");
        // Half way down, as a reader scrolls it, with rows above the view and below it.
        ScrollHalfWay();
        session.Wait(1.2);
        if (!list) throw std::runtime_error("the list has gone");
        gui::Widget* cover = nullptr;
        if (covered) {
            // Over every window, as the topmost window is.
            cover = gui::Root::I().AddChild(gui::Make<gui::Graph>());
            cover->SetSize(engine::ScreenRect.Size());
            cover->SetColor(engine::Color{0, 0, 0, 0.5f});
            cover->SetSortingOrder(std::numeric_limits<int>::max());
            session.Step();
        }
        // The game may have filled the list anew while it was scrolled, as a shop that shows an offer the player has
        // just earned: the change is made to the rows that it shows now.
        if (probe.FilledByGame()) probe.Restore();
        // One that the game has left with a single row, as a piece whose details it folded, has no row to change
        // around another.
        if (probe.Keys().size() < 2) {
            if (cover) cover->Dispose();
            return {};
        }
        const Places before = InView();
        const View view = ViewOf(before);
        std::optional<Rows> rows = change.make(probe.Keys(), view, [this] { return nextKey++; });
        if (!rows) {
            if (cover) cover->Dispose();
            return {};
        }
        // From here on nobody touches the list until the press: a jump of its view now is the game's own.
        jumpsBefore = jumps.Count();
        probe.Fill(*rows);
        session.Step();
        if (cover) {
            session.Wait(0.5);
            cover->Dispose();
            session.Step();
        }
        session.Wait(seconds);
        const bool keeps = view.first > 0 && probe.Scrolls();
        return Staged{before, keeps ? change.inView : change.inViewAtTheTop};
    }

    bool RunCase(const Change& change, bool covered, const std::string& label) {
        const auto staged = Stage(change, covered, 0);
        if (!staged) return false;
        const Places* before = &staged->before;
        const bool inView = staged->inView;
        session.Wait(1);
        const Places after = InView();
        if (RefilledByGame(label) || ScrolledByGame(label)) return true;
        const engine::Rect view = Sight(*list.Get());
        // What the player sees at a place once the rows have come to rest: the list, or something drawn over it there,
        // as the cue that tells of rows above the view, which a press there is meant for.
        const auto listShownAt = [this](engine::Vec2 at) {
            for (const gui::Widget* shown = gui::Root::I().WidgetAt(at); shown; shown = shown->Parent()) {
                if (shown == list.Get()) return true;
            }
            return false;
        };
        // The row whose old place the presses aim at: for a change in view, one that moved.
        std::optional<std::pair<Key, engine::Rect>> aimed;
        for (const auto& [key, place] : *before) {
            const auto now = after.find(key);
            const bool moved = now == after.end() || Apart(now->second, place);
            if (!inView && now != after.end()) {
                largestShift = std::max(largestShift, std::abs(now->second.y - place.y));
                if (moved) Fail(label, fmt::format("row {} moved from y {} to {}", key, place.y, now->second.y));
            }
            if (!aimed && view.Contains(place.Center()) && listShownAt(place.Center()) && moved == inView &&
                (moved || now != after.end()))
                aimed = {key, place};
        }
        if (!aimed) {
            // A layer of the game's own over all the rows, as the shade of a companion's skill, leaves no row that
            // the player sees: the case tells nothing, as a press under it does not.
            const auto inSight = [&](const auto& row) { return view.Contains(row.second.Center()); };
            const auto hidden = std::ranges::find_if(*before, inSight);
            if (hidden != before->end() && std::ranges::none_of(*before, [&](const auto& row) {
                    return inSight(row) && listShownAt(row.second.Center());
                })) {
                fmt::print("{}: {} stood over the list meanwhile\n", label,
                           gui::Root::I().WidgetAt(hidden->second.Center())->Path());
                return true;
            }
            const auto places = [](const Places& rows) {
                std::string text;
                for (const auto& [key, at] : rows)
                    text += fmt::format(" {}@({},{} {}x{})", key, at.x, at.y, at.width, at.height);
                return text;
            };
            Fail(label,
                 fmt::format("{}; before:{}; after:{}", inView ? "no row in view moved" : "no row stayed in view",
                             places(*before), places(after)));
            return true;
        }
        for (double delay : {0.1, 0.3, 0.6, 1.0}) {
            const std::string when = fmt::format("{}, pressed {} s after", label, delay);
            // A list whose view moved since can no longer take the change: the case is over.
            const auto again = Stage(change, covered, delay);
            if (!again) {
                fmt::print("{}: no longer applies\n", when);
                break;
            }
            // Half way down by the finger is not to the pixel where it was at the first look: the press aims at the
            // place where the same row stood just before this change, or where it stood at the first look.
            const auto stood = again->before.find(aimed->first);
            const bool seen = stood != again->before.end() && view.Contains(stood->second.Center());
            const engine::Vec2 aim = (seen ? stood->second : aimed->second).Center();
            const std::optional<Key> there = probe.KeyOf(gui::Root::I().WidgetAt(aim));
            const bool refilled = RefilledByGame(when) || ScrolledByGame(when);
            // The game may raise a layer of its own over the whole screen for a while, as the shade of a companion's
            // skill, which takes every press: no list can take one on a row that stands under it then, and the press
            // tells nothing of the list. What takes a press where no row stands, as what lies beneath it, still counts.
            const gui::Widget* over = listShownAt(aim) ? nullptr : gui::Root::I().WidgetAt(aim);
            const bool rowThere = std::ranges::any_of(list->Children(), [&](const gui::Widget* row) {
                return row->IsShown() && row->RootBounds().Contains(aim);
            });
            for (const gui::Widget* at = list.Get(); at && over; at = at->Parent()) {
                if (at == over) over = nullptr;
            }
            if (!rowThere) over = nullptr;
            if (over) fmt::print("{}: {} stood over the list there meanwhile\n", when, over->Path());
            const std::vector<Key> pressed = watch.Press(session, *list.Get(), aim);
            // The game may fill the list again while the finger is down, too: what the press met is then the game's.
            const bool refilledUnderThePress = !refilled && (RefilledByGame(when) || ScrolledByGame(when));
            CloseNewWindows();
            if (refilled || refilledUnderThePress || over) continue;
            if (!inView) {
                if (pressed != std::vector{aimed->first})
                    Fail(when,
                         fmt::format("the row that stood still, {}, pressed {}", aimed->first, Describe(pressed)));
            } else if (delay < 1) {
                for (Key key : pressed) {
                    if (key != aimed->first)
                        Fail(when, fmt::format("pressed row {}, which moved to where {} stood", key, aimed->first));
                }
            } else {
                const std::vector<Key> expected = there ? std::vector{*there} : std::vector<Key>{};
                if (pressed != expected)
                    Fail(when, fmt::format("{} stands there, {} pressed", Describe(expected), Describe(pressed)));
            }
        }
        return true;
    }

    // By slow drags of the finger, for as long as the list moves. A list that cannot scroll, as one as tall as its rows
    // on a page that scrolls, is first brought into sight as the player would: the page goes as far as it can towards
    // the list's middle.
    void ScrollHalfWay() {
        if (list->MaxScroll() <= 0) {
            for (gui::Widget* at = list->Parent(); at; at = at->Parent()) {
                auto* page = dynamic_cast<gui::ScrollPane*>(at);
                if (!page || page->MaxScroll() <= 0) continue;
                const float off = list->RootBounds().Center().y - Sight(*page).Center().y;
                const float to = std::clamp(page->ScrollPosition() + off, 0.f, page->MaxScroll());
                DragTo(*page, [to] { return to; });
                break;
            }
        }
        // The length of the list is taken anew before each drag: room that a list kept for rows it held in place goes
        // as they settle.
        const auto halfWay = [this] { return list ? list->MaxScroll() / 2 : 0.f; };
        if (list) DragTo(*list.Get(), halfWay, probe.Sideways());
    }

    // Along the pane's axis: across a strip, the finger would press the row under it rather than drag it. A strip that
    // the game turns a page at a time, once the finger has gone far enough, goes a page on at each drag: it is dragged
    // only until it has rows on both sides of its view, or a drag brings it no nearer.
    void DragTo(gui::ScrollPane& pane, const std::function<float()>& goal, bool sideways = false) {
        const engine::Weak<gui::ScrollPane> held(&pane);
        const engine::Rect view = Sight(pane);
        const engine::Vec2 middle = view.Center();
        const float reach = (sideways ? view.width : view.height) / 3;
        const auto there = [&] {
            const float at = held->ScrollPosition();
            return std::abs(at - goal()) <= 50 || (sideways && at > 0 && at < held->MaxScroll());
        };
        for (int drag = 0; drag < 20 && held && !there(); ++drag) {
            const float was = held->ScrollPosition(), off = std::abs(was - goal());
            const float by = std::clamp(was - goal(), -reach, reach);
            session.Drag(middle, middle + (sideways ? engine::Vec2{by, 0} : engine::Vec2{0, by}), 1);
            session.Wait(1);
            if (!held || held->ScrollPosition() == was) break;
            if (sideways && std::abs(held->ScrollPosition() - goal()) >= off - 0.5f) break;
        }
    }

    // The game's own refill of the list in the middle of a case, as a window that shows the figures of each second
    // does, is another change than the case's: the case tells nothing then.
    bool RefilledByGame(const std::string& label) {
        if (!probe.FilledByGame()) return false;
        fmt::print("{}: the game filled the list again meanwhile\n", label);
        ++refills;
        return true;
    }

    // The game's own jump of the list's view in the middle of a case, as a strip that turns its pages to follow another
    // list does, puts other rows in view by the game's choice: the case tells nothing then either.
    bool ScrolledByGame(const std::string& label) {
        if (jumps.Count() == jumpsBefore) return false;
        fmt::print("{}: the game scrolled the list itself meanwhile\n", label);
        ++gameScrolls;
        return true;
    }

    static bool Apart(const engine::Rect& a, const engine::Rect& b) {
        return std::abs(a.x - b.x) >= 0.5f || std::abs(a.y - b.y) >= 0.5f;
    }

    // The rows in view, by key, where they stand on the screen.
    Places InView() const {
        Places rows;
        const engine::Rect view = Sight(*list.Get());
        for (const gui::Widget* row : list->Children()) {
            const std::optional<Key> key = probe.KeyOf(row);
            if (!key || !row->IsShown()) continue;
            const engine::Rect at = row->RootBounds();
            if (!at.Intersection(view).Empty()) rows.emplace(*key, at);
        }
        return rows;
    }

    View ViewOf(const Places& rows) const {
        View view;
        for (const auto& [key, place] : rows) {
            const auto found = std::ranges::find(probe.Keys(), key);
            if (found == probe.Keys().end()) continue;
            const int index = static_cast<int>(found - probe.Keys().begin());
            view.first = view.first < 0 ? index : std::min(view.first, index);
            view.last = std::max(view.last, index);
        }
        if (view.first < 0) {
            std::string rowsThere;
            for (const gui::Widget* row : list->Children()) {
                const engine::Rect at = row->RootBounds();
                rowsThere +=
                    fmt::format(" ({}, {} {}x{}{})", at.x, at.y, at.width, at.height, row->IsShown() ? "" : ", hidden");
            }
            const engine::Rect at = list->RootBounds();
            throw std::runtime_error(
                fmt::format("no row in view of ({}, {} {}x{}){}", at.x, at.y, at.width, at.height, rowsThere));
        }
        const auto& [firstKey, firstPlace] = *std::ranges::min_element(rows, [](const auto& a, const auto& b) {
            return std::pair(a.second.y, a.second.x) < std::pair(b.second.y, b.second.x);
        });
        view.perLine = static_cast<int>(
            std::ranges::count_if(rows, [&](const auto& row) { return std::abs(row.second.y - firstPlace.y) < 0.5f; }));
        view.even = std::ranges::all_of(list->Children(), [&](const gui::Widget* row) {
            return !row->IsShown() || (std::abs(row->Width() - firstPlace.width) < 0.5f &&
                                       std::abs(row->Height() - firstPlace.height) < 0.5f);
        });
        return view;
    }

    // What a press opened goes, so that the list is in sight for the next case.
    void CloseNewWindows() {
        session.Wait(0.3);
        for (int round = 0; round < 3; ++round) {
            bool closed = false;
            for (UIId id : OpenWindows()) {
                if (windows.contains(id)) continue;
                UIManager::I().HideUI(id);
                closed = true;
            }
            if (!closed) return;
            session.Wait(0.6);
        }
    }

    void Fail(const std::string& label, const std::string& what) {
        ++failures;
        engine::LogError("{}: {}", label, what);
    }

    Session& session;
    engine::Weak<gui::List> list;
    gui::ListProbe probe;
    PressWatch watch;
    JumpCount jumps;
    int jumpsBefore = 0;
    std::set<UIId> windows;  // those open when the list was found
    Key nextKey = std::numeric_limits<Key>::min() / 2;
    int failures = 0, refills = 0, gameScrolls = 0;
    float largestShift = 0;
};

// Every list that the packages declare, as "ui://package/Item list".
std::set<std::string> DeclaredLists() {
    std::set<std::string> lists;
    const std::function<void(const gui::Element&, const std::string&)> visit = [&](const gui::Element& element,
                                                                                   const std::string& item) {
        if (element.tag == "list" && !element["name"].empty()) lists.insert(item + " " + std::string(element["name"]));
        for (const gui::Element& child : element.children) visit(child, item);
    };
    for (const std::string& package : gui::Packages::I().Names()) {
        for (const std::string& url : gui::Packages::I().ItemUrls(package)) {
            if (const gui::Element* item = gui::FindItemByUrl(url)) visit(*item, url);
        }
    }
    return lists;
}

// The declaration of a list on show: the item that it is, or its name in the nearest item that declares it.
std::string DeclarationOf(const gui::List& list, const std::set<std::string>& declared) {
    // An item that is a list itself, made by code.
    if (const std::string url(list.Url()); !url.empty()) {
        const std::string name = url + " " + url.substr(url.rfind('/') + 1);
        if (declared.contains(name)) return name;
    }
    for (const gui::Widget* holder = list.Parent(); holder; holder = holder->Parent()) {
        if (holder->Url().empty()) continue;
        const std::string name = std::string(holder->Url()) + " " + list.name;
        if (declared.contains(name)) return name;
    }
    return "(made by code) " + list.Path();
}

// A list that the player can press: shown, with two rows or more, and one of those in view drawn on top.
std::string Unfit(gui::List& list) {
    if (list.ItemCount() < 2) return "fewer than two rows";
    for (const gui::Widget* row : list.Children()) {
        if (!row->IsShown()) continue;
        const engine::Rect at = row->RootBounds();
        if (!engine::ScreenRect.Contains(at.Center())) continue;
        for (const gui::Widget* hit = gui::Root::I().WidgetAt(at.Center()); hit; hit = hit->Parent()) {
            if (hit == row) return {};
        }
    }
    return "no row in view takes a press";
}

void Run(const Arguments& arguments) {
    const std::string& only = arguments.Text("--only");
    const std::vector<Bound> bounds = ParseBounds(arguments.Text("--hold"));
    const Visits visits(arguments);
    visits.PrepareSave();
    // A list is known by its place in its window, as one item may be a list in several; what the layouts declare is
    // reached once any list of that declaration has been tested.
    std::set<std::string> declared, reached, tested;
    std::map<std::string, std::string> passedBy;  // why a declared list was not tested, where it was seen
    int cases = 0, failures = 0, refills = 0, gameScrolls = 0;
    for (const Exhibit& exhibit : Register<Exhibit>::All()) {
        if (!only.empty() && !exhibit.name.starts_with(only)) continue;
        const auto test = [&](Session& session) {
            if (declared.empty()) declared = DeclaredLists();
            std::vector<engine::Weak<gui::List>> shown;
            Visit(gui::Root::I(), [&](gui::Widget& widget) {
                if (auto* list = dynamic_cast<gui::List*>(&widget); list && list->IsShown()) shown.emplace_back(list);
            });
            const std::set<UIId> windows = OpenWindows();
            for (const auto& weak : shown) {
                gui::List* list = weak.Get();
                if (!list || !list->IsShown()) continue;
                const std::string name = DeclarationOf(*list, declared), path = list->Path();
                if (tested.contains(path)) continue;
                if (const std::string unfit = Unfit(*list); !unfit.empty()) {
                    passedBy.try_emplace(name, fmt::format("{} in {}", unfit, exhibit.name));
                    continue;
                }
                ListCases table(session, *list, windows);
                if (!table.Keyed()) {
                    passedBy[name] = fmt::format("its rows are all alike, known by their place, in {}", exhibit.name);
                    continue;
                }
                tested.insert(path);
                reached.insert(name);
                passedBy.erase(name);
                const int ran = table.Run(name);
                cases += ran;
                failures += table.Failures();
                refills += table.Refills();
                gameScrolls += table.GameScrolls();
                fmt::print(
                    "list {} ({}) in {}: {} rows, {} cases, {} failures, {} refilled and {} scrolled by the game, rows "
                    "in view moved {:.0f} px at most\n",
                    name, path, exhibit.name, list ? list->ItemCount() : 0, ran, table.Failures(), table.Refills(),
                    table.GameScrolls(), table.LargestShift());
            }
        };
        try {
            visits.Visit(exhibit, 1, test);
        } catch (const std::exception& error) {
            engine::LogError("{}: {}", exhibit.name, error.what());
        }
    }
    for (const std::string& name : declared) {
        if (reached.contains(name)) continue;
        const auto why = passedBy.find(name);
        fmt::print("not tested: {}: {}\n", name, why == passedBy.end() ? "no exhibit shows it" : why->second);
    }
    Figures figures;
    figures.Report("lists_declared", declared.size());
    figures.Report("lists_reached", reached.size());
    figures.Report("lists_tested", tested.size());
    figures.Report("cases", cases);
    figures.Report("refilled_by_the_game", refills);
    figures.Report("scrolled_by_the_game", gameScrolls);
    figures.Report("failures", failures);
    figures.Hold(bounds);
}

const Register<Verb> listsVerb(
    {"lists",
     "Changes the rows of every list of the game that the gallery shows, shown and under a window, and presses "
     "where rows stood",
     {{"--only", "Only the exhibits whose names start with this"},
      {"--hold", "Fail unless each figure holds, as in \"lists_tested>=44 cases>=400\""}},
     Run});

}  // namespace

}  // namespace playtest
