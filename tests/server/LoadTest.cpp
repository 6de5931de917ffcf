#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

#include "Wire.h"
#include "contracts/DBWorldBossData.h"
#include "platform/Device.h"
#include "server/HttpServer.h"
#include "server/Service.h"

namespace {

using enum NetMsgType;

constexpr int connections = 50;

// A player's game, from its own address; an error code of None stands for no answer.
class Connection : public Wire {
public:
    explicit Connection(const std::string& url, std::string from = "127.0.0.1") : Wire(PortOf(url), std::move(from)) {}

    int Hurt() { return std::stoi(Post(Request(GetBoss, "", 1)).Read<DBWorldBossData>().hurt); }
};

server::Settings OnDisk() {
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "server.db";
    settings.bossHp = 1e9;
    settings.maxMembers = 50;
    // Each address stands for many players here, as a proxy's would.
    settings.limits.damageReports = 1'000'000;
    return settings;
}

}  // namespace

TEST(ServerLoad, ACrowdIsServedExactly) {
    constexpr int players = 1000, requestsEach = 50, guilds = 10;
    const server::HttpServer server(OnDisk(), "127.0.0.1", 0, 4);
    std::vector<std::string> ids;
    for (int i = 0; i < guilds; ++i) {
        const std::string founder = fmt::format("founder{}", i);
        Connection link(server.Url());
        link.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{founder, founder})), founder);
        ids.push_back(link.Post(Request(CreateUnion, ToExtra(CreateUnionParam{founder, "", 1, 0, 0, founder})), founder)
                          .Read<NetGameUnionRep>()
                          .id);
    }

    std::atomic<int> errors = 0, damage = 0;
    // Each from a host of its own, so that the limits of one address are those of a real crowd.
    const auto play = [&](int host) {
        Connection link(server.Url(), fmt::format("127.0.1.{}", host + 1));
        for (int n = host; n < players; n += connections) {
            const std::string me = fmt::format("player{}", n), guild = ids[n % guilds];
            link.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{me, me})), me);
            const NetErrorCode joined = link.Post(Request(JoinUnion, ToExtra(JoinUnionParam{guild, me})), me).errorCode;
            const bool member = joined == NetErrorCode::Success;
            errors += !member && joined != NetErrorCode::MaxMember;
            const NetRequestData mix[] = {
                Request(AtkBoss, "7", 1), Request(GetKills), Request(GetUnionMembers, guild),
                member ? Request(FinishTask, ToExtra(FinishTaskParam{guild, me, 1})) : Request(GetBoss, "", 1),
                member ? Request(GetUnionChatMsg, ToExtra(GetUnioMsgParam{guild, me, INT32_MAX}))
                       : Request(GetRdmUnions, "{}")};
            for (int i = 2; i < requestsEach; ++i) {
                errors += link.Post(mix[i % 5], me).errorCode != NetErrorCode::Success;
                damage += i % 5 == 0 ? 7 : 0;
            }
        }
    };
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> crowd;
        for (int i = 0; i < connections; ++i) crowd.emplace_back(play, i);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("requests_per_second={:.0f}\n", players * requestsEach / took.count());

    Connection link(server.Url());
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(link.Hurt(), damage);
    for (const std::string& guild : ids) {
        EXPECT_EQ(link.Post(Request(GetUnionMembers, guild)).Read<std::vector<NetBaseMemberRep>>().size(), 50u);
    }
    EXPECT_EQ(link.Post(Request(GetUnionMembers, std::string(20000, 'x'))).errorCode, NetErrorCode::Invalid);
}

