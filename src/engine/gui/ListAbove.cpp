// Rows that came before the view while the list kept what the reader sees: out of sight, they are told of by a cue at
// the leading edge until the reader has them in view.

#include <algorithm>
#include <unordered_set>

#include "engine/gui/List.h"
#include "engine/gui/ListLines.h"
#include "engine/gui/ListWatch.h"
#include "engine/gui/Packages.h"
#include "engine/time/Timer.h"

namespace gui {

std::unordered_map<List::ItemKey, int> List::IndicesOfKeys() const {
    std::unordered_map<ItemKey, int> indices;
    const int count = lines ? virtualCount : ChildCount();
    indices.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) indices.try_emplace(lines ? (keys ? keys(i) : i) : KeyOf(*ChildAt(i)), i);
    return indices;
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
    const std::unordered_set<ItemKey> went(leavers.begin(), leavers.end());
    leavers.clear();
    std::erase_if(came, [&](ItemKey key) { return went.contains(key); });
    if (came.empty() || endless) return;
    const Axis axis = ScrollAxis();
    const float viewStart = Along(scrolled, axis) + 0.5f;
    const std::unordered_map<ItemKey, int> indices = IndicesOfKeys();
    std::erase_if(came, [&](ItemKey key) {
        const auto found = indices.find(key);
        if (found == indices.end()) return true;
        if (!lines) {
            const Widget* row = ChildAt(found->second);
            return !row->Displayed() || Along(row->corner + row->size, axis) > viewStart;
        }
        return Along(Leading(padding), axis) + lines->End(found->second / lines->perLine) > viewStart;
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
    const std::unordered_map<ItemKey, int> indices = IndicesOfKeys();
    std::erase_if(above->unseen, [&](ItemKey key) { return !indices.contains(key); });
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
    const std::unordered_map<ItemKey, int> indices = IndicesOfKeys();
    for (ItemKey key : above->unseen) {
        if (const auto found = indices.find(key); found != indices.end() && (!first || found->second < *first))
            first = found->second;
    }
    above->unseen.clear();
    ShowAboveCue();
    if (first) AsPlayers([this, index = *first] { ScrollToItem(index, true, true); });
}

}  // namespace gui
