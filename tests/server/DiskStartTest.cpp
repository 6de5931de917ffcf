#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <thread>

#include "ServerProcess.h"
#include "SmallDisk.h"
#include "Wire.h"
#include "engine/base/Log.h"
#include "platform/Device.h"
#include "server/Service.h"

namespace {

using enum NetMsgType;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int64_t kb = 1 << 10, mb = 1 << 20;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

NetErrorCode Store(int port, const std::string& id, int stage) {
    Wire link(port, "127.0.4.1");
    return link.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{id, "A wanderer", 0, "", stage})), id).errorCode;
}

// Whether the time and a stored player's record are answered.
bool Reads(int port, const std::string& id) {
    Wire link(port, "127.0.4.2");
    const auto time = link.Exchange(Request(GetTime));
    const auto record = link.Post(Request(GetUserInfoNew, ToExtra(GetUserInfoParam{id})), id);
    return time && time->body.size() == 19 && record.errorCode == NetErrorCode::Success &&
           record.Read<NetUserInfoRep>().id == id;
}

// How long until a write was answered as stored, asked every 20 ms; nothing when none was within `most`.
std::optional<Clock::duration> WriteTakenWithin(int port, Clock::duration most) {
    const auto start = Clock::now();
    for (int stage = 1; Clock::now() - start < most; ++stage) {
        if (Store(port, "probe", stage) == NetErrorCode::Success) return Clock::now() - start;
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

// Refused writes are answered, with the database's error, in time.
bool WritesRefused(int port) {
    for (int n = 0; n < 5; ++n) {
        if (Store(port, "refused", n) != NetErrorCode::DocError) return false;
    }
    return true;
}

server::Settings OnDisk(const SmallDisk& disk) {
    server::Settings settings = TestSettings();
    settings.database = disk.folder / "server.db";
    settings.limits.newIds = 1'000'000;
    return settings;
}

struct StartCase {
    int freeKb;
    bool killed;
    friend void PrintTo(const StartCase& start, std::ostream* out) {
        *out << start.freeKb << " KB free after " << (start.killed ? "a kill" : "a clean stop");
    }
};

class ServerDiskStart : public testing::TestWithParam<StartCase> {};

}  // namespace

// A server stopped, cleanly or by a kill, on a disk then filled to a few KB: it starts on what it finds, answers the
// time and reads, refuses writes with the database's error, and takes them again within 3 s of room being made.
TEST_P(ServerDiskStart, StartsOnAFullDiskAndWritesOnceThereIsRoom) {
    const StartCase& start = GetParam();
    SmallDisk disk(platform::Device::I().DataFolder() / "start", 8);
    if (!disk.Mounted()) GTEST_SKIP() << "a small file system cannot be mounted here (" << disk.Why() << ")";
    const server::Settings settings = OnDisk(disk);
    {
        ServerProcess server(settings, 2);
        ASSERT_FALSE(server.Url().empty());
        for (int n = 0; n < 20; ++n)
            ASSERT_EQ(Store(server.Port(), fmt::format("player{}", n), n), NetErrorCode::Success);
        if (!start.killed) {
            ASSERT_TRUE(server.StopCleanly()) << "the server did not stop cleanly";
        }
    }
    disk.FillTo(start.freeKb * kb);
    ASSERT_LE(disk.FreeBytes(), start.freeKb * kb);

    ServerProcess server(settings, 2);
    ASSERT_FALSE(server.Url().empty()) << "the server did not start";
    EXPECT_TRUE(Reads(server.Port(), "player7")) << "the time or a read was not answered";
    EXPECT_TRUE(WritesRefused(server.Port())) << "a write was not refused on the full disk";
    disk.FreePieces(2 * mb);
    const auto taken = WriteTakenWithin(server.Port(), 3s);
    EXPECT_TRUE(taken) << "no write was taken within 3 s of room being made";
    fmt::print("free_kb={} killed={} write_after_room_s={:.2f}\n", start.freeKb, start.killed,
               taken ? Seconds(*taken) : -1.0);
    EXPECT_TRUE(Reads(server.Port(), "probe"));
    EXPECT_TRUE(server.Running());
}

INSTANTIATE_TEST_SUITE_P(, ServerDiskStart,
                         testing::Values(StartCase{0, false}, StartCase{4, false}, StartCase{16, false},
                                         StartCase{32, false}, StartCase{0, true}, StartCase{4, true},
                                         StartCase{16, true}, StartCase{32, true}),
                         [](const auto& info) {
                             return fmt::format("{}KbAfter{}", info.param.freeKb,
                                                info.param.killed ? "AKill" : "ACleanStop");
                         });

// On a 4 MB disk that something else fills, while the server runs and after a kill and a start beside another
// program's 1 MB file, a quarter of the disk made free brings writes back within 3 s.
TEST(ServerDiskRoom, AQuarterOfASmallDiskMadeFreeBringsWritesBack) {
    SmallDisk disk(platform::Device::I().DataFolder() / "quarter", 4);
    if (!disk.Mounted()) GTEST_SKIP() << "a small file system cannot be mounted here (" << disk.Why() << ")";
    const server::Settings settings = OnDisk(disk);
    std::ofstream(disk.folder / "other", std::ios::binary) << std::string(1 * mb, 'o');
    std::optional<ServerProcess> server(std::in_place, settings, 2);
    ASSERT_FALSE(server->Url().empty());
    for (int round = 0; round < 2; ++round) {
        for (int n = 0; n < 50; ++n)
            ASSERT_EQ(Store(server->Port(), fmt::format("p{}", n), round * 100 + n), NetErrorCode::Success);
        disk.FillTo(0);
        if (round == 1) {
            // Killed on the full disk, and started again on it.
            server.emplace(settings, 2);
            ASSERT_FALSE(server->Url().empty()) << "the server did not start";
        }
        // The room is looked at every second, and at commits.
        std::this_thread::sleep_for(1500ms);
        EXPECT_TRUE(WritesRefused(server->Port())) << "round " << round;
        EXPECT_TRUE(Reads(server->Port(), "p3")) << "round " << round;
        disk.FreePieces(1 * mb);
        const auto taken = WriteTakenWithin(server->Port(), 3s);
        EXPECT_TRUE(taken) << "round " << round << ": no write was taken within 3 s of a quarter made free";
        fmt::print("round={} free_mb={:.2f} write_after_quarter_s={:.2f}\n", round, double(disk.FreeBytes()) / mb,
                   taken ? Seconds(*taken) : -1.0);
    }
}

// At the cap, the notes name it, say that reads go on and when writes come back: once when refusals begin, however
// many follow and whatever fits between them in place, and once when writes have been taken for a while without
// one refused.
TEST(ServerDatabaseCap, NotesNameTheCapOnceWhenRefusalsBeginAndOnceWhenWritesReturn) {
    const auto folder = platform::Device::I().DataFolder() / "cap";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    server::Settings settings = TestSettings();
    settings.database = folder / "server.db";
    settings.databaseMb = 1;
    settings.limits.newIds = 1'000'000;
    const engine::LogCapture log;
    std::optional<server::Service> service(std::in_place, settings);
    const auto post = [&](const NetRequestData& request, const std::string& secret) {
        return engine::FromJson<NetResponseData>(service->Answer(PathOf(request.msgType), request.Encode(), secret));
    };
    const std::string name(16, 'n');  // as long as a player's name may be
    int stored = 0, refused = 0;
    for (int n = 0; n < 20000 && refused < 50; ++n) {
        const std::string id = fmt::format("player{}", n);
        const auto code = post(Request(SetUserInfo, ToExtra(SetUserInfoParam{id, name, 0, "", n})), id).errorCode;
        stored += code == NetErrorCode::Success;
        refused += code == NetErrorCode::DocError;
        // A stage changed in place fits at the cap, between the refusals.
        if (refused > 0) {
            EXPECT_EQ(
                post(Request(SetUserInfo, ToExtra(SetUserInfoParam{"player0", name, 0, "", n})), "player0").errorCode,
                NetErrorCode::Success);
        }
    }
    ASSERT_EQ(refused, 50) << "the cap was never reached";
    EXPECT_EQ(post(Request(GetUserInfoNew, ToExtra(GetUserInfoParam{"player1"})), "player1").errorCode,
              NetErrorCode::Success);
    for (int n = 0; n < stored / 4; ++n) {
        const std::string id = fmt::format("player{}", n);
        post(Request(ResetUserInfo, ToExtra(ResetNetUserParam{id})), id);
    }
    EXPECT_EQ(post(Request(SetUserInfo, ToExtra(SetUserInfoParam{"player1", "Back", 0, "", 1})), "player1").errorCode,
              NetErrorCode::Success);
    // The notes are looked at every second, and writes are taken again once none has been refused for two. The
    // server's threads are gone before its notes are read.
    std::this_thread::sleep_for(3500ms);
    service.reset();
    std::vector<std::string> atCap, again, failed;
    for (const std::string& note : log.notes) {
        if (note.find("reached its cap") != std::string::npos) atCap.push_back(note);
        if (note.find("takes writes again") != std::string::npos) again.push_back(note);
        if (note.find("database failed") != std::string::npos) failed.push_back(note);
    }
    for (const std::string& note : log.notes) fmt::print("{}\n", note);
    ASSERT_EQ(atCap.size(), 1u);
    EXPECT_NE(atCap[0].find("--db-max-mb"), std::string::npos);
    EXPECT_NE(atCap[0].find("1 MB"), std::string::npos);
    EXPECT_NE(atCap[0].find("reads answered"), std::string::npos);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0].find("--db-max-mb"), std::string::npos);
    EXPECT_TRUE(failed.empty()) << failed.front();
}

