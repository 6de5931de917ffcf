/*
 * Holds the current page and applies it to the driven widgets. SetIndex goes through
 * SetIndexSilently first, so listeners of `changed` find the looks already updated.
 */
#include "engine/gui/Controller.h"

#include <algorithm>
#include <utility>

namespace gui {

void Controller::SetIndex(int page) {
    if (page == index) return;
    SetIndexSilently(page);
    changed.Emit();
}

void Controller::SetIndexSilently(int page) {
    if (page == index) return;
    previous = std::exchange(index, page);
    for (const Driven& each : driven) {
        // Entries of dead widgets stay in the list and are skipped.
        if (each.widget.Valid()) each.apply(index);
    }
}

std::string_view Controller::Page() const {
    return index >= 0 && index < PageCount() ? std::string_view(pages[index]) : std::string_view();
}

int Controller::IndexOf(std::string_view pageName) const {
    const auto found = std::ranges::find(pages, pageName);
    // An empty name never matches, so SetPage("") selects the first page.
    return found == pages.end() || pageName.empty() ? -1 : static_cast<int>(found - pages.begin());
}

void Controller::Drive(const Owner* widget, std::function<void(int)> apply) {
    // Must run before the move below, which leaves `apply` without its function.
    apply(index);
    driven.push_back({widget->Life(), std::move(apply)});
}

}  // namespace gui
