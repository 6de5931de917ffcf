#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gui/Types.h"
#include "engine/time/Tween.h"

namespace gui {

// Anything in the interface. The toolkit owns it: get one from Create or Make and end it with Dispose.
class Widget : public Owner {
public:
    Widget();
    ~Widget() override;
    Widget(const Widget&) = delete;

    std::string name;
    std::string data;  // the package's `data` attribute
    std::any tag;      // for the code's own use

    // The tree.
    Component* Parent() const { return parent; }
    void RemoveFromParent();
    // It and all below it leave the tree and stop at once; their memory lasts to the end of the frame.
    void Dispose();
    bool Disposed() const { return disposed; }
    bool OnStage() const { return onStage; }
    // True for the widget itself, too.
    bool IsInside(const Widget* ancestor) const;
    // "Window/child/child", for messages.
    std::string Path() const;
    // The package item it was made from, if any.
    std::string_view Url() const { return url; }
    // Siblings draw in rising order; among equals, the later on top.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

    // Place and size, in the parent's coordinates. A setter replaces whatever anchors decided that value before.
    Vec2 Position() const;
    float X() const { return Position().x; }
    float Y() const { return Position().y; }
    void SetPosition(Vec2 to);
    void SetPosition(float x, float y) { SetPosition({x, y}); }
    void SetX(float x) { MoveAlong(Horizontal, x); }
    void SetY(float y) { MoveAlong(Vertical, y); }
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 to);
    void SetSize(float width, float height) { SetSize({width, height}); }
    void SetWidth(float width) { ResizeAlong(Horizontal, width); }
    void SetHeight(float height) { ResizeAlong(Vertical, height); }
    // Takes the parent's size, now and from now on.
    void FillParent();
    void CenterInParent();

