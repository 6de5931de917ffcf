/*
 * Keeps the packages, read from their folders of XML files when first asked for and held from then
 * on, and the factories bound to item urls. Adding to a package or listing its items goes through
 * Open, which reads it if need be, while Create looks an item up by its url and leaves the
 * building to Builder.
 */
#include "engine/gui/Packages.h"

#include "engine/base/Files.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/gui/package/Builder.h"
#include "engine/gui/package/Package.h"

namespace gui {

namespace {

std::vector<std::filesystem::path> SortedEntries(const std::filesystem::path& folder) {
    std::error_code missing;
    // Given an error code, the iterator of a missing folder is an end iterator and does not throw,
    // so the result is empty.
    std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(folder, missing), {});
    // A directory is listed in no particular order; sorting makes the files of a package be read
    // in the same order everywhere.
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

Packages& Packages::I() { return engine::Global<Packages>(); }

Packages::Packages() : folder(engine::ContentPath("ui")) {}

// Defined here, where Package is a complete type, as the map's unique_ptr needs that to delete
// one.
Packages::~Packages() = default;

Package& Packages::Open(std::string_view name) {
    if (const auto found = packages.find(name); found != packages.end()) return *found->second;

    // The theme is opened before any other package. It gets null for itself, which also ends the
    // recursion.
    auto package = std::make_unique<Package>(std::string(name), name == theme ? nullptr : &Open(theme));
    for (const auto& file : SortedEntries(folder / name)) {
        if (file.extension() == ".xml") package->Read(engine::ReadFile(file).value_or(""), file.filename().string());
    }
    return *packages.emplace(name, std::move(package)).first->second;
}

// "ui/shop" gives "shop". Without a slash, rfind gives npos, and adding 1 wraps it to 0: the whole
// name.
const Package& Packages::Add(std::string_view name) { return Open(name.substr(name.rfind('/') + 1)); }

void Packages::AddXml(std::string_view name, std::string xml, std::string fileName) {
    Open(name).Read(std::move(xml), fileName);
}

std::vector<std::string> Packages::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : SortedEntries(folder)) {
        if (std::filesystem::is_directory(entry)) names.push_back(entry.filename().string());
    }
    return names;
}

std::vector<std::string> Packages::ItemUrls(std::string_view name) { return Open(name).ItemUrls(); }

bool Packages::HasItem(std::string_view url) { return FindItemByUrl(url) != nullptr; }

const Packages::Factory* Packages::FactoryFor(std::string_view url) const {
    const auto found = factories.find(url);
    return found == factories.end() ? nullptr : &found->second;
}

Widget* Packages::Create(std::string_view url) {
    if (const Element* item = FindItemByUrl(url)) return Builder::BuildItem(*item);
    engine::LogError("there is no item \"{}\"", url);
    return nullptr;
}

void detail::DiscardAsWrongClass(Widget& widget) {
    engine::LogError("{} is not of the wanted class; is the class bound to it?", widget.Url());
    // Create<T> returns null for this widget, so its caller could not dispose of it.
    widget.Dispose();
}

}  // namespace gui
