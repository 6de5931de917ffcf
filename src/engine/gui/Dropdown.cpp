/*
 * Keeps the labels, values and selection of a dropdown and builds its menu anew at each click. The
 * menu sits on a backdrop that fills the root, and disposing of the backdrop closes it. A choice
 * runs through Choose, which emits `changed`; SetSelectedIndex by itself does not.
 */
#include "engine/gui/Dropdown.h"

#include "engine/gui/List.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Root.h"
#include "engine/gui/package/Value.h"

namespace gui {

void Dropdown::SetItems(std::vector<std::string> newLabels, std::vector<std::string> newValues) {
    labels = std::move(newLabels);
    values = std::move(newValues);
    SetSelectedIndex(0);
}

void Dropdown::SetSelectedIndex(int to) {
    // Any index out of range becomes -1 with an empty title, as does 0 when there are no labels.
    index = to >= 0 && to < std::ssize(labels) ? to : -1;
    SetLiteralTitle(index < 0 ? std::string() : labels[index]);
}

std::string Dropdown::SelectedValue() const {
    if (index < 0) return {};
    // With fewer values than labels, the rest fall back on their labels: labels A, B and values x
    // give "B" for index 1.
    return index < std::ssize(values) ? values[index] : labels[index];
}

bool Dropdown::SetAttribute(std::string_view key, const Value& value) {
    if (key == "items") {
        labels.clear();
        for (std::string_view item : Split(value.text, '|')) {
            const Value caption = value.Part(item);
            labels.emplace_back(caption.IsTextKey() ? Root::I().Translate(item) : caption.LiteralCaption());
        }
        SetSelectedIndex(0);
    } else if (key == "values") {
        const auto parts = Split(value.text, '|');
        values.assign(parts.begin(), parts.end());
    } else if (key == "menu") {
        menuUrl = value.ItemUrl();
    } else {
        return Button::SetAttribute(key, value);
    }
    return true;
}

void Dropdown::HandleClick() {
    Button::HandleClick();
    List* menu = labels.empty() ? nullptr : Create<List>(menuUrl);
    if (!menu) return;
    menu->name = "menu";
    menu->Fill<Label>(labels.size(), List::ByIndex, [&](Label& row, int i) { row.SetLiteralTitle(labels[i]); });
    menu->SetSelectedIndex(index);
    menu->OnItemClick(this, &Dropdown::Choose);

    // A press anywhere else only closes the menu.
    CloseMenu();
    auto* layer = Root::I().AddChild(Make<Component>());
    backdrop = layer;
    layer->name = "Dropdown";
    layer->FillParent();
    layer->SetSortingOrder(std::numeric_limits<int>::max());
    layer->OnClick(this, &Dropdown::CloseMenu);

    const Rect button = RootBounds();
    layer->AddChild(menu)->SetWidth(button.width);
    // If the menu would pass the foot of the layer, it opens upwards: a button at y 900, 40 high,
    // with a menu of 200 on a layer of 1000 puts it at 700. It never starts above 0.
    const bool fitsBelow = button.MaxY() + menu->Height() <= layer->Height();
    menu->SetPosition(button.x, fitsBelow ? button.MaxY() : std::max(0.f, button.y - menu->Height()));
    menu->ScrollToItem(index);
}

void Dropdown::Choose(int chosen) {
    CloseMenu();
    // Set before the signal, so listeners read the new choice.
    SetSelectedIndex(chosen);
    changed.Emit();
}

void Dropdown::CloseMenu() {
    if (backdrop) backdrop->Dispose();
}

}  // namespace gui
