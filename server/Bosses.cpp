#include "server/Bosses.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace server::bosses {

namespace {

// A fight that began while its boss was live may end after the next has come.
constexpr int lateReportSeconds = 300;
// A game makes its report's identity of a few letters and digits.
constexpr size_t maxReportLength = 64;

const WorldEvent* CurrentEvent(const Call& call) {
    for (const WorldEvent& event : call.settings.calendar) {
        if (event.announced <= call.now && call.now <= event.ends) return &event;
    }
    return nullptr;
}

int64_t ArrivalOf(const WorldEvent& event, int index) { return event.opens + int64_t(index - 1) * event.bossSeconds; }

const WorldEvent& EventOfBoss(const Call& call, int index) {
    const WorldEvent* event = CurrentEvent(call);
    Require(event && index >= 1 && ArrivalOf(*event, index) < event->closes, NetErrorCode::InvalidId);
    return *event;
}

}  // namespace

void CreateTables(Database& db) {
    db.Script(R"(
        CREATE TABLE IF NOT EXISTS bosses(debug INTEGER, event INTEGER, number INTEGER, hp REAL, hurt REAL,
                                          PRIMARY KEY(debug, event, number)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS reports(event INTEGER, debug INTEGER, id TEXT, reply TEXT,
                                           PRIMARY KEY(event, debug, id)) WITHOUT ROWID)");
}

DBWorldBossData Get(const Call& call, int index) {
    const auto stored = call.db.First<std::tuple<double, double>>(
        "SELECT hp, hurt FROM bosses WHERE debug = ? AND event = ? AND number = ?", call.debug,
        EventOfBoss(call, index).id, index);
    const auto [hp, hurt] = stored.value_or(std::tuple(call.settings.bossHp, 0.0));
    return {std::to_string(index), fmt::format("{}", hp), fmt::format("{}", hurt)};
}

NetKillData Attack(const Call& call, int index, std::string_view damageText, std::string_view report) {
    const WorldEvent& event = EventOfBoss(call, index);
    Require(report.size() <= maxReportLength && std::ranges::all_of(report, [](char c) { return c > ' ' && c < 127; }),
            NetErrorCode::Invalid);
    // A report heard before is answered as it was then, and counts no more: its first reply may have been lost.
    if (!report.empty()) {
        const auto first = call.db.First<std::string>(
            "SELECT reply FROM reports WHERE event = ? AND debug = ? AND id = ?", event.id, call.debug, report);
        if (first) return engine::FromJson<NetKillData>(*first);
    }
    // A game that kept its report through an outage sends it when the server is back, which may be long after; its
    // identity makes it count once, so it may come until its event is over.
    const bool late = report.empty() && call.now >= ArrivalOf(event, index) + event.bossSeconds + lateReportSeconds;
    Require(call.now >= ArrivalOf(event, index) && !late, NetErrorCode::InvalidId);

    double damage = 0;
    const auto parsed = std::from_chars(damageText.begin(), damageText.end(), damage);
    Require(parsed.ptr == damageText.end() && damage > 0 && (call.debug || damage <= call.settings.maxDamage),
            NetErrorCode::InvalidDamage);
    call.db.Run(
        "INSERT INTO bosses VALUES(?1, ?2, ?3, ?4, min(?4, ?5)) ON CONFLICT DO UPDATE SET hurt = min(hp, hurt + ?5)",
        call.debug, event.id, index, call.settings.bossHp, damage);
    // A player fights a few times a day; more from one address is someone killing the boss for everyone. Counted after
    // the first write, which may send the transaction back to its start, so that a report is counted once.
    Require(call.reports->Take(call.address, call.now), NetErrorCode::Forbiddend);
    const NetKillData reply{Kills(call), Get(call, index)};
    if (!report.empty()) {
        // Only the event that is on can hear its reports again.
        call.db.Run("DELETE FROM reports WHERE event < ?", event.id);
        call.db.Run("INSERT INTO reports VALUES(?, ?, ?, ?)", event.id, call.debug, report, engine::ToJson(reply));
    }
    return reply;
}

int Kills(const Call& call) {
    const WorldEvent* event = CurrentEvent(call);
    if (!event) return 0;
    return *call.db.First<int>("SELECT count(*) FROM bosses WHERE debug = ? AND event = ? AND hurt >= hp", call.debug,
                               event->id);
}

void Clear(const Call& call, std::string_view modeText) {
    Require(call.debug, NetErrorCode::Forbiddend);
    const auto mode = engine::TryFromJson<DBClearMode>(modeText).value_or(DBClearMode::None);
    Require(mode >= DBClearMode::Debug && mode <= DBClearMode::Both, NetErrorCode::InvalidClearMode);
    call.db.Run("DELETE FROM bosses WHERE ? OR debug = ?", mode == DBClearMode::Both, mode == DBClearMode::Debug);
    call.db.Run("DELETE FROM reports WHERE ? OR debug = ?", mode == DBClearMode::Both, mode == DBClearMode::Debug);
}

}  // namespace server::bosses
