#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "ServerProcess.h"
#include "SmallDisk.h"
#include "Wire.h"
#include "platform/Device.h"

namespace {

using enum NetMsgType;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int players = 20, guildSize = 5;

std::string PlayerId(int n) { return fmt::format("player{}", n); }

// How the server that wrote the disk ended, and what then became of the disk: read-only as after a crash (with the
// log's index as the killed server left it, or gone), full to 0, 4, 16 or 32 KB, or without inodes, the index gone. A
// server killed after a quiet second has emptied its log into the file, and leaves it empty.
enum class Stop { Clean, Kill, KillAfterAQuietSecond };
enum class Disk { ReadOnly, ReadOnlyIndexGone, FullIndexGone, NoInodesIndexGone };

struct ReadCase {
    Stop stop;
    Disk disk;
    int freeKb = 0;  // what a full disk has left
    // Where the file holds every commit (a clean stop leaves no log), or where its log can be read, the reads are
    // answered; where a log that holds commits cannot be read, as where its index can be made nowhere, they are
    // refused.
    bool Answered() const { return stop != Stop::Kill || disk == Disk::ReadOnly || disk == Disk::FullIndexGone; }
    std::string Name() const {
        constexpr const char* disks[] = {"ReadOnly", "ReadOnlyIndexGone", "FullIndexGone", "NoInodesIndexGone"};
        constexpr const char* stops[] = {"ACleanStop", "AKill", "AKillAfterAQuietSecond"};
        const std::string free = disk == Disk::FullIndexGone ? fmt::format("{}Kb", freeKb) : "";
        return fmt::format("{}{}After{}", disks[int(disk)], free, stops[int(stop)]);
    }
    friend void PrintTo(const ReadCase& read, std::ostream* out) { *out << read.Name(); }
};

// What the players were told was kept: every profile stored twice, the second time at stage 7; four guilds of five,
// the last of each joined after the first stage; a line of each guild's president and of its last member.
struct Acknowledged {
    std::vector<std::string> guilds;
    std::vector<std::set<std::string>> members;
    std::vector<std::set<std::string>> lines;
};

NetErrorCode Store(Wire& link, const std::string& id, int stage) {
    return link.Post(Request(SetUserInfo, ToExtra(SetUserInfoParam{id, "A wanderer", 0, "", stage})), id).errorCode;
}

Acknowledged Play(int port) {
    Wire link(port, "127.0.6.1");
    Acknowledged told;
    for (int n = 0; n < players; ++n) EXPECT_EQ(Store(link, PlayerId(n), 1), NetErrorCode::Success);
    for (int g = 0; g < players / guildSize; ++g) {
        const std::string president = PlayerId(g * guildSize);
        const auto founded = link.Post(
            Request(CreateUnion, ToExtra(CreateUnionParam{fmt::format("Hall {}", g), "", 1, 0, 0, president})),
            president);
        EXPECT_EQ(founded.errorCode, NetErrorCode::Success);
        const std::string guild = founded.Read<NetGameUnionRep>().id;
        told.guilds.push_back(guild);
        told.members.push_back({president});
        for (int m = 1; m < guildSize; ++m) {
            const std::string id = PlayerId(g * guildSize + m);
            EXPECT_EQ(link.Post(Request(JoinUnion, ToExtra(JoinUnionParam{guild, id, 1})), id).errorCode,
                      NetErrorCode::Success);
            told.members.back().insert(id);
        }
        told.lines.emplace_back();
        for (const std::string& speaker : {president, PlayerId(g * guildSize + guildSize - 1)}) {
            const std::string line = fmt::format("{} was here", speaker);
            EXPECT_EQ(link.Post(Request(SendUnionChatMsg, ToExtra(SendChatMsgParam{guild, line, speaker})), speaker)
                          .errorCode,
                      NetErrorCode::Success);
            told.lines.back().insert(line);
        }
    }
    for (int n = 0; n < players; ++n) EXPECT_EQ(Store(link, PlayerId(n), 7), NetErrorCode::Success);
    return told;
}

// The answers to a look-up of every player, the member list of every guild and a chat read of each guild's last
// member, each either what was acknowledged or refused with the error that the game takes as "try again later".
struct Reads {
    int acknowledged = 0, refused = 0;
    std::vector<std::string> wrong;
    int Asked() const { return acknowledged + refused + int(wrong.size()); }
};

Reads ReadAll(int port, const Acknowledged& told) {
    Wire link(port, "127.0.6.2");
    Reads reads;
    const auto judge = [&](const std::string& what, const NetResponseData& answer, const auto& right) {
        if (answer.errorCode == NetErrorCode::DocError) {
            ++reads.refused;
        } else if (answer.errorCode == NetErrorCode::Success && right()) {
            ++reads.acknowledged;
        } else {
            reads.wrong.push_back(fmt::format("{}: {} {}", what, int(answer.errorCode), answer.data.Text()));
        }
    };
    for (int n = 0; n < players; ++n) {
        const std::string id = PlayerId(n);
        const auto answer = link.Post(Request(GetUserInfoNew, ToExtra(GetUserInfoParam{id, ""})), id);
        judge("look-up of " + id, answer, [&] {
            const auto record = answer.Read<NetUserInfoRep>();
            return record.id == id && record.stage == 7 && record.unionId == told.guilds[size_t(n / guildSize)];
        });
    }
    for (size_t g = 0; g < told.guilds.size(); ++g) {
        const auto list = link.Post(Request(GetUnionMembers, told.guilds[g]), PlayerId(int(g) * guildSize));
        judge("members of " + told.guilds[g], list, [&] {
            std::set<std::string> ids;
            for (const auto& member : list.Read<std::vector<NetBaseMemberRep>>()) {
                if (member.stage != 7) return false;
                ids.insert(member.id);
            }
            return ids == told.members[g];
        });
        const std::string last = PlayerId(int(g) * guildSize + guildSize - 1);
        const auto chat = link.Post(Request(GetUnionChatMsg, ToExtra(GetUnioMsgParam{told.guilds[g], last, 0})), last);
        judge("chat of " + told.guilds[g], chat, [&] {
            std::set<std::string> lines;
            for (const auto& line : chat.Read<NetUnionMsgRep>().chatMsg) lines.insert(line.msg);
            return lines == told.lines[g];
        });
    }
    return reads;
}

// A killed process's files may be let go of a moment after it has ended, and the disk is busy until then.
bool Remount(const SmallDisk& disk, unsigned long flags) {
    for (const auto end = Clock::now() + 5s; Clock::now() < end; std::this_thread::sleep_for(10ms)) {
        if (mount("tmpfs", disk.folder.c_str(), "tmpfs", MS_REMOUNT | flags, nullptr) == 0) return true;
        if (errno != EBUSY) return false;
    }
    return false;
}

class ServerDiskRead : public testing::TestWithParam<ReadCase> {};

}  // namespace

