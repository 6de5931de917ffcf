#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TableDailyTask;
struct TableSociatyLevel;
struct TableWorldActivity;

// A value of the right kind that means nothing where it stands: a date that is no date, a negative duration, a name
// that names no member, an id that an earlier row already has. The loader refuses a table that holds one, as it refuses
// a damaged one, so the game, the server and the content check all stop at the same value.
struct Meaningless {
    size_t row = 0;  // from 1, in file order
    std::string_view field;
    std::string complaint;

    // As `row 3, StartTime: "yesterday" is no date`.
    std::string ToString() const;
};

// The first value that means nothing, in file order. Only the tables that the server serves from are held to their
// meaning; the others are taken as they come.
std::optional<Meaningless> FirstMeaningless(const std::vector<TableWorldActivity>& rows);
std::optional<Meaningless> FirstMeaningless(const std::vector<TableDailyTask>& rows);
std::optional<Meaningless> FirstMeaningless(const std::vector<TableSociatyLevel>& rows);
template <class T>
std::optional<Meaningless> FirstMeaningless(const std::vector<T>&) {
    return std::nullopt;
}
