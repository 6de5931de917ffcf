#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "ServerProcess.h"
#include "SmallDisk.h"
#include "Wire.h"
#include "platform/Device.h"
#include "server/Checkpointer.h"
#include "server/LogRoom.h"

namespace {

using enum NetMsgType;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int64_t mb = 1 << 20;

// What the players were told was kept.
struct Kept {
    std::mutex mutex;
    std::map<std::string, int> stages;  // each player's profile, at the highest stage answered
    std::vector<std::string> added;
    std::atomic<int> refused = 0, odd = 0;
    // The probe's stage goes up over the whole run, so that a later probe taken at its first try does not store a
    // lower stage than an earlier one that was answered after a few: the file keeps the last, not the highest.
    int probeStage = 0;

    void Stored(const std::string& id, int stage) {
        const std::lock_guard lock(mutex);
        stages[id] = std::max(stages[id], stage);
    }
};

// Fifty players, each from an address of its own, who write as fast as they are answered: three times in four their
// own profile, a stage higher, and once a new player. A write that the server refuses is answered with the database's
// error; a player whose server has gone stops.
class Crowd {
public:
    static constexpr int players = 50;

    Crowd(int port, Kept& kept, int round) {
        for (int p = 0; p < players; ++p) {
            threads.emplace_back([this, port, &kept, round, p] {
                Wire link(port, fmt::format("127.0.1.{}", p + 1));
                const std::string me = fmt::format("player{}", p);
                for (int n = 0; playing; ++n) {
                    const int stage = round * 1'000'000 + n;
                    const bool adds = n % 4 == 3;
                    const std::string id = adds ? fmt::format("{}-{}-{}", me, round, n) : me;
                    const std::string name = fmt::format("Wanderer {}", n);
                    const auto answer =
                        link.Exchange(Request(SetUserInfo, ToExtra(SetUserInfoParam{id, name, 0, "", stage})), id);
                    if (!answer) return;
                    const auto code = engine::FromJson<NetResponseData>(answer->body).errorCode;
                    if (code == NetErrorCode::Success && adds) {
                        const std::lock_guard lock(kept.mutex);
                        kept.added.push_back(id);
                    } else if (code == NetErrorCode::Success) {
                        kept.Stored(id, stage);
                    } else if (code == NetErrorCode::DocError) {
                        ++kept.refused;
                    } else {
                        ++kept.odd;
                    }
                }
            });
        }
    }
    ~Crowd() {
        playing = false;
        threads.clear();
    }

private:
    std::atomic<bool> playing = true;
    std::vector<std::jthread> threads;
};

// Reads the sizes of the database's file and log, and the disk's free room, every millisecond.
class Sampler {
public:
    Sampler(const std::string& file, const SmallDisk& disk)
        : thread([this, file, &disk](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  std::error_code error;
                  const auto size = [&](const std::string& path) {
                      const auto bytes = std::filesystem::file_size(path, error);
                      return error ? int64_t(0) : int64_t(bytes);
                  };
                  mostTogether = std::max<int64_t>(mostTogether, size(file) + size(file + "-wal"));
                  mostLog = std::max<int64_t>(mostLog, size(file + "-wal"));
                  leastFree = std::min<int64_t>(leastFree, disk.FreeBytes());
                  std::this_thread::sleep_for(1ms);
              }
          }) {}
    void Stop() {
        thread.request_stop();
        thread.join();
    }

    std::atomic<int64_t> mostTogether = 0, mostLog = 0, leastFree = INT64_MAX;

private:
    std::jthread thread;
};

// How long the server took to answer a write as stored, asked again and again; nothing when it never did in `most`.
std::optional<Clock::duration> WriteTakenWithin(int port, Kept& kept, Clock::duration most) {
    Wire link(port, "127.0.2.1");
    const auto start = Clock::now();
    while (Clock::now() - start < most) {
        const int stage = ++kept.probeStage;
        const auto code =
            link.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{"probe", "Probe", 0, "", stage})), "probe")
                .errorCode;
        if (code == NetErrorCode::Success) {
            kept.Stored("probe", stage);
            return Clock::now() - start;
        }
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