// Killed after enough answered writes for the log to have been copied back into the file more than once by then.
TEST(ServerLoad, AKilledServerHasLostNothingItAnswered) {
    constexpr int killedAfter = 4000;
    const server::Settings settings = OnDisk();
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child == 0) {
        const server::HttpServer server(settings, "127.0.0.1", 0, 4);
        if (write(channel[1], server.Url().c_str(), server.Url().size()) > 0) sleep(60);
        _exit(1);
    }
    char url[64] = {};
    ASSERT_GT(read(channel[0], url, sizeof(url) - 1), 0);
    signal(SIGPIPE, SIG_IGN);

    std::atomic<int> answered = 0;
    {
        std::vector<std::jthread> crowd;
        for (int i = 0; i < 4; ++i) {
            crowd.emplace_back([&] {
                Connection link(url);
                while (link.Post(Request(AtkBoss, "1", 1)).errorCode == NetErrorCode::Success) {
                    if (++answered == killedAfter) kill(child, SIGKILL);
                }
            });
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const server::HttpServer again(settings, "127.0.0.1", 0, 1);
    EXPECT_GE(answered, killedAfter);
    EXPECT_GE(Connection(again.Url()).Hurt(), answered);
}

// While another connection holds the writer's lock, as the checkpoint that starts the log over does for a moment, a
// player who only reads is answered at once, and a player who writes waits, with the requests that follow its write
// in order behind it, and is answered once the lock is free.
TEST(ServerLoad, WhileTheWritersLockIsHeldReadsGoOnAndWritesWaitInOrder) {
    using namespace std::chrono_literals;
    const server::Settings settings = OnDisk();
    const server::HttpServer server(settings, "127.0.0.1", 0, 2);
    Connection reader(server.Url(), "127.0.3.1");
    ASSERT_EQ(reader.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{"ann", "ann"})), "ann").errorCode,
              NetErrorCode::Success);
    const std::string guild =
        reader.Post(Request(CreateUnion, ToExtra(CreateUnionParam{"Iron Keep", "", 1, 0, 0, "ann"})), "ann")
            .Read<NetGameUnionRep>()
            .id;
    ASSERT_FALSE(guild.empty());

    server::Database holder(settings.database);
    holder.Run("BEGIN IMMEDIATE");
    std::atomic<bool> released = false;
    NetResponseData stored, lookedUp;
    std::jthread writer([&] {
        Connection link(server.Url(), "127.0.3.2");
        stored = link.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{"bea", "Bea"})), "bea");
    });
    std::jthread after([&] {
        std::this_thread::sleep_for(100ms);
        Connection link(server.Url(), "127.0.3.2");
        lookedUp = link.Post(Request(GetUserInfoNew, ToExtra(GetUserInfoParam{"bea"})), "bea");
    });
    std::jthread release([&] {
        std::this_thread::sleep_for(1500ms);
        released = true;
        holder.Run("COMMIT");
    });
    std::this_thread::sleep_for(200ms);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(reader.Post(Request(SearchUnion, ToExtra(FindUnionParam{guild, "ann"})), "ann").errorCode,
                  NetErrorCode::Success);
    }
    EXPECT_FALSE(released) << "the reads waited for the lock";
    release.join();
    writer.join();
    after.join();
    EXPECT_EQ(stored.errorCode, NetErrorCode::Success);
    EXPECT_EQ(lookedUp.errorCode, NetErrorCode::Success);
    EXPECT_EQ(lookedUp.Read<NetUserInfoRep>().name, "Bea");
}

namespace {

using Clock = std::chrono::steady_clock;

// The write-ahead log beside the server's file, which the checkpoints keep short.
uintmax_t LogBytes(const server::Settings& settings) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(settings.database + "-wal", error);
    return error ? 0 : bytes;
}

double Milliseconds(Clock::duration took) { return std::chrono::duration<double, std::milli>(took).count(); }
double Worst(const std::vector<double>& all) { return *std::ranges::max_element(all); }
double Median(std::vector<double> all) {
    std::ranges::nth_element(all, all.begin() + all.size() / 2);
    return all[all.size() / 2];
}

