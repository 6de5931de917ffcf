/*
 * Gives the server tests one set of small limits, requests carrying the token those settings hold,
 * and the path for a request's kind. The clock stands still at eventOpens.
 */
#pragma once

#include <fmt/core.h>

#include "contracts/GuildRecords.h"
#include "server/Settings.h"

inline constexpr int64_t eventOpens = 1'800'000'000;

/* Returned by value, so a test can change its own copy. The fixed time falls inside the first
   calendar row and before the second. */
inline server::Settings TestSettings() {
    return {.token = "2026_12_31",
            .debugToken = "debug",
            .clock = [] { return eventOpens; },
            .calendar = {{1, eventOpens - 60, eventOpens, eventOpens + 3600, eventOpens + 4000, 1000},
                         {2, eventOpens + 5000, eventOpens + 5000, eventOpens + 9000, eventOpens + 9000, 1000}},
            .bossHp = 200000,
            .maxDamage = 180000,
            .levelCosts = {2, 10},
            .stageRules = {0, 100},
            .kickRules = {0, 3},
            .maxMembers = 5,
            .maxVices = 1,
            .maxElites = 1,
            .rejoinSeconds = 10800,
            .chatSeconds = 30,
            .taskExp = 1,
            .taskActivity = 3,
            .dailyTasks = {1, 2}};
}

inline NetRequestData Request(NetMsgType kind, std::string extra = {}, int id = -1) {
    return {kind, id, TestSettings().token, "", std::move(extra)};
}

inline std::string_view PathOf(NetMsgType kind) {
    if (kind == NetMsgType::GetTime) return NetPath::Time;
    /* Relies on the order of NetMsgType: a kind inserted before GetKills goes to Boss, one added
       after it to Union. */
    return kind <= NetMsgType::GetKills || kind == NetMsgType::GMClearBoss ? NetPath::Boss : NetPath::Union;
}