// Reads of a player's record, `times` of them; how many were answered.
int ReadsAnswered(int port, int times) {
    Wire link(port, "127.0.3.1");
    int answered = 0;
    for (int n = 0; n < times; ++n) {
        answered += link.Post(Request(GetUserInfoNew, ToExtra(GetUserInfoParam{"player0"})), "player0").errorCode ==
                    NetErrorCode::Success;
    }
    return answered;
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

struct SmallDiskCase {
    const char* name;
    int diskMb, capMb;
    friend void PrintTo(const SmallDiskCase& size, std::ostream* out) { *out << size.name; }
};

class ServerSmallDisk : public testing::TestWithParam<SmallDiskCase> {};

}  // namespace

// A file system that holds only the database, and fifty players who write without pause. The log never takes the room
// that copying it into the file needs, so the disk never fills, and writes are taken again within seconds of the
// crowd's stopping, and of a start on what a killed server left. When something else fills the disk, writes are
// refused and reads answered, also after a start on the full disk, until room is made. The server never ends, and
// nothing it answered as stored is lost. With a cap, the file and its log together stay near it.
TEST_P(ServerSmallDisk, TheLogLeavesTheRoomItsCopyNeedsAndWritesComeBackByThemselves) {
    const SmallDiskCase& size = GetParam();
    SmallDisk disk(platform::Device::I().DataFolder() / "small", size.diskMb);
    if (!disk.Mounted()) GTEST_SKIP() << "a small file system cannot be mounted here (" << disk.Why() << ")";
    server::Settings settings = TestSettings();
    settings.database = disk.folder / "server.db";
    settings.databaseMb = size.capMb;
    settings.limits.newIds = 1'000'000;
    Kept kept;
    constexpr auto within = 5s;

    // The server's process is forked while this one has no other thread, which could hold a lock that the server's
    // threads then wait for.
    std::optional<ServerProcess> server(std::in_place, settings, 4);
    ASSERT_TRUE(server->Running());
    Sampler sampler(settings.database, disk);
    {
        const Crowd crowd(server->Port(), kept, 0);
        std::this_thread::sleep_for(3s);
    }
    EXPECT_TRUE(server->Running()) << "the server ended";
    const auto afterCrowd = WriteTakenWithin(server->Port(), kept, within);
    EXPECT_TRUE(afterCrowd) << "no write was taken after the crowd stopped";

    {
        const Crowd crowd(server->Port(), kept, 1);
        std::this_thread::sleep_for(1s);
        EXPECT_TRUE(server->Running()) << "the server ended";
        server.reset();
    }
    sampler.Stop();
    server.emplace(settings, 4);
    ASSERT_TRUE(server->Running());
    const auto afterStart = WriteTakenWithin(server->Port(), kept, within);
    EXPECT_TRUE(afterStart) << "no write was taken after a start on what a killed server left";
    fmt::print(
        "disk_mb={} cap_mb={} log_most_mb={:.1f} together_most_mb={:.1f} least_free_mb={:.2f} refused={} "
        "write_after_crowd_s={:.2f} write_after_start_s={:.2f}\n",
        size.diskMb, size.capMb, double(sampler.mostLog) / mb, double(sampler.mostTogether) / mb,
        double(sampler.leastFree) / mb, int(kept.refused), afterCrowd ? Seconds(*afterCrowd) : -1.0,
        afterStart ? Seconds(*afterStart) : -1.0);
    EXPECT_GT(sampler.leastFree, 0) << "the disk filled";
    if (size.capMb > 0) {
        EXPECT_LE(sampler.mostTogether, (size.capMb + 2) * mb) << "the file and its log went past their cap";
    }

    // Something else fills the disk while the crowd writes, and the server is killed and started on the full disk.
    {
        const Crowd crowd(server->Port(), kept, 2);
        std::this_thread::sleep_for(500ms);
        // The server empties its log once it has copied it in, which gives its file's room back.
        for (int fill = 0; fill < 3; ++fill) {
            disk.FillUp();
            std::this_thread::sleep_for(500ms);
        }
        EXPECT_EQ(ReadsAnswered(server->Port(), 20), 20) << "reads were not answered on the full disk";
        EXPECT_TRUE(server->Running()) << "the server ended on the full disk";
        server.reset();
    }
    server.emplace(settings, 4);
    ASSERT_TRUE(server->Running()) << "the server did not start on the full disk";
    disk.FillUp();
    EXPECT_EQ(ReadsAnswered(server->Port(), 20), 20) << "reads were not answered after a start on the full disk";
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(server->Running()) << "the server ended on the full disk";
    disk.MakeRoom();
    const auto afterRoom = WriteTakenWithin(server->Port(), kept, within);
    EXPECT_TRUE(afterRoom) << "no write was taken once room was made";
    fmt::print("write_after_room_s={:.2f} refused={} stored={} added={}\n", afterRoom ? Seconds(*afterRoom) : -1.0,
               int(kept.refused), kept.stages.size(), kept.added.size());
    EXPECT_TRUE(server->Running()) << "the server ended";
    EXPECT_EQ(kept.odd, 0);
    server.reset();

    server::Database file(settings.database);
    EXPECT_EQ(file.First<std::string>("PRAGMA integrity_check"), "ok");
    int lost = 0;
    for (const auto& [id, stage] : kept.stages) {
        lost += file.First<int>("SELECT stage FROM players WHERE id = ?", id).value_or(-1) < stage;
    }
    for (const std::string& id : kept.added) lost += !file.First<int>("SELECT 1 FROM players WHERE id = ?", id);
    EXPECT_EQ(lost, 0) << "answered as stored, and lost";
}

