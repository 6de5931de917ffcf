#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "engine/gui/Component.h"

namespace gui {

// The packages, each read when it is first needed, and the classes bound to their items.
class Packages {
public:
    // Every package sees this one's items, styles, colours and transitions.
    static constexpr std::string_view theme = "01_common";

    static Packages& I();
    Packages();
    ~Packages();

    // Holds a folder for each package.
    std::filesystem::path folder;

    // Reads it now. `name` may be a path that ends in it. A package without a folder has no items, only pictures.
    const Package& Add(std::string_view name);
    // More items for a package, from text in place of a file.
    void AddXml(std::string_view name, std::string xml, std::string fileName = "text");
    std::vector<std::string> Names() const;
    std::vector<std::string> ItemUrls(std::string_view name);
    bool HasItem(std::string_view url);

    using Factory = std::function<std::unique_ptr<Widget>()>;
    void Bind(std::string url, Factory factory) { factories[std::move(url)] = std::move(factory); }
    const Factory* FactoryFor(std::string_view url) const;
    // Null, with an error, if there is no such item.
    Widget* Create(std::string_view url);

private:
    Package& Open(std::string_view name);

    std::map<std::string, std::unique_ptr<Package>, std::less<>> packages;
    std::map<std::string, Factory, std::less<>> factories;
};

// "ui://package/item".
std::string ItemUrl(std::string_view package, std::string_view item);

// From now on that item, and any that extends it, is made as a T: alone, as a child or in a list.
template <class T>
void BindClass(std::string url) {
    Packages::I().Bind(std::move(url), [] { return std::make_unique<T>(); });
}

namespace detail {
void DiscardAsWrongClass(Widget& widget);
}

// Null, with an error, if the item is missing or is no T.
template <class T = Component>
T* Create(std::string_view url) {
    Widget* widget = Packages::I().Create(url);
    T* typed = dynamic_cast<T*>(widget);
    if (widget && !typed) detail::DiscardAsWrongClass(*widget);
    return typed;
}

template <class T = Component>
T* Create(std::string_view package, std::string_view item) {
    return Create<T>(ItemUrl(package, item));
}

}  // namespace gui
