/*
 * Splits attribute text into pieces and converts them to numbers, colours, paths and other types.
 * The free functions return views into the text they are given, which must outlive them. The Value
 * methods build on these and throw a Mistake for text they cannot accept, and they resolve names
 * of colours, pictures and items through the package.
 */
#include "engine/gui/package/Value.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/audio/Audio.h"
#include "engine/gui/package/Package.h"

namespace gui {

namespace {

constexpr std::string_view blanks = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

// Returns at least one piece, so callers may use front and back. Empty pieces are kept: "a,,b"
// gives three.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(Trim(text.substr(0, end)));
    }
    pieces.push_back(Trim(text));
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        words.push_back(text.substr(0, text.find_first_of(blanks)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

// Cuts at the first separator and, unlike Split, trims nothing. A missing separator looks the same
// as one at the end.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number, so "3px" fails. from_chars also accepts "inf" and "nan",
    // which are refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

float Value::Number() const {
    if (const auto number = ParseNumber(text)) return *number;
    throw Mistake("\"{}\" is not a number", text);
}

Vec2 Value::Pair() const {
    const auto parts = Split(text, ',');
    if (parts.size() > 2) throw Mistake("\"{}\" should be one or two numbers", text);
    // With a single number, front and back are the same piece: "5" gives 5 and 5.
    return {Part(parts.front()).Number(), Part(parts.back()).Number()};
}

Insets Value::Edges() const {
    const auto parts = Split(text, ',');
    if (parts.size() == 3 || parts.size() > 4) throw Mistake("\"{}\" should be one, two or four numbers", text);
    // The index wraps round, so "1,2" gives 1, 2, 1, 2 and "4" gives four times 4. Three numbers
    // would not repeat evenly and are refused above.
    const auto edge = [&](size_t index) { return Part(parts[index % parts.size()]).Number(); };
    return {edge(0), edge(1), edge(2), edge(3)};
}

Color Value::AsColor() const {
    const auto color = text.starts_with('#') ? Color::Parse(text) : package.FindColor(text);
    if (!color) throw Mistake("there is no colour \"{}\"", text);
    return *color;
}

std::string Value::PicturePath() const {
    if (text.empty() || text == "none") return {};
    // Text with a slash is used as it stands; a bare name goes through the package and its theme.
    std::string path = text.find('/') == text.npos ? package.PictureUrl(text) : std::string(text);
    if (!engine::FindPicture(path)) throw Mistake("there is no picture \"{}\"", text);
    return path;
}

std::string Value::SoundPath() const {
    if (text == "none") return {};
    if (!engine::FindSound(text)) throw Mistake("there is no sound \"{}\"", text);
    return std::string(text);
}

std::string Value::ItemUrl() const {
    const Element* item = package.FindItem(text);
    if (!item) throw Mistake("there is no item \"{}\"", text);
    // The item may come from the theme, so its own url is used instead of one built from this
    // package's name.
    return item->url;
}

void Value::ReadAlignment(std::optional<float> (&align)[2], bool* spread) const {
    for (std::string_view word : Words(text)) {
        if (spread && word == "spread") {
            *spread = true;
            continue;
        }
        // The names come in threes, one axis after the other. "right" is 2 and sets align[0] to 1;
        // "middle" is 4 and sets align[1] to 0.5. An axis without a word keeps its value.
        const int index = Part(word).OneOf<int>({"left", "center", "right", "top", "middle", "bottom"});
        align[index / 3] = static_cast<float>(index % 3) / 2;
    }
}

bool Value::IsTextKey() const {
    // Text without letters, such as "12:30", is no key. The unsigned char matters because isalpha
    // is undefined for negative values.
    return !text.starts_with('=') && std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c); });
}

int Value::IndexAmong(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) throw Mistake("\"{}\" is none of {}", text, fmt::join(names, ", "));
    return static_cast<int>(found - names.begin());
}

}  // namespace gui
