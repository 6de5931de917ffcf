#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "ServerProcess.h"
#include "SmallDisk.h"
#include "Wire.h"
#include "platform/Device.h"
#include "server/Checkpointer.h"

namespace {

using enum NetMsgType;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

server::Settings OnDisk(const std::filesystem::path& file) {
    server::Settings settings = TestSettings();
    settings.database = file;
    settings.limits.newIds = 1'000'000;
    return settings;
}

// Four players who each store one new profile after another, and one who reads all the while, against a server in a
// process of its own. Once writes are refused, and for long enough that the checkpoints have failed too, `makeRoom`
// is called; then writes must come back by themselves. Every profile answered is then in the file, whole.
void FillMakeRoomAndCheck(const server::Settings& settings, const std::function<void()>& fill,
                          const std::function<void()>& makeRoom) {
    constexpr int writers = 4;
    constexpr auto fullFor = server::Checkpointer::retryAfter * 3;
    std::mutex mutex;
    std::vector<std::string> stored;
    std::atomic<int> refused = 0, storedAfterRoom = 0, otherAnswers = 0, readFailures = 0, reads = 0;
    std::atomic<bool> roomMade = false, playing = true;
    {
        ServerProcess server(settings, 2);
        ASSERT_TRUE(server.Running());
        Wire reader(server.Port(), "127.0.2.1");
        ASSERT_EQ(reader.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{"ann", "Ann"})), "ann").errorCode,
                  NetErrorCode::Success);
        // Bob has been away past his guild's limit, so the first read of the guild would remove him.
        const std::string guild =
            reader.Post(Request(CreateUnion, ToExtra(CreateUnionParam{"Iron Keep", "", 1, 0, 3, "ann"})), "ann")
                .Read<NetGameUnionRep>()
                .id;
        reader.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{"bob", "Bob"})), "bob");
        ASSERT_EQ(reader.Post(Request(JoinUnion, ToExtra(JoinUnionParam{guild, "bob"})), "bob").errorCode,
                  NetErrorCode::Success);
        server::Database(settings.database).Run("UPDATE members SET deadline = 0 WHERE player = 'bob'");

        std::vector<std::jthread> crowd;
        for (int w = 0; w < writers; ++w) {
            crowd.emplace_back([&, w] {
                Wire link(server.Port(), fmt::format("127.0.1.{}", w + 1));
                for (int n = 0; playing; ++n) {
                    const std::string me = fmt::format("writer{}-{}", w, n);
                    const std::string name = fmt::format("Hall {} #{}", n, w);
                    const auto code =
                        link.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{me, name})), me).errorCode;
                    if (code == NetErrorCode::Success) {
                        const std::lock_guard lock(mutex);
                        stored.push_back(me);
                        storedAfterRoom += roomMade;
                    } else if (code == NetErrorCode::DocError) {
                        ++refused;
                        if (refused % 64 == 0) std::this_thread::sleep_for(1ms);
                    } else {
                        ++otherAnswers;
                    }
                }
            });
        }
        std::jthread reading([&] {
            while (playing) {
                const bool time = reader.Exchange(Request(GetTime)).has_value();
                const auto ann = reader.Post(Request(GetUserInfoNew, ToExtra(GetUserInfoParam{"ann"})), "ann");
                readFailures +=
                    !time || ann.errorCode != NetErrorCode::Success || ann.Read<NetUserInfoRep>().name != "Ann";
                // Once the disk is full, the removal cannot be kept, and the guild is read as it stands; its chat is
                // read without Ann's being seen.
                if (refused > 0) {
                    readFailures +=
                        reader.Post(Request(GetUnionMembers, guild), "ann").errorCode != NetErrorCode::Success;
                    readFailures +=
                        reader.Post(Request(GetUnionChatMsg, ToExtra(GetUnioMsgParam{guild, "ann", 0})), "ann")
                            .errorCode != NetErrorCode::Success;
                }
                ++reads;
                std::this_thread::sleep_for(2ms);
            }
        });

        fill();
        const auto waitFor = [](auto done, Clock::duration most) {
            for (const auto end = Clock::now() + most; !done() && Clock::now() < end;) std::this_thread::sleep_for(5ms);
            return done();
        };
        EXPECT_TRUE(waitFor([&] { return refused > 0; }, 60s)) << "the disk never filled";
        std::this_thread::sleep_for(fullFor);
        EXPECT_TRUE(server.Running()) << "the server ended while the disk was full";
        const int readsWhileFull = reads;

        makeRoom();
        roomMade = true;
        EXPECT_TRUE(waitFor([&] { return storedAfterRoom >= 200 || !server.Running(); }, 30s) && server.Running())
            << "writes never came back";
        playing = false;
        crowd.clear();
        reading.join();
        EXPECT_TRUE(server.Running()) << "the server ended";
        fmt::print("refused_writes={} stored_writes={} reads_while_full={} reads={}\n", int(refused), stored.size(),
                   readsWhileFull, int(reads));
        EXPECT_GT(readsWhileFull, 10);
        EXPECT_EQ(readFailures, 0);
        EXPECT_EQ(otherAnswers, 0);
    }

    // The server was killed: what it answered is in its log or its file.
    server::Database file(settings.database);
    EXPECT_EQ(file.First<std::string>("PRAGMA integrity_check"), "ok");
    EXPECT_FALSE(file.First<int>("SELECT 1 FROM members WHERE player = 'bob'")) << "the sweep never came back";
    int missing = 0;
    for (const std::string& id : stored) missing += !file.First<int>("SELECT 1 FROM players WHERE id = ?", id);
    EXPECT_EQ(missing, 0);
}

}  // namespace

