#pragma once

#include <vector>

#include "engine/gui/Widget.h"

namespace gui {

// How a component arranges the children that have no anchors.
struct Stacking {
    enum class Kind { Overlay, Row, Column, Flow };

    Kind kind = Kind::Overlay;
    Vec2 gap;
    std::optional<float> align[2];  // 0 start, 0.5 middle, 1 end
    bool spread = false;
    bool collapse = true;  // hidden children give up their place

    Axis Main() const { return kind == Kind::Column ? Vertical : Horizontal; }
    float Align(Axis axis) const {
        return align[axis].value_or((kind == Kind::Row || kind == Kind::Column) && axis != Main() ? 0.5f : 0);
    }
};

// A widget that holds others, and the controllers and transitions that change them.
class Component : public Widget {
public:
    Component();
    ~Component() override;

    // By name, anywhere in what this item declares, or by path ("tile/icon"). Child logs an error where Find is silent.
    template <class T = Widget>
    T* Child(std::string_view path) const {
        Widget* found = FindWidget(path);
        T* typed = dynamic_cast<T*>(found);
        if (!typed) ReportMissing(found ? "child of the wanted class" : "child", path);
        return typed;
    }
    template <class T = Widget>
    T* Find(std::string_view path) const {
        return dynamic_cast<T*>(FindWidget(path));
    }
    // Every T among them whose name starts so, in the order of the package.
    template <class T = Widget>
    std::vector<T*> FindAll(std::string_view prefix = {}) const {
        std::vector<T*> all;
        for (Widget* widget : NamedLike(prefix)) {
            if (T* typed = dynamic_cast<T*>(widget)) all.push_back(typed);
        }
        return all;
    }

    // The direct children, back to front. Copy the vector before a loop that adds or removes any.
    const std::vector<Widget*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // How far the children are shifted up and left.
    Vec2 ChildrenShift() const { return scrolled; }
    // Null outside the range.
    template <class T = Widget>
    T* ChildAt(int index) const {
        return index >= 0 && index < ChildCount() ? dynamic_cast<T*>(children[index]) : nullptr;
    }
    // -1 for a stranger.
    int ChildIndex(const Widget* child) const;

    // Adding a widget that has a parent moves it.
    template <class T>
    T* AddChild(T* child) {
        return AddChildAt(child, ChildCount());
    }
    template <class T>
    T* AddChildAt(T* child, int index) {
        Insert(child, index);
        return child;
    }
    void SetChildIndex(Widget* child, int index) { Insert(child, index); }
    // The child lives on, to be added again or disposed of.
    void RemoveChild(Widget* child);
    void DisposeChildren();

    Controller* GetController(std::string_view controllerName) const;
    Controller* FindController(std::string_view controllerName) const;
    Controller* AddController(std::string controllerName, std::vector<std::string> pages);
    const std::vector<std::unique_ptr<Controller>>& Controllers() const { return controllers; }
    Transition* GetTransition(std::string_view transitionName) const;
    Transition* FindTransition(std::string_view transitionName) const;

    Vec2 Gap() const { return stacking.gap; }
    // Its children are placed each by its own size and anchors, not one after another.
    bool Overlays() const { return stacking.kind == Stacking::Kind::Overlay; }
    // Whether what stands outside it is cut away.
    bool Clips() const { return clips; }

protected:
    bool SetAttribute(std::string_view key, const Value& value) override;
    Vec2 Measure(const Room& room) override;
    bool CanShrink(Axis axis) const override;
    void Arrange() override;
    void Paint(DrawList& list) override;
    Widget* HitTest(Vec2 local) override;

    // Where names are looked up: a window hands them to its content.
    virtual const Component& NameScope() const { return *this; }
    // The child at `from` is now at `to`; -1 stands for outside.
    virtual void ChildMoved(int from, int to) {}

    Stacking stacking;
    bool clips = false;
    Vec2 scrolled;  // how far the children are shifted up and left

private:
    friend class Builder;
    friend class Stacker;
    friend class Widget;

    Component* AsComponent() override { return this; }
    void Insert(Widget* child, int index);
    bool Declares(const Widget& widget) const;
    Widget* FindWidget(std::string_view path) const;
    Widget* FindNamed(std::string_view childName) const;
    std::vector<Widget*> NamedLike(std::string_view prefix) const;
    void ReportMissing(std::string_view kind, std::string_view missing) const;

    std::vector<Widget*> children;
    std::vector<std::unique_ptr<Controller>> controllers;
};

}  // namespace gui
