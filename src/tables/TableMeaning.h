#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TableDailyTask;
struct TableSociatyLevel;
struct TableWorldActivity;

// A value that means nothing beside the others of its row or its table: an event announced before the last is over,
// a reward that the task cannot give, a level out of its place. What a field means alone is declared beside it
// (tables/FieldRule.h) and held to as the row is read; these are the rules that need the rest. The loader refuses a
// table that breaks one, as it refuses a damaged one, so the game, the server and the content check all stop at the
// same value.
struct Meaningless {
    size_t row = 0;  // from 1, in file order; 0 where the fault is that no row is there
    std::string_view field;
    std::string complaint;

    // As `row 3, StartTime: "yesterday" is no date`.
    std::string ToString() const;
};

// The first value that means nothing, in file order. Only the tables that the server serves from have such rules.
std::optional<Meaningless> FirstMeaningless(const std::vector<TableWorldActivity>& rows);
std::optional<Meaningless> FirstMeaningless(const std::vector<TableDailyTask>& rows);
std::optional<Meaningless> FirstMeaningless(const std::vector<TableSociatyLevel>& rows);
template <class T>
std::optional<Meaningless> FirstMeaningless(const std::vector<T>&) {
    return std::nullopt;
}
