/*
 * Reads the XML of a package into named definitions and answers lookups among them. Read turns a
 * file into Elements that own copies of their text, and Define stores each by kind, where the
 * first definition of a name wins. Find looks in the package before its theme, while an item's url
 * leads straight to the package it names. Elements stay put in their maps, so a pointer to one
 * lasts as long as its package.
 */
#include "engine/gui/package/Package.h"

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/gui/Packages.h"
#include "engine/gui/package/Script.h"
#include "engine/gui/package/Value.h"
#include "engine/text/TextLayout.h"

namespace gui {

namespace {

constexpr std::string_view urlScheme = "ui://";

// The order of attributes in a file should not matter. A position or a size gives way to anchors, and some attributes
// need the others in place.
int SettingRank(const Element::Attribute& attribute) {
    const auto among = [key = Cut(attribute.key, '.').first](std::initializer_list<std::string_view> keys) {
        return std::ranges::find(keys, key) != keys.end();
    };
    // A dotted key ranks just after its plain form: "w" is 0, "w.open" 1, "left" 2 and "left.open"
    // 3. For style and count the dot makes no difference.
    const int perPage = attribute.key.find('.') != std::string::npos;
    if (among({"style"})) return -1;
    if (among({"x", "y", "pos", "w", "h", "size"})) return perPage;
    if (among({"count"})) return 4;
    return (among({"page", "selected"}) ? 5 : 2) + perPage;
}

class FileReader {
public:
    FileReader(const Package& package, std::string_view fileName, std::string_view xml)
        : package(package), fileName(fileName) {
        for (size_t at = 0; (at = xml.find('\n', at)) != xml.npos; ++at) lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }

    std::string Place(ptrdiff_t offset) const {
        const auto line = std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1;
        return fmt::format("{}/{}:{}", package.Name(), fileName, line);
    }

    std::vector<Element> ChildrenOf(const pugi::xml_node& parent) const {
        std::vector<Element> elements;
        for (const pugi::xml_node& node : parent.children()) {
            Element element{.tag = node.name(), .package = &package, .place = Place(node.offset_debug())};
            if (node.type() != pugi::node_element) {
                element.Report("text outside an attribute");
                continue;
            }
            for (const auto& attribute : node.attributes()) {
                element.attributes.push_back({attribute.name(), attribute.value()});
            }
            // Stable, so attributes of equal rank keep the order of the file.
            std::ranges::stable_sort(element.attributes, {}, SettingRank);
            element.children = ChildrenOf(node);
            elements.push_back(std::move(element));
        }
        return elements;
    }

private:
    const Package& package;
    std::string_view fileName;
    std::vector<ptrdiff_t> lineEnds;
};

}  // namespace

// The view points into the element and must not outlive it. A missing attribute and an empty one
// look the same.
std::string_view Element::operator[](std::string_view key) const {
    const auto found = std::ranges::find(attributes, key, &Attribute::key);
    return found == attributes.end() ? std::string_view() : found->value;
}

void Element::Report(std::string_view cause) const { engine::LogError("{}: <{}>: {}", place, tag, cause); }

void Package::Read(std::string xml, std::string_view fileName) {
    // Must come before the parsing, which overwrites the text in place, so that line ends could no
    // longer be counted reliably.
    const FileReader reader(*this, fileName, xml);
    pugi::xml_document document;
    if (const auto result = document.load_buffer_inplace(xml.data(), xml.size()); !result) {
        return engine::LogError("{}: {}", reader.Place(result.offset), result.description());
    }
    const pugi::xml_node top = document.child("package");
    if (!top) return engine::LogError("{}: the outermost element should be <package>", reader.Place(0));
    for (Element& element : reader.ChildrenOf(top)) Define(std::move(element));
}

void Package::Define(Element element) {
    const std::string key(element["name"]);
    if (key.empty()) return element.Report("a definition needs a name");
    // Any other tag makes an item. Names are unique only within a kind, so a style and an item may
    // share one.
    Definitions& kind = element.tag == "style"        ? styles
                        : element.tag == "transition" ? transitions
                        : element.tag == "color"      ? colors
                        : element.tag == "font"       ? fonts
                                                      : items;
    if (const auto earlier = kind.find(key); earlier != kind.end()) {
        return element.Report(fmt::format("\"{}\" is already defined at {}", key, earlier->second.place));
    }
    // The url names the defining package, so it stays right when another package finds the item
    // through its theme.
    if (&kind == &items) itemUrls.push_back(element.url = ItemUrl(name, key));
    kind.emplace(key, std::move(element));
}

const Element* Package::Find(Definitions Package::*kind, std::string_view key) const {
    if (const auto found = (this->*kind).find(key); found != (this->*kind).end()) return &found->second;
    return theme ? theme->Find(kind, key) : nullptr;
}

const Element* Package::FindItem(std::string_view item) const {
    return item.starts_with(urlScheme) ? FindItemByUrl(item) : Find(&Package::items, item);
}

const Element* Package::FindOwnItem(std::string_view item) const {
    const auto found = items.find(item);
    return found == items.end() ? nullptr : &found->second;
}

std::optional<Color> Package::FindColor(std::string_view color) const {
    const Element* found = Find(&Package::colors, color);
    return found ? Color::Parse((*found)["value"]) : std::nullopt;
}

const engine::Font* Package::FindFont(std::string_view font) const {
    const Element* found = Find(&Package::fonts, font);
    return found ? engine::LoadFont((*found)["value"]) : nullptr;
}

// Returns a url even if the picture exists nowhere, namely that of the last theme tried, so
// Value::PicturePath checks the result.
std::string Package::PictureUrl(std::string_view picture) const {
    std::string url = ItemUrl(name, picture);
    return !theme || engine::FindPicture(url) ? url : theme->PictureUrl(picture);
}

// A text that throws a Mistake leaves no entry and is parsed anew next time. Stock transitions are
// expanded while parsing, so a stored script takes no notice of definitions read later.
std::shared_ptr<const Script> Package::ScriptOf(std::string_view text) const {
    auto found = scripts.find(text);
    if (found == scripts.end()) found = scripts.emplace(text, std::make_shared<Script>(ParseScript(text, *this))).first;
    return found->second;
}

const Element* FindItemByUrl(std::string_view url) {
    if (!url.starts_with(urlScheme)) return nullptr;
    const auto [package, item] = Cut(url.substr(urlScheme.size()), '/');
    return Packages::I().Add(package).FindOwnItem(item);
}

std::string ItemUrl(std::string_view package, std::string_view item) {
    return fmt::format("{}{}/{}", urlScheme, package, item);
}

}  // namespace gui
