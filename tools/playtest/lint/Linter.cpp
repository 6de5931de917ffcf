/*
 * Checks what the rules claim and collects the complaints of those that fail. Examine sets the
 * subject, and the checks for texts, pictures, sounds and skeletons all end in Require, which
 * files a complaint under that subject. ReadTexts fills the map of keys and argument counts that
 * both Text checks read, so it has to come first.
 */
#include "tools/playtest/lint/Linter.h"

#include "config/Constants.h"

namespace playtest {

namespace {

constexpr size_t Languages = 4;

// The numbers of a text's {0}, {1:D2}, ...
std::set<int> Placeholders(std::string_view text) {
    std::set<int> numbers;
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != '{') continue;
        // Stepping past the character after the brace keeps an escaped "{{0}}" from counting as a
        // placeholder. One digit is read: "{1:D2}" gives 1.
        const char next = text[++at];
        if (next >= '0' && next <= '9') numbers.insert(next - '0');
    }
    return numbers;
}

bool Offers(const engine::SkeletonData& skeleton, std::string_view need) {
    const std::string_view name = need.substr(1);
    switch (need.front()) {
        case '@': return skeleton.FindBone(name) >= 0;
        case '$': return skeleton.FindSlot(name) >= 0;
        case '#': return skeleton.FindAttachment(skeleton.FindSlot(name), name) >= 0;
    }
    // Without a prefix the word is an animation: "atk1:damage" splits into "atk1" and the event
    // "damage". The caller drops empty words, which front() could not take.
    const size_t colon = need.find(':');
    const auto* animation = skeleton.FindAnimation(need.substr(0, colon));
    return animation && (colon == need.npos || animation->HasEvent(need.substr(colon + 1)));
}

}  // namespace

void Linter::Examine(std::string newSubject) {
    subject = std::move(newSubject);
    row = 0;
}

bool Linter::Require(bool holds, std::string_view complaint) {
    if (!holds && Refused(subject)) return holds;
    // The key leaves out the row, so a fault in rows 3 and 8 is filed once, as row 3. The result
    // is returned even when nothing is filed, so callers can branch on it.
    if (!holds && filed.insert(subject + std::string(complaint)).second)
        problems.push_back(Format(row ? "{0} row {1}: {2}" : "{0}: {2}", subject, row, complaint));
    return holds;
}

void Linter::ReadTexts(std::string_view table) {
    for (const auto& line : Strings::Split(table, '\n')) {
        const auto cells = Strings::Split(line, '\t');
        if (cells.empty() || cells[0].empty()) continue;
        Examine(Format("text {0}", cells[0]));
        // A line is a key and four languages. One with another number of cells is not stored, so
        // rules that name its key complain as well.
        if (!Require(cells.size() == 1 + Languages, "is not in every language")) continue;

        const std::set<int> english = Placeholders(cells[1]);
        for (size_t language = 1; language <= Languages; ++language) {
            Require(!cells[language].empty(), Format("is empty in language {0}", language));
            Require(Placeholders(cells[language]) == english,
                    Format("has other placeholders in language {0}", language));
        }
        // The highest number decides, not how many there are: "{0} of {2}" needs 3 arguments.
        const int arguments = english.empty() ? 0 : *english.rbegin() + 1;
        Require(argumentsByText.emplace(cells[0], arguments).second, "occurs twice");
    }
}

void Linter::Text(std::string_view key) { Require(argumentsByText.contains(key), Format("no text \"{0}\"", key)); }

void Linter::Text(const TextKey& text, int arguments) {
    Text(text.key);
    const auto found = argumentsByText.find(text.key);
    // An unknown key passes here because the call above has already complained of it.
    Require(found == argumentsByText.end() || found->second <= arguments,
            Format("\"{0}\" is given only {1} arguments", text.key, arguments));
}

void Linter::Picture(std::string_view path) { Require(engine::FindPicture(path), Format("no picture \"{0}\"", path)); }

void Linter::Sound(std::string_view path) {
    Require(engine::FindSound(path).has_value(), Format("no sound \"{0}\"", path));
}

void Linter::Skeleton(std::string_view path, std::string_view needs) {
    const auto* skeleton = engine::FindSkeleton(path);
    if (!Require(skeleton, Format("no skeleton \"{0}\"", path))) return;
    for (const auto& need : Strings::Split(needs, ' '))
        if (!need.empty()) Require(Offers(*skeleton, need), Format("{0} lacks {1}", path, need));
}

bool Linter::Refused(std::string_view subject) {
    if (subject == settingsSubject) return !SettingsRefusals().empty();
    return !DataCache::Refusal(subject).empty();
}

}  // namespace playtest
