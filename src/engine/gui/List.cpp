#include "engine/gui/List.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/gui/Button.h"
#include "engine/gui/Controller.h"
#include "engine/gui/ListLines.h"
#include "engine/gui/ListWatch.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Transition.h"
#include "engine/gui/package/Value.h"

namespace gui {

List::List() : watch(std::make_unique<Watch>(*this)) { stacking.kind = Stacking::Kind::Column; }

List::~List() = default;

void List::OnDispose() {
    ScrollPane::OnDispose();
    if (Widget* cue = above ? above->cue.Get() : nullptr) cue->Dispose();
    for (const auto& [itemUrl, spares] : std::exchange(pool, {})) {
        for (const auto& spare : spares) {
            if (spare && !spare->Parent()) spare->Dispose();
        }
    }
}

void List::OnAddedToStage() {
    ScrollPane::OnAddedToStage();
    watch->Join();
}

void List::OnRemovedFromStage() {
    ScrollPane::OnRemovedFromStage();
    watch->Leave();
}

// A strip that comes or goes before a list in its stack moves the list, not what it shows: the rows keep their places
// on the screen, and only those under the strip go out of sight. A row that the strip would cut in two goes down with
// the list and shows whole; the rows that so move glide there where the player sees them, and take no press until
// they have been at rest a moment.
void List::Relocated(Vec2 from) {
    watch->Mark();
    PlaceCue();
    if (Floats() || !watch->Watching() || !CanShrink(ScrollAxis())) return;
    const Axis axis = ScrollAxis();
    const Vec2 moved = corner - from;
    float by = Along(moved, axis);
    if (by > 0) {
        const float before = Along(scrolled, axis);
        by = std::clamp(WholeFrom(before + by) - before, 0.f, by);
    }
    // Only the move along its axis is one that the view could have followed: across it the rows go where the list's own
    // layout puts them, as in a centred column whose width changed.
    Vec2 carried;
    Along(carried, axis) = Along(moved, axis) - by;
    if (std::abs(Along(carried, axis)) >= 0.5f) watch->Carried(carried);
    if (by == 0) return;
    Shift(by);
    // The renderer is the game's code, which must not run in the middle of a layout.
    if (lines) engine::After(this, 0, [this] { UpdateSlots(); });
}

float List::WholeFrom(float position) const {
    const Axis axis = ScrollAxis();
    const float lead = Along(Leading(padding), axis);
    for (const Widget* item : Children()) {
        if (!item->Displayed()) continue;
        const float start = Along(item->corner, axis), end = start + Along(item->size, axis);
        if (start < position - 0.5f && end > position + 0.5f) return start - lead;
    }
    return position;
}

// A row is known by the key it was given, or by the renderer's key for its index; rows that are all alike, by their
// index.
List::ItemKey List::KeyOf(const Widget& item) const {
    if (const auto given = rowKeys.find(&item); given != rowKeys.end()) return given->second;
    const int index = IndexOf(&item);
    if (keys && index >= 0 && index < ItemCount()) return keys(index);
    return index;
}

void List::ChildPlaced() { watch->Mark(); }

void List::Changed() {
    ++changes;
    if (follow) BeforeChange();
    watch->Changed();
}

void List::SetItemKey(const Widget& item, ItemKey key) {
    if (item.Parent() != this) return;
    const auto [at, added] = rowKeys.try_emplace(&item, key);
    if (!added && std::exchange(at->second, key) == key) return;
    Changed();
}

void List::ScrolledByCode() { watch->Scrolled(); }

bool List::Playing() const { return watch->Playing(); }

// A row that came in under a window is drawn only as far as it is shown, and takes a press only once it is.
void List::Paint(DrawList& list) {
    if (!watch->Veils()) return ScrollPane::Paint(list);
    std::vector<std::pair<Widget*, float>> veiled;
    for (Widget* row : Children()) {
        if (const float shown = watch->Shown(*row); shown < 1) {
            veiled.emplace_back(row, row->Alpha());
            row->SetAlpha(row->Alpha() * shown);
        }
    }
    ScrollPane::Paint(list);
    for (const auto& [row, alpha] : veiled) row->SetAlpha(alpha);
}

Widget* List::HitTest(Vec2 local) {
    if (!watch->Veils()) return ScrollPane::HitTest(local);
    std::vector<Widget*> unseen;
    for (Widget* row : Children()) {
        if (row->Touchable() && watch->Shown(*row) <= 0) {
            unseen.push_back(row);
            row->SetTouchable(false);
        }
    }
    Widget* hit = ScrollPane::HitTest(local);
    for (Widget* row : unseen) row->SetTouchable(true);
    return hit;
}

bool List::TakesPressAt(const Widget& item, Vec2 at) const {
    if (item.Parent() != this) return true;
    return watch->Takes(KeyOf(item), at);
}

void List::ReportWrongClass(const Widget& item) const {
    engine::LogError("{}: its item {} is not of the wanted class", Path(), item.Url());
}

std::string List::UrlOf(int index) const {
    std::string provided = provider ? provider(index) : std::string();
    return provided.empty() ? defaultItem : provided;
}

Widget* List::TakeFromPool(std::string_view itemUrl, std::optional<ItemKey> key) {
    if (itemUrl.empty()) itemUrl = defaultItem;
    Widget* taken = nullptr;
    const auto spares = pool.find(itemUrl);
    while (!taken && spares != pool.end() && !spares->second.empty()) {
        Widget* spare = spares->second.back().Get();
        spares->second.pop_back();
        if (!spare || spare->Parent()) continue;
        spare->SetVisible(true);
        taken = spare;
    }
    if (!taken) taken = Create<Widget>(itemUrl);
    if (taken && key) rowKeys[taken] = *key;
    return taken;
}

void List::Order(const std::vector<ItemKey>& wanted) {
    const int count = static_cast<int>(wanted.size());
    // The same rows in the same order are no change.
    bool same = count == ChildCount();
    for (int i = 0; same && i < count; ++i) same = KeyOf(*ChildAt(i)) == wanted[static_cast<size_t>(i)];
    same ? watch->Mark() : Changed();
    std::unordered_multimap<ItemKey, Widget*> had;
    for (Widget* item : Children()) {
        if (const auto given = rowKeys.find(item); given != rowKeys.end()) had.emplace(given->second, item);
    }
    for (int i = 0; i < count; ++i) {
        const std::string url = UrlOf(i);
        Widget* item = nullptr;
        for (auto [at, end] = had.equal_range(wanted[i]); at != end; ++at) {
            if (at->second->Url() != url && !(url.empty() && at->second->Url() == defaultItem)) continue;
            item = at->second;
            had.erase(at);
            break;
        }
        if (!item) {
            item = TakeFromPool(url, wanted[i]);
            CameIn(wanted[i]);
        }
        if (!item) break;
        if (ChildIndex(item) != i) AddChildAt(item, i);
    }
    RemoveChildrenToPool(std::min(count, ChildCount()));
}

void List::RemoveChildToPool(Widget* item) {
    if (!item || item->Parent() != this) return;
    if (item->Url().empty()) return item->Dispose();
    watch->Dropped(*item);
    WentOut(KeyOf(*item));
    RemoveChild(item);
    rowKeys.erase(item);
    item->Walk([](Widget& part) {
        part.EndActivity();
        for (const auto& transition : part.transitions) transition->Stop();
    });
    if (auto* button = dynamic_cast<Button*>(item)) button->ShowSelected(false);
    pool[std::string(item->Url())].emplace_back(item);
}

void List::RemoveChildrenToPool(int first, int last) {
    if (last < 0 || last >= ChildCount()) last = ChildCount() - 1;
    // From the back, so that a refill puts every item where it was and a press on one survives.
    for (int i = last; i >= first; --i) RemoveChildToPool(ChildAt(i));
}

int List::ItemCount() const { return lines ? virtualCount : ChildCount(); }

void List::SetItemCount(int count) {
    count = std::max(count, 0);
    ++fills;
    if (lines) {
        // Filled anew with the same rows, as when its view has grown or shrunk, nothing has come, gone or moved: the
        // rows go where the layout puts them.
        const std::vector<ItemKey> before = linesKeys;
        if (LinesChanged(count)) {
            Changed();
            FollowKeys(before);
        } else {
            watch->Mark();
        }
        selected.erase(selected.lower_bound(count), selected.end());
        return ResetLines(count);
    }
    Changed();
    if (keys) {
        std::vector<ItemKey> wanted(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) wanted[static_cast<size_t>(i)] = keys(i);
        Order(wanted);
        if (renderer) {
            for (int i = 0; i < ChildCount(); ++i) renderer(ChildAt(i), i);
        }
        return;
    }
    RemoveChildrenToPool(count);
    for (int i = 0; i < count; ++i) {
        if (provider && i < ChildCount() && ChildAt(i)->Url() != UrlOf(i)) RemoveChildrenToPool(i);
        if (i == ChildCount() && !AddChild(TakeFromPool(UrlOf(i)))) return;
        if (renderer) renderer(ChildAt(i), i);
    }
}

void List::Refresh() { SetItemCount(ItemCount()); }

void List::InsertItems(int index, int count) {
    index = std::clamp(index, 0, ItemCount());
    if (count <= 0) return;
    Changed();
    EnsureLayout();
    // Lines of several items, or a list without ends, have no place of their own for new ones: they are filled anew.
    if (lines && (endless || lines->perLine != 1)) return SetItemCount(ItemCount() + count);
    if (lines) return InsertLines(index, count);

    const Axis axis = ScrollAxis();
    const int firstInView = FirstIndexInView();
    const Widget* kept = firstInView >= index ? ChildAt(firstInView) : nullptr;
    const float keptAt = kept ? Along(kept->corner, axis) : 0;
    for (int i = index; i < index + count; ++i) {
        Widget* item = TakeFromPool(UrlOf(i), keys ? std::optional(keys(i)) : std::nullopt);
        if (!item) break;
        AddChildAt(item, i);
    }
    if (renderer) {
        for (int i = 0; i < ChildCount(); ++i) renderer(ChildAt(i), i);
    }
    EnsureLayout();
    if (!kept) return;
    Shift(Along(kept->corner, axis) - keptAt);
    std::vector<ItemKey> came;
    for (int i = index; i < index + count && i < ChildCount(); ++i) came.push_back(KeyOf(*ChildAt(i)));
    CameBefore(came);
}

Widget* List::FindItem(int index) const {
    if (!lines) return ChildAt(index);
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return IndexInSlot(slot.first) == index; });
    return found == slots.end() ? nullptr : found->second;
}

