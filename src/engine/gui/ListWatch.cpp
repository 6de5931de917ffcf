#include "engine/gui/ListWatch.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/frame/Frame.h"
#include "engine/gui/Root.h"
#include "engine/time/Time.h"

namespace gui {

// One listener at the end of the frame for all the lists on the stage, which looks only at those that are due: a still
// screen costs its lists next to nothing, however many they are.
class List::Watch::Lookout : public engine::Owner {
public:
    static Lookout& I() { return engine::Global<Lookout>(); }
    Lookout() {
        engine::Frame::I().ended.Connect(this, [this] { LookAtDue(); });
        Root::I().drawing.Connect(this, [this] { KeepChanged(); });
    }

    std::vector<Watch*> onStage;
    std::vector<Watch*> apart;  // those whose stage is not the root's, as in a pane's header
    std::vector<Watch*> due, looking;
    size_t shownOrHidden = Widget::widgetsShownOrHidden, topsShownOrHidden = Widget::topsShownOrHidden;
    size_t invalidations = Widget::invalidations;

private:
    // Before the frame is drawn, and at its end if none is, the lists whose rows have changed keep them in place.
    void KeepChanged() {
        for (size_t i = 0; i < due.size(); ++i) {
            if (Watch* watch = due[i]; watch && watch->changed) watch->Keep();
        }
    }

