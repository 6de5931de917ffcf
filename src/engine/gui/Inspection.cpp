/*
 * Lets a caller examine a widget tree through text: Locate follows a path to a widget, PropertyOf
 * reads one value of it as a string, and DescribeTree lists what is shown. ExercisePackage instead
 * creates the items of a package one by one, turns their controllers through all pages, rehearses
 * them and disposes of them. Apart from that, the functions only read the widgets.
 */
#include "engine/gui/Inspection.h"

#include "engine/gui/Gui.h"
#include "engine/gui/package/Builder.h"
#include "engine/gui/package/Value.h"

namespace gui {

namespace {

Widget* ChildOf(Component& from, std::string_view name) {
    // A number is always an index, even if some child bears it as a name. In a list it counts
    // items, elsewhere direct children.
    if (const auto number = ParseNumber(name)) {
        const auto* list = dynamic_cast<List*>(&from);
        return list ? list->ItemAt(static_cast<int>(*number)) : from.ChildAt(static_cast<int>(*number));
    }
    Widget* first = from.Find(name);
    // Several widgets may share a name, with one shown at a time. The shown one is preferred, and
    // the first hidden one is returned only if there is none.
    if (first && first->IsShown()) return first;
    for (Widget* namesake : from.FindAll(name)) {
        // FindAll matches by prefix, so "tab" would also bring "tabs"; hence the comparison of the
        // whole name.
        if (namesake->name == name && namesake->IsShown()) return namesake;
    }
    // A window looks names up in its pane, which misses what was added beside the pane.
    for (Widget* child : from.Children()) {
        if (!first && child->name == name) return child;
    }
    return first;
}

// A widget counts as enabled only if all its ancestors are touchable too. The null above the
// topmost parent ends the climb.
bool Enabled(const Widget* widget) { return !widget || (widget->Touchable() && Enabled(widget->Parent())); }

void Describe(Widget& widget, int depth, std::string& out) {
    // A hidden widget drops out with everything inside it.
    if (!widget.IsShown()) return;
    const Rect bounds = widget.RootBounds();
    const auto* text = dynamic_cast<Text*>(&widget);
    auto* component = dynamic_cast<Component*>(&widget);
    const auto* list = dynamic_cast<List*>(widget.Parent());
    // A nameless widget that is neither a list item nor a text gets no line. Its children are
    // still described, at the depth it would have had.
    if (list || text || !widget.name.empty()) {
        const std::string name = list ? fmt::format("{} {}", list->IndexOf(&widget), widget.name) : widget.name;
        // The empty string is padded to two spaces a level, and the depth then grows for the
        // children. A button "ok" at depth 1 gives "  ok [10,20 100x40]".
        out += fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", "", 2 * depth++, name.empty() ? "-" : name,
                           bounds.x, bounds.y, bounds.width, bounds.height);
        if (text) out += fmt::format(" \"{}\"", text->PlainText());
        if (!widget.Touchable()) out += " untouchable";
        for (size_t i = 0; component && i < component->Controllers().size(); ++i) {
            const Controller& controller = *component->Controllers()[i];
            // Only controllers away from their first page are mentioned, which keeps the lines
            // short.
            if (controller.Index() != 0) out += fmt::format(" {}={}", controller.Name(), controller.Index());
        }
        out += '\n';
    }
    if (!component) return;
    for (Widget* child : component->Children()) Describe(*child, depth, out);
}

void TurnEveryPage(const Component& component) {
    for (const auto& controller : component.Controllers()) {
        const int first = controller->Index();
        // Silent changes apply the looks without calling the listeners of `changed`. With three
        // pages and the first selected, this applies 1 and 2, and the line below goes back to 0;
        // PreviousIndex is then 2.
        for (int page = 0; page < controller->PageCount(); ++page) controller->SetIndexSilently(page);
        controller->SetIndexSilently(first);
    }
    for (const Widget* child : component.Children()) {
        if (const auto* inner = dynamic_cast<const Component*>(child)) TurnEveryPage(*inner);
    }
}

}  // namespace

