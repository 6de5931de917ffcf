#include "tables/TableMeaning.h"

#include <fmt/format.h>

#include <set>

#include "core/DateTime.h"
#include "tables/ActivityTables.h"
#include "tables/TaskTables.h"

namespace {

// Walks the rows and keeps the first complaint; the checks of a row stop at its first.
class Reading {
public:
    void Next() { ++row; }

    void Require(bool holds, std::string_view field, auto&& complaint) {
        if (!holds && !found) found = Meaningless{row, field, complaint()};
    }

    void Date(std::string_view field, const std::string& text) {
        Require(DateTime::TryParse(text).has_value(), field, [&] { return fmt::format("\"{}\" is no date", text); });
    }
    void Seconds(std::string_view field, int seconds) {
        Require(seconds >= 0, field, [&] { return fmt::format("{} seconds is no duration", seconds); });
    }
    void Count(std::string_view field, int count) {
        Require(count > 0, field, [&] { return fmt::format("{} is no count", count); });
    }
    template <class E>
    void Name(std::string_view field, const std::string& name) {
        Require(engine::ParseEnum<E>(name).has_value(), field,
                [&] { return fmt::format("\"{}\" is not a name this column knows", name); });
    }
    void Id(std::string_view field, int id) {
        Require(ids.insert(id).second, field, [&] { return fmt::format("{} names an earlier row already", id); });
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
        reading.Date("StartTime", event.StartTime);
        reading.Seconds("PreDuration", event.PreDuration);
        reading.Seconds("Duration", event.Duration);
        reading.Seconds("CloseDuration", event.CloseDuration);
        // 0 is an event without bosses, which the calendar passes over.
        reading.Seconds("BossTime", event.BossTime);
    });
}

std::optional<Meaningless> FirstMeaningless(const std::vector<TableDailyTask>& rows) {
    return Read(rows, [](Reading& reading, const TableDailyTask& task) {
        reading.Id("TaskId", task.TaskId);
        reading.Name<DailyTaskType>("Type", task.Type);
        reading.Count("ConditionValue", task.ConditionValue);
        reading.Name<RewardType>("RewardType", task.RewardType);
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
    });
}
