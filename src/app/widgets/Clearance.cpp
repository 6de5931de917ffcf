/*
 * Measures how much of a window a pointer would hide. The constructor walks the target's window
 * once, from the top down, narrowing the visible rectangle and multiplying the alpha on the way,
 * and sorts what it finds into the target's own words and other sights. Covered then adds up
 * overlaps with these stored rectangles, so widgets that move afterwards are not followed.
 */
#include "app/widgets/Clearance.h"

#include "app/ui/UIWindow.h"
#include "app/widgets/GuideArrow.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/gui/TextInput.h"

namespace {

// Faded out so far that nobody reads it.
constexpr float unseenAlpha = 0.05f;
// Beyond every amount of anything else that a pointer may cover.
constexpr float ownWordsWeight = 1e6f;

bool IsControl(const gui::Widget& widget) {
    return dynamic_cast<const gui::Button*>(&widget) || dynamic_cast<const gui::TextInput*>(&widget);
}

float Area(const gui::Rect& rect) { return rect.Empty() ? 0 : rect.width * rect.height; }

}  // namespace

Clearance::Clearance(gui::Widget& target, const gui::Widget& pointer) : target(target), pointer(pointer) {
    gui::Widget* window = UIWindow::Of(&target);
    if (window && window->IsShown()) Gather(*window, window->RootBounds(), 1);
}

void Clearance::Add(const gui::Widget& neighbour) {
    if (neighbour.IsShown()) sights.push_back(neighbour.RootBounds());
}

void Clearance::Gather(gui::Widget& widget, const gui::Rect& shown, float alpha) {
    // Alpha multiplies down the tree: 0.2 inside 0.2 gives 0.04, under 0.05, and the whole branch
    // is skipped.
    alpha *= widget.Alpha();
    if (&widget == &pointer || dynamic_cast<const GuideArrow*>(&widget) || !widget.IsShown() || alpha < unseenAlpha)
        return;
    const gui::Rect bounds = widget.RootBounds();
    const bool ownPart = widget.IsInside(&target);
    if (auto* text = dynamic_cast<gui::Text*>(&widget); text && !IsControl(widget)) {
        const gui::Rect lettering = text->LetteringBounds().Intersection(shown);
        if (!lettering.Empty()) (ownPart ? ownWords : sights).push_back(lettering);
    } else if (IsControl(widget) && !ownPart && !target.IsInside(&widget) && !bounds.Encloses(target.RootBounds())) {
        // A control that holds the target, or lies under all of it, is what a press on the target goes through.
        if (const gui::Rect seen = bounds.Intersection(shown); !seen.Empty()) sights.push_back(seen);
    }
    auto* component = dynamic_cast<gui::Component*>(&widget);
    if (!component) return;
    // Only a clipping component narrows the view; children of another may stick out of its bounds
    // and still be seen.
    const gui::Rect inner = component->Clips() ? shown.Intersection(bounds) : shown;
    for (gui::Widget* child : component->Children()) Gather(*child, inner, alpha);
}

float Clearance::Covered(const gui::Rect& cover) const {
    float covered = 0;
    // Overlapping sights count once each, so covering another button's caption counts both the
    // button and its lettering.
    for (const gui::Rect& sight : sights) covered += Area(sight.Intersection(cover));
    // Hiding 2 square units of these adds 2,000,000, as much as a sight of 1000 by 2000.
    for (const gui::Rect& words : ownWords) covered += ownWordsWeight * Area(words.Intersection(cover));
    return covered;
}