int List::IndexOf(const Widget* widget) const {
    while (widget && widget->Parent() != this) widget = widget->Parent();
    if (!lines) return ChildIndex(widget);
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return slot.second == widget; });
    return found == slots.end() ? -1 : IndexInSlot(found->first);
}

int List::FirstIndexInView() const {
    const float start = ScrollPosition();
    for (const Widget* item : Children()) {
        if (item->Displayed() && Along(item->corner + item->size, ScrollAxis()) > start) return IndexOf(item);
    }
    return -1;
}

void List::ScrollToItem(int index, bool animated, bool first) {
    if (index < 0 || index >= ItemCount()) return;
    if (!lines) return ScrollToView(ChildAt(index), animated, first);

    const float lead = Along(Leading(padding), ScrollAxis());
    int line = index / lines->perLine;
    if (endless) {
        // The nearest of the slots that show it.
        const float laps = static_cast<float>(lines->At(ScrollPosition()) - line) / static_cast<float>(lines->Count());
        line += static_cast<int>(std::lround(laps)) * lines->Count();
    }
    // The second time round, the rows on the way have their true lengths.
    for (int pass = animated ? 1 : 0; pass < 2; ++pass) {
        ScrollToSpan(lead + lines->Start(line), lead + lines->End(line), animated, first);
    }
}