// 32 connections from `addresses` loopback addresses ask for guild suggestions without pause for ten seconds, while
// an honest player of another address asks for the time and for its own guild in turn, one pair every 10 ms. Prints
// the figures; every answer to the honest player must come, and every list must be whole. Beyond its share of the
// database's queue the flood is asked to come back, and asks again at once on the same connection.
void FloodSuggestions(const std::string& url, int addresses, Connection& honest, const std::string& me,
                      const std::string& guild) {
    using namespace std::chrono_literals;
    constexpr int flooders = 32;
    constexpr auto lasting = 10s;
    std::atomic<bool> flooding = true;
    std::atomic<int> suggested = 0, shortLists = 0, deferred = 0;
    const std::string body = "param=" + EncodeParam(Request(GetRdmUnions, "{}").Encode());
    const std::string suggest = fmt::format(
        "POST /reqUnion HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        body.size(), body);
    std::vector<std::jthread> flood;
    for (int i = 0; i < flooders; ++i) {
        flood.emplace_back([&, i] {
            Connection link(url, fmt::format("127.0.1.{}", i % addresses + 1));
            while (flooding) {
                const auto answer = link.Send(suggest) ? link.Read() : std::nullopt;
                if (answer && answer->status == 503) {
                    ++deferred;
                    continue;
                }
                ++suggested;
                if (!answer) {
                    ++shortLists;
                    break;
                }
                const auto list = engine::FromJson<NetResponseData>(answer->body);
                shortLists +=
                    list.errorCode != NetErrorCode::Success || list.Read<std::vector<NetBaseUnionRep>>().size() != 20;
            }
        });
    }
    const auto floodStarted = Clock::now();
    std::this_thread::sleep_for(200ms);

    std::vector<double> times, guildTimes;
    int failures = 0;
    const auto timed = [](auto ask) {
        const auto start = Clock::now();
        const bool ok = ask();
        return std::pair(ok, Milliseconds(Clock::now() - start));
    };
    for (const auto end = Clock::now() + lasting; Clock::now() < end;) {
        const auto [timeOk, time] = timed([&] {
            const auto answer = honest.Exchange(Request(GetTime));
            return answer && answer->body.size() == std::string_view("2027-01-15 08:00:00").size();
        });
        const auto [guildOk, guildTime] = timed([&] {
            return honest.Post(Request(SearchUnion, ToExtra(FindUnionParam{guild, me})), me).errorCode ==
                   NetErrorCode::Success;
        });
        times.push_back(time);
        guildTimes.push_back(guildTime);
        failures += !timeOk + !guildOk;
        std::this_thread::sleep_for(10ms);
    }
    flooding = false;
    flood.clear();
    const std::chrono::duration<double> flooded = Clock::now() - floodStarted;

    fmt::print(
        "flood_addresses={} flood_suggestions_per_second={:.0f} flood_come_back_per_second={:.0f} "
        "honest_requests={}\n",
        addresses, suggested / flooded.count(), deferred / flooded.count(), times.size() + guildTimes.size());
    fmt::print("honest_time_worst_ms={:.1f} honest_time_median_ms={:.2f}\n", Worst(times), Median(times));
    fmt::print("honest_guild_worst_ms={:.1f} honest_guild_median_ms={:.2f}\n", Worst(guildTimes), Median(guildTimes));
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(shortLists, 0);
}

}  // namespace

// Not a test: its figures are for reading, and docs/performance.md keeps them. `./check --deep` runs it.
TEST(ServerBench, ASuggestionFloodFromOneAddressHoldsUpNoOtherPlayer) {
    constexpr int guilds = 200'000;
    const server::Settings settings = OnDisk();
    { const server::Service tables(settings); }
    {
        server::Database db(settings.database);
        // Half of them open to every player, the other half from stage 100.
        db.Run(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
            INSERT INTO guilds(name, nameKey, description, icon, stage, kick)
                SELECT 'guild' || i, 'guild' || i, '', 1, 100 * (i % 2), 0 FROM n)",
               guilds);
    }
    const server::HttpServer server(settings, "127.0.0.1", 0, 4);

    Connection honest(server.Url(), "127.0.2.1");
    const std::string me = "honest";
    honest.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{me, me})), me);
    const std::string guild =
        honest.Post(Request(CreateUnion, ToExtra(CreateUnionParam{"Honest Hall", "", 1, 0, 0, me})), me)
            .Read<NetGameUnionRep>()
            .id;
    ASSERT_FALSE(guild.empty());
    fmt::print("guilds={}\n", guilds);
    FloodSuggestions(server.Url(), 1, honest, me, guild);
}