Widget* Locate(Widget& top, std::string_view path) {
    Widget* found = &top;
    for (std::string_view name : Split(path, '/')) {
        // Empty parts and "." stay where they are, so an empty path gives `top` itself.
        if (name.empty() || name == ".") continue;
        auto* component = dynamic_cast<Component*>(found);
        // Once a part is not found, the result stays null through the remaining parts, as a
        // dynamic_cast of null gives null.
        found = component ? ChildOf(*component, name) : nullptr;
    }
    return found;
}

std::optional<std::string> PropertyOf(Widget& widget, std::string_view property) {
    const auto asText = [](auto value) { return fmt::format("{}", value); };
    const auto* component = dynamic_cast<Component*>(&widget);
    const auto* label = dynamic_cast<Label*>(&widget);
    const auto* list = dynamic_cast<List*>(&widget);
    const auto* image = dynamic_cast<Image*>(&widget);
    const auto* button = dynamic_cast<Button*>(&widget);
    const auto* bar = dynamic_cast<ProgressBar*>(&widget);
    const auto* dropdown = dynamic_cast<Dropdown*>(&widget);
    const auto* pane = dynamic_cast<ScrollPane*>(&widget);
    Text* text = label ? label->TitleText() : dynamic_cast<Text*>(&widget);

    // Controllers come first, so one named like a property below, such as "visible", hides that
    // property.
    if (const Controller* controller = component ? component->FindController(property) : nullptr) {
        return asText(controller->Index());
    }
    if (property == "visible") return asText(widget.IsShown());
    if (property == "enabled") return asText(Enabled(&widget));
    if (property == "grayed") return asText(widget.Grayed());
    if (property == "alpha") return asText(widget.Alpha());
    if (property == "x") return asText(widget.X());
    if (property == "y") return asText(widget.Y());
    if (property == "w") return asText(widget.Width());
    if (property == "h") return asText(widget.Height());
    if ((property == "text" || property == "title") && text) return text->PlainText();
    // Rounded to a tenth, so 23.96 reads as 24.
    if (property == "font" && text) return asText(std::nearbyint(text->DrawnFontSize() * 10) / 10);
    if (property == "icon" && (label || image)) return label ? label->Icon() : image->Source();
    if (property == "selected" && list) return asText(list->SelectedIndex());
    // A list has answered with an index above; a button answers true or false.
    if (property == "selected" && button) return asText(button->Selected());
    if (property == "value" && dropdown) return dropdown->SelectedValue();
    if (property == "value" && (bar || image)) return bar ? asText(bar->GetValue()) : asText(image->FillAmount());
    if (property == "scroll" && pane) return asText(std::nearbyint(pane->ScrollPosition()) + 0.f);  // never -0
    // Within one pixel of the end counts as the end, so 299 of 300 is enough.
    if (property == "end" && pane) return asText(pane->ScrollPosition() >= pane->MaxScroll() - 1);
    // A list reports its items, which need not match the number of child widgets.
    if (property == "count" && component) return asText(list ? list->ItemCount() : component->ChildCount());
    // Also reached when the property exists but not for this kind of widget, such as "text" on a
    // plain image.
    return std::nullopt;
}

std::string DescribeTree(Widget& top) {
    std::string out;
    Describe(top, 0, out);
    return out;
}

void ExercisePackage(std::string_view name) {
    for (const std::string& url : Packages::I().ItemUrls(name)) {
        Widget* item = Create<Widget>(url);
        // An item that yields no widget is passed over, and the rest are still exercised.
        if (!item) continue;
        if (const auto* component = dynamic_cast<Component*>(item)) TurnEveryPage(*component);
        Builder::Rehearse(*item);
        item->Dispose();
    }
}

}  // namespace gui
