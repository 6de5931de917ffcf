#include "tables/TableMeaning.h"

#include <fmt/format.h>

#include <map>

#include "core/DateTime.h"
#include "tables/ActivityTables.h"
#include "tables/TableLogic.h"
#include "tables/TaskTables.h"

namespace {

// Walks the rows and keeps the first complaint; the checks of a row stop at its first.
class Reading {
public:
    void Next() { ++row; }
    size_t Row() const { return row; }

    void Require(bool holds, std::string_view field, auto&& complaint) {
        if (!holds && !found) found = Meaningless{row, field, complaint()};
    }
    void Empty(std::string_view field, const std::string& text, std::string_view why) {
        Require(text.empty(), field, [&] { return fmt::format("{} means nothing {}", engine::Quoted(text), why); });
    }
    void Holds(std::string_view field, const FieldRule& rule, const std::string& text) {
        const auto complaint = rule.Complaint(text);
        Require(!complaint, field, [&] { return *complaint; });
    }

    std::optional<Meaningless> found;

private:
    size_t row = 0;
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

int64_t Seconds(const std::string& date) {
    return int64_t((DateTime::Parse(date) - DateTime(1970, 1, 1)).TotalSeconds());
}

}  // namespace

std::string Meaningless::ToString() const {
    return row ? fmt::format("row {}, {}: {}", row, field, complaint) : fmt::format("{}: {}", field, complaint);
}

std::optional<Meaningless> FirstMeaningless(const std::vector<TableWorldActivity>& rows) {
    const TableWorldActivity* previous = nullptr;
    return Read(rows, [&](Reading& reading, const TableWorldActivity& event) {
        // One event at a time: the server keeps one boss, and the game shows one event.
        if (previous) {
            const int64_t over = Seconds(previous->StartTime) + previous->Duration + previous->CloseDuration;
            reading.Require(Seconds(event.StartTime) - event.PreDuration >= over, "StartTime", [&] {
                return fmt::format("{} is announced before the event of row {} is over",
                                   engine::Quoted(event.StartTime), reading.Row() - 1);
            });
        }
        previous = &event;
    });
}

std::optional<Meaningless> FirstMeaningless(const std::vector<TableDailyTask>& rows) {
    std::map<std::string, size_t> kinds;
    auto found = Read(rows, [&](Reading& reading, const TableDailyTask& task) {
        // Only a kill is counted by what it is, the kind of monster or any: for the other kinds a sub-condition is one
        // that nothing meets.
        if (task.Type == "Kill")
            reading.Holds("ConditionType", rule::NameOrEmpty<MonsterType>(), task.ConditionType);
        else
            reading.Empty("ConditionType", task.ConditionType, "to a task of this kind");
        // An item that lasts is lent by its name for so many seconds; any other reward is an amount.
        if (task.RewardType == "Item") {
            reading.Require(task.RewardValue1 == "AutoTap" || task.RewardValue1 == "Mp" ||
                                task.RewardValue1 == "Speed" || task.RewardValue1 == "Damage",
                            "RewardValue1",
                            [&] { return fmt::format("{} is no item that lasts", engine::Quoted(task.RewardValue1)); });
            reading.Holds("RewardValue2", rule::Amount(), task.RewardValue2);
        } else {
            reading.Require(
                task.RewardType == "Diamond" || task.RewardType == "Equip" || task.RewardType == "Pet" ||
                    task.RewardType == "PetEgg",
                "RewardType",
                [&] { return fmt::format("{} is no reward that a task can give", engine::Quoted(task.RewardType)); });
            reading.Holds("RewardValue1", rule::Amount(), task.RewardValue1);
            reading.Empty("RewardValue2", task.RewardValue2, "to a reward of this kind");
        }
        const auto [earlier, first] = kinds.emplace(task.Type, reading.Row());
        reading.Require(first, "Type", [&, at = earlier->second] {
            return fmt::format("{} is the kind of the task of row {} already", engine::Quoted(task.Type), at);
        });
    });
    if (found) return found;
    // Each kind has its task, which the daily window shows.
    for (const auto& kind : engine::EnumEntries<DailyTaskType>()) {
        if (kind.name != "None" && !kinds.contains(std::string(kind.name)))
            return Meaningless{0, "Type", fmt::format("no row is a task of the kind \"{}\"", kind.name)};
    }
    return std::nullopt;
}

std::optional<Meaningless> FirstMeaningless(const std::vector<TableSociatyLevel>& rows) {
    int level = 0;
    bool top = false;
    size_t automatic = 0;
    auto found = Read(rows, [&](Reading& reading, const TableSociatyLevel& row) {
        // The costs are read by position, so the rows are the levels in order.
        ++level;
        reading.Require(row.Level == level, "Level",
                        [&] { return fmt::format("{} stands where level {} belongs", row.Level, level); });
        reading.Require(!top, "Level",
                        [&] { return fmt::format("{} lies beyond the top, whose Cost is 0", row.Level); });
        top = top || row.Cost == 0;
        const auto type = engine::ParseEnum<BonusType>(row.Type).value_or(BonusType::None);
        reading.Require(row.Magnitude > (TableLogic::IsMultiBonus(type) ? 1 : 0), "Magnitude",
                        [&] { return fmt::format("{} is no gain of {}", row.Magnitude, row.Type); });
        // Intervals would add up, and make the attack slower.
        automatic += type == BonusType::PlayerAutoAttack;
        reading.Require(automatic <= 1, "Type",
                        [] { return std::string("a second level gives the automatic attack"); });
    });
    if (found) return found;
    if (automatic == 0) return Meaningless{0, "Type", "no level gives the automatic attack"};
    return std::nullopt;
}