// A server stopped cleanly, killed at once or killed after a quiet second, its disk then made to take no writes, and
// the server started on it: every look-up, member list and chat read is what was acknowledged, or, where a log that
// holds commits cannot be read, refused with the error that the game takes as "try again later"; never "no such
// player" nor older data from the file read without its log. Where the log holds nothing, the file alone is read. Once
// the disk takes writes again, everything is read and written within 3 s.
TEST_P(ServerDiskRead, ReadsAnswerWhatWasAcknowledgedOrAreRefused) {
    const ReadCase& read = GetParam();
    const bool noInodes = read.disk == Disk::NoInodesIndexGone;
    SmallDisk disk(platform::Device::I().DataFolder() / ("read" + read.Name()), 8, noInodes ? "nr_inodes=64" : "");
    if (!disk.Mounted()) GTEST_SKIP() << "a small file system cannot be mounted here (" << disk.Why() << ")";
    server::Settings settings = TestSettings();
    settings.database = disk.folder / "server.db";
    settings.limits.newIds = 1'000'000;

    Acknowledged told;
    {
        ServerProcess server(settings, 2);
        ASSERT_FALSE(server.Url().empty());
        told = Play(server.Port());
        if (read.stop == Stop::Clean) {
            ASSERT_TRUE(server.StopCleanly()) << "the server did not stop cleanly";
        }
        const auto logBytes = [&] {
            std::error_code none;
            const auto bytes = std::filesystem::file_size(settings.database + "-wal", none);
            return none ? 0 : bytes;
        };
        for (const auto end = Clock::now() + 10s; read.stop == Stop::KillAfterAQuietSecond && logBytes() > 0;) {
            ASSERT_LT(Clock::now(), end) << "the log was not emptied in a quiet second";
            std::this_thread::sleep_for(50ms);
        }
    }
    std::error_code none;
    const auto logBytes = std::filesystem::file_size(settings.database + "-wal", none);
    EXPECT_EQ(!none && logBytes > 32, read.stop == Stop::Kill) << logBytes << " bytes of log";
    if (read.disk != Disk::ReadOnly) std::filesystem::remove(settings.database + "-shm");
    // Until the killed server has let go of it, a removed index still holds its inode and its room.
    ASSERT_TRUE(disk.Settle()) << "the disk still holds files that are gone";
    std::vector<std::filesystem::path> inodes;
    switch (read.disk) {
        case Disk::ReadOnly:
        case Disk::ReadOnlyIndexGone: ASSERT_TRUE(Remount(disk, MS_RDONLY)) << std::strerror(errno); break;
        case Disk::FullIndexGone: disk.FillTo(read.freeKb << 10); break;
        case Disk::NoInodesIndexGone:
            for (int n = 0; n < 100; ++n) {
                inodes.push_back(disk.folder / fmt::format("inode{}", n));
                if (!std::ofstream(inodes.back())) break;
            }
            break;
    }

    ServerProcess server(settings, 2);
    ASSERT_FALSE(server.Url().empty()) << "the server did not start";
    Wire link(server.Port(), "127.0.6.3");
    const auto time = link.Exchange(Request(GetTime));
    EXPECT_TRUE(time && time->body.size() == 19) << "the time was not answered";
    const Reads reads = ReadAll(server.Port(), told);
    fmt::print("{}: acknowledged={} refused={} wrong={}\n", read.Name(), reads.acknowledged, reads.refused,
               reads.wrong.size());
    EXPECT_TRUE(reads.wrong.empty()) << reads.wrong.size() << " wrong, the first " << reads.wrong.front();
    EXPECT_EQ(read.Answered() ? reads.acknowledged : reads.refused, reads.Asked());
    // A full disk may have room for a write or two once the log is copied in; the others have none.
    if (read.disk != Disk::FullIndexGone) {
        EXPECT_EQ(Store(link, "refused", 1), NetErrorCode::DocError) << "a write was taken";
    }

    switch (read.disk) {
        case Disk::ReadOnly:
        case Disk::ReadOnlyIndexGone: ASSERT_TRUE(Remount(disk, 0)) << std::strerror(errno); break;
        case Disk::FullIndexGone: disk.FreePieces(2 << 20); break;
        case Disk::NoInodesIndexGone:
            for (const auto& file : inodes) std::filesystem::remove(file);
            break;
    }
    const auto start = Clock::now();
    while (Store(link, "probe", 1) != NetErrorCode::Success && Clock::now() - start < 3s) {
        std::this_thread::sleep_for(20ms);
    }
    const Reads after = ReadAll(server.Port(), told);
    fmt::print("{}: write_after_room_s={:.2f} acknowledged_after={}\n", read.Name(),
               std::chrono::duration<double>(Clock::now() - start).count(), after.acknowledged);
    EXPECT_EQ(after.acknowledged, after.Asked()) << (after.wrong.empty() ? "" : after.wrong.front());
    EXPECT_TRUE(server.Running());
}

INSTANTIATE_TEST_SUITE_P(
    , ServerDiskRead, testing::ValuesIn([] {
        std::vector<ReadCase> cases;
        for (const Stop stop : {Stop::Clean, Stop::Kill, Stop::KillAfterAQuietSecond}) {
            for (const Disk disk : {Disk::ReadOnly, Disk::ReadOnlyIndexGone, Disk::NoInodesIndexGone}) {
                cases.push_back({stop, disk});
            }
            for (const int freeKb : {0, 4, 16, 32}) {
                cases.push_back({stop, Disk::FullIndexGone, freeKb});
            }
        }
        return cases;
    }()),
    [](const auto& info) { return info.param.Name(); });
