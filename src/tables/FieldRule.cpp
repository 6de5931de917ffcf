/*
 * Decides whether a single number or text fits the meaning its field declares, and words the
 * complaint if not. The Complaint template in the header takes lists apart and picks the number or
 * the text check by the field's type. Meaningless lists samples for each meaning that these checks
 * are to refuse, so a changed check needs its samples changed too.
 */
#include "tables/FieldRule.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "core/DateTime.h"

namespace {

// The form that the tables write their dates in, and the only one they are read in: a date with a zone or an offset
// would be moved to the clock of the machine that reads it, and an event would open at another hour on each server.
bool InTableForm(std::string_view text) {
    // A 0 stands for any digit and the other characters for themselves, so a T at position 10 is
    // refused.
    constexpr std::string_view form = "0000-00-00 00:00:00";
    if (text.size() != form.size()) return false;
    for (size_t at = 0; at < form.size(); ++at) {
        if (form[at] == '0' ? !(text[at] >= '0' && text[at] <= '9') : text[at] != form[at]) return false;
    }
    // The shape alone lets through 2026-13-45 99:00:00, so the parse has the last word.
    return DateTime::TryParse(text).has_value();
}

std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use, so 12a yields 12 with the end short of
    // the text. A number too large for an int sets the error instead. A minus sign is accepted,
    // which leaves the range to the caller.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::optional<std::string> FieldRule::NumberComplaint(double value) const {
    using enum Meaning;
    // Comes first because NaN and infinity would both slip past a test such as value <= 0.
    if (!std::isfinite(value)) return fmt::format("{} is no number", value);
    switch (meaning) {
        case Id:
            if (value <= 0) return fmt::format("{} is no id: the ids of rows are above 0", value);
            break;
        case Reference:
            if (value <= 0) return fmt::format("{} names no row", value);
            break;
        case Positive:
            if (!(value > 0)) return fmt::format("{} is not above 0", value);
            break;
        case NotNegative:
            if (!(value >= 0)) return fmt::format("{} is negative", value);
            break;
        case AtLeastOne:
            if (!(value >= 1)) return fmt::format("{} is less than 1", value);
            break;
        case Switch:
            if (value != 0 && value != 1) return fmt::format("{} is neither 0 (off) nor 1 (on)", value);
            break;
        default: break;
    }
    return std::nullopt;
}

std::optional<std::string> FieldRule::TextComplaint(std::string_view text) const {
    using enum Meaning;
    const std::string quoted = engine::Quoted(text);
    switch (meaning) {
        case Date:
            if (!InTableForm(text)) return fmt::format("{} is no date of the form \"YYYY-MM-DD HH:mm:ss\"", quoted);
            break;
        case Name:
            // Calls through a pointer that is null by default, so a rule with this meaning must be
            // made by rule::Name, which sets it.
            if (!isName(text)) return fmt::format("{} is not a name this column knows", quoted);
            break;
        case NameOrEmpty:
            // The empty text is let through before the list is asked.
            if (!text.empty() && !isName(text))
                return fmt::format("{} is not a name this column knows, nor empty for none", quoted);
            break;
        case Icon:
            if (!text.starts_with("ui://") || text.size() <= 5)
                return fmt::format("{} is no picture of the interface", quoted);
            break;
        case Text:
            if (text.empty()) return std::string("no text is named");
            break;
        case Amount:
            if (const auto number = WholeNumber(text); !number || *number <= 0)
                return fmt::format("{} is no amount above 0", quoted);
            break;
        default: break;
    }
    return std::nullopt;
}

// The samples are JSON texts, so a text sample carries its own quotes inside the raw string while
// a number stands bare.
std::vector<std::string> FieldRule::Meaningless() const {
    using enum Meaning;
    switch (meaning) {
        case Any: return {};
        case Id:
        case Reference:
        case Positive: return {"0", "-1"};
        case NotNegative: return {"-1"};
        case AtLeastOne: return {"0", "-5"};
        case Switch: return {"2", "-1"};
        case Date:
            return {R"("yesterday")", R"("2026-13-45 99:00:00")", R"("2026-12-03T00:00:00Z")", R"("2026-12-03")",
                    R"("2026-12-03 00:00:00 ")"};
        case Name: return {R"("abc")", R"("None")", R"("")"};
        // Leaves out the empty text that Name has, since here it means none.
        case NameOrEmpty: return {R"("abc")", R"("None")"};
        case Icon: return {R"("")", R"("icon.png")"};
        case Text: return {R"("")"};
        case Amount: return {R"("0")", R"("-25")", R"("plenty")"};
    }
    return {};
}