    void LookAtDue() {
        if (onStage.empty()) return;
        KeepChanged();
        // Bringing the layout up to date marks a list if it moves a row, or the list in its parent, or resizes it.
        // Rows are seen from the list's parent, so only a change in the list or beside it moves them: a layout
        // elsewhere, as of the battle's effects or a number on the main screen in most frames, waits for the screen
        // to be drawn. A parent resized in the end by what holds it marks the list then, to be looked at by the end
        // of the next frame, its rows kept in place before they are drawn.
        if (std::exchange(invalidations, Widget::invalidations) != Widget::invalidations) {
            for (const Watch* watch : onStage) {
                const List& list = watch->list;
                if (list.AwaitsLayout() || (list.Parent() && list.Parent()->AwaitsLayout())) list.EnsureLayout();
            }
        }
        for (const Watch* watch : apart) watch->list.EnsureLayout();
        // A list is not told when what holds it is shown or hidden, nor when what covers it goes, a window or a shade
        // laid over the screen alike; it is asked, but only after a frame in which something was shown, hidden, added
        // or taken away: in its own layer, unless something covers it.
        if (std::exchange(shownOrHidden, Widget::widgetsShownOrHidden) != Widget::widgetsShownOrHidden) {
            const bool everywhere =
                std::exchange(topsShownOrHidden, Widget::topsShownOrHidden) != Widget::topsShownOrHidden;
            for (Watch* watch : onStage) {
                const size_t within = watch->layer->ShownOrHiddenWithin();
                const bool nearby = std::exchange(watch->layerShownOrHidden, within) != within || everywhere;
                if (watch->covered || (nearby && watch->list.IsShown() != watch->looked)) watch->Due();
            }
        }
        // Those that become due while these are looked at are looked at in the next frame.
        looking.swap(due);
        for (size_t i = 0; i < looking.size(); ++i) {
            if (Watch* watch = looking[i]) {
                watch->due = false;
                // Rows that the layout just now changed or carried are kept before they are looked at, as they
                // would have been before a frame was drawn.
                if (watch->changed) watch->Keep();
                watch->Look();
            }
        }
        looking.clear();
    }
};

void List::Watch::Join() {
    Lookout& lookout = Lookout::I();
    joined = true;
    lookout.onStage.push_back(this);
    layer = list.Layer();
    layerShownOrHidden = layer->ShownOrHiddenWithin();
    const Widget* top = &list;
    while (top->Parent()) top = top->Parent();
    if (top != &Root::I()) lookout.apart.push_back(this);
    list.shifted.Connect(&list, [this] { Due(); });
    if (auto* holder = dynamic_cast<ScrollPane*>(list.Parent())) {
        pane = holder;
        holder->shifted.Connect(&list, [this] { Due(); });
    }
    Due();
}

void List::Watch::Leave() {
    StopGlides();
    Forget();
    if (!std::exchange(joined, false)) return;
    due = false;
    list.shifted.Disconnect(&list);
    if (ScrollPane* holder = std::exchange(pane, {}).Get()) holder->shifted.Disconnect(&list);
    Lookout* lookout = engine::ExistingGlobal<Lookout>();
    if (!lookout) return;
    std::erase(lookout->onStage, this);
    std::erase(lookout->apart, this);
    std::erase(lookout->due, this);
    std::ranges::replace(lookout->looking, this, nullptr);
}

void List::Watch::Queue() {
    Lookout* lookout = engine::ExistingGlobal<Lookout>();
    if (!lookout) return;
    due = true;
    lookout->due.push_back(this);
}

namespace {

// An item that only grows or shrinks, as a row opening its details, stays in place; those it pushes move. Layout in
// fractions of a pixel is no move.
bool SamePlace(const Rect& a, const Rect& b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; }

}  // namespace

bool List::Watch::Drifted() const {
    return std::ranges::any_of(seenNow, [this](const auto& row) {
        const auto before = seen.find(row.first);
        return before != seen.end() && !SamePlace(before->second.whole, row.second.whole);
    });
}

Vec2 List::Watch::Travel(const List& list) {
    const auto* pane = dynamic_cast<const ScrollPane*>(list.Parent());
    return list.PlayersTravel() + (pane ? pane->PlayersTravel() : Vec2());
}

Vec2 List::Watch::Origin(const List& list) {
    const Widget* frame = list.Parent() ? static_cast<const Widget*>(list.Parent()) : &list;
    return frame->RestingBounds().Min() - Travel(list);
}

void List::Watch::Forget() {
    coverer = nullptr;
    seen.clear();
    arrivals.clear();
    looked = false;
    covered = false;
    marked = true;
}

Rect List::Watch::InSight(Rect area) const {
    Rect sight = area;
    for (const Widget* at = list.Parent(); at && !sight.Empty(); at = at->Parent()) {
        if (const auto* pane = dynamic_cast<const ScrollPane*>(at); pane && pane->Clips())
            sight = sight.Intersection(pane->RestingBounds());
    }
    return sight;
}

bool List::Watch::Covered(Rect view) const {
    if (view.Empty()) return false;
    const Vec2 middle = view.Center();
    if (const Widget* above = coverer.Get(); above && above->IsShown() && above->RootBounds().Contains(middle)) {
        bool takesPresses = Root::I().Touchable();
        for (const Widget* at = above; at && takesPresses; at = at->Parent()) takesPresses = at->Touchable();
        if (takesPresses) return true;
    }
    coverer = nullptr;
    Widget* atMiddle = Root::I().WidgetAt(middle);
    if (atMiddle->IsInside(&list) || list.IsInside(atMiddle)) return false;
    // What lies beneath a list that takes no press at its middle, as one that does not scroll and has no row there,
    // covers nothing: it is drawn before the list. Siblings are drawn in their order.
    std::vector<const Widget*> mine, theirs;
    for (const Widget* at = &list; at; at = at->Parent()) mine.push_back(at);
    for (const Widget* at = atMiddle; at; at = at->Parent()) theirs.push_back(at);
    auto a = mine.rbegin(), b = theirs.rbegin();
    while (a + 1 != mine.rend() && b + 1 != theirs.rend() && *(a + 1) == *(b + 1)) ++a, ++b;
    if (*a != *b || a + 1 == mine.rend() || b + 1 == theirs.rend()) return true;
    const auto* common = dynamic_cast<const Component*>(*a);
    const bool above = !common || common->ChildIndex(*(b + 1)) > common->ChildIndex(*(a + 1));
    if (above && atMiddle != &Root::I()) coverer = atMiddle;
    return above;
}

void List::Watch::Look() {
    if (!list.IsShown()) {
        if (looked || !arrivals.empty()) Forget();
        return list.ShowAboveCue();
    }
    // Bringing the layout up to date marks the list if it moves a row, or the list in its parent, or resizes it.
    list.EnsureLayout();
    // A scroll of the game's that the player has seen, with no change of the rows in the same frame, is over: rows
    // that change later are kept where the player sees them.
    if (!changed) gameScrolled = false;
    const Vec2 parentScrolled = list.Parent() ? list.Parent()->ChildrenShift() : Vec2();
    if (looked && !marked && list.scrolled == scrolled && parentScrolled == parentsScrolled) return;
    LookAtRows(Origin(list), list.RestingBounds(), InSight(SeenArea()));
}

Rect List::Watch::SeenArea() const {
    Rect area = list.RestingBounds();
    if (list.clips) return area;
    // A list that does not clip shows its rows wherever they stand: one that has just shrunk with the row it lost
    // still shows the rows gliding in from beyond its new end, which the player sees where they are.
    const Vec2 content = area.Min() - list.scrolled;
    for (const Widget* item : list.Children()) {
        if (!item->Displayed()) continue;
        const Vec2 at = content + item->corner + item->Offset();
        area = area.Union(Rect{at.x, at.y, item->size.x, item->size.y});
    }
    return area;
}

void List::Watch::LookAtRows(Vec2 origin, Rect view, Rect sight) {
    const double now = engine::Time::I().UnscaledNow();
    // Items that the player's own scroll brings into view come from nowhere that was seen, as do those that a press
    // of the player's has just made (a tab's rows, a row's details). Rows already seen that moved still count.
    const bool playersDoing = (looked && Travel(list) != travel) || AnsweringPlayer();
    // In a row or a column the items stand in order: those past the end of the view are out of sight, unless they
    // glide.
    const Axis axis = list.ScrollAxis();
    const Stacking::Kind along = axis == Vertical ? Stacking::Kind::Column : Stacking::Kind::Row;
    const bool stacked = list.stacking.kind == along && !list.lines;
    const float viewEnd = Along(sight.Max(), axis);
    // The layout is up to date: an item stands where its corner says in the list's scrolled content.
    const Vec2 content = view.Min() - list.scrolled;
    seenNow.clear();
    for (const Widget* item : list.Children()) {
        if (!item->Displayed()) continue;
        const Vec2 at = content + item->corner + item->Offset();
        const Rect whole{at.x, at.y, item->size.x, item->size.y};
        // Gliding rows are out of their order.
        if (stacked && Along(whole.Min(), axis) >= viewEnd) {
            if (glides.empty()) break;
            continue;
        }
        const Rect shown = whole.Intersection(sight);
        if (!shown.Empty()) seenNow.emplace(list.KeyOf(*item), Place{whole.Moved(-origin), shown.Moved(-origin)});
    }
    if (list.above) {
        list.SawRows([this](ItemKey key) { return seenNow.contains(key); });
        list.ShowAboveCue();
    }
    // Rows that stand where they stood, as in a list whose parent was only laid out again, need no more: whatever
    // covers the list, nothing has moved under the finger.
    const bool still = looked && !glidesHeld && !glidesMoved && seenNow.size() == seen.size() &&
                       std::ranges::all_of(seenNow, [&](const auto& row) {
                           const auto before = seen.find(row.first);
                           return before != seen.end() && SamePlace(before->second.whole, row.second.whole);
                       });
    // Under a window the player sees nothing move: the rows are compared, when it goes, with where they stood before.
    // Until then the list is looked at again only after a frame in which something was shown, hidden, added or taken
    // away: a covered list costs nothing per frame.
    const bool underWindow = !still && looked && Covered(InSight());
    if (underWindow) {
        covered = true;
        // What moves the rows while they wait, as a row that goes on opening its details, moves them no more: they
        // stay where they were seen, to move once the window has gone.
        if (Drifted()) Hold();
    } else if (!still) {
        covered = false;
        if (glidesHeld) PlayGlides();
    }
    // Rows found where they stood cost no look of their rows against where they were.
    if (!covered && !still) ++Root::I().counters.listLooks;
    if (looked && !still) {
        // What came to rest a while ago, however long the list then stood still, is no arrival of this move.
        std::erase_if(arrivals, [&](const auto& each) { return now - each.second.at >= settling; });
        for (const auto& [key, place] : seenNow) {
            const auto before = seen.find(key);
            if (before == seen.end() ? playersDoing : SamePlace(before->second.whole, place.whole)) continue;
            const auto [entry, first] = arrivals.try_emplace(key);
            Arrival& arrival = entry->second;
            // A move that goes on over several frames counts from where it began.
            if (first || now - arrival.at >= settling) {
                arrival.from = before == seen.end() ? std::nullopt : std::optional(before->second.shown);
                arrival.others.clear();
                // A row that comes into sight may glide on over the rows that stood in view when it came.
                if (!arrival.from) {
                    for (const auto& [otherKey, other] : seen) {
                        if (otherKey != key) arrival.others.push_back(other.shown);
                    }
                }
            }
            arrival.at = now;
        }
        // While rows glide, and in the frame their glides end, the list is not at rest, nor are the rows that came
        // with the change.
        const bool gliding = std::ranges::any_of(glides, [](const auto& glide) { return glide.second.now != Vec2(); });
        if (std::exchange(glidesMoved, false) || gliding) {
            for (auto& [key, arrival] : arrivals) arrival.at = now;
        }
        std::erase_if(arrivals, [&](const auto& each) { return now - each.second.at >= settling; });
    }
    // A window on its way out lets presses through to the list while it is still covered: the rows that came or moved
    // under it are known by then, and `seen` stays what the player saw.
    if (underWindow) return;
    std::swap(seen, seenNow);
    seenView = sight.Moved(-origin);
    travel = Travel(list);
    scrolled = list.scrolled;
    parentsScrolled = list.Parent() ? list.Parent()->ChildrenShift() : Vec2();
    looked = true;
    marked = false;
}

bool List::Watch::Takes(ItemKey key, Vec2 at) const {
    const auto arrival = arrivals.find(key);
    if (arrival == arrivals.end()) return true;
    // Rows held where they stood under a window have not come to rest.
    if (!glidesHeld && engine::Time::I().UnscaledNow() - arrival->second.at >= settling) return true;
    const Vec2 seenAt = at - Origin(list);
    // A row that came into sight where no other stood, as the rows of a list that the server has just filled, brings
    // nothing under the finger that it was not aimed at.
    if (!arrival->second.from) {
        return std::ranges::none_of(arrival->second.others, [&](const Rect& other) { return other.Contains(seenAt); });
    }
    // A few pixels of a row settling bring no other button under a finger.
    const Rect& from = *arrival->second.from;
    constexpr float slack = 6;
    return Rect{from.x - slack, from.y - slack, from.width + 2 * slack, from.height + 2 * slack}.Contains(seenAt);
}

}  // namespace gui
