/*
 * Cuts a string at its square and angle brackets into runs for the text layout, each holding text
 * of one style or a picture. ParseMarkup walks the string from left to right and hands the plain
 * pieces and the would-be tags to a MarkupReader. The reader keeps a stack of styles with the
 * caller's base at the bottom: an opening style tag pushes a changed copy of the top, a closing
 * one pops it, and new text takes the top. Finish empties the reader, so one serves for a single
 * string.
 */
#include "engine/gui/Markup.h"

#include "engine/gui/package/Value.h"

namespace gui {

namespace {

// The value of `name` in a tag, quoted or not.
std::string_view AttributeOf(std::string_view tag, std::string_view name) {
    // The tag's own name is found too, so `size=20` gives 20 for "size" just as `font size='20'`
    // does.
    const size_t at = tag.find(std::string(name) + '=');
    if (at == tag.npos) return {};
    tag.remove_prefix(at + name.size() + 1);
    if (tag.starts_with('\'') || tag.starts_with('"')) return Cut(tag.substr(1), tag.front()).first;
    return tag.substr(0, tag.find_first_of(" /"));
}

// A length that cannot be meant is ignored: a letter thousands of pixels high would not even fit the atlas.
float LengthOf(std::string_view tag, std::string_view name, float otherwise) {
    constexpr float longest = 300;
    // No number counts as 0 and so gives `otherwise`; 300 is still taken, 301 is not.
    const float length = ParseNumber(AttributeOf(tag, name)).value_or(0);
    return length > 0 && length <= longest ? length : otherwise;
}

class MarkupReader {
public:
    explicit MarkupReader(const engine::TextStyle& base) : styles{base} {}

    void AddText(std::string_view text) {
        if (text.empty()) return;
        // A picture's run has a box, so text after it starts a run of its own even in the same
        // style.
        if (runs.empty() || runs.back().box != Vec2() || runs.back().style != styles.back()) {
            runs.push_back({.style = styles.back()});
        }
        runs.back().text += text;
    }

    // False if what stood between the brackets is no tag.
    bool AddTag(std::string_view tag) {
        // The search starts at 1 to keep the slash of a closing tag in the name: "/color" stays
        // whole, while "br/" gives "br".
        const std::string_view name = tag.substr(0, tag.find_first_of(" =/", 1));
        if (name == "color" || name == "font" || name == "size") {
            engine::TextStyle style = styles.back();
            style.color = Color::Parse(AttributeOf(tag, "color")).value_or(style.color);
            style.size = LengthOf(tag, "size", style.size);
            styles.push_back(style);
        } else if (name == "/color" || name == "/font" || name == "/size") {
            // Any of the three closing tags ends the style opened last, whichever tag opened it.
            // The base stays, so a closing tag too many changes nothing.
            if (styles.size() > 1) styles.pop_back();
        } else if (name == "br") {
            AddText("\n");
        } else if (name == "img") {
            AddPicture(tag);
        } else {
            // Both fonts are bold as it is.
            return tag == "b" || tag == "/b";
        }
        return true;
    }

    std::vector<engine::TextRun> Finish() {
        // Even an empty text has its font's height.
        if (runs.empty()) runs.push_back({.style = styles.front()});
        return std::move(runs);
    }

private:
    void AddPicture(std::string_view tag) {
        // Without sizes a picture is a square a little higher than the text: 24 for a text size of
        // 20.
        const float height = LengthOf(tag, "height", styles.back().size * 1.2f);
        const float width = LengthOf(tag, "width", height);
        runs.push_back({{}, styles.back(), engine::LoadPicture(AttributeOf(tag, "src")), {width, height}});
    }

    std::vector<engine::TextStyle> styles;
    std::vector<engine::TextRun> runs;
};

}  // namespace

std::vector<engine::TextRun> ParseMarkup(std::string_view markup, const engine::TextStyle& base) {
    MarkupReader reader(base);
    for (size_t open; (open = markup.find_first_of("[<")) != markup.npos;) {
        reader.AddText(markup.substr(0, open));
        markup.remove_prefix(open);
        const size_t close = markup.find(markup.front() == '[' ? ']' : '>');
        const bool isTag = close != markup.npos && reader.AddTag(markup.substr(1, close - 1));
        // Only the bracket itself becomes text and reading goes on right behind it, so in `1 <
        // 2[br]3` the `<` is kept and the line break still found.
        if (!isTag) reader.AddText(markup.substr(0, 1));
        markup.remove_prefix(isTag ? close + 1 : 1);
    }
    reader.AddText(markup);
    return reader.Finish();
}

}  // namespace gui