namespace {

constexpr int tenMillionGuilds = 200'000, tenMillionOpen = 100, tenMillionMembers = 50;

// A server as it looks after a while: 200,000 guilds, the older ones full, the 100 newest with room (half of those from
// stage 5,000), and ten million members, each guild with a limit of absence of 7, 14 or 28 days. All were seen within
// the day, but for one in each guild with room, gone for 40 days, and, where `crowdAway`, one in every other guild too,
// at a place that moves with the guild: 1 % of them all, the president in one such guild of 25.
server::Settings SeedTenMillion(bool crowdAway) {
    constexpr int guilds = tenMillionGuilds, open = tenMillionOpen, members = tenMillionMembers;
    const server::Settings settings = OnDisk();
    const int64_t now = settings.clock();
    { const server::Service tables(settings); }
    const auto seedStarted = Clock::now();
    server::Database db(settings.database);
    db.Transaction([&] {
        // The members first, so that each guild comes with its count and none is filled one member at a time.
        db.Run(R"(
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 * ?3 - 1),
                 m(i, guild, place, kick) AS (SELECT i, i / ?3, i % ?3, 7 * (1 << (i / ?3 % 3)) FROM n)
            INSERT INTO members(player, guild, pos, joined, active, deadline)
                SELECT printf('m%08d', i), 100001 + guild, CASE place WHEN 0 THEN 12 ELSE 1 END, ?4, active,
                       active + kick * 86400
                FROM (SELECT *, CASE WHEN guild >= ?1 - ?2 AND place = 1 THEN ?4 - 40 * 86400
                                     WHEN ?5 AND guild % 2 = 0 AND place = guild % ?3 THEN ?4 - 40 * 86400
                                     ELSE ?4 - i % 86400 END AS active FROM m)
                WHERE guild < ?1 - ?2 OR place < ?3 - 1)",
               guilds, open, members, now, crowdAway);
        db.Run(R"(
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 - 1)
            INSERT INTO guilds(id, name, nameKey, description, icon, stage, kick, size)
                SELECT 100001 + i, 'guild' || i, 'guild' || i, '', 1,
                       CASE WHEN i < ?1 - ?2 THEN 100 * (i % 2) ELSE 5000 * (i % 2) END, 7 * (1 << (i % 3)),
                       CASE WHEN i < ?1 - ?2 THEN ?3 ELSE ?3 - 1 END FROM n)",
               guilds, open, members);
    });
    fmt::print("guilds={} members={} open_to_all={} away={} seed_s={:.1f}\n", guilds,
               *db.First<int64_t>("SELECT count(*) FROM members"),
               *db.First<int64_t>("SELECT count(*) FROM openGuilds WHERE stage = 0"),
               *db.First<int64_t>("SELECT count(*) FROM members WHERE deadline < ?", now),
               Milliseconds(Clock::now() - seedStarted) / 1000);
    return settings;
}

}  // namespace

