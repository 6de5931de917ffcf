#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace server {

// One event of the world-boss calendar, in seconds since 1970.
struct WorldEvent {
    int id = 0;
    int64_t announced = 0, opens = 0, closes = 0, ends = 0;
    int bossSeconds = 1;
};

// What the players of one address, and all of them together, may hold of the server at once.
struct Limits {
    int connections = 1000;
    int connectionsPerAddress = 32;
    int requestSeconds = 10;  // for a whole request to arrive from its first byte, and for an idle connection to wait
    int headBytes = 8192;
    int headLines = 64;
    // Requests that may wait for the database, from one address and from everyone; beyond, they are asked to come
    // back shortly.
    int databaseWaitingPerAddress = 16;
    int databaseWaiting = 256;
    // Ids that one address may claim at once; it may claim one more each `newIdSeconds` / `newIds` seconds.
    int newIds = 30;
    int newIdSeconds = 3600;
    // Reports of damage to the world boss that one address may make at once, and in each `damageReportSeconds`. A
    // player fights each boss three times, and the next boss may come within the hour.
    int damageReports = 12;
    int damageReportSeconds = 3600;
    // The address of a proxy in front of the server: its connections are many players', each named by the last
    // address of its X-Forwarded-For, and they are not held to the limit of one address.
    std::string proxy;
};

// Everything the server is told. It is a copy, so the server's threads never touch the game's tables.
struct Settings {
    // Takes the calendar and the limits from the game's tables, which must be loaded.
    static Settings FromTables();
    // The same, into these settings, leaving what the tables do not hold as it is.
    void ReadTables();
    // The settings, if any was not taken, and the tables that `FromTables` reads and finds without rows, each with why
    // the loading refused it where it did: a file missing or damaged, or the first value that means nothing where it
    // stands.
    static std::vector<std::string> EmptyTables();
    // Those of them that the loading refused, each with why.
    static std::vector<std::string> RefusedTables();

    std::string database = ":memory:";
    // The most that the database's file and its log may hold together, in MB, a quarter of it for the log; 0 for as
    // much as the disk takes. Beyond, as on a full disk, writes are refused and reads answered, until the log has been
    // copied into the file or something removed makes room.
    int64_t databaseMb = 0;
    std::string token;
    std::string debugToken;  // empty: nobody may use the development commands

    // Seconds since 1970; called from the server's threads, several at once.
    std::function<int64_t()> clock;

    std::vector<WorldEvent> calendar;
    double bossHp = 120000;  // within one player's three attacks
    double maxDamage = 0;

    std::vector<int> levelCosts;  // guild experience that leads from each level to the next
    std::vector<int> stageRules, kickRules;
    int maxMembers = 0, maxVices = 0, maxElites = 0;
    int rejoinSeconds = 0, chatSeconds = 0;
    int taskExp = 0, taskActivity = 0;
    std::vector<int> dailyTasks;  // the ids that a task report may name

    Limits limits;

private:
    static std::vector<std::string> Unread(bool onlyRefused);
};

}  // namespace server
