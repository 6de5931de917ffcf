/*
 * Fills the plain fields of `Settings` from the game's loaded rule, calendar, task and level
 * tables. `FromTables` starts from the defaults and the system clock, then leaves the rest to
 * `ReadTables`, which can run again on settings already filled. `Unread` looks at the same three
 * row tables and words why each is empty.
 */
#include "server/Settings.h"

#include <fmt/format.h>

#include <ctime>

#include "config/CalcUtil.h"
#include "config/Constants.h"
#include "core/DateTime.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace server {

Settings Settings::FromTables() {
    Settings settings{.clock = [] { return int64_t(std::time(nullptr)); }};
    settings.ReadTables();
    return settings;
}

void Settings::ReadTables() {
    const CalcUtil& rules = CalcUtil::I();
    Settings& settings = *this;
    settings.maxDamage = rules.AtkBossMaxDamage;
    settings.stageRules = {rules.UnionStageRule.begin(), rules.UnionStageRule.end()};
    settings.kickRules = {rules.UnionKickRule.begin(), rules.UnionKickRule.end()};
    settings.maxMembers = rules.UnionPeopleMax;
    settings.maxVices = rules.UnionViceBossMax;
    settings.maxElites = rules.UnionLeaderMax;
    settings.rejoinSeconds = rules.UnionQuitCD;
    settings.chatSeconds = rules.UnionChatCD;
    settings.taskExp = rules.TaskAddUnionExp;
    settings.taskActivity = rules.TaskAddUnionOnline;
    // The loops below append, so without this a second read would double the events, tasks and
    // levels.
    settings.calendar.clear();
    settings.dailyTasks.clear();
    settings.levelCosts.clear();
    for (const auto& row : DataCache::GetTable<TableWorldActivity>()) {
        // Such rows never reach the calendar, which can therefore be empty although `EmptyTables`
        // names no table.
        if (row.BossTime == 0) continue;
        const auto opens = int64_t((DateTime::Parse(row.StartTime) - DateTime(1970, 1, 1)).TotalSeconds());
        const int64_t closes = opens + row.Duration;
        // Opening at 86400 with PreDuration 600, Duration 3600 and CloseDuration 300 gives 85800,
        // 86400, 90000 and 90300.
        settings.calendar.push_back(
            {row.ActivityId, opens - row.PreDuration, opens, closes, closes + row.CloseDuration, row.BossTime});
    }
    for (const auto& row : DataCache::GetTable<TableDailyTask>()) settings.dailyTasks.push_back(row.TaskId);
    for (const auto& row : DataCache::GetTable<TableSociatyLevel>()) {
        // This ends the list rather than skipping a row, since a cost's position is its level:
        // 100, 250, 0, 400 keeps only 100 and 250.
        if (row.Cost <= 0) break;
        settings.levelCosts.push_back(row.Cost);
    }
}

std::vector<std::string> Settings::EmptyTables() { return Unread(false); }

std::vector<std::string> Settings::RefusedTables() { return Unread(true); }

std::vector<std::string> Settings::Unread(bool onlyRefused) {
    std::vector<std::string> unread;
    // The first setting that was not taken stands for them all: the rest often follow from it.
    if (const auto& refused = SettingsRefusals(); !refused.empty()) unread.push_back(refused.front());
    // The empty argument only carries the table's type, from which the lambda deduces `Table`.
    const auto look = [&]<class Table>(std::type_identity<Table>) {
        if (!DataCache::GetTable<Table>().empty()) return;
        const std::string_view why = DataCache::Refusal(Table::TableName);
        if (!why.empty()) return unread.push_back(fmt::format("{}: {}", Table::TableName, why));
        if (!onlyRefused) unread.push_back(fmt::format("{}: the table has no rows", Table::TableName));
    };
    look(std::type_identity<TableWorldActivity>{});
    look(std::type_identity<TableDailyTask>{});
    look(std::type_identity<TableSociatyLevel>{});
    return unread;
}

}  // namespace server
