/*
 * Keeps a widget's children in painting order, looks up widgets, controllers and transitions by
 * name, and passes layout, drawing and touches on to the children. Insert and RemoveChild change
 * the list of children and keep the parent pointer, the stage state and the ChildMoved hook in
 * step with it. Lookups by name go through NameScope, so a subclass can redirect them. Measure and
 * Arrange share Stacker; Paint goes through the children from back to front, HitTest from front to
 * back.
 */
#include "engine/gui/Component.h"

#include <ranges>

#include "engine/base/Log.h"
#include "engine/draw/DrawList.h"
#include "engine/gui/Controller.h"
#include "engine/gui/Stacker.h"
#include "engine/gui/Transition.h"
#include "engine/gui/package/Value.h"

namespace gui {

namespace {

// Red dots, outlines and glows reach a little beyond the widget they belong to.
constexpr float overhang = 40;

template <class T>
T* Named(const std::vector<std::unique_ptr<T>>& all, std::string_view name) {
    const auto found = std::ranges::find_if(all, [&](const auto& each) { return each->Name() == name; });
    return found == all.end() ? nullptr : found->get();
}

}  // namespace

// Defined here because the header only knows Controller by name, and a vector of unique_ptr needs
// the whole class to destroy its elements.
Component::Component() = default;

Component::~Component() = default;

int Component::ChildIndex(const Widget* child) const {
    const auto found = std::ranges::find(children, child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void Component::Insert(Widget* child, int index) {
    if (!child) return;
    // Adding a component to itself or to something inside it would make a loop of parents.
    if (child->disposed || IsInside(child)) return engine::LogError("{} cannot be added to {}", child->Path(), Path());

    // A child that is already here is only taken out of the vector. It skips RemoveChild, so it
    // does not leave the stage, and ChildMoved hears of one move instead of a removal and an
    // addition.
    const int from = child->parent == this ? ChildIndex(child) : -1;
    if (from >= 0) {
        children.erase(children.begin() + from);
    } else {
        child->RemoveFromParent();
    }
    // The children stay sorted by sortingOrder, which equal_range relies on. The wanted index
    // counts only among those of the same order: with orders 0, 0, 5, a child of order 0 asked to
    // go to index 3 lands at 2.
    const auto peers = std::ranges::equal_range(children, child->sortingOrder, {}, &Widget::sortingOrder);
    const auto wanted = children.begin() + std::clamp(index, 0, ChildCount());
    const auto at = children.insert(std::clamp(wanted, peers.begin(), peers.end()), child);
    child->parent = this;
    child->Invalidate();
    ChildMoved(from, static_cast<int>(at - children.begin()));
    child->SetOnStage(onStage);
    // What it covers, or uncovers, may change.
    if (from < 0) child->ShownOrHidden();
}

void Component::RemoveChild(Widget* child) {
    const int index = ChildIndex(child);
    if (index < 0) return;
    // Both calls come while the child still has its parent; below, that link is cut.
    child->Invalidate();
    child->ShownOrHidden();
    children.erase(children.begin() + index);
    child->parent = nullptr;
    ChildMoved(index, -1);
    child->SetOnStage(false);
}

void Component::DisposeChildren() {
    // The vector is read afresh on each pass, since RemoveChild shortens it. Going from the back
    // means that no other child has to shift.
    while (!children.empty()) {
        Widget* last = children.back();
        RemoveChild(last);
        last->Dispose();
    }
}

// A widget belongs to this one's names if it is a direct child, was declared by this item, or was
// declared by the same item as this one. The null check keeps two widgets that no item declared
// from passing as related.
bool Component::Declares(const Widget& widget) const {
    return widget.parent == this || widget.declaredBy == this || (declaredBy && widget.declaredBy == declaredBy);
}

Widget* Component::FindNamed(std::string_view childName) const {
    // A container's own children go before what lies deeper.
    const auto search = [&](const auto& self, const Component& container) -> Widget* {
        for (Widget* child : container.children) {
            if (child->name == childName && Declares(*child)) return child;
        }
        // Only declared components are entered, so the inner names of a nested item are not
        // searched unless they count as declared here too.
        for (Widget* child : container.children) {
            const Component* inner = Declares(*child) ? child->AsComponent() : nullptr;
            if (Widget* found = inner ? self(self, *inner) : nullptr) return found;
        }
        return nullptr;
    };
    return search(search, *this);
}

Widget* Component::FindWidget(std::string_view path) const {
    // For "tile/icon", "tile" is sought in this scope and "icon" in the scope of what was found.
    // An empty first part finds nothing.
    const auto [first, rest] = Cut(path, '/');
    Widget* found = first.empty() ? nullptr : NameScope().FindNamed(first);
    if (!found || rest.empty()) return found;
    const Component* inner = found->AsComponent();
    return inner ? inner->FindWidget(rest) : nullptr;
}

std::vector<Widget*> Component::NamedLike(std::string_view prefix) const {
    const Component& scope = NameScope();
    std::vector<Widget*> all;
    for (Widget* child : scope.children) {
        child->Walk([&](Widget& each) {
            // Walk also visits what nested items declare; Declares filters that out. An empty
            // prefix matches every name.
            if (scope.Declares(each) && each.name.starts_with(prefix)) all.push_back(&each);
        });
    }
    return all;
}

void Component::ReportMissing(std::string_view kind, std::string_view missing) const {
    engine::LogError("{} ({}) has no {} named \"{}\"", Path(), NameScope().url, kind, missing);
}

Controller* Component::FindController(std::string_view controllerName) const {
    return Named(NameScope().controllers, controllerName);
}

Controller* Component::GetController(std::string_view controllerName) const {
    Controller* found = FindController(controllerName);
    if (!found) ReportMissing("controller", controllerName);
    return found;
}

Controller* Component::AddController(std::string controllerName, std::vector<std::string> pages) {
    return controllers.emplace_back(std::make_unique<Controller>(std::move(controllerName), std::move(pages))).get();
}

Transition* Component::FindTransition(std::string_view transitionName) const {
    return Named(NameScope().transitions, transitionName);
}

Transition* Component::GetTransition(std::string_view transitionName) const {
    Transition* found = FindTransition(transitionName);
    if (!found) ReportMissing("transition", transitionName);
    return found;
}

bool Component::SetAttribute(std::string_view key, const Value& value) {
    // clang-format off
    if (key == "layout") stacking.kind = value.OneOf<Stacking::Kind>({"none", "row", "column", "flow"});
    else if (key == "gap") stacking.gap = value.Pair();
    else if (key == "align") value.ReadAlignment(stacking.align, &stacking.spread);
    else if (key == "collapse") stacking.collapse = value.Flag();
    else if (key == "clip") clips = value.Flag();
    else return Widget::SetAttribute(key, value);
    // clang-format on
    Invalidate();
    return true;
}

Vec2 Component::Measure(const Room& room) {
    // Without children there is nothing to stack, so the widget's own measure counts.
    return children.empty() ? Widget::Measure(room) : Stacker(*this, room).Extent();
}

bool Component::CanShrink(Axis axis) const {
    // One child is enough, but it must take part in the layout: floating and hidden ones have no
    // say, nor do those whose size does not come from their content.
    return std::ranges::any_of(children, [&](const Widget* child) {
        return !child->Floats() && child->Displayed() && child->FitsContent(axis) && child->CanShrink(axis);
    });
}

void Component::Arrange() { Stacker(*this, Room::Exactly(size)).Place(); }

void Component::Paint(DrawList& list) {
    if (!clips) {
        for (Widget* child : children) child->Draw(list);
        return;
    }
    list.Clip(Area());
    for (Widget* child : children) {
        // The test rectangle is widened on all sides: a child of 100x50 is tested as -40..140 by
        // -40..90, so its overhang does not vanish while it is still in view.
        const Rect reach = Rect::Between({-overhang, -overhang}, child->size + Vec2{overhang, overhang});
        if (list.Visible(child->LocalTransform().Bounds(reach))) child->Draw(list);
    }
}

Widget* Component::HitTest(Vec2 local) {
    if (clips && !Area().Contains(local)) return nullptr;
    for (Widget* child : children | std::views::reverse) {
        // A scale of zero cannot be inverted, and such a child covers no area to touch.
        if (!child->Displayed() || !child->touchable || child->scale.x == 0 || child->scale.y == 0) continue;
        if (Widget* hit = child->HitTest(child->LocalTransform().Inverse().Apply(local))) return hit;
    }
    // The component itself comes last, after all its children have let the point through.
    return Widget::HitTest(local);
}

}  // namespace gui