    // These change how it is drawn and hit, but not the layout.
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 to) { scale = to; }
    void SetScale(float x, float y) { scale = {x, y}; }
    void SetScale(float both) { scale = {both, both}; }
    void SetRotation(float clockwiseDegrees) { rotation = clockwiseDegrees; }
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 to) { offset = to; }
    // What it scales and turns about, as a share of its size: the centre at first. `asOrigin` makes Position refer to
    // that point in place of the top left corner.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 share, bool asOrigin = false);

    // Coordinates. Local (0, 0) is the top left corner; the root's are the screen's.
    Vec2 LocalToRoot(Vec2 local = {}) const { return RootTransform().Apply(local); }
    Vec2 RootToLocal(Vec2 point) const { return RootTransform().Inverse().Apply(point); }
    Rect RootBounds() const;
    // Where its layout puts it, as though no transition scaled, turned or moved it or those it is in.
    Rect RestingBounds() const;
    Vec2 PositionIn(const Widget* other, Vec2 local = {}) const { return other->RootToLocal(LocalToRoot(local)); }
    Vec2 CenterIn(const Widget* other) const { return PositionIn(other, Size() / 2); }

    // Looks. All but the colour pass down to the children.
    bool Visible() const { return visible; }
    void SetVisible(bool value);
    // On the stage, and neither it nor an ancestor is hidden, whether by SetVisible or by a controller.
    bool IsShown() const;
    // The child of its tree's top that holds it, or the top itself: a layer of the stage, as the battle's effects or
    // the main screen. What is shown or hidden in one layer changes nothing of what is shown in another.
    const Widget* Layer() const;
    // How many times something in this layer, it too, has been shown, hidden, added or taken away on the stage.
    size_t ShownOrHiddenWithin() const { return shownOrHiddenWithin; }
    // It, or something inside it, waits for its layout to be brought up to date.
    bool AwaitsLayout() const { return needsLayout; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    virtual void SetColor(Color value) { color = value; }
    Color GetColor() const { return color; }
    bool Grayed() const { return grayed; }
    void SetGrayed(bool value) { grayed = value; }
    void SetShining(bool value) { shining = value; }
    void SetBackground(std::string_view picturePath);

    // Input. A listener takes an Event& or nothing; the same owner and callback register once.
    bool Touchable() const { return touchable; }
    void SetTouchable(bool value) { touchable = value; }
    bool Enabled() const { return touchable && !grayed; }
    void SetEnabled(bool value);
    void OnClick(auto* owner, auto callback) { clicked.Connect(owner, callback); }
    void OnTouchBegin(auto* owner, auto callback) { touchBegan.Connect(owner, callback); }
    // Moves and the end go to what was pressed, wherever the pointer is by then.
    void OnTouchMove(auto* owner, auto callback) { touchMoved.Connect(owner, callback); }
    void OnTouchEnd(auto* owner, auto callback) { touchEnded.Connect(owner, callback); }
    // While the pointer rests on it. OnTouchEnd tells when the press is over.
    void OnLongPress(auto* owner, auto callback, LongPress timing = {}) {
        longPress = timing;
        longPressed.Connect(owner, callback);
    }
    Signal<Event&> clicked, touchBegan, touchMoved, touchEnded, longPressed;
    // Acts as if it had been clicked.
    void FireClick();
    // Lets the player drag it about, staying within `bounds` (the parent's coordinates).
    void SetDraggable(Rect bounds = engine::ScreenRect);
    // A press on it or on a child lands on `target` instead, as if the player had pressed that: for something laid
    // over a control to point at it. Nothing, or a target that is gone, lets it take its presses again.
    void PassPressesTo(Widget* target) { pressesGoTo = target; }
    Widget* PressesGoTo() const { return pressesGoTo.Get(); }

    // Motion. The tweens slow down towards their end, unless given another ease.
    engine::Tween TweenMove(Vec2 to, float seconds);
    engine::Tween TweenScale(Vec2 to, float seconds);
    engine::Tween TweenFade(float toAlpha, float seconds);
    // Plays a stock transition ("punch") or a line of steps ("alpha 0>1 0.2").
    Transition* Animate(std::string_view script);
    // The same, not started.
    Transition* Animation(std::string_view script);

    // Sets an attribute as a package would: Set("bottom", "20").
    void Set(std::string_view attribute, std::string_view value);

protected:
    // Once, when it has its children and attributes.
    virtual void OnConstruct() {}
    virtual void OnAddedToStage() {}
    virtual void OnRemovedFromStage() {}
    virtual void OnDispose() {}

    // For new kinds of widget.
    // False for an attribute that the kind does not have.
    virtual bool SetAttribute(std::string_view key, const Value& value);
    // The size of the content. Widgets that are wider than the room have to wrap or shrink.
    virtual Vec2 Measure(const Room& room);
    virtual bool CanShrink(Axis) const { return false; }
    // Its size or its content has changed.
    virtual void Arrange() {}
    // Its layout has put it elsewhere in its parent.
    virtual void Relocated(Vec2 from) {}
    // A child has been placed elsewhere or in another size.
    virtual void ChildPlaced() {}
    virtual void Paint(DrawList& list) {}
    virtual bool CatchesPress() const;
    virtual Widget* HitTest(Vec2 local);
    // The kind's own part in a press on it or on a child, before any listener. Only the innermost widget that answers
    // true shows the press.
    virtual bool HandlePress(bool held) { return false; }
    virtual void HandleClick() {}

    // Something that Measure or Arrange depends on has changed.
    void Invalidate();
    void EnsureLayout() const;
    bool FitsContent(Axis axis) const;
    // One of the reasons, other than SetVisible, for which it may be hidden; `held` is that reason's own flag.
    void HideFor(bool& held, bool hide);
    bool Displayed() const { return visible && reasonsToHide == 0; }
    Rect Area() const { return {0, 0, size.x, size.y}; }

    Vec2 size;
    Color color;
    Insets padding;
    float pressScale = 1;              // multiplies the scale, and darkens, while a button is held
    const Package* package = nullptr;  // where its bare names of pictures, colours and items are looked up

private:
    friend class Builder;
    friend class Component;
    friend class List;
    friend class Pointer;
    friend class Root;
    friend class ScrollPane;
    friend class Stacker;
    friend class Transition;
    friend struct NumberProperty;

    // What decides the place and the length along one axis.
    struct Anchors {
        enum class Length { Content, Fixed, Fraction, Share };

        std::optional<float> start, end, center;
        Length length = Length::Content;
        float amount = 0;
        float min = 0, max = unbounded;

        bool Any() const { return start || end || center; }
        bool Stretched() const { return start && end; }
    };

    bool SetLayoutAttribute(std::string_view key, const Value& value);
    bool Floats() const { return anchors[Horizontal].Any() || anchors[Vertical].Any(); }
    void MoveAlong(Axis axis, float to);
    void ResizeAlong(Axis axis, float to);
    // The size it takes in that room. `imposed` overrides its own wishes where it is exact.
    Vec2 SizeIn(const Room& room, const Room& imposed = {});
    // Takes its place in a parent of that size, by its anchors.
    void Float(Vec2 parentSize);
    void Place(Vec2 topLeft, Vec2 newSize);
    engine::Affine LocalTransform() const;
    engine::Affine RootTransform() const;
    void Draw(DrawList& list);
    void Drag(Event& event);
    Transition* AddTransition(std::unique_ptr<Transition> transition);
    void SetOnStage(bool value);
    void ShownOrHidden();
    // Calls `visit` for it and then for all below it.
    void Walk(const std::function<void(Widget&)>& visit);
    virtual Component* AsComponent() { return nullptr; }

    // How many times a widget on the stage has been hidden or shown, added or taken away: what asks whether it is
    // shown, or whether something is drawn over it, needs to ask again only after one. A plain shape laid over a list
    // covers it as a window does.
    static inline size_t widgetsShownOrHidden = 0;
    // Of those, the tops of trees, which hold every layer of theirs.
    static inline size_t topsShownOrHidden = 0;
    // How many times a layout has been made out of date, anywhere.
    static inline size_t invalidations = 0;

    Component* parent = nullptr;
    const Widget* declaredBy = nullptr;  // the item whose XML holds it; only ever compared
    std::string_view url;

    Anchors anchors[2];
    Vec2 corner, offset, scale{1, 1}, pivot{0.5f, 0.5f};
    float rotation = 0, alpha = 1;
    int sortingOrder = 0, reasonsToHide = 0;
    size_t shownOrHiddenWithin = 0;  // as a layer
    bool pivotIsOrigin = false;
    bool visible = true, touchable = true, grayed = false, shining = false;
    bool onStage = false, disposed = false, needsLayout = true;
    std::optional<bool> solid;
    const engine::Picture* background = nullptr;

    struct Measurement {
        Room room;
        Vec2 size;
    };
    std::optional<Measurement> measured[2];  // for a width that is a limit, and for one that is exact

    LongPress longPress;
    Rect dragBounds;
    Weak<Widget> pressesGoTo;
    std::vector<std::unique_ptr<Transition>> transitions;
};

}  // namespace gui
