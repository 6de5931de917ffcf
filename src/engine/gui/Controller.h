#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/Types.h"

namespace gui {

// One of several pages, which the package ties to what is shown and how. An index beyond the last page is tolerated.
class Controller {
public:
    Controller(std::string name, std::vector<std::string> pages) : name(std::move(name)), pages(std::move(pages)) {}

    const std::string& Name() const { return name; }
    int PageCount() const { return static_cast<int>(pages.size()); }

    int Index() const { return index; }
    int PreviousIndex() const { return previous; }
    void SetIndex(int page);
    // Changes the looks, but does not tell `changed`.
    void SetIndexSilently(int page);

    // By name. A name that no page has selects the first.
    std::string_view Page() const;
    void SetPage(std::string_view pageName) { SetIndex(std::max(IndexOf(pageName), 0)); }
    // -1 if there is none.
    int IndexOf(std::string_view pageName) const;

    void OnChanged(auto* owner, auto callback) { changed.Connect(owner, callback); }
    Signal<> changed;

    // For the package: `apply` runs now and at every change of page, for as long as `widget` lives.
    void Drive(const Owner* widget, std::function<void(int page)> apply);

private:
    struct Driven {
        engine::Lease widget;
        std::function<void(int)> apply;
    };

    std::string name;
    std::vector<std::string> pages;
    int index = 0, previous = 0;
    std::vector<Driven> driven;
};

}  // namespace gui
