/*
 * Holds what widgets have in common: their life and time on the stage, geometry, drawing, dragging
 * and animations. Disposal and stage changes go down the tree, while transforms are gathered from
 * a widget up to its outermost parent. Drawing applies the same local transform that root
 * coordinates are built from. Attributes given as text pass through Builder, and keys that
 * SetAttribute does not know go on to the layout.
 */
#include "engine/gui/Widget.h"

#include "engine/base/Log.h"
#include "engine/draw/DrawList.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Pointer.h"
#include "engine/gui/Root.h"
#include "engine/gui/Transition.h"
#include "engine/gui/package/Builder.h"
#include "engine/gui/package/Package.h"
#include "engine/gui/package/Script.h"
#include "engine/gui/package/Value.h"

namespace gui {

using engine::Affine;

namespace {

engine::Tween Eased(engine::Tween tween) { return tween.SetEase(engine::Ease::OutQuad).SetUnscaled(); }

// A widget that came from no package looks up its scripts and values in the theme.
const Package& OrTheme(const Package* package) { return package ? *package : Packages::I().Add(Packages::theme); }

}  // namespace

Widget::Widget() = default;

Widget::~Widget() = default;

void Widget::RemoveFromParent() {
    if (parent) parent->RemoveChild(this);
}

// Ends the whole subtree, but deletes nothing here: each widget is queued in Root's doomed list,
// so code still running on one of them can return. A second call does nothing.
void Widget::Dispose() {
    if (disposed) return;
    RemoveFromParent();
    Walk([](Widget& widget) {
        if (std::exchange(widget.disposed, true)) return;
        widget.OnDispose();
        // Stop rather than Finish, so no last values are set and no callbacks run on a dying
        // widget.
        for (const auto& transition : widget.transitions) transition->Stop();
        // A lease that is first asked for after this must be void too.
        widget.Life();
        widget.EndLife();
        Root::I().doomed.push_back(&widget);
    });
}

void Widget::Walk(const std::function<void(Widget&)>& visit) {
    visit(*this);
    if (const Component* component = AsComponent()) {
        // Works on a copy of the children, since a visit may change the list.
        for (Widget* child : std::vector(component->children)) child->Walk(visit);
    }
}

void Widget::SetOnStage(bool value) {
    if (onStage == value) return;
    onStage = value;
    // By index: a step may turn a page, whose listener may give the widget another transition.
    for (size_t i = 0; i < transitions.size(); ++i) {
        Transition* transition = transitions[i].get();
        // Left halfway, a flash would still be there when its window opens again.
        if (!onStage) transition->Finish();
        if (onStage && transition->automatic) transition->Play();
    }
    if (const Component* component = AsComponent()) {
        for (Widget* child : std::vector(component->children)) {
            // An earlier child's listener may have moved this one to another parent, which then
            // answers for its stage.
            if (child->parent == component) child->SetOnStage(onStage);
        }
    }
    value ? OnAddedToStage() : OnRemovedFromStage();
}

bool Widget::IsInside(const Widget* ancestor) const {
    return this == ancestor || (parent && parent->IsInside(ancestor));
}

bool Widget::IsShown() const { return onStage && Displayed() && (!parent || parent->IsShown()); }

// Joins the names from the outermost widget inwards and passes over those without one. A window
// "shop" with a pane "shop" and a button "buy" gives "shop/buy".
std::string Widget::Path() const {
    std::string path = parent ? parent->Path() : std::string();
    // A window and its content pane share a name.
    if (name.empty() || path == name) return path;
    return path.empty() ? name : path + '/' + name;
}

void Widget::SetSortingOrder(int order) {
    // Adding it to its own parent again lets the parent place it by the new order.
    if (std::exchange(sortingOrder, order) != order && parent) parent->AddChild(this);
}

void Widget::SetVisible(bool value) {
    if (std::exchange(visible, value) == value) return;
    if (!Floats()) Invalidate();
    ShownOrHidden();
}

// `held` is the caller's flag for one reason to hide. The reason is counted only when its flag
// changes, so hiding twice for the same reason still needs just one release.
void Widget::HideFor(bool& held, bool hide) {
    if (std::exchange(held, hide) == hide) return;
    reasonsToHide += hide ? 1 : -1;
    if (!Floats()) Invalidate();
    ShownOrHidden();
}

void Widget::ShownOrHidden() {
    if (!onStage) return;
    ++widgetsShownOrHidden;
    if (!parent) ++topsShownOrHidden;
    ++const_cast<Widget*>(Layer())->shownOrHiddenWithin;
}

// The ancestor directly below the outermost widget. For a button in a pane in a window in the root
// it is the window; the root and its direct children give themselves.
const Widget* Widget::Layer() const {
    const Widget* layer = this;
    while (layer->parent && layer->parent->parent) layer = layer->parent;
    return layer;
}

// Overrides whatever was set for touch and grey separately.
void Widget::SetEnabled(bool value) {
    touchable = value;
    grayed = !value;
}

void Widget::SetBackground(std::string_view picturePath) { background = engine::LoadPicture(picturePath); }

Affine Widget::LocalTransform() const {
    const Vec2 at = corner + offset - (parent ? parent->scrolled : Vec2());
    // Without a turn or a scale the two pivot moves cancel out, so a plain translation gives the
    // same result.
    if (rotation == 0 && scale == Vec2{1, 1}) return Affine::Translation(at);
    // Turns and scales about the pivot. For a pivot of 0.5, 0.5 and a size of 100 by 40, the point
    // 50, 20 is brought to the origin first and put back afterwards.
    return Affine::From(at + pivot * size, rotation, scale) * Affine::Translation(-(pivot * size));
}

Affine Widget::RootTransform() const {
    // Corners and sizes come from the layout, so it must be up to date before they are read.
    EnsureLayout();
    Affine transform = LocalTransform();
    // Each outer transform goes on the left, so that the innermost is applied first.
    for (const Widget* outer = parent; outer; outer = outer->parent) transform = outer->LocalTransform() * transform;
    return transform;
}

Rect Widget::RootBounds() const {
    const Affine transform = RootTransform();
    return transform.Bounds(Area());
}

// Where the layout puts the widget, scroll included. Offsets, turns and scales are left out, so an
// animation of those does not disturb the result.
Rect Widget::RestingBounds() const {
    EnsureLayout();
    Vec2 at{};
    for (const Widget* each = this; each; each = each->parent)
        at += each->corner - (each->parent ? each->parent->scrolled : Vec2());
    return {at.x, at.y, size.x, size.y};
}

void Widget::Draw(DrawList& list) {
    if (!Displayed() || alpha <= 0) return;
    // Restores the list's state on leaving, so the transform, tint and grey do not reach the next
    // widget.
    const auto scope = list.Save();
    list.Transform(LocalTransform());
    if (alpha < 1) list.Tint(engine::White.WithAlpha(alpha));
    if (pressScale != 1) {
        const Vec2 sunk = size * ((1 - pressScale) / 2);
        // The doubled y keeps the bottom edge in place. At a press scale of 0.9, a widget of 100
        // by 50 moves in by 5 at the left, right and top, and its light falls to 0.8.
        list.Transform(Affine::From({sunk.x, sunk.y * 2}, 0, {pressScale, pressScale}));
        const float light = std::clamp(1 - 2 * (1 - pressScale), 0.8f, 1.f);
        list.Tint({light, light, light});
    }
    if (grayed) list.SetGrey(true);
    if (shining) list.Shine(Area());
    if (background) list.DrawSliced(*background, Area(), AsComponent() ? color : engine::White);
    Paint(list);
}

bool Widget::CatchesPress() const {
    return background || !clicked.Empty() || !touchBegan.Empty() || !touchMoved.Empty() || !touchEnded.Empty() ||
           !longPressed.Empty();
}

Widget* Widget::HitTest(Vec2 local) {
    // An explicit `solid` wins either way; only when it is unset do the background and the
    // listeners decide.
    return Area().Contains(local) && solid.value_or(CatchesPress()) ? this : nullptr;
}

void Widget::FireClick() { Pointer::Click(*this, LocalToRoot(Size() / 2)); }

void Widget::SetDraggable(Rect bounds) {
    dragBounds = bounds;
    OnTouchMove(this, &Widget::Drag);
}

void Widget::Drag(Event& event) {
    // The position need not be the top left corner, while the bounds apply to the corner, so the
    // difference is added back at the end.
    const Vec2 origin = Position() - corner;
    Vec2 to = corner + event.delta;
    for (Axis axis : bothAxes) {
        const float farthest = Along(dragBounds.Max(), axis) - Along(size, axis);
        // The lower bound wins when the widget is larger than its bounds: 150 in a span from 0 to
        // 100 stays at 0.
        Along(to, axis) = std::max(Along(dragBounds.Min(), axis), std::min(Along(to, axis), farthest));
    }
    SetPosition(to + origin);
}

engine::Tween Widget::TweenMove(Vec2 to, float seconds) {
    return Eased(engine::TweenTo(
        this, [this] { return Position(); }, [this](Vec2 at) { SetPosition(at); }, to, seconds));
}

engine::Tween Widget::TweenScale(Vec2 to, float seconds) {
    return Eased(engine::TweenTo(
        this, [this] { return scale; }, [this](Vec2 now) { scale = now; }, to, seconds));
}

engine::Tween Widget::TweenFade(float toAlpha, float seconds) {
    return Eased(engine::TweenTo(
        this, [this] { return alpha; }, [this](float now) { alpha = now; }, toAlpha, seconds));
}

Transition* Widget::AddTransition(std::unique_ptr<Transition> transition) {
    Transition* added = transitions.emplace_back(std::move(transition)).get();
    // A widget already on the stage gets no further SetOnStage call to start this one.
    if (onStage && added->automatic) added->Play();
    return added;
}

Transition* Widget::Animation(std::string_view script) {
    for (const auto& transition : transitions) {
        if (transition->Name() == script) return transition.get();
    }
    std::shared_ptr<const Script> steps;
    try {
        steps = OrTheme(package).ScriptOf(script);
    } catch (const Mistake& mistake) {
        engine::LogError("{}: {}", Path(), mistake.what());
        // An empty script is kept under the name, so the caller still gets a transition and the
        // error is logged only once.
        steps = std::make_shared<Script>();
    }
    return AddTransition(std::make_unique<Transition>(*this, std::string(script), std::move(steps)));
}

Transition* Widget::Animate(std::string_view script) {
    Transition* transition = Animation(script);
    transition->Play();
    return transition;
}

void Widget::Set(std::string_view attribute, std::string_view value) {
    try {
        Builder::Set(*this, attribute, Value(value, OrTheme(package)));
    } catch (const Mistake& mistake) {
        engine::LogError("{}: {}: {}", Path(), attribute, mistake.what());
    }
}

// True if the key was known here or to the layout. A wrongly written value throws a Mistake, which
// Set catches and logs.
bool Widget::SetAttribute(std::string_view key, const Value& value) {
    // clang-format off
    if (key == "bg") SetBackground(value.PicturePath());
    else if (key == "color") SetColor(value.AsColor());
    else if (key == "visible") SetVisible(value.Flag());
    else if (key == "alpha") alpha = value.Number();
    else if (key == "scale") scale = value.Pair();
    else if (key == "rotation") rotation = value.Number();
    else if (key == "pivot" || key == "origin") SetPivot(value.Pair(), key == "origin");
    else if (key == "dx") offset.x = value.Number();
    else if (key == "dy") offset.y = value.Number();
    else if (key == "grayed") grayed = value.Flag();
    else if (key == "touchable") touchable = value.Flag();
    else if (key == "enabled") SetEnabled(value.Flag());
    else if (key == "solid") solid = value.Flag();
    else if (key == "shine") shining = value.Flag();
    else if (key == "order") SetSortingOrder(value.Integer());
    else if (key == "data") data = value.text;
    else return SetLayoutAttribute(key, value);
    // clang-format on
    return true;
}

}  // namespace gui
