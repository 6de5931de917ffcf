#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <numeric>
#include <thread>

#include "ServerProcess.h"
#include "Wire.h"

// Floods from a few addresses against what the server may hold: descriptors, places, memory, the database's queue and
// the answers a player leaves untaken. Where a figure is the server's own, the server runs in a process of its own.

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int threads = 4;
#if defined(__SANITIZE_ADDRESS__)
// What the server does for each request takes a few times longer, and many times longer on a machine whose every core
// is busy with other work.
constexpr auto slowness = std::chrono::seconds(5);
#else
constexpr auto slowness = std::chrono::seconds(0);
#endif

std::string Address(int n) { return fmt::format("127.0.{}.{}", 3 + n / 250, 2 + n % 250); }

std::string Message(const NetRequestData& request, std::string_view padding = "") {
    std::string body = "param=" + EncodeParam(request.Encode());
    if (!padding.empty()) body += fmt::format("&pad={}", padding);
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
        "{}\r\n\r\n{}",
        PathOf(request.msgType), body.size(), body);
}

const std::string kills = Message(Request(NetMsgType::GetKills));

bool Succeeded(const std::optional<Wire::Answer>& answer) {
    return answer && answer->status == 200 && answer->body.find("\"errorCode\":200") != answer->body.npos;
}

// Whether a player on a fresh connection has the kill count within the time.
bool AnsweredWithin(int port, const std::string& from, std::chrono::milliseconds within) {
    Wire wire(port, from);
    return wire.Send(kills) && Succeeded(wire.Read(within));
}

// Whether the server has ended the connection, read or not.
bool Ended(int socket) {
    pollfd ready{.fd = socket, .events = POLLRDHUP};
    return poll(&ready, 1, 0) > 0 && (ready.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

// The share of one core that the process uses over the time.
double CoreShare(const ServerProcess& server, std::chrono::milliseconds over) {
    const double before = server.CpuSeconds();
    const auto start = Clock::now();
    std::this_thread::sleep_for(over);
    return (server.CpuSeconds() - before) / std::chrono::duration<double>(Clock::now() - start).count();
}

// Each database request takes a while, as it would on a large file.
server::Settings Slow(std::chrono::milliseconds each) {
    server::Settings settings = TestSettings();
    settings.clock = [each] {
        std::this_thread::sleep_for(each);
        return eventOpens;
    };
    return settings;
}

}  // namespace

// With 128 descriptors the server holds fewer places than it is asked for, so that idle sockets fill the places before
// the descriptors; and when descriptors run out all the same, it waits for them without spinning.
TEST(ServerUnderFlood, AServerShortOfDescriptorsHoldsFewerPlacesAndNeverSpins) {
    ServerProcess server(TestSettings(), threads, 128);
    const int port = server.Port();
    ASSERT_GT(server.Places(), 32);
    EXPECT_LT(server.Places(), 128);

    std::vector<std::unique_ptr<Wire>> idle;
    for (int i = 0; i < 200; ++i) idle.push_back(std::make_unique<Wire>(port, Address(i / 25)));
    std::this_thread::sleep_for(300ms);
    const double heldIdle = CoreShare(server, 2s);
    EXPECT_TRUE(AnsweredWithin(port, Address(20), 2s));

    server.TakeEveryDescriptor();
    for (int i = 0; i < 20; ++i) idle.push_back(std::make_unique<Wire>(port, Address(10)));
    Wire waiting(port, Address(21));
    ASSERT_TRUE(waiting.Send(kills));
    const double outOfDescriptors = CoreShare(server, 2s);
    server.GiveDescriptorsBack();
    EXPECT_TRUE(Succeeded(waiting.Read(3s)));

    fmt::print("places={} idle_cpu_percent={:.1f} out_of_descriptors_cpu_percent={:.1f}\n", server.Places(),
               heldIdle * 100, outOfDescriptors * 100);
    EXPECT_LT(heldIdle, 0.3);
    EXPECT_LT(outOfDescriptors, 0.3);
}

// Requests for the database whose connections are reset at once are dropped before they run: neither memory nor the
// honest player's wait grows with the flood.
TEST(ServerUnderFlood, AResetFloodOfDatabaseRequestsHoldsNeitherMemoryNorOtherPlayers) {
    const ServerProcess server(Slow(1ms), threads);
    const int port = server.Port();
    const std::string heavy = Message(Request(NetMsgType::GetRdmUnions, "{}"), std::string(7500, 'x'));
    ASSERT_GT(heavy.size(), 7500u);

    std::atomic<bool> flooding = true;
    std::atomic<int> resets = 0;
    std::vector<std::jthread> flood;
    for (int i = 0; i < 24; ++i) {
        flood.emplace_back([&, from = fmt::format("127.0.0.{}", 2 + i % 6)] {
            while (flooding) {
                SendAndReset(port, from, heavy);
                ++resets;
            }
        });
    }
    Wire honest(port, "127.0.0.9");
    std::chrono::duration<double, std::milli> worst{};
    int asked = 0, answered = 0;
    int64_t resident = 0;
    for (const auto end = Clock::now() + 6s; Clock::now() < end; ++asked) {
        const auto start = Clock::now();
        answered += honest.Post(Request(NetMsgType::GetRdmUnions, "{}")).errorCode == NetErrorCode::Success;
        worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - start));
        resident = std::max(resident, server.ResidentBytes());
        std::this_thread::sleep_for(100ms);
    }
    flooding = false;
    flood.clear();
    fmt::print("resets={} resident_mb={} honest_guild_worst_ms={:.1f} answered={}/{}\n", resets.load(), resident >> 20,
               worst.count(), answered, asked);
    EXPECT_EQ(answered, asked);
    EXPECT_GT(resets, 1000);
    EXPECT_LT(worst, 500ms);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(resident, 150 << 20);