// The file system that holds the database and its log fills while players write. Writes are refused with the
// database's error, the checkpoints that copy the log into the file fail and try again later, reads are answered,
// and the server goes on; once there is room again, writes succeed by themselves, and nothing answered is lost.
TEST(ServerDisk, AFullDiskRefusesWritesUntilThereIsRoomAndTheServerGoesOn) {
    SmallDisk disk(platform::Device::I().DataFolder() / "small", 6);
    if (!disk.Mounted()) GTEST_SKIP() << "a small file system cannot be mounted here (" << disk.Why() << ")";
    FillMakeRoomAndCheck(
        OnDisk(disk.folder / "server.db"), [&] { disk.FillUp(); }, [&] { disk.MakeRoom(); });
}

// The same with the file's own limit, which needs no file system of its own: room is made by removing rows.
TEST(ServerDisk, AFileAtItsLimitRefusesWritesUntilThereIsRoomAndTheServerGoesOn) {
    server::Settings settings = OnDisk(platform::Device::I().DataFolder() / "limited.db");
    settings.databaseMb = 2;
    {
        server::Database seed(settings.database);
        seed.Script("CREATE TABLE ballast(text TEXT)");
        seed.Transaction([&] {
            for (int i = 0; i < 800; ++i) seed.Run("INSERT INTO ballast VALUES(?)", std::string(1000, 'b'));
        });
    }
    FillMakeRoomAndCheck(
        settings, [] {},
        [&] {
            server::Database other(settings.database);
            other.Run("DELETE FROM ballast");
        });
}

