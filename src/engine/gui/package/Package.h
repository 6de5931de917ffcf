#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/Types.h"

namespace engine {
class Font;
}

namespace gui {

struct Script;

// An XML element of a package.
struct Element {
    struct Attribute {
        std::string key, value;
    };

    // Empty if it has no such attribute.
    std::string_view operator[](std::string_view key) const;
    void Report(std::string_view cause) const;

    std::string tag;
    std::vector<Attribute> attributes;  // in the order in which they are to be set
    std::vector<Element> children;
    const Package* package = nullptr;
    std::string place;  // "file:line"
    std::string url;    // of an item
};

// What the files of one folder define. Every lookup falls back on the theme.
class Package {
public:
    Package(std::string name, const Package* theme) : name(std::move(name)), theme(theme) {}

    void Read(std::string xml, std::string_view fileName);

    const std::string& Name() const { return name; }
    const std::vector<std::string>& ItemUrls() const { return itemUrls; }

    // By name, or by url in any package.
    const Element* FindItem(std::string_view item) const;
    const Element* FindOwnItem(std::string_view item) const;
    const Element* FindStyle(std::string_view style) const { return Find(&Package::styles, style); }
    const Element* FindTransition(std::string_view stock) const { return Find(&Package::transitions, stock); }
    std::optional<Color> FindColor(std::string_view color) const;
    const engine::Font* FindFont(std::string_view font) const;
    std::string PictureUrl(std::string_view picture) const;

    // Parses each text once.
    std::shared_ptr<const Script> ScriptOf(std::string_view text) const;

private:
    using Definitions = std::map<std::string, Element, std::less<>>;

    void Define(Element element);
    const Element* Find(Definitions Package::*kind, std::string_view key) const;

    std::string name;
    const Package* theme;
    Definitions items, styles, transitions, colors, fonts;
    std::vector<std::string> itemUrls;
    mutable std::map<std::string, std::shared_ptr<const Script>, std::less<>> scripts;
};

// The item at "ui://package/item", if there is one.
const Element* FindItemByUrl(std::string_view url);

}  // namespace gui