// Not a test either: on that server, what each request costs.
TEST(ServerBench, TenMillionMembersCostOnlyWhatEachRequestTouches) {
    constexpr int members = tenMillionMembers;
    const server::Settings settings = SeedTenMillion(false);

    const auto started = Clock::now();
    const server::HttpServer server(settings, "127.0.0.1", 0, 4);
    const double startMs = Milliseconds(Clock::now() - started);
    Connection honest(server.Url(), "127.0.2.1");
    const auto timed = [&](const NetRequestData& request, const std::string& by,
                           NetErrorCode expected = NetErrorCode::Success) {
        const auto start = Clock::now();
        EXPECT_EQ(honest.Post(request, by).errorCode, expected) << int(request.msgType);
        return Milliseconds(Clock::now() - start);
    };
    // The first requests sweep away the absent.
    const std::string me = "honest", friendly = "friend";
    const double first = timed(Request(SetUserInfo, ToExtra(SetUserInfoParam{me, me})), me);
    fmt::print("start_ms={:.1f} first_request_ms={:.1f}\n", startMs, first);

    std::vector<double> alone;
    for (int i = 0; i < 200; ++i) alone.push_back(timed(Request(GetRdmUnions, "{}"), me));
    fmt::print("suggestion_alone_median_ms={:.2f} suggestion_alone_worst_ms={:.1f}\n", Median(alone), Worst(alone));

    // Each of the other requests that a guild's count touches, once.
    const NetGameUnionRep hall =
        honest.Post(Request(CreateUnion, ToExtra(CreateUnionParam{"Honest Hall", "", 1, 0, 3, me})), me)
            .Read<NetGameUnionRep>();
    ASSERT_FALSE(hall.id.empty());
    timed(Request(SetUserInfo, ToExtra(SetUserInfoParam{friendly, friendly})), friendly);
    const std::string full = "100001";
    const double joinFull =
        timed(Request(JoinUnion, ToExtra(JoinUnionParam{full, friendly, 100})), friendly, NetErrorCode::MaxMember);
    const double join = timed(Request(JoinUnion, ToExtra(JoinUnionParam{hall.id, friendly})), friendly);
    const double list = timed(Request(GetUnionMembers, hall.id), me);
    const double search = timed(Request(SearchUnion, ToExtra(FindUnionParam{full, me})), me);
    const double kick = timed(Request(KickMember, ToExtra(KickMemberParam{hall.id, me, friendly})), me);
    fmt::print("join_full_ms={:.2f} join_ms={:.2f} members_ms={:.2f} search_ms={:.2f} kick_ms={:.2f}\n", joinFull, join,
               list, search, kick);
    EXPECT_EQ(honest.Post(Request(SearchUnion, ToExtra(FindUnionParam{full, me})), me).Read<NetGameUnionRep>().size,
              members);
    FloodSuggestions(server.Url(), 10, honest, me, hall.id);
    // The steps of the sweep went on between the requests: the absent went, and the honest player stayed.
    const int64_t left = *server::Database(settings.database).First<int64_t>("SELECT count(*) FROM members");
    fmt::print("members_after_sweep={}\n", left);
    EXPECT_EQ(left, tenMillionGuilds * members - tenMillionOpen - tenMillionOpen + 1);
}