// Bob has been away past his guild's limit, and the database refuses every change to the members' table, as a full disk
// refuses every write, so his removal cannot be kept. The guild, its members and a member's own record are still read,
// with Bob as he is kept; a player who asks to join is refused with the database's error. Once changes are taken again,
// Bob goes at the next read.
TEST(ServerDisk, AGuildIsReadAsItIsKeptWhileTheRemovalOfItsAbsentMemberIsRefused) {
    const server::Settings settings = OnDisk(platform::Device::I().DataFolder() / "refusing.db");
    ServerProcess server(settings, 1);
    ASSERT_TRUE(server.Running());
    Wire link(server.Port());
    for (const char* player : {"ann", "bob", "cal"}) {
        ASSERT_EQ(link.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{player, player})), player).errorCode,
                  NetErrorCode::Success);
    }
    const std::string guild =
        link.Post(Request(CreateUnion, ToExtra(CreateUnionParam{"Iron Keep", "", 1, 0, 3, "ann"})), "ann")
            .Read<NetGameUnionRep>()
            .id;
    ASSERT_EQ(link.Post(Request(JoinUnion, ToExtra(JoinUnionParam{guild, "bob"})), "bob").errorCode,
              NetErrorCode::Success);
    server::Database other(settings.database);
    other.Script(R"(
        BEGIN;
        UPDATE members SET deadline = 0 WHERE player = 'bob';
        CREATE TRIGGER noInsert BEFORE INSERT ON members BEGIN SELECT RAISE(ABORT, 'no room'); END;
        CREATE TRIGGER noUpdate BEFORE UPDATE ON members BEGIN SELECT RAISE(ABORT, 'no room'); END;
        CREATE TRIGGER noDelete BEFORE DELETE ON members BEGIN SELECT RAISE(ABORT, 'no room'); END;
        COMMIT)");
    const auto memberIds = [&] {
        const auto members = link.Post(Request(GetUnionMembers, guild), "ann");
        EXPECT_EQ(members.errorCode, NetErrorCode::Success);
        std::vector<std::string> ids;
        if (members.errorCode == NetErrorCode::Success) {
            for (const auto& member : members.Read<std::vector<NetBaseMemberRep>>()) ids.push_back(member.id);
        }
        return ids;
    };

    EXPECT_EQ(memberIds(), (std::vector<std::string>{"ann", "bob"}));
    const auto found = link.Post(Request(SearchUnion, ToExtra(FindUnionParam{guild, "ann"})), "ann");
    ASSERT_EQ(found.errorCode, NetErrorCode::Success);
    EXPECT_EQ(found.Read<NetGameUnionRep>().size, 2);
    for (const char* player : {"ann", "bob"}) {
        const auto record = link.Post(Request(GetUserInfoNew, ToExtra(GetUserInfoParam{player})), player);
        ASSERT_EQ(record.errorCode, NetErrorCode::Success) << player;
        EXPECT_EQ(record.Read<NetUserInfoRep>().name, player);
    }
    EXPECT_EQ(link.Post(Request(JoinUnion, ToExtra(JoinUnionParam{guild, "cal"})), "cal").errorCode,
              NetErrorCode::DocError);
    EXPECT_TRUE(other.First<int>("SELECT 1 FROM members WHERE player = 'bob'"));

    other.Script("DROP TRIGGER noInsert; DROP TRIGGER noUpdate; DROP TRIGGER noDelete");
    EXPECT_EQ(memberIds(), (std::vector<std::string>{"ann"}));
    EXPECT_FALSE(other.First<int>("SELECT 1 FROM members WHERE player = 'bob'"));
    EXPECT_EQ(link.Post(Request(JoinUnion, ToExtra(JoinUnionParam{guild, "cal"})), "cal").errorCode,
              NetErrorCode::Success);
    EXPECT_TRUE(server.Running());
}

