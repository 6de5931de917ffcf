// Rows that came before the view while the list kept what the reader sees: out of sight, they are told of by a cue at
// the leading edge until the reader has them in view.

#include <algorithm>

#include "engine/gui/List.h"
#include "engine/gui/ListLines.h"
#include "engine/gui/ListWatch.h"
#include "engine/gui/Packages.h"
#include "engine/time/Timer.h"

namespace gui {

std::optional<int> List::IndexOfKey(ItemKey key) const {
    if (!lines) {
        for (int i = 0; i < ChildCount(); ++i) {
            if (KeyOf(*ChildAt(i)) == key) return i;
        }
        return {};
    }
    if (!keys) return key >= 0 && key < virtualCount ? std::optional(static_cast<int>(key)) : std::nullopt;
    for (int i = 0; i < virtualCount; ++i) {
        if (keys(i) == key) return i;
    }
    return {};
}

// Only a list that the reader has seen has newcomers: they are forgotten when its rows are next kept.
void List::CameIn(ItemKey key) {
    if (watch->Watching()) newcomers.push_back(key);
}

void List::WentOut(ItemKey key) {
    if (watch->Watching() && !lines) leavers.push_back(key);
}

void List::KeptNewcomers() {
    std::vector<ItemKey> came = std::exchange(newcomers, {});
    const std::vector<ItemKey> went = std::exchange(leavers, {});
    std::erase_if(came, [&](ItemKey key) { return std::ranges::find(went, key) != went.end(); });
    if (came.empty() || endless) return;
    const Axis axis = ScrollAxis();
    const float viewStart = Along(scrolled, axis) + 0.5f;
    std::erase_if(came, [&](ItemKey key) {
        const std::optional<int> index = IndexOfKey(key);
        if (!index) return true;
        if (!lines) {
            const Widget* row = ChildAt(*index);
            return !row->Displayed() || Along(row->corner + row->size, axis) > viewStart;
        }
        return Along(Leading(padding), axis) + lines->End(*index / lines->perLine) > viewStart;
    });
    CameBefore(came);
}

void List::CameBefore(const std::vector<ItemKey>& came) {
    if (came.empty()) return;
    if (!above) above = std::make_unique<Above>();
    for (ItemKey key : came) {
        if (std::ranges::find(above->unseen, key) == above->unseen.end()) above->unseen.push_back(key);
    }
    // Rows that have gone since are not waited for.
    std::erase_if(above->unseen, [this](ItemKey key) { return !IndexOfKey(key); });
    ShowAboveCue();
}

void List::SawRows(const std::function<bool(ItemKey)>& inView) {
    if (!above || above->unseen.empty()) return;
    if (std::erase_if(above->unseen, inView) > 0 && above->unseen.empty()) ShowAboveCue();
}

// The cue stands beside the list, drawn over its leading edge, in the list's parent: a list's children are its rows.
void List::ShowAboveCue() {
    const bool wanted = BeforeUnseen();
    Widget* cue = above ? above->cue.Get() : nullptr;
    // A list put elsewhere has its cue made anew beside it.
    if (cue && cue->Parent() != Parent()) {
        cue->Dispose();
        cue = nullptr;
    }
    if (!cue && wanted) {
        Component* holder = Parent();
        const std::string url = ItemUrl(Packages::theme, ScrollAxis() == Vertical ? "ListRowsAbove" : "ListRowsBefore");
        if (!holder || dynamic_cast<List*>(holder) || !Packages::I().HasItem(url)) return;
        cue = Create<Widget>(url);
        if (!cue) return;
        cue->name = "rows_above";
        cue->SetVisible(false);
        holder->AddChildAt(cue, holder->ChildIndex(this) + 1);
        cue->OnClick(this, &List::GoToNewcomers);
        above->cue = cue;
    }
    if (!cue) return;
    const bool shown = wanted && IsShown();
    if (cue->Visible() == shown) return;
    cue->SetVisible(shown);
    if (!shown) return;
    PlaceCue();
    cue->Animate("pop_in");
    // It came under a finger by no move of the player's: a quick press meant for the row beneath goes there.
    cue->SetTouchable(false);
    engine::After(cue, static_cast<float>(settling), [cue] { cue->SetTouchable(true); });
}

void List::PlaceCue() {
    Widget* cue = above ? above->cue.Get() : nullptr;
    if (!cue || cue->Parent() != Parent() || !cue->Visible()) return;
    constexpr float inset = 4;
    const Vec2 lead = Leading(padding);
    if (ScrollAxis() == Vertical) {
        cue->SetPosition({corner.x + (size.x - cue->Width()) / 2, corner.y + lead.y + inset});
    } else {
        cue->SetPosition({corner.x + lead.x + inset, corner.y + (size.y - cue->Height()) / 2});
    }
}

void List::GoToNewcomers() {
    if (!BeforeUnseen()) return;
    std::optional<int> first;
    for (ItemKey key : above->unseen) {
        if (const std::optional<int> index = IndexOfKey(key); index && (!first || *index < *first)) first = index;
    }
    above->unseen.clear();
    ShowAboveCue();
    if (first) AsPlayers([this, index = *first] { ScrollToItem(index, true, true); });
}

}  // namespace gui