// Not a test either: the same server, where 1 % of the members have passed their limit at once. Eight players search
// for random guilds and ask for suggestions without pause, each from an address of its own, and an honest player asks
// for the time and for its own guild in turn, one pair every 10 ms, until the steps of the sweep have left nobody past
// the limit. Then exactly the absent are gone, and every guild still has its president.
TEST(ServerBench, AHundredThousandAbsentAtOnceHoldUpNobody) {
    using namespace std::chrono_literals;
    constexpr int crowd = 8;
    const server::Settings settings = SeedTenMillion(true);
    const int64_t now = settings.clock();
    server::Database reader(settings.database);
    const auto count = [&](const char* sql, const auto&... values) { return *reader.First<int64_t>(sql, values...); };
    const auto president = UnionPosition::President;
    const int64_t before = count("SELECT count(*) FROM members");
    const int64_t leaving = count("SELECT count(*) FROM members WHERE deadline < ? AND pos != ?", now, president);
    const int64_t presidents = count("SELECT count(*) FROM members WHERE deadline < ? AND pos = ?", now, president);
    fmt::print("absent_members={} absent_presidents={}\n", leaving, presidents);

    const server::HttpServer server(settings, "127.0.0.1", 0, 4);
    Connection honest(server.Url(), "127.0.2.1");
    const std::string me = "honest";
    auto start = Clock::now();
    EXPECT_EQ(honest.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{me, me})), me).errorCode,
              NetErrorCode::Success);
    const double first = Milliseconds(Clock::now() - start);
    const std::string guild =
        honest.Post(Request(CreateUnion, ToExtra(CreateUnionParam{"Honest Hall", "", 1, 0, 3, me})), me)
            .Read<NetGameUnionRep>()
            .id;
    ASSERT_FALSE(guild.empty());

    std::atomic<bool> sweeping = true;
    std::atomic<int> asked = 0, failed = 0;
    std::vector<std::jthread> players;
    for (int i = 0; i < crowd; ++i) {
        players.emplace_back([&, i] {
            Connection link(server.Url(), fmt::format("127.0.1.{}", i + 1));
            const std::string id = fmt::format("reader{}", i);
            std::mt19937 random(i);
            for (int n = 0; sweeping; ++n) {
                const std::string other = std::to_string(100001 + random() % tenMillionGuilds);
                const auto answer = link.Post(
                    n % 2 ? Request(GetRdmUnions, "{}") : Request(SearchUnion, ToExtra(FindUnionParam{other, id})), id);
                failed += answer.errorCode != NetErrorCode::Success;
                ++asked;
            }
        });
    }
    const auto lapsed = [&] { return reader.First<int>("SELECT 1 FROM members WHERE deadline < ? LIMIT 1", now); };
    std::vector<double> times, guildTimes;
    uintmax_t longestLog = 0;
    start = Clock::now();
    do {
        auto asking = Clock::now();
        const auto time = honest.Exchange(Request(GetTime));
        times.push_back(Milliseconds(Clock::now() - asking));
        asking = Clock::now();
        const auto own = honest.Post(Request(SearchUnion, ToExtra(FindUnionParam{guild, me})), me);
        guildTimes.push_back(Milliseconds(Clock::now() - asking));
        failed += !time || own.errorCode != NetErrorCode::Success;
        longestLog = std::max(longestLog, LogBytes(settings));
        std::this_thread::sleep_for(10ms);
    } while (lapsed() && Clock::now() - start < 10min);
    const double sweptS = Milliseconds(Clock::now() - start) / 1000;
    sweeping = false;
    players.clear();

    fmt::print("first_request_ms={:.1f} sweep_s={:.1f} crowd_requests_per_second={:.0f} honest_requests={}\n", first,
               sweptS, asked / sweptS, times.size() + guildTimes.size());
    fmt::print("honest_time_worst_ms={:.1f} honest_time_median_ms={:.2f}\n", Worst(times), Median(times));
    fmt::print("honest_guild_worst_ms={:.1f} honest_guild_median_ms={:.2f} honest_guild_over_100ms={}\n",
               Worst(guildTimes), Median(guildTimes),
               std::ranges::count_if(guildTimes, [](double ms) { return ms > 100; }));
    fmt::print("log_longest_mb={:.1f}\n", double(longestLog) / (1 << 20));
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(lapsed());
    // The honest player came and founded a guild; the absent went, but for the presidents, who gave up the chair.
    EXPECT_EQ(count("SELECT count(*) FROM members"), before - leaving + 1);
    EXPECT_EQ(count("SELECT count(*) FROM members WHERE pos = ?", president), tenMillionGuilds + 1);
}

