#include "tools/playtest/PointerSight.h"

#include <fmt/core.h>

#include "app/ui/UIWindow.h"
#include "app/widgets/GuideArrow.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/gui/TextInput.h"

namespace playtest {

namespace {

// A glimpse of a corner is not yet covering.
constexpr float slack = 2;
// How far from its target its tip may land.
constexpr float reach = 6;
constexpr float unseenAlpha = 0.05f;
// How far a target may move between two frames and still be read.
constexpr float stillness = 0.5f;

bool Covers(const gui::Rect& picture, const gui::Rect& sight) {
    const gui::Rect both = picture.Intersection(sight);
    return both.width > slack && both.height > slack;
}

// What a window shows beside a pointer's target, and what the pointer covers of it.
struct Survey {
    const gui::Widget& target;
    const GuideArrow& arrow;
    gui::Rect picture;
    std::vector<std::string> faults;

    void Look(gui::Widget& widget, const gui::Rect& shown, float alpha) {
        alpha *= widget.Alpha();
        if (&widget == &arrow || dynamic_cast<const GuideArrow*>(&widget) || !widget.IsShown() || alpha < unseenAlpha)
            return;
        const bool control = dynamic_cast<gui::Button*>(&widget) || dynamic_cast<gui::TextInput*>(&widget);
        const gui::Rect bounds = widget.RootBounds();
        if (auto* text = dynamic_cast<gui::Text*>(&widget); text && !control) {
            const std::string words = text->PlainText();
            if (words.find_first_not_of(" \n") != words.npos &&
                Covers(picture, text->LetteringBounds().Intersection(shown)))
                faults.push_back(fmt::format("covers \"{}\"", words));
        } else if (control && !widget.IsInside(&target) && !target.IsInside(&widget) &&
                   !bounds.Encloses(target.RootBounds()) && Covers(picture, bounds.Intersection(shown))) {
            faults.push_back("covers " + widget.Path());
            return;
        }
        auto* component = dynamic_cast<gui::Component*>(&widget);
        if (!component) return;
        const gui::Rect inner = component->Clips() ? shown.Intersection(bounds) : shown;
        for (gui::Widget* child : component->Children()) Look(*child, inner, alpha);
    }
};

// The target as far as it is shown: cut by every list or pane that holds it.
gui::Rect ShownPart(const gui::Widget& target) {
    gui::Rect shown = target.RootBounds();
    for (const gui::Component* outer = target.Parent(); outer; outer = outer->Parent()) {
        if (outer->Clips()) shown = shown.Intersection(outer->RootBounds());
    }
    return shown;
}

float Distance(gui::Vec2 point, const gui::Rect& box) {
    const float dx = std::max({box.x - point.x, 0.f, point.x - box.MaxX()});
    const float dy = std::max({box.y - point.y, 0.f, point.y - box.MaxY()});
    return std::hypot(dx, dy);
}

}  // namespace

std::vector<std::string> PointerFaults(const GuideArrow& arrow) {
    gui::Widget* target = arrow.Target();
    const gui::Vec2 tip = arrow.LocalToRoot({arrow.Width() / 2, arrow.Height()});
    if (!target || !target->IsShown() || ShownPart(*target).Empty() || Distance(tip, ShownPart(*target)) > reach)
        return {fmt::format("points at nothing at {:.0f},{:.0f}", tip.x, tip.y)};
    const gui::Widget* drawn = arrow.Find("arrow");
    Survey survey{*target, arrow, (drawn ? drawn : &arrow)->RootBounds(), {}};
    if (UIWindow* window = UIWindow::Of(target)) survey.Look(*window, window->RootBounds(), 1);
    return survey.faults;
}

namespace {

bool Settled(const GuideArrow& arrow) {
    for (const gui::Widget* holder :
         {static_cast<const gui::Widget*>(&arrow), static_cast<const gui::Widget*>(arrow.Target())}) {
        const UIWindow* window = holder ? UIWindow::Of(holder) : nullptr;
        if (!window || window->IsClosing()) return false;
        if (const gui::Component* pane = window->ContentPane(); pane && pane->Scale() != gui::Vec2{1, 1}) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> PointerWatch::Look(const GuideArrow& arrow) {
    // A target that beats in place, as a button that calls for a press does, stands still all the same.
    const gui::Vec2 now = arrow.Target() ? arrow.Target()->RootBounds().Center() : gui::Vec2{};
    const auto before = targets.find(arrow.arrowType);
    const bool still = before != targets.end() && std::abs(before->second.x - now.x) < stillness &&
                       std::abs(before->second.y - now.y) < stillness;
    targets[arrow.arrowType] = now;
    if (!still || !Settled(arrow)) return {};
    ++judged;
    return PointerFaults(arrow);
}

}  // namespace playtest
