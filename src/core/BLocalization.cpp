/*
 * Turns a tab-separated table into texts by key and language, and chooses the language from the
 * stored setting or, on the first run, from the device. A language's id is its column in the
 * table, which ties the list, the stored setting and the lookup together. Init loads the table and
 * the device map before it chooses, since the choice depends on both. The state is one shared
 * Languages object.
 */
#include "core/BLocalization.h"

#include "core/BStorage.h"
#include "engine/base/Files.h"
#include "engine/base/OrderedMap.h"
#include "platform/Device.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace {

// `is_transparent`, together with std::equal_to<>, lets the map be searched by std::string_view
// without building a std::string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

struct Languages {
    std::string storageKey;
    int defaultLanguage = 1;
    // 0 until a language is set; GetString then returns cell 0, the key's own cell.
    int currentId = 0;
    std::vector<BLanguageInfo> list;
    // A key's cells: the key itself, then its text in each language.
    std::unordered_map<std::string, std::vector<std::string>, TextHash, std::equal_to<>> languageItems;
    // The device languages that choose each language on the first run.
    engine::OrderedMap<int, std::vector<int>> languageKV;
    std::set<std::string, std::less<>> missingKeys;
};

Languages& State() { return engine::Global<Languages>(); }

// A file that cannot be read counts as empty text, which both parsers accept and which leaves
// their data empty.
std::string ReadAsset(std::string_view path, const char* extension) {
    return engine::ReadFile(engine::ContentPath(std::string(path) + extension)).value_or("");
}

std::vector<std::string_view> Cells(std::string_view line) {
    // Files with Windows line ends would otherwise keep a carriage return in the last cell of each
    // line.
    if (line.ends_with('\r')) line.remove_suffix(1);
    return Strings::Split(line, '\t');
}

}  // namespace

void BLocalization::Init(std::string_view cfgPath, std::string_view kvPath, std::string_view key, int defaultLang) {
    State().storageKey = key;
    State().defaultLanguage = defaultLang;
    LoadLanguageAssert(cfgPath);
    LoadLocalLanguage(kvPath);
    SetLanguage(GetCurrentLanguage());
}

void BLocalization::LoadLanguageAssert(std::string_view fileName) { ParseTable(ReadAsset(fileName, ".txt")); }
void BLocalization::LoadLocalLanguage(std::string_view path) { ParseLanguageMap(ReadAsset(path, ".json")); }

void BLocalization::ParseTable(std::string_view text) {
    Languages& state = State();
    state.list.clear();
    state.languageItems.clear();
    state.missingKeys.clear();
    const auto lines = Strings::Split(text, '\n');
    if (lines.size() < 3) return;

    const auto descriptions = Cells(lines[0]);
    const auto names = Cells(lines[1]);
    for (size_t i = 1; i < descriptions.size() && !descriptions[i].empty(); ++i)
        state.list.push_back(
            {static_cast<int>(i), std::string(descriptions[i]), std::string(i < names.size() ? names[i] : "")});

    for (const std::string_view line : std::span(lines).subspan(2)) {
        const auto cells = Cells(line);
        // Trimmed before the check for duplicates, so keys that differ only in outer spaces clash
        // and throw.
        const std::string key(Strings::Trim(cells[0]));
        if (key.empty()) continue;
        const auto [row, isNew] = state.languageItems.try_emplace(key);
        if (!isNew) throw std::runtime_error("the text key " + key + " occurs twice");
        for (const std::string_view cell : cells) row->second.push_back(Strings::Replace(cell, "<br/>", "\n"));
    }
}

// Expects an object from language id to device codes: {"2": [10, 11]} chooses language 2 on a
// device that reports 10 or 11. A name that is not a number throws, and for a repeated id the
// first entry stands.
void BLocalization::ParseLanguageMap(std::string_view json) {
    auto& map = State().languageKV;
    map.clear();
    if (json.empty()) return;
    const auto parsed = engine::JsonValue::Parse(json);
    for (const engine::JsonMember& member : parsed.Members()) {
        const auto id = Strings::ParseInt(member.name);
        if (!id) throw engine::JsonError("not a language id: " + member.name);
        if (!map.Contains(*id)) engine::ReadJson(member.value, map[*id]);
    }
}

int BLocalization::GetCurrentLanguage() {
    BStorage& storage = BStorage::I();
    // ResetKey marks that the first run is over. From then on the device is not asked again, and a
    // stored id of 0 or less gives the default.
    if (storage.getInt(ResetKey) > 0) {
        const int stored = storage.getInt(StorageKey());
        return stored > 0 ? stored : DefaultLanguage();
    }
    storage.setInt(ResetKey, 1);
    const int device = platform::Device::I().LanguageCode();
    for (const auto& [id, codes] : State().languageKV)
        if (std::ranges::count(codes, device)) return id;
    return DefaultLanguage();
}

void BLocalization::SetLanguage(int id) {
    // An id without a column in the table is ignored, leaving both the current language and the
    // stored one as they were.
    if (!std::ranges::count(LangList(), id, &BLanguageInfo::Id)) return;
    State().currentId = id;
    BStorage::I().setInt(StorageKey(), id);
}

int BLocalization::CurrentLanguageId() { return State().currentId; }
int BLocalization::DefaultLanguage() { return State().defaultLanguage; }
const std::string& BLocalization::StorageKey() { return State().storageKey; }
const std::vector<BLanguageInfo>& BLocalization::LangList() { return State().list; }
bool BLocalization::HasKey(std::string_view message) { return State().languageItems.contains(message); }

std::string BLocalization::GetString(std::string_view message) {
    Languages& state = State();
    const auto row = state.languageItems.find(message);
    // A row of one cell has a key but no text, so it is treated like a missing key and the message
    // comes back unchanged.
    if (row == state.languageItems.end() || row->second.size() < 2) {
        // Bounded, because callers also pass through texts that are not keys at all.
        if (!message.empty() && state.missingKeys.size() < 1000) state.missingKeys.emplace(message);
        return std::string(message);
    }
    // A row may be shorter than the list of languages. With language 3 and the cells key, text 1,
    // text 2, index 3 is out of range and text 1 is returned. A cell that exists but is empty is
    // returned as it is.
    return row->second[state.currentId < std::ssize(row->second) ? state.currentId : 1];
}

// Copied from a set, so the keys are sorted and each occurs once. ParseTable starts the collection
// afresh.
std::vector<std::string> BLocalization::MissingKeys() {
    return {State().missingKeys.begin(), State().missingKeys.end()};
}
