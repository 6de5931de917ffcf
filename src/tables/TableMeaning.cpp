#include "tables/TableMeaning.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <set>

#include "core/DateTime.h"
#include "tables/ActivityTables.h"
#include "tables/TaskTables.h"

namespace {

// The form that the tables write their dates in, and the only one they are read in: a date with a zone or an offset
// would be moved to the clock of the machine that reads it, and an event would open at another hour on each server.
bool InTableForm(std::string_view text) {
    constexpr std::string_view form = "0000-00-00 00:00:00";
    if (text.size() != form.size()) return false;
    for (size_t at = 0; at < form.size(); ++at) {
        if (form[at] == '0' ? !(text[at] >= '0' && text[at] <= '9') : text[at] != form[at]) return false;
    }
    return DateTime::TryParse(text).has_value();
}

std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Walks the rows and keeps the first complaint; the checks of a row stop at its first.
class Reading {
public:
    void Next() { ++row; }

    void Require(bool holds, std::string_view field, auto&& complaint) {
        if (!holds && !found) found = Meaningless{row, field, complaint()};
    }

    void Date(std::string_view field, const std::string& text) {
        Require(InTableForm(text), field,
                [&] { return fmt::format("\"{}\" is no date of the form \"YYYY-MM-DD HH:mm:ss\"", text); });
    }
    void Seconds(std::string_view field, int seconds) {
        Require(seconds >= 0, field, [&] { return fmt::format("{} seconds is no duration", seconds); });
    }
    // A time that must pass, as an event's opening does.
    void Span(std::string_view field, int seconds) {
        Require(seconds > 0, field, [&] { return fmt::format("{} seconds is no time to be open", seconds); });
    }
    void Count(std::string_view field, int count) {
        Require(count > 0, field, [&] { return fmt::format("{} is no count", count); });
    }
    void NotNegative(std::string_view field, int number) {
        Require(number >= 0, field, [&] { return fmt::format("{} is negative", number); });
    }
    void Switch(std::string_view field, int value) {
        Require(value == 0 || value == 1, field,
                [&] { return fmt::format("{} is neither 0 (off) nor 1 (on)", value); });
    }
    void Magnitude(std::string_view field, double value) {
        Require(std::isfinite(value) && value > 0, field,
                [&] { return fmt::format("{} is no amount above 0", value); });
    }
    // An amount written as text, as a reward's parameters are.
    void Amount(std::string_view field, const std::string& text) {
        const auto number = WholeNumber(text);
        Require(number && *number > 0, field, [&] { return fmt::format("\"{}\" is no amount above 0", text); });
    }
    void Empty(std::string_view field, const std::string& text, std::string_view why) {
        Require(text.empty(), field, [&] { return fmt::format("\"{}\" means nothing {}", text, why); });
    }
    // A member of the column's list; None is the name of no member, as a default of the program is.
    template <class E>
    void Name(std::string_view field, const std::string& name) {
        const auto member = engine::ParseEnum<E>(name);
        Require(member && *member != E::None, field,
                [&] { return fmt::format("\"{}\" is not a name this column knows", name); });
    }
    void Text(std::string_view field, std::string_view key) {
        Require(!key.empty(), field, [] { return std::string("no text is named"); });
    }
    void Icon(std::string_view field, std::string_view path) {
        Require(path.starts_with("ui://") && path.size() > 5, field,
                [&] { return fmt::format("\"{}\" is no picture of the interface", path); });
    }
    // A row's own id: above 0, as the wire keeps -1 and 0 for what no row is, and unlike every earlier row's.
    void Id(std::string_view field, int id) {
        Require(id > 0, field, [&] { return fmt::format("{} is no id: the ids of rows are above 0", id); });
        Require(ids.insert(id).second, field, [&] { return fmt::format("{} names an earlier row already", id); });
    }
    void Reference(std::string_view field, int id) {
        Require(id > 0, field, [&] { return fmt::format("{} names no row", id); });
    }

    std::optional<Meaningless> found;

private:
    size_t row = 0;
    std::set<int> ids;
};

template <class T>
std::optional<Meaningless> Read(const std::vector<T>& rows, auto&& rule) {
    Reading reading;
    for (const T& current : rows) {
        reading.Next();
        rule(reading, current);
        if (reading.found) break;
    }
    return reading.found;
}

}  // namespace

std::string Meaningless::ToString() const { return fmt::format("row {}, {}: {}", row, field, complaint); }

std::optional<Meaningless> FirstMeaningless(const std::vector<TableWorldActivity>& rows) {
    return Read(rows, [](Reading& reading, const TableWorldActivity& event) {
        reading.Id("ActivityId", event.ActivityId);
        reading.Reference("ThemeId", event.ThemeId);
        reading.Switch("Open", event.Open);
        reading.Date("StartTime", event.StartTime);
        reading.Seconds("PreDuration", event.PreDuration);
        reading.Seconds("CloseDuration", event.CloseDuration);
        reading.Span("Duration", event.Duration);
        // 0 is an event without bosses, which the calendar passes over.
        reading.Seconds("BossTime", event.BossTime);
        reading.NotNegative("DailyLimit", event.DailyLimit);
        if (!event.RewardType.empty()) reading.Name<RewardType>("RewardType", event.RewardType);
        reading.NotNegative("SuccessData", event.SuccessData);
        reading.NotNegative("FailedData", event.FailedData);
        reading.Icon("ActivityIcon", event.ActivityIcon);
    });
}

std::optional<Meaningless> FirstMeaningless(const std::vector<TableDailyTask>& rows) {
    return Read(rows, [](Reading& reading, const TableDailyTask& task) {
        reading.Id("TaskId", task.TaskId);
        reading.Name<DailyTaskType>("Type", task.Type);
        // Only a kill is counted by what it is: for the other kinds a sub-condition is one that nothing meets.
        if (task.Type != "Kill") reading.Empty("ConditionType", task.ConditionType, "to a task of this kind");
        reading.Count("ConditionValue", task.ConditionValue);
        reading.Name<RewardType>("RewardType", task.RewardType);
        // An item is given by its name for so many seconds; any other reward by an amount, or the id of what is given.
        if (task.RewardType == "Item") {
            reading.Name<ItemType>("RewardValue1", task.RewardValue1);
            reading.Amount("RewardValue2", task.RewardValue2);
        } else {
            reading.Amount("RewardValue1", task.RewardValue1);
            reading.Empty("RewardValue2", task.RewardValue2, "to a reward of this kind");
        }
        reading.Text("Name", task.Name);
        reading.Icon("Icon", task.Icon);
        reading.Text("Desc", task.Desc);
        // Etc is the authors' note: any text is one.
    });
}

std::optional<Meaningless> FirstMeaningless(const std::vector<TableSociatyLevel>& rows) {
    int level = 0;
    bool top = false;
    return Read(rows, [&](Reading& reading, const TableSociatyLevel& row) {
        // The costs are read by position, so the rows are the levels in order.
        ++level;
        reading.Require(row.Level == level, "Level",
                        [&] { return fmt::format("{} stands where level {} belongs", row.Level, level); });
        reading.Require(row.Cost >= 0, "Cost", [&] { return fmt::format("{} is no experience", row.Cost); });
        reading.Require(!top, "Level",
                        [&] { return fmt::format("{} lies beyond the top, whose Cost is 0", row.Level); });
        top = top || row.Cost == 0;
        reading.Name<BonusType>("Type", row.Type);
        reading.Magnitude("Magnitude", row.Magnitude);
        reading.Text("Name", row.Name.key);
        reading.Text("Desc", row.Desc.key);
        reading.Icon("Icon", row.Icon);
    });
}