namespace {

// What the server's program printed last, and how it ended, started on `database` with no time to listen for long.
struct Ending {
    int code = -1;
    std::string lastLine;
};

Ending StartProgram(const std::filesystem::path& database) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "downspire-server";
    const std::string command =
        fmt::format("DOWNSPIRE_TOKEN=word timeout -s KILL 10 '{}' --listen 127.0.0.1:0 --db '{}' 2>&1 >/dev/null",
                    program.string(), database.string());
    Ending ending;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return ending;
    char line[4096];
    while (std::fgets(line, sizeof(line), out)) {
        std::string text = line;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (!text.empty()) ending.lastLine = text;
    }
    const int status = pclose(out);
    ending.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ending;
}

}  // namespace

// Where the database can be neither read nor made, the last line that the server prints leads with the time, names the
// file and the cause, and it ends with 1: on a read-only file system, on one without inodes, and for a new database on
// a full disk. A database that is there to read on a read-only file system is served.
TEST(ServerCannotStart, ACauseOfNotStartingIsTimedAndNamesTheFile) {
    const auto at = platform::Device::I().DataFolder();
    struct Case {
        const char* name;
        std::string options;
        unsigned long flags;
        const char* cause;
    };
    const std::regex timed(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} .*)");
    for (const Case& start : {Case{"read-only", "", MS_RDONLY, "Read-only file system"},
                              Case{"no inodes", "nr_inodes=16", 0, "No space left on device"},
                              Case{"full", "", 0, "No space left on device"}}) {
        SmallDisk disk(at / "cannot", 2, start.options, start.flags);
        if (!disk.Mounted()) GTEST_SKIP() << "a small file system cannot be mounted here (" << disk.Why() << ")";
        if (start.options.starts_with("nr_inodes")) {
            for (int n = 0; std::ofstream(disk.folder / fmt::format("f{}", n)) && n < 100; ++n) {
            }
        }
        if (start.name == std::string("full")) disk.FillTo(0);
        const auto database = disk.folder / "server.db";
        const Ending ending = StartProgram(database);
        fmt::print("{}: code={} last={}\n", start.name, ending.code, ending.lastLine);
        EXPECT_EQ(ending.code, 1) << start.name;
        EXPECT_TRUE(std::regex_match(ending.lastLine, timed)) << start.name << ": " << ending.lastLine;
        EXPECT_NE(ending.lastLine.find(database.string()), std::string::npos) << start.name << ": " << ending.lastLine;
        EXPECT_NE(ending.lastLine.find(start.cause), std::string::npos) << start.name << ": " << ending.lastLine;
    }

    SmallDisk disk(at / "readonly", 2);
    server::Settings settings = OnDisk(disk);
    {
        ServerProcess server(settings, 2);
        ASSERT_EQ(Store(server.Port(), "kept", 3), NetErrorCode::Success);
        ASSERT_TRUE(server.StopCleanly());
    }
    ASSERT_EQ(mount("tmpfs", disk.folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    ServerProcess server(settings, 2);
    ASSERT_FALSE(server.Url().empty()) << "the server did not start on a database that it can read";
    EXPECT_TRUE(Reads(server.Port(), "kept"));
    EXPECT_TRUE(WritesRefused(server.Port()));
}

// Another program holds a read of the database open for longer than the request time, beside players who write
// without pause: every request is answered, and none later than its time, with a little over for a loaded machine.
TEST(ServerDatabaseHeld, AHeldReaderKeepsNoRequestPastItsTime) {
    const auto folder = platform::Device::I().DataFolder() / "held";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    server::Settings settings = TestSettings();
    settings.database = folder / "server.db";
    settings.limits.newIds = 1'000'000;
    settings.limits.requestSeconds = 2;
    const auto allowed = std::chrono::seconds(settings.limits.requestSeconds) + 1s;
    ServerProcess server(settings, 2);
    ASSERT_FALSE(server.Url().empty());
    ASSERT_EQ(Store(server.Port(), "first", 1), NetErrorCode::Success);

    std::atomic<bool> playing = true;
    std::atomic<int> answered = 0, unanswered = 0, late = 0;
    std::atomic<int64_t> longestMs = 0;
    std::vector<std::jthread> players;
    for (int p = 0; p < 20; ++p) {
        players.emplace_back([&, p] {
            const std::string me = fmt::format("writer{}", p);
            for (int n = 0; playing; ++n) {
                Wire link(server.Port(), fmt::format("127.0.5.{}", p + 1));
                const auto start = Clock::now();
                const auto answer =
                    link.Exchange(Request(SetUserInfo, ToExtra(SetUserInfoParam{me, me, 0, "", n})), me);
                const auto took = Clock::now() - start;
                longestMs =
                    std::max<int64_t>(longestMs, std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
                ++(answer ? answered : unanswered);
                late += took > allowed;
            }
        });
    }
    std::this_thread::sleep_for(300ms);
    {
        server::Database reader(settings.database);
        reader.Run("BEGIN");
        EXPECT_GE(reader.First<int>("SELECT count(*) FROM players").value_or(0), 1);
        std::this_thread::sleep_for(std::chrono::seconds(2 * settings.limits.requestSeconds + 1));
        reader.Run("COMMIT");
    }
    std::this_thread::sleep_for(500ms);
    playing = false;
    players.clear();
    fmt::print("answered={} unanswered={} late={} longest_ms={}\n", int(answered), int(unanswered), int(late),
               int64_t(longestMs));
    EXPECT_EQ(unanswered, 0);
    EXPECT_EQ(late, 0) << "the longest took " << longestMs << " ms";
    EXPECT_GT(answered, 20);
    EXPECT_TRUE(server.Running());
}