#endif
}

// At the cap the newcomer takes the place of a connection of the address that holds the most, never of one whose
// answer is being made: the honest player's keep-alive connection, idle between its requests, is kept, and the
// server holds no more sockets than its places.
TEST(ServerUnderFlood, AtTheCapTheAddressHoldingMostGivesWay) {
    server::Settings settings = Slow(2ms);
    settings.limits.connections = 40;
    const ServerProcess server(settings, threads);
    const int port = server.Port();
    const int before = server.Descriptors();
    auto honest = std::make_unique<Wire>(port, "127.0.0.9");
    ASSERT_TRUE(honest->Send(kills) && Succeeded(honest->Read(2s)));

    std::atomic<bool> flooding = true;
    std::atomic<int> held = 0, samples = 0, over = 0;
    std::vector<std::jthread> flood;
    for (int i = 0; i < 40; ++i) {
        // Each asks again at once on its connection, whatever the answer, and connects again when it is cut.
        flood.emplace_back([&, from = Address(30 + i % 2)] {
            const std::string suggest = Message(Request(NetMsgType::GetRdmUnions, "{}"));
            auto wire = std::make_unique<Wire>(port, from);
            while (flooding) {
                if (!wire->Send(suggest) || !wire->Read(2s)) wire = std::make_unique<Wire>(port, from);
            }
        });
    }
    flood.emplace_back([&] {
        while (flooding) {
            const int now = server.Descriptors() - before;
            held = std::max(held.load(), now);
            ++samples;
            over += now > 40;
            std::this_thread::sleep_for(2ms);
        }
    });
    std::this_thread::sleep_for(300ms);

    int answered = 0, lost = 0;
    for (int n = 0; n < 40; ++n) {
        const bool ok = honest->Send(kills) && Succeeded(honest->Read(2s));
        answered += ok;
        if (!ok) {
            ++lost;
            honest = std::make_unique<Wire>(port, "127.0.0.9");
        }
        std::this_thread::sleep_for(50ms);
    }
    flooding = false;
    flood.clear();
    fmt::print("honest_answered={}/40 most_sockets_held={} samples_over_40={}/{}\n", answered, held.load(), over.load(),
               samples.load());
    EXPECT_EQ(answered, 40);
    EXPECT_EQ(lost, 0);
    // A newcomer's socket is open a moment before it is known whether it has a place, and so is the one whose place it
    // takes, until the end of its loop's pass.
    EXPECT_LE(held, 40 + threads);
}