void List::SetSelectedIndex(int index) {
    selected.clear();
    SetSelected(index, true);
}

void List::SetSelected(int index, bool value) {
    if (index >= 0 && value && selection != Selection::Multiple) selected.clear();
    if (!value) selected.erase(index);
    if (index >= 0 && value) selected.insert(index);
    ShowSelection();
    if (linked && index >= 0 && value) linked->SetIndex(index);
}

void List::ShowSelection() {
    if (selection == Selection::None) return;
    for (int i = 0; i < ChildCount(); ++i) {
        auto* button = ChildAt<Button>(i);
        if (!button || button->mode == Button::Mode::Plain) continue;
        if (button->mode == Button::Mode::Check && selection == Selection::Single) continue;
        button->ShowSelected(selected.contains(lines ? IndexOf(button) : i));
    }
}

void List::Click(int index) {
    if (index < 0) return;
    const auto* button = ItemAt<Button>(index);
    if (selection != Selection::None && (!button || button->changeOnClick)) {
        SetSelected(index, selection == Selection::Single || !selected.contains(index));
    }
    itemClicked.Emit(index);
}

void List::Link(Controller& controller) {
    linked = &controller;
    controller.Drive(this, [this](int page) {
        selected = {page};
        ShowSelection();
    });
}

void List::ChildMoved(int from, int to) {
    // A virtual list makes and drops rows as they come into view and leave it; its content changes only with its count.
    // A row that the game adds, takes away or moves in a list that it fills itself is a change of its rows.
    if (lines) {
        watch->Mark();
    } else {
        ++changes;
        watch->Changed();
    }
    // An item takes presses all over, even where it draws nothing.
    if (Widget* item = ChildAt(to)) item->solid = item->solid.value_or(true);
    // An item may dispose of itself; its slot is filled anew.
    if (std::erase_if(slots, [this](const auto& slot) { return slot.second->Parent() != this; }) > 0) {
        engine::After(this, 0, [this] { UpdateSlots(); });
    }
    if (lines || selected.empty()) return;
    if (linked) return ShowSelection();

    std::set<int> shifted;
    for (int index : selected) {
        const int closed = index - (from >= 0 && index > from);
        shifted.insert(index == from ? to : closed + (to >= 0 && closed >= to));
    }
    shifted.erase(-1);
    selected = std::move(shifted);
}

bool List::SetAttribute(std::string_view key, const Value& value) {
    // clang-format off
    if (key == "item") defaultItem = value.ItemUrl();
    else if (key == "select") selection = value.OneOf<Selection>({"single", "multiple", "none"});
    else if (key == "count") SetItemCount(value.Integer());
    else return ScrollPane::SetAttribute(key, value);
    // clang-format on
    return true;
}

}  // namespace gui
