// The part of the list watch that keeps the rows in view in their places when the rows change, and plays the moves
// that must be seen: a gap that closes, room made for a row that comes in.

#include <algorithm>
#include <limits>

#include "engine/gui/ListLines.h"
#include "engine/gui/ListWatch.h"
#include "engine/gui/Root.h"

namespace gui {

Vec2 List::Watch::GlideOf(const Widget& row) const {
    const auto found = glides.find(const_cast<Widget*>(&row));
    return found == glides.end() ? Vec2() : found->second.now;
}

std::unordered_map<List::ItemKey, Rect> List::Watch::PlacesNow() const {
    const Vec2 content = list.RestingBounds().Min() - list.scrolled - Origin(list);
    std::unordered_map<ItemKey, Rect> places;
    for (const Widget* item : list.Children()) {
        if (!item->Displayed()) continue;
        const Vec2 at = content + item->corner + item->Offset() - GlideOf(*item);
        places.emplace(list.KeyOf(*item), Rect{at.x, at.y, item->size.x, item->size.y});
    }
    return places;
}

// How far the view must move for the rows seen to stay where they were: as far as the first of them that is still
// there has moved, if another moved with it, or those after it are still in their order (or it is the only one left):
// rows came or went among them too, as one that went from the view while others came above. Rows that come or go above
// the view, or a row that goes from the top of it, so move nothing in view; rows that come or go lower down, or change
// places, leave the first row in place, and what moves is seen moving.
float List::Watch::HeldBy() const {
    const Axis axis = list.ScrollAxis();
    std::vector<std::pair<float, ItemKey>> order;
    for (const auto& [key, place] : seen) order.emplace_back(Along(place.whole.Min(), axis), key);
    std::ranges::sort(order);
    const std::unordered_map<ItemKey, Rect> now = PlacesNow();
    const Vec2 content = list.RestingBounds().Min() - list.scrolled - Origin(list);
    const float lead = Along(Leading(list.padding), axis);
    // A row of a virtual list may be out of the rows that are made.
    const auto moved = [&](const std::pair<float, ItemKey>& row) -> std::optional<float> {
        if (const auto found = now.find(row.second); found != now.end())
            return Along(found->second.Min(), axis) - row.first;
        if (!list.lines || !list.keys || list.lines->perLine != 1) return {};
        for (int index = 0; index < list.virtualCount; ++index) {
            if (list.keys(index) == row.second)
                return Along(content, axis) + lead + list.lines->Start(index) - row.first;
        }
        return {};
    };
    std::optional<float> first;
    int left = 0;
    // Whether the rows still there stand in the order they were seen in: rows came or went among them, as a row that
    // went from the view while others came above it, and none changed places.
    bool inOrder = true;
    float last = -std::numeric_limits<float>::infinity();
    for (const auto& row : order) {
        const std::optional<float> by = moved(row);
        if (!by) continue;
        ++left;
        const float at = row.first + *by;
        inOrder = inOrder && at >= last - 0.5f;
        last = std::max(last, at);
        if (!first) {
            first = by;
        } else if (std::abs(*by - *first) < 0.5f) {
            return *first;
        }
    }
    return left == 1 || inOrder ? first.value_or(0) : 0;
}

void List::Watch::Keep() {
    changed = false;
    // A list that follows its end goes there first, as the game's own scroll.
    if (list.follow) list.AfterChange();
    const bool scrolledByGame = std::exchange(gameScrolled, false);
    const Vec2 carriedBy = std::exchange(carried, Vec2());
    if (!looked || seen.empty() || !list.IsShown()) {
        list.newcomers.clear();
        list.leavers.clear();
        return;
    }
    list.EnsureLayout();
    const Axis axis = list.ScrollAxis();
    // Where the game scrolled the list in the meantime, it goes where the game asked; where the list chose how far its
    // view follows it, as far as that.
    if (!scrolledByGame && carriedBy == Vec2() && !list.endless && list.CanShrink(axis)) {
        // Not above the start, unless it stood there: with nothing above, the rows below the gap close it.
        const float position = list.ScrollPosition();
        const float by = std::max(HeldBy(), std::min(position, 0.f) - position);
        if (std::abs(by) >= 0.5f) {
            list.Shift(by);
            if (list.lines) list.UpdateSlots();
            list.EnsureLayout();
        }
    }
    std::unordered_map<ItemKey, Rect> from;
    for (const auto& [key, place] : seen) from.emplace(key, place.whole);
    // Rows carried with the list start from where they were seen before it moved, part way through a glide or not,
    // whether or not they were looked at since.
    if (carriedBy != Vec2()) {
        for (const auto& [key, place] : PlacesNow()) from.insert_or_assign(key, place.Moved(-carriedBy));
        for (const auto& [row, glide] : glides) {
            if (const auto found = from.find(list.KeyOf(*row)); found != from.end())
                found->second = found->second.Moved(glide.now);
        }
    }
    Glide(from, !scrolledByGame);
    // Rows that the game's own scroll left behind were not kept out of sight: the game chose what the reader sees.
    if (scrolledByGame) {
        list.newcomers.clear();
        list.leavers.clear();
    }
    list.KeptNewcomers();
}

void List::Watch::Hold() {
    std::unordered_map<ItemKey, Rect> from;
    for (const auto& [key, place] : seen) from.emplace(key, place.whole);
    Glide(from);
}

void List::Watch::Glide(const std::unordered_map<ItemKey, Rect>& from, bool played) {
    // Rows part way through a glide start again from where they are seen.
    for (auto& [row, glide] : glides) {
        glide.tween.Kill();
        row->SetOffset(row->Offset() - glide.now);
    }
    glides.clear();
    Unveil();
    const std::unordered_map<ItemKey, Rect> now = PlacesNow();
    // A row that was out of sight moves with the row before it, as the rows below a gap come up together. One that
    // would so have stood in the view, where nothing of it was seen, has come in there, as a row's details that open:
    // it shows at its place, and the rows around it make room.
    const Axis axis = list.ScrollAxis();
    const auto cameIn = [&](const Rect& place) {
        return Along(place.Max(), axis) > Along(seenView.Min(), axis) &&
               Along(place.Min(), axis) < Along(seenView.Max(), axis);
    };
    Vec2 carried;
    std::vector<Widget*> cameInRows;
    for (Widget* item : list.Children()) {
        if (!item->Displayed()) continue;
        const ItemKey key = list.KeyOf(*item);
        const auto before = from.find(key), after = now.find(key);
        if (after == now.end()) continue;
        Vec2 way = carried;
        if (before != from.end()) {
            way = carried = before->second.Min() - after->second.Min();
        } else if (cameIn(after->second.Moved(carried))) {
            way = {};
            cameInRows.push_back(item);
        }
        if (std::abs(way.x) < 0.5f && std::abs(way.y) < 0.5f) continue;
        item->SetOffset(item->Offset() + way);
        glides[item].now = way;
    }
    // A row that came in where another stood, by a move the player did not make, as a bounty that the game replaced
    // in its own place or the rows of a virtual list that went far and left their places to others, fades in there,
    // so that the player sees the change; until its fade ends it has not come to rest. What the player's own press or
    // scroll brought, as a tab's rows or a row's details, is there at once.
    std::vector<Widget*> veiled;
    if (played && !AnsweringPlayer() && Travel(list) == travel) {
        for (Widget* row : cameInRows) {
            const Rect place = now.at(list.KeyOf(*row));
            // Rows that only touch, laid out in fractions of a pixel, share no place.
            const bool tookAPlace = std::ranges::any_of(from, [&](const auto& other) {
                const Rect shared = other.second.Intersection(place);
                return shared.width >= 1 && shared.height >= 1;
            });
            if (tookAPlace) veiled.push_back(row);
        }
    }
    if (glides.empty() && veiled.empty()) return;
    // Under a window, the rows wait where they stood, to move once it has gone and the player can see them; those
    // that came in are not there until then.
    glidesHeld = Covered(InSight());
    for (Widget* row : glidesHeld ? cameInRows : veiled) veils[row];
    if (!glidesHeld) PlayGlides();
}

float List::Watch::Shown(const Widget& row) const {
    const auto found = veils.find(const_cast<Widget*>(&row));
    return found == veils.end() ? 1 : found->second.shown;
}

void List::Watch::Unveil() {
    for (auto& [row, veil] : veils) veil.tween.Kill();
    veils.clear();
}

void List::Watch::PlayGlides() {
    glidesHeld = false;
    for (auto& [row, veil] : veils) {
        Widget* fading = row;
        veil.tween = engine::TweenValue(&list, 0.f, 1.f, glideSeconds,
                                        [this, fading](float shown) {
                                            const auto found = veils.find(fading);
                                            if (found == veils.end()) return;
                                            if (shown < 1) {
                                                found->second.shown = shown;
                                            } else {
                                                veils.erase(found);
                                            }
                                            // A row fading in has not come to rest.
                                            glidesMoved = true;
                                            Mark();
                                        })
                         .SetEase(engine::Ease::OutQuad)
                         .SetUnscaled();
    }
    for (auto& [row, glide] : glides) {
        Widget* moving = row;
        glide.tween = engine::TweenValue(&list, glide.now, Vec2(), glideSeconds,
                                         [this, moving](Vec2 left) {
                                             const auto found = glides.find(moving);
                                             if (found == glides.end()) return;
                                             moving->SetOffset(moving->Offset() - found->second.now + left);
                                             found->second.now = left;
                                             glidesMoved = true;
                                             Mark();
                                         })
                          .SetEase(engine::Ease::OutQuad)
                          .SetUnscaled();
    }
    Mark();
}

void List::Watch::StopGlides() {
    for (auto& [row, glide] : glides) {
        glide.tween.Kill();
        row->SetOffset(row->Offset() - glide.now);
    }
    glides.clear();
    glidesHeld = false;
    Unveil();
}

void List::Watch::Dropped(Widget& row) {
    if (const auto veil = veils.find(&row); veil != veils.end()) {
        veil->second.tween.Kill();
        veils.erase(veil);
    }
    const auto found = glides.find(&row);
    if (found == glides.end()) return;
    found->second.tween.Kill();
    row.SetOffset(row.Offset() - found->second.now);
    glides.erase(found);
}

}  // namespace gui