INSTANTIATE_TEST_SUITE_P(, ServerSmallDisk,
                         testing::Values(SmallDiskCase{"Of16Mb", 16, 0}, SmallDiskCase{"Of32Mb", 32, 0},
                                         SmallDiskCase{"Of32MbCappedAt8", 32, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the disk has free, however long the log's file is from before and however much of the log waits to be
// copied, a log grown to its bound leaves free what copying it all into the file may take, and the spare; one page more
// would not. With a cap, the log stays within its quarter of it.
TEST(ServerLogRoom, ALogAtItsBoundLeavesTheRoomThatItsCopyMayTake) {
    constexpr int64_t page = 4096, frame = page + server::LogRoom::frameHeadBytes;
    const server::LogRoom roomy("server.db", 0, page, server::Checkpointer::mostPages);
    const server::LogRoom capped("server.db", 8 * mb, page, server::Checkpointer::mostPages);
    EXPECT_LE(capped.Most() * frame, 2 * mb);
    std::mt19937_64 random(7);
    const auto upTo = [&](int64_t most) { return int64_t(random() % uint64_t(most + 1)); };
    int bounded = 0;
    for (int n = 0; n < 20000; ++n) {
        const int logPages = int(upTo(20000)), pendingPages = int(upTo(logPages));
        const server::LogRoom::Measure measure{
            .known = true, .freeBytes = upTo(200 * mb), .logFileBytes = logPages * frame + upTo(40 * mb)};
        // The room left once the log has grown to `pages`, less what copying it all into the file may take.
        const auto left = [&](int64_t pages) {
            const int64_t inPlace = (measure.logFileBytes - server::LogRoom::headBytes) / frame;
            const int64_t beyond = std::max<int64_t>(0, pages - std::max<int64_t>(inPlace, logPages));
            return measure.freeBytes - beyond * frame - (pendingPages + pages - logPages) * page;
        };
        const int bound = roomy.Bound(measure, logPages, pendingPages);
        ASSERT_GE(bound, logPages);
        ASSERT_LE(bound, std::max(roomy.Most(), logPages));
        if (bound > logPages) {
            ASSERT_GE(left(bound), server::LogRoom::spareBytes) << n;
        }
        if (bound < roomy.Most()) {
            ASSERT_LT(left(bound + 1), server::LogRoom::spareBytes) << n;
            ++bounded;
        }
        ASSERT_LE(capped.Bound(measure, logPages, pendingPages), std::max(capped.Most(), logPages));
    }
    EXPECT_GT(bounded, 1000) << "too few cases where the room bounds the log";
}
