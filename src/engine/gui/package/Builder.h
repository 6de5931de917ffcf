#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/gui/Types.h"

namespace gui {

struct Element;

// Makes the widget of one element. The element may extend an item, which may extend another: each is a layer, and the
// layers add their controllers, children and attributes from the innermost outwards. Mistakes are logged and skipped.
class Builder {
public:
    static Widget* BuildItem(const Element& item);

    // One attribute of a finished widget. Throws a Mistake.
    static void Set(Widget& target, std::string_view key, const Value& value);
    // Tries every step of the widget's transitions. It leaves the widget in no particular state.
    static void Rehearse(Widget& widget);

private:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    struct Layer {
        const Element* element;
        const Parameters* parameters;
        Component* scope;  // the item whose XML holds the element
    };

    explicit Builder(int depth) : depth(depth) {}

    Widget* Build(const Layer& use, Component* parent);
    void GatherLayers(const Layer& use);
    void GatherParameters();
    bool IsArgument(const Layer& layer, std::string_view attribute) const;
    void Instantiate();
    void AddControllers(const Layer& layer);
    void AddChildren(const Layer& layer);
    void AddTransition(const Layer& layer, const Element& element);
    void SetAttributes(const Layer& layer, const Element& source);
    void Apply(const Layer& layer, Widget& target, std::string_view key, const Value& value);
    void SetPerPage(Widget& target, std::string_view key, Controller& controller, const Value& value,
                    const Element& source);
    void ShowOnPages(const Layer& layer, Widget& target, std::string_view condition);
    void LinkPage(const Layer& layer, Widget& target, std::string_view link);
    Controller& ControllerNamed(const Layer& layer, Widget& near, std::string_view name) const;

    int depth;
    Widget* widget = nullptr;
    std::vector<Layer> layers;
    Parameters parameters;
    std::map<std::string_view, const Layer*> declaringLayers;
    std::map<std::pair<const Widget*, std::string>, std::string> plainValues;
    float tweenSeconds = 0;
};

}  // namespace gui