// A checkpoint's copies wait for the disk, and meanwhile the commits go on; so the commit that takes the log past the
// line where writes are held leaves the writer's lock taken for the checkpoint, before the next can add to the log.
// Reads go on, and once the checkpoint has started the log over the writes do too. A reader that keeps an old view of
// the file here keeps the checkpoint from ending at once.
TEST(ServerDatabase, TheCommitThatPassesTheHoldLineHasTheWritersLockTakenAtOnce) {
    const std::string file = platform::Device::I().DataFolder() / "gate.db";
    // The checkpointer comes first, so that it finds no log to copy at its start.
    server::Database writer(file);
    server::Checkpointer checkpointer(file);
    writer.LeaveCheckpointsTo(checkpointer);
    writer.Script("CREATE TABLE notes(text TEXT)");
    const auto note = [&] {
        writer.Transaction(
            [&] {
                writer.First<int64_t>("SELECT count(*) FROM notes");
                writer.Run("INSERT INTO notes VALUES('a line')");
            },
            server::Database::Held::Throws);
    };
    note();
    server::Database reader(file);
    reader.Run("BEGIN");
    reader.First<int64_t>("SELECT count(*) FROM notes");

    EXPECT_FALSE(checkpointer.Holding());
    checkpointer.Grown(checkpointer.HoldPages());
    EXPECT_TRUE(checkpointer.Holding());
    // Some may pass while the checkpoint takes the lock over from the connection that took it, and until then the
    // checkpoint holds it, for as long as the reader stays.
    int passed = 0;
    bool refused = false;
    for (int i = 0; i < 100 && !refused; ++i) {
        try {
            note();
            ++passed;
        } catch (const server::DatabaseBusy&) {
            refused = true;
        }
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(writer.First<int64_t>("SELECT count(*) FROM notes"), 1 + passed);

    reader.Run("COMMIT");
    bool wrote = false;
    for (const auto end = Clock::now() + 10s; !wrote && Clock::now() < end;) {
        try {
            note();
            wrote = true;
        } catch (const server::DatabaseBusy&) {
            std::this_thread::sleep_for(5ms);
        }
    }
    EXPECT_TRUE(wrote) << "the writes never went on";
    EXPECT_EQ(writer.First<int64_t>("SELECT count(*) FROM notes"), 2 + passed);
}

// A log past its bound on a disk with room, as the upgrade of an older file leaves one at start, is copied in while the
// writes wait for the writer's lock; none is refused for it.
TEST(ServerDatabase, ALogLeftPastItsBoundOnADiskWithRoomRefusesNoWrite) {
    const std::string file = platform::Device::I().DataFolder() / "left.db";
    // Kept open, so that its log is not copied in when it closes.
    server::Database left(file);
    left.Script("PRAGMA wal_autocheckpoint = 0; CREATE TABLE ballast(text TEXT)");
    left.Transaction([&] {
        for (int i = 0; i < 4000; ++i) left.Run("INSERT INTO ballast VALUES(?)", std::string(1000, 'b'));
    });
    // The cap leaves the log a share of 2 MB, and the log holds twice that.
    server::Checkpointer checkpointer(file, int64_t(8) << 20);
    EXPECT_FALSE(checkpointer.Refusing());
    bool copied = false;
    for (const auto end = Clock::now() + 10s; !copied && Clock::now() < end; std::this_thread::sleep_for(5ms)) {
        copied = left.First<int64_t>("PRAGMA wal_checkpoint(PASSIVE)") == 0 && !checkpointer.Refusing();
    }
    EXPECT_TRUE(copied);
}

// Not a test: its figures are for reading, and docs/performance.md keeps them. 50 players, each from an address of its
// own, store new profiles and attack the world boss without pause for a minute, while the length of the log beside the
// file is read every millisecond. Every answer must come, and the log must stay within its bound.
TEST(ServerBench, FiftyWritersKeepTheLogWithinItsBound) {
    constexpr int writers = 50;
    constexpr auto lasting = 60s;
    server::Settings settings = OnDisk(platform::Device::I().DataFolder() / "writers.db");
    settings.bossHp = 1e12;
    settings.maxDamage = 1e12;
    settings.limits.damageReports = 1'000'000;
    const std::filesystem::path log = settings.database + "-wal";
    ServerProcess server(settings, 4);
    std::atomic<bool> writing = true;
    std::atomic<int64_t> answered = 0, failed = 0, over100ms = 0;
    std::mutex mutex;
    double worstMs = 0;
    std::vector<std::jthread> crowd;
    for (int w = 0; w < writers; ++w) {
        crowd.emplace_back([&, w] {
            Wire link(server.Port(), fmt::format("127.0.1.{}", w + 1));
            double worst = 0;
            for (int n = 0; writing; ++n) {
                const std::string me = fmt::format("writer{}-{}", w, n / 2);
                const NetRequestData request = n % 2
                                                   ? Request(AtkBoss, "7", 1)
                                                   : Request(SetUserInfo, ToExtra(SetUserInfoParam{me, me, 0, "", n}));
                const auto asked = Clock::now();
                failed += link.Post(request, me).errorCode != NetErrorCode::Success;
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
                worst = std::max(worst, ms);
                over100ms += ms > 100;
                ++answered;
            }
            const std::lock_guard lock(mutex);
            worstMs = std::max(worstMs, worst);
        });
    }
    uintmax_t longest = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < lasting) {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(log, error);
        if (!error) longest = std::max(longest, bytes);
        std::this_thread::sleep_for(1ms);
    }
    writing = false;
    crowd.clear();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    fmt::print("writes_per_second={:.0f} write_worst_ms={:.1f} writes_over_100ms={} log_longest_mb={:.1f}\n",
               answered / seconds, worstMs, int64_t(over100ms), double(longest) / (1 << 20));
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(server.Running());
    EXPECT_LE(longest, uintmax_t(server::Checkpointer::mostPages) * 4120);
}
