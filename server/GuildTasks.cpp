#include <algorithm>

#include "server/GuildMember.h"
#include "server/Guilds.h"

// What a guild grows by: its members' task reports, their experience and its level.
namespace server::guilds {

namespace {

using Code = NetErrorCode;

constexpr int maxExperience = 1'000'000'000;
// A game keeps its task reports until their replies are read. So much of what each player reported is known again,
// for so long.
constexpr int heardReports = 32;
constexpr int heardReportSeconds = 7 * 86400;

void AddExperience(const Call& call, const std::string& guild, int exp, int activity) {
    call.db.Run("UPDATE guilds SET exp = min(exp + ?1, ?3), activity = min(activity + ?2, ?3) WHERE id = ?4", exp,
                activity, maxExperience, guild);
}

int LevelOf(const Call& call, int exp) {
    int level = 1;
    for (int cost : call.settings.levelCosts) {
        if ((exp -= cost) < 0) break;
        ++level;
    }
    return level;
}

// True unless a report with this identity came from the player before. One without an identity is an older game's.
bool FirstHearing(const Call& call, const std::string& player, const std::string& report) {
    if (report.empty()) return true;
    call.db.Run("DELETE FROM heardReports WHERE time < ?", call.now - heardReportSeconds);
    const bool first = call.db
                           .First<int>("INSERT INTO heardReports VALUES(?, ?, ?) ON CONFLICT DO NOTHING RETURNING 1",
                                       player, report, call.now)
                           .has_value();
    call.db.Run(R"(
        DELETE FROM heardReports WHERE player = ?1
        AND rowid NOT IN (SELECT rowid FROM heardReports WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2))",
                player, heardReports);
    return first;
}

// True the first time on the server's day that the player reports this daily task.
bool FirstReportToday(const Call& call, const std::string& player, int task) {
    Require(std::ranges::count(call.settings.dailyTasks, task) > 0, Code::Invalid);
    const int64_t day = call.now / 86400;
    call.db.Run("DELETE FROM tasksDone WHERE player = ? AND day < ?", player, day);
    return call.db
        .First<int>("INSERT INTO tasksDone VALUES(?, ?, ?) ON CONFLICT DO NOTHING RETURNING 1", player, day, task)
        .has_value();
}

}  // namespace

// What the game's identities of reports have been heard with.
void CreateReportTables(Database& db) {
    db.Script(R"(
        CREATE TABLE IF NOT EXISTS heardReports(player TEXT, report TEXT, time INTEGER, UNIQUE(player, report));
        CREATE INDEX IF NOT EXISTS heardReportsByTime ON heardReports(time))");
}

NetGameUnionRep FinishTask(const Call& call, const FinishTaskParam& request) {
    RequireIdentity(request.reportId);
    const Member actor = Actor(call, request.unionId, request.id);
    // A task reported again counts for nothing, and is not refused: a player's day may start before the server's. A
    // copy of a report counts for nothing on whatever day it comes, and is answered as any report is: the guild as
    // it is now.
    if (request.task != FinishTaskParam::CheckIn && FirstHearing(call, actor.player, request.reportId) &&
        FirstReportToday(call, actor.player, request.task)) {
        const int activity = call.settings.taskActivity;
        AddExperience(call, actor.guild, call.settings.taskExp, activity);
        call.db.Run("UPDATE members SET activity = activity + ? WHERE player = ?", activity, actor.player);
    }
    return Describe(call, actor.guild, actor.player);
}

NetSysMsgRep AnnounceLevel(const Call& call, const UnionLevelUpParam& request) {
    const NetGameUnionRep guild = Describe(call, request.unionId);
    Require(request.lv >= 2 && request.lv <= LevelOf(call, guild.exp), Code::Invalid);

    const std::string level = std::to_string(request.lv);
    const auto announced = [&] {
        return call.db.First<NetSysMsgRep>(
            "SELECT type, id, name, time, player, pos FROM messages WHERE guild = ? AND type = ? AND name = ?",
            guild.id, ChatMsgType::UnionLvUp, level);
    };
    if (!announced()) {
        call.db.Run("INSERT INTO messages(guild, type, name, time) VALUES(?, ?, ?, ?)", guild.id,
                    ChatMsgType::UnionLvUp, level, call.now);
    }
    return *announced();
}

NetGameUnionRep GiftExperience(const Call& call, const GMAddUnionExpParam& request) {
    Require(call.debug, Code::Forbiddend);
    Require(request.exp > 0, Code::Invalid);
    SweepGuild(call, request.id);
    AddExperience(call, request.id, request.exp, 0);
    return Describe(call, request.id);
}

}  // namespace server::guilds
