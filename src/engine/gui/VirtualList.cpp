// The part of List that keeps items only for the slots in view.

#include <unordered_set>

#include "engine/gui/List.h"
#include "engine/gui/ListLines.h"
#include "engine/gui/ListWatch.h"
#include "engine/time/Timer.h"

namespace gui {

namespace {

// Rounds down for a positive b, where plain division rounds towards zero: -1 by 4 gives -1, not 0.
// A looping list has slots below zero and needs this.
int FloorDivide(int a, int b) { return a / b - (a % b < 0); }

}  // namespace

void List::SetVirtual(bool looping) {
    endless = looping;
    // A second call changes only the looping; the lines and the items in view stay.
    if (lines) return;
    RemoveChildrenToPool();
    lines = std::make_unique<Lines>();
}

// With 5 rows, slot 7 shows row 2 and slot -1 shows row 4. The count must not be zero.
int List::IndexInSlot(int slot) const { return slot - FloorDivide(slot, virtualCount) * virtualCount; }

Room List::ItemRoom() const { return ContentRoom(Room::Exactly(size - Total(padding))); }

void List::ResetLines(int count) {
    EnsureLayout();
    // Items that stay in view keep their widgets, so that a press on one survives a refresh.
    const int countBefore = std::exchange(virtualCount, count);
    for (const auto& [slot, item] : std::map(slots)) {
        // In a looping list a new count moves the rows to other slots: slot 7 is row 2 of 5 but
        // row 1 of 6.
        const bool stays = endless ? count == countBefore : slot < count;
        if (stays && item->Url() == UrlOf(IndexInSlot(slot))) continue;
        slots.erase(slot);
        RemoveChildToPool(item);
    }
    for (const auto& [slot, item] : std::map(slots)) Render(item, slot);

    const Axis axis = ScrollAxis(), cross = Across(axis);
    // One item is measured to guess the length of the lines not yet seen. If none can be made, the
    // list counts as empty.
    Widget* sample = count == 0 ? nullptr : slots.empty() ? Occupy(0) : slots.begin()->second;
    if (!sample) virtualCount = 0;
    const Vec2 typical = sample ? sample->SizeIn(ItemRoom()) : Vec2();
    // At least 1, so that items without a size do not cause a division by zero.
    const float stride = std::max(Along(typical + stacking.gap, cross), 1.f);
    // The last item needs no gap after it, so one gap is added to the room. Items of 100 with a
    // gap of 10 in a room of 320 give 330.5 / 110, hence 3 a line; the half absorbs rounding
    // errors.
    const float fitting = (Along(ItemRoom().size + stacking.gap, cross) + 0.5f) / stride;
    lines->perLine = stacking.kind == Stacking::Kind::Flow ? std::max(static_cast<int>(fitting), 1) : 1;
    lines->across = Along(typical, cross);
    // Rounded up, so that 7 rows at 3 a line make 3 lines.
    lines->Reset((virtualCount + lines->perLine - 1) / lines->perLine, Along(typical, axis), Along(stacking.gap, axis),
                 endless);
    Invalidate();
    // Remembers the size these lines were made for, so that Arrange asks for another refresh only
    // when it differs.
    slotsView = Size();
    UpdateSlots();
}

// Moves the widgets to the slots their rows have now. `before` holds the old keys, and linesKeys
// must already hold the new ones. When A B C becomes B C, the widgets of B and C go to slots 0 and
// 1, and that of A goes to the pool.
void List::FollowKeys(const std::vector<ItemKey>& before) {
    // A looping list shows a row in many slots, and rows known by their place have nowhere else to go.
    if (endless || !keys || before.empty()) return;
    std::unordered_map<ItemKey, int> indexNow;
    for (int i = 0; i < std::ssize(linesKeys); ++i) indexNow.emplace(linesKeys[static_cast<size_t>(i)], i);
    std::map<int, Widget*> followed;
    std::vector<std::pair<int, Widget*>> others;
    for (const auto& [slot, item] : slots) {
        const auto found =
            slot < std::ssize(before) ? indexNow.find(before[static_cast<size_t>(slot)]) : indexNow.end();
        if (found != indexNow.end() && followed.emplace(found->second, item).second) continue;
        others.emplace_back(slot, item);
    }
    // The widget of a row that went serves the row that has its slot now, unless one that stayed came there.
    for (const auto& [slot, item] : others) {
        if (followed.emplace(slot, item).second) continue;
        slots.erase(slot);
        RemoveChildToPool(item);
    }
    slots = std::move(followed);
    // Children stand in the order of their slots, which Occupy relies on when it inserts one.
    int at = 0;
    for (const auto& [slot, item] : slots) {
        if (ChildIndex(item) != at) SetChildIndex(item, at);
        ++at;
    }
}

bool List::LinesChanged(int count) {
    std::vector<ItemKey> now(keys ? static_cast<size_t>(count) : 0);
    for (int i = 0; i < std::ssize(now); ++i) now[static_cast<size_t>(i)] = keys(i);
    const bool changed = count != virtualCount || now != linesKeys;
    // The first filling announces no row as new.
    if (changed && !linesKeys.empty()) {
        const std::unordered_set<ItemKey> had(linesKeys.begin(), linesKeys.end());
        for (ItemKey key : now) {
            if (!had.contains(key)) CameIn(key);
        }
    }
    linesKeys = std::move(now);
    return changed;
}

void List::InsertLines(int index, int count) {
    const float viewStart = Along(scrolled - Leading(padding), ScrollAxis());
    // Taken before the lines move, since it decides whether the view must be shifted along with
    // them.
    const bool aboveView = virtualCount > 0 && index <= lines->At(viewStart);

    std::map<int, Widget*> moved;
    // For 3 rows put in at 2, slot 1 stays and slot 4 becomes 7. A new map is built because a
    // moved slot may land on one still in use.
    for (const auto& [slot, item] : slots) moved.emplace(slot < index ? slot : slot + count, item);
    slots = std::move(moved);
    std::set<int> shifted;
    for (int chosen : selected) shifted.insert(chosen < index ? chosen : chosen + count);
    selected = std::move(shifted);

    virtualCount += count;
    LinesChanged(virtualCount);
    const float pushed = lines->Insert(index, count);
    // Comes before UpdateSlots, which would otherwise fill the view for the old scroll position.
    if (aboveView) Shift(pushed);
    for (const auto& [slot, item] : slots) Render(item, slot);
    Invalidate();
    UpdateSlots();
    if (!aboveView) return;
    std::vector<ItemKey> came;
    for (int i = index; i < index + count; ++i) came.push_back(keys ? keys(i) : i);
    CameBefore(came);
}

Widget* List::Occupy(int slot) {
    if (const auto found = slots.find(slot); found != slots.end()) return found->second;
    Widget* item = TakeFromPool(UrlOf(IndexInSlot(slot)));
    if (!item) return nullptr;
    const auto at = slots.emplace(slot, item).first;
    // The place in the sorted map is the place among the children: slot 5 added to 3, 4 and 6
    // becomes child 2.
    AddChildAt(item, static_cast<int>(std::distance(slots.begin(), at)));
    Render(item, slot);
    return item;
}

void List::Render(Widget* item, int slot) {
    watch->Mark();
    if (renderer) renderer(item, IndexInSlot(slot));
    if (!selected.empty()) ShowSelection();
}

void List::ViewChanged() {
    if (lines) UpdateSlots();
    if (follow && follow->unseen && AtEnd()) ShowCue(false);
}

void List::UpdateSlots() {
    // Renderers and scrolling can lead back here while the view is being filled, and the flag
    // turns such calls away. The count is tested first, so that an empty list leaves the flag
    // unset.
    if (virtualCount == 0 || std::exchange(updatingSlots, true)) return;
    // Rows that turn out shorter than expected uncover others.
    for (int pass = 0; pass < 8 && FillView(); ++pass) continue;
    updatingSlots = false;
}

// True if a line had another length than was thought.
bool List::FillView() {
    const Axis axis = ScrollAxis();
    // Worked out anew at each call, because Shift moves the scroll position within the loop below.
    const auto viewStart = [&] { return Along(scrolled - Leading(padding), axis); };
    const auto viewEnd = [&] { return viewStart() + Along(size, axis); };
    const int first = lines->At(viewStart()), last = lines->At(viewEnd());

    // Items out of view go back to the pool first, so that the lines coming into view can take
    // them.
    for (const auto& [slot, item] : std::map(slots)) {
        const int line = FloorDivide(slot, lines->perLine);
        if (line >= first && line <= last) continue;
        slots.erase(slot);
        RemoveChildToPool(item);
    }

    bool changed = false;
    for (int line = first; line <= last && (line == first || lines->Start(line) <= viewEnd()); ++line) {
        float length = 0;
        for (int slot = line * lines->perLine; slot < (line + 1) * lines->perLine; ++slot) {
            // The last line may be part empty: with 7 rows at 3 a line, slots 7 and 8 get no item.
            Widget* item = endless || slot < virtualCount ? Occupy(slot) : nullptr;
            if (item) length = std::max(length, Along(item->SizeIn(ItemRoom()), axis));
        }
        const float growth = lines->SetLength(line, length);
        // What the player is looking at stays put while a row above it finds its length.
        if (growth != 0 && lines->Start(line) < viewStart()) Shift(growth);
        changed |= growth != 0;
    }
    if (changed) Invalidate();
    return changed;
}

Vec2 List::Measure(const Room& room) {
    if (!lines) return ScrollPane::Measure(room);
    const Axis axis = ScrollAxis();
    Vec2 wanted = Total(padding);
    Along(wanted, axis) = std::min(Along(wanted, axis) + lines->Total(), Along(room.size, axis));
    // Asks for the breadth of one typical item, however many stand on a line.
    Along(wanted, Across(axis)) += lines->across;
    return wanted;
}

void List::Arrange() {
    watch->Mark();
    PlaceCue();
    if (!lines) return ScrollPane::Arrange();
    // Goes first, since it may correct the lengths that the total below is made of.
    PlaceSlots();
    Vec2 content = size;
    Along(content, ScrollAxis()) = lines->Total() + Along(Total(padding), ScrollAxis());
    const bool lengthChanged = content != std::exchange(slotsContent, content);
    SetContentSize(content);
    // The renderer is the game's code, which must not run in the middle of a layout.
    if (std::exchange(slotsView, size) != size) {
        engine::After(this, 0, [this] { Refresh(); });
    } else if (lengthChanged) {
        engine::After(this, 0, [this] { UpdateSlots(); });
    }
}

void List::PlaceSlots() {
    const Axis axis = ScrollAxis(), cross = Across(axis);
    const Room room = ItemRoom();
    const float columns = static_cast<float>(lines->perLine);
    for (const auto& [slot, item] : slots) {
        const int line = FloorDivide(slot, lines->perLine);
        const Vec2 itemSize = item->SizeIn(room);
        // A renderer may ask for a layout before its line has been counted.
        const bool counted = endless || line < lines->Count();
        // Left alone while FillView is at work, which must see the growth itself to shift the
        // view. With several items a line, one of them cannot tell the line's length.
        if (counted && lines->perLine == 1 && !updatingSlots) lines->SetLength(line, Along(itemSize, axis));

        float stride = Along(itemSize + stacking.gap, cross);
        float spare = Along(room.size + stacking.gap, cross) - stride * columns;
        // Three items of 100 with a gap of 10 in a room of 350 leave 30 to spare. Spread, the
        // stride grows from 110 to 125 and the last item ends at 350; otherwise the spare room
        // goes to the alignment.
        if (stacking.spread && columns > 1) stride += std::exchange(spare, 0) / (columns - 1);
        Vec2 at = Leading(padding);
        Along(at, axis) += counted ? lines->Start(line) : 0;
        Along(at, cross) += spare * stacking.Align(cross) + stride * static_cast<float>(slot - line * lines->perLine);
        item->Place(at, itemSize);
    }
}

}  // namespace gui