// A player that pipelines requests and never reads the answers holds little of the server or of the system: past a
// little its requests are no longer read, and once the request time has passed it is cut.
TEST(ServerUnderFlood, PipelinersThatNeverReadAreCutAfterTheRequestTime) {
    server::Settings settings = TestSettings();
    settings.limits.connections = 300;
    settings.limits.requestSeconds = 5;
    const server::HttpServer server(settings, "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    std::string batch;
    for (int i = 0; i < 64; ++i) batch += Message(Request(NetMsgType::GetTime));

    const auto start = Clock::now();
    std::vector<int> sockets;
    // The players' own buffers are small, so that the server's fill soon.
    for (int i = 0; i < 300; ++i) sockets.push_back(ConnectFrom(port, Address(40 + i / 25), 4096));
    ASSERT_EQ(std::ranges::count(sockets, -1), 0);
    for (int socket : sockets) fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    // Each sends as fast as the server takes its requests, until it takes no more.
    std::vector<size_t> sent(sockets.size());
    auto stuck = Clock::now();
    while (Clock::now() - stuck < 300ms && Clock::now() - start < 20s) {
        bool moved = false;
        for (size_t i = 0; i < sockets.size(); ++i) {
            const size_t at = sent[i] % batch.size();
            const ssize_t wrote = ::send(sockets[i], batch.data() + at, batch.size() - at, MSG_NOSIGNAL);
            if (wrote > 0) sent[i] += size_t(wrote);
            moved |= wrote > 0;
        }
        if (moved) stuck = Clock::now();
        if (!moved) std::this_thread::sleep_for(5ms);
    }
    int open = int(sockets.size());
    std::optional<std::chrono::duration<double>> firstCut;
    while (open > 0 && Clock::now() - start < 15s) {
        open = int(std::ranges::count_if(sockets, [](int socket) { return !Ended(socket); }));
        if (open < int(sockets.size()) && !firstCut) firstCut = Clock::now() - start;
        std::this_thread::sleep_for(20ms);
    }
    fmt::print("first_cut_s={:.2f}\n", firstCut ? firstCut->count() : -1.0);
    const std::chrono::duration<double> cut = Clock::now() - start, sending = stuck - start;
    fmt::print("pipelined_mb={:.1f} sending_s={:.2f} all_cut_after_s={:.2f} still_open={}\n",
               double(std::accumulate(sent.begin(), sent.end(), size_t(0))) / (1 << 20), sending.count(), cut.count(),
               open);
    EXPECT_EQ(open, 0);
    EXPECT_LT(cut, 7s + slowness);
    EXPECT_TRUE(AnsweredWithin(port, Address(60), 2s));
    for (int socket : sockets) ::close(socket);
}

// Connections that come one at a time are shared evenly by the event loops.
TEST(ServerUnderFlood, ConnectionsArrivingOneByOneAreSharedByTheLoops) {
    const server::HttpServer server(TestSettings(), "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    std::vector<std::unique_ptr<Wire>> players;
    for (int i = 0; i < 200; ++i) {
        auto& wire = *players.emplace_back(std::make_unique<Wire>(port, Address(70 + i / 25)));
        EXPECT_TRUE(wire.Send(kills) && Succeeded(wire.Read(2s)));
        std::this_thread::sleep_for(2ms);
    }
    const std::vector<uint64_t> taken = server.TakenByLoop();
    fmt::print("taken_by_loop={}\n", fmt::join(taken, ","));
    ASSERT_EQ(taken.size(), size_t(threads));
    EXPECT_LE(std::ranges::max(taken), 2 * std::ranges::min(taken));
}

// A connection that is only part of the way through its head has no better claim to its place than an idle one.
TEST(ServerUnderFlood, UnfinishedHeadsAtTheCapGiveWayToAPlayer) {
    server::Settings settings = TestSettings();
    settings.limits.connections = 40;
    const server::HttpServer server(settings, "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    std::vector<std::unique_ptr<Wire>> trickling;
    for (int i = 0; i < 40; ++i) {
        trickling.push_back(std::make_unique<Wire>(port, Address(80 + i % 2)));
        trickling.back()->Send("POST /reqBoss HTTP/1.1\r\nHost: game\r\nX-Slow: a");
    }
    std::this_thread::sleep_for(300ms);
    int answered = 0;
    for (int n = 0; n < 10; ++n) answered += AnsweredWithin(port, Address(90 + n % 2), 2s);
    EXPECT_EQ(answered, 10);
}

namespace {

// The head of the next answer on a blocking socket, or nothing when none comes within the time.
std::string Head(int socket, Clock::time_point deadline) {
    std::string head;
    while (!head.ends_with("\r\n\r\n")) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{.fd = socket, .events = POLLIN};
        char byte;
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0 || ::recv(socket, &byte, 1, 0) != 1) {
            return {};
        }
        head += byte;
    }
    return head;
}

}  // namespace

// One address may have only so many requests waiting for the database; beyond that it is asked to come back shortly,
// on the same connection.
TEST(ServerUnderFlood, BeyondItsShareOfTheDatabaseAPlayerIsAskedToComeBack) {
    const server::HttpServer server(Slow(100ms), "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    const std::string suggest = Message(Request(NetMsgType::GetRdmUnions, "{}"));
    std::vector<int> sockets;
    for (int i = 0; i < 24; ++i) sockets.push_back(ConnectFrom(port, Address(100)));
    for (int socket : sockets)
        ASSERT_EQ(::send(socket, suggest.data(), suggest.size(), MSG_NOSIGNAL), ssize_t(suggest.size()));

    int answered = 0;
    std::vector<int> deferred;
    const auto deadline = Clock::now() + 5s;
    for (int socket : sockets) {
        const std::string head = Head(socket, deadline);
        answered += head.starts_with("HTTP/1.1 200 ");
        if (head.starts_with("HTTP/1.1 503 ")) {
            deferred.push_back(socket);
            EXPECT_NE(head.find("\r\nRetry-After: 1\r\n"), head.npos) << head;
            EXPECT_EQ(head.find("Connection: close"), head.npos) << head;
        }
    }
    // Once the others have their answers, those asked to come back are answered on the same connections.
    for (int socket : deferred) {
        ASSERT_EQ(::send(socket, suggest.data(), suggest.size(), MSG_NOSIGNAL), ssize_t(suggest.size()));
    }
    for (int socket : deferred) EXPECT_TRUE(Head(socket, deadline + 2s).starts_with("HTTP/1.1 200 "));
    fmt::print("answered={} asked_to_come_back={}\n", answered, deferred.size());
    EXPECT_EQ(answered + int(deferred.size()), 24);
    EXPECT_GE(deferred.size(), 1u);
    EXPECT_GE(answered, server::Limits().databaseWaitingPerAddress);
    for (int socket : sockets) ::close(socket);
}

namespace {

// A player that sends one body without end, as fast as the server takes it, from `from`: `head`, then `piece` again
// and again. When the server ends it, it begins another at once, until it is stopped; it keeps how long the server
// took to end each.
class EndlessBodies {
public:
    EndlessBodies(int port, std::string from, std::string head, std::string piece,
                  std::chrono::milliseconds pause = 0ms) {
        thread = std::jthread([=, this](std::stop_token stop) {
            std::string bytes;
            while (bytes.size() < 65536 && pause == 0ms) bytes += piece;
            if (pause > 0ms) bytes = piece;
            while (!stop.stop_requested()) {
                const int socket = ConnectFrom(port, from);
                if (socket < 0) {
                    std::this_thread::sleep_for(10ms);
                    continue;
                }
                fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
                const auto start = Clock::now();
                bool ended = ::send(socket, head.data(), head.size(), MSG_NOSIGNAL) != ssize_t(head.size());
                for (size_t at = 0; !ended && !stop.stop_requested();) {
                    pollfd ready{.fd = socket, .events = POLLIN | POLLOUT};
                    poll(&ready, 1, 50);
                    char answer[4096];
                    if (ready.revents & (POLLIN | POLLHUP | POLLERR))
                        ended = ::recv(socket, answer, sizeof(answer), 0) <= 0;
                    if (!ended && (ready.revents & POLLOUT)) {
                        const ssize_t sent = ::send(socket, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
                        ended = sent < 0 && errno != EAGAIN;
                        if (sent > 0) at = (at + size_t(sent)) % bytes.size();
                        if (pause > 0ms) std::this_thread::sleep_for(pause);
                    }
                }
                const std::chrono::duration<double> took = Clock::now() - start;
                ::close(socket);
                if (!ended) break;
                const std::scoped_lock lock(mutex);
                cuts.push_back(took.count());
                ++count;
            }
        });
    }

    // How many bodies the server has ended, and the longest it took.
    std::pair<int, double> Cuts() {
        const std::scoped_lock lock(mutex);
        return {count, cuts.empty() ? 0.0 : std::ranges::max(cuts)};
    }

private:
    std::mutex mutex;
    std::vector<double> cuts;
    int count = 0;
    std::jthread thread;
};

const std::string chunkedHead =
    "POST /reqBoss HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    "Transfer-Encoding: chunked\r\n\r\n";
const std::string oneByteChunk = "1\r\nx\r\n";
const std::string sixteenByteChunks = "10\r\n" + std::string(16, 'x') + "\r\n";
const std::string endlessLengthHead =
    "POST /reqBoss HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    "Content-Length: 999999999999\r\n\r\n";

// An honest player's request on a fresh connection every 100 ms for the time: how many were answered within 2 s, of
// how many asked, and the longest that one of them waited, from its connect to its answer.
struct Honest {
    int answered = 0, asked = 0;
    std::chrono::milliseconds worst{};
};

Honest HonestThroughout(int port, std::chrono::milliseconds time, const std::string& from = "127.0.0.9") {
    Honest honest;
    for (const auto end = Clock::now() + time; Clock::now() < end; ++honest.asked) {
        const auto start = Clock::now();
        honest.answered += AnsweredWithin(port, from, 2s);
        honest.worst =
            std::max(honest.worst, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start));
        std::this_thread::sleep_for(100ms);
    }
    return honest;
}

}  // namespace

// Bodies that never end, of one-byte chunks, of 16-byte chunks or of a length without end, sent as fast as the server
// takes them, or a chunk at a time: none holds up its loop, each is cut within the request time and a little, and an
// honest player is answered throughout.
TEST(ServerUnderFlood, BodiesWithoutEndAreCutAndHoldUpNoLoop) {
    server::Settings settings = TestSettings();
    settings.limits.requestSeconds = 5;
    const ServerProcess server(settings, threads);
    const int port = server.Port();
    const struct {
        const char* name;
        int oneByte, sixteenByte, endlessLength, dripping;
    } rounds[] = {{"one", 1, 0, 0, 0}, {"four", 4, 0, 0, 0}, {"mixed", 0, 2, 2, 1}};
    for (const auto& round : rounds) {
        std::vector<std::unique_ptr<EndlessBodies>> bodies;
        int n = 0;
        for (int i = 0; i < round.oneByte; ++i)
            bodies.push_back(std::make_unique<EndlessBodies>(port, Address(110 + n++), chunkedHead, oneByteChunk));
        for (int i = 0; i < round.sixteenByte; ++i)
            bodies.push_back(std::make_unique<EndlessBodies>(port, Address(110 + n++), chunkedHead, sixteenByteChunks));
        for (int i = 0; i < round.endlessLength; ++i)
            bodies.push_back(std::make_unique<EndlessBodies>(port, Address(110 + n++), endlessLengthHead, "x"));
        for (int i = 0; i < round.dripping; ++i) {
            bodies.push_back(
                std::make_unique<EndlessBodies>(port, Address(110 + n++), chunkedHead, oneByteChunk, 20ms));
        }
        const auto [answered, asked, worst] = HonestThroughout(port, 6500ms);
        const double cpu = CoreShare(server, 500ms);
        int cut = 0;
        double longest = 0;
        for (auto& body : bodies) {
            const auto [count, most] = body->Cuts();
            EXPECT_GE(count, 1) << round.name;
            cut += count;
            longest = std::max(longest, most);
        }
        fmt::print(
            "bodies={} cut={} longest_cut_s={:.2f} honest_answered={}/{} honest_worst_ms={} cpu_percent={:.0f}\n",
            round.name, cut, longest, answered, asked, worst.count(), cpu * 100);
        EXPECT_EQ(answered, asked) << round.name;
        EXPECT_LT(longest, 7.0 + double(slowness.count())) << round.name;
    }
}

// Beside a body without end, a flood of connections from a thousand addresses that send a request and reset at once:
// the server's descriptors never pass its cap and its spare, and an honest player is answered throughout.
TEST(ServerUnderFlood, AResetFloodBesideAnEndlessBodyStaysWithinTheCap) {
    server::Settings settings = Slow(1ms);
    settings.limits.connections = 200;
    settings.limits.requestSeconds = 5;
    const ServerProcess server(settings, threads);
    const int port = server.Port();
    const int before = server.Descriptors();
    EndlessBodies body(port, Address(150), chunkedHead, oneByteChunk);

    std::atomic<bool> flooding = true;
    std::atomic<int> resets = 0, most = 0;
    std::vector<std::jthread> flood;
    for (int i = 0; i < 16; ++i) {
        flood.emplace_back([&, i] {
            for (int n = i; flooding; n = (n + 16) % 1000) {
                SendAndReset(port, Address(250 + n), kills);
                ++resets;
            }
        });
    }
    flood.emplace_back([&] {
        while (flooding) {
            most = std::max(most.load(), server.Descriptors() - before);
            std::this_thread::sleep_for(2ms);
        }
    });
    const auto [answered, asked, worst] = HonestThroughout(port, 6s);
    flooding = false;
    flood.clear();
    fmt::print(
        "resets={} most_descriptors_over_start={} cap=200 bodies_cut={} honest_answered={}/{} honest_worst_ms={}\n",
        resets.load(), most.load(), body.Cuts().first, answered, asked, worst.count());
    EXPECT_EQ(answered, asked);
    EXPECT_GT(resets, 1000);
    // The cap, and the spare kept for those waiting for a place, evicted, turned away or just accepted.
    EXPECT_LE(most, 200 + 32);
}

// Idle holders of two addresses that connect again as soon as they are cut, at a cap of 40, while a player comes now
// and then: the newcomers that send nothing displace nobody, so the server barely works, and the player, who sends its
// request at once, takes the place of a holder at once, whoever waits.
TEST(ServerUnderFlood, HoldersThatReconnectWhenEvictedCostLittle) {
    server::Settings settings = TestSettings();
    settings.limits.connections = 40;
    const ServerProcess server(settings, threads);
    const int port = server.Port();
    std::atomic<int> opened = 0;
    std::vector<std::jthread> holders;
    for (int a = 0; a < 2; ++a) {
        holders.emplace_back([&, a](std::stop_token stop) {
            std::vector<int> held(size_t(server::Limits().connectionsPerAddress), -1);
            while (!stop.stop_requested()) {
                for (int& socket : held) {
                    if (socket >= 0 && !Ended(socket)) continue;
                    if (socket >= 0) ::close(socket);
                    socket = ConnectFrom(port, Address(160 + a));
                    ++opened;
                }
                std::this_thread::sleep_for(1ms);
            }
            for (int socket : held) ::close(socket);
        });
    }
    std::this_thread::sleep_for(500ms);
    const int openedBefore = opened;
    const double before = server.CpuSeconds();
    const auto start = Clock::now();
    const auto [answered, asked, worst] = HonestThroughout(port, 4s, Address(170));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = (server.CpuSeconds() - before) / seconds;
    holders.clear();
    fmt::print("reconnects_per_second={:.0f} cpu_percent={:.1f} honest_answered={}/{} honest_worst_ms={}\n",
               (opened - openedBefore) / seconds, cpu * 100, answered, asked, worst.count());
    EXPECT_EQ(answered, asked);
    EXPECT_LT(worst, 150ms + slowness / 10);
    EXPECT_LT(cpu, 0.2);
}

// At the cap, a newcomer with a request takes the place of a connection that has sent nothing before that of one
// part of the way through its head.
TEST(ServerUnderFlood, AtTheCapOneThatHasSentNothingGoesFirst) {
    server::Settings settings = TestSettings();
    settings.limits.connections = 40;
    settings.limits.connectionsPerAddress = 64;
    const server::HttpServer server(settings, "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    std::vector<std::unique_ptr<Wire>> partway, silent;
    for (int i = 0; i < 20; ++i) {
        partway.push_back(std::make_unique<Wire>(port, Address(180)));
        partway.back()->Send("POST /reqBoss HTTP/1.1\r\nHost: game\r\nX-Slow: a");
        silent.push_back(std::make_unique<Wire>(port, Address(180)));
    }
    std::this_thread::sleep_for(300ms);
    // Each newcomer stays, so that each takes a place.
    std::vector<std::unique_ptr<Wire>> newcomers;
    int answered = 0;
    for (int n = 0; n < 10; ++n) {
        auto& wire = *newcomers.emplace_back(std::make_unique<Wire>(port, Address(181 + n)));
        answered += wire.Send(kills) && Succeeded(wire.Read(2s));
    }
    const auto ended = [](auto& wires) {
        return std::ranges::count_if(wires, [](auto& wire) { return wire->Closed(20ms); });
    };
    EXPECT_EQ(answered, 10);
    EXPECT_EQ(ended(partway), 0);
    EXPECT_EQ(ended(silent), 10);
}

// A player on one kept connection who reads every answer and waits 20 ms before the next request is never cut,
// however late its acknowledgements come; beside it, one that pipelines and never reads is cut within the request
// time and a little.
TEST(ServerUnderFlood, APlayerWhoReadsIsNeverCutAndOneWhoNeverReadsIs) {
    server::Settings settings = TestSettings();
    settings.limits.requestSeconds = 5;
    const ServerProcess server(settings, threads);
    const int port = server.Port();

    const auto start = Clock::now();
    std::optional<std::chrono::duration<double>> pipelinerCut;
    std::jthread pipeliner([&](std::stop_token stop) {
        std::string batch;
        for (int i = 0; i < 64; ++i) batch += Message(Request(NetMsgType::GetTime));
        const int socket = ConnectFrom(port, Address(190));
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        for (size_t at = 0; !stop.stop_requested() && !Ended(socket);) {
            const ssize_t wrote = ::send(socket, batch.data() + at, batch.size() - at, MSG_NOSIGNAL);
            if (wrote > 0) at = (at + size_t(wrote)) % batch.size();
            if (wrote <= 0) std::this_thread::sleep_for(5ms);
        }
        if (Ended(socket)) pipelinerCut = Clock::now() - start;
        ::close(socket);
    });

    // The time is answered at once, so that the server looks at the socket's queue only when the newest answer is
    // in it, not yet acknowledged.
    const std::string time = Message(Request(NetMsgType::GetTime));
    Wire reader(port, Address(191));
    int answers = 0;
    bool cut = false;
    for (const auto end = start + 30s; Clock::now() < end && !cut; ++answers) {
        std::optional<Wire::Answer> answer;
        cut = !reader.Send(time) || !(answer = reader.Read(2s)) || answer->status != 200;
        std::this_thread::sleep_for(20ms);
    }
    pipeliner.request_stop();
    pipeliner.join();
    fmt::print("reader_answers={} reader_cut={} pipeliner_cut_s={:.2f}\n", answers, cut,
               pipelinerCut ? pipelinerCut->count() : -1.0);
    EXPECT_FALSE(cut) << "after " << answers << " answers";
    ASSERT_TRUE(pipelinerCut);
    EXPECT_LT(*pipelinerCut, 7s + slowness);
}