// Not a test either: the same crowd gone at once from a quiet server, which only the honest player asks for its own
// guild, once every five seconds. The steps of the sweep go on by themselves between.
TEST(ServerBench, AHundredThousandAbsentLeaveAQuietServerWithinMinutes) {
    using namespace std::chrono_literals;
    const server::Settings settings = SeedTenMillion(true);
    const int64_t now = settings.clock();
    server::Database reader(settings.database);
    const auto count = [&](const char* sql, const auto&... values) { return *reader.First<int64_t>(sql, values...); };
    const int64_t before = count("SELECT count(*) FROM members");
    const int64_t leaving =
        count("SELECT count(*) FROM members WHERE deadline < ? AND pos != ?", now, UnionPosition::President);

    const server::HttpServer server(settings, "127.0.0.1", 0, 4);
    Connection honest(server.Url(), "127.0.2.1");
    const std::string me = "honest";
    honest.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{me, me})), me);
    const std::string guild =
        honest.Post(Request(CreateUnion, ToExtra(CreateUnionParam{"Honest Hall", "", 1, 0, 3, me})), me)
            .Read<NetGameUnionRep>()
            .id;
    ASSERT_FALSE(guild.empty());

    const auto lapsed = [&] { return reader.First<int>("SELECT 1 FROM members WHERE deadline < ? LIMIT 1", now); };
    std::vector<double> guildTimes;
    uintmax_t longestLog = 0;
    int failed = 0;
    const auto start = Clock::now();
    auto nextAsk = start;
    do {
        if (Clock::now() >= nextAsk) {
            const auto asking = Clock::now();
            failed += honest.Post(Request(SearchUnion, ToExtra(FindUnionParam{guild, me})), me).errorCode !=
                      NetErrorCode::Success;
            guildTimes.push_back(Milliseconds(Clock::now() - asking));
            nextAsk = asking + 5s;
        }
        longestLog = std::max(longestLog, LogBytes(settings));
        std::this_thread::sleep_for(100ms);
    } while (lapsed() && Clock::now() - start < 15min);
    const double sweptS = Milliseconds(Clock::now() - start) / 1000;

    fmt::print("quiet_sweep_s={:.1f} honest_requests={} honest_guild_worst_ms={:.1f} log_longest_mb={:.1f}\n", sweptS,
               guildTimes.size(), Worst(guildTimes), double(longestLog) / (1 << 20));
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(lapsed());
    EXPECT_EQ(count("SELECT count(*) FROM members"), before - leaving + 1);
}

// Not a test either: the one-off cost of a start on a file of the same size from before guilds kept their member
// counts and members their deadlines.
TEST(ServerBench, AnOlderFileOfTenMillionMembersIsBroughtUpToDateAtStart) {
    constexpr int guilds = 200'000, members = 50;
    const server::Settings settings = OnDisk();
    {
        server::Database db(settings.database);
        db.Transaction([&] {
            db.Script(R"(
                CREATE TABLE guilds(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE, description TEXT,
                                    icon INTEGER, stage INTEGER, kick INTEGER, exp INTEGER DEFAULT 0,
                                    activity INTEGER DEFAULT 0, nameKey TEXT);
                CREATE TABLE members(player TEXT PRIMARY KEY, guild INTEGER, pos INTEGER, joined INTEGER,
                                     active INTEGER, activity INTEGER DEFAULT 0, lastSpoke INTEGER DEFAULT 0,
                                     delivered INTEGER DEFAULT 0) WITHOUT ROWID;
                CREATE INDEX membersByGuild ON members(guild, pos))");
            db.Run(R"(
                WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 * ?2 - 1)
                INSERT INTO members(player, guild, pos, joined, active)
                    SELECT printf('m%08d', i), 100001 + i / ?2, CASE i % ?2 WHEN 0 THEN 12 ELSE 1 END, ?3,
                           ?3 - i % 86400 FROM n)",
                   guilds, members, settings.clock());
            db.Run(R"(
                WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 - 1)
                INSERT INTO guilds(id, name, nameKey, description, icon, stage, kick)
                    SELECT 100001 + i, 'guild' || i, 'guild' || i, '', 1, 100 * (i % 2), 7 * (1 << (i % 3)) FROM n)",
                   guilds);
        });
    }
    const auto started = Clock::now();
    server::Service service(settings);
    const double startS = Milliseconds(Clock::now() - started) / 1000;
    const auto reply = engine::FromJson<NetResponseData>(service.Answer(
        NetPath::Union, Request(SearchUnion, ToExtra(FindUnionParam{"100001", "honest"})).Encode(), "x"));
    fmt::print("members={} older_file_start_s={:.1f}\n", guilds * members, startS);
    EXPECT_EQ(reply.Read<NetGameUnionRep>().size, members);
}
