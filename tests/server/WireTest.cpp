#include <dirent.h>
#include <gtest/gtest.h>

#include <thread>

#include "Wire.h"
#include "server/HttpServer.h"

// How the server keeps its side of HTTP with a player who means no harm.

namespace {

std::string Post(std::string_view path, const NetRequestData& request, std::string_view extraHeaders = "") {
    const std::string body = "param=" + EncodeParam(request.Encode());
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\n{}Content-Length: "
        "{}\r\n\r\n{}",
        path, extraHeaders, body.size(), body);
}

// Whether every connection that this process has accepted on `port` writes without waiting to gather small segments,
// and how many there are.
std::pair<bool, int> AcceptedSendAtOnce(int port) {
    bool all = true;
    int count = 0;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return {false, 0};
    while (const dirent* entry = readdir(folder)) {
        int descriptor = -1;
        if (std::from_chars(entry->d_name, entry->d_name + strlen(entry->d_name), descriptor).ec != std::errc())
            continue;
        sockaddr_in local{}, peer{};
        socklen_t size = sizeof(local);
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != port)
            continue;
        size = sizeof(peer);
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;  // the listener
        int noDelay = 0;
        socklen_t length = sizeof(noDelay);
        getsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length);
        all = all && noDelay != 0;
        ++count;
    }
    closedir(folder);
    return {all, count};
}

}  // namespace

// The time is told at once and a guild request waits for the database, yet a connection's answers keep its order.
TEST(ServerWire, PipelinedRequestsAreAnsweredInTheirOrder) {
    const server::HttpServer server(TestSettings(), "127.0.0.1", 0, 2);
    Wire wire(PortOf(server.Url()));
    std::string requests;
    for (int i = 0; i < 20; ++i) {
        const std::string id = fmt::format("p{}", i);
        requests += Post(NetPath::Union, Request(NetMsgType::SetUserInfo, ToExtra(SetUserInfoParam{id, id})),
                         fmt::format("Authorization: Bearer {}\r\n", id));
        requests += Post(NetPath::Time, Request(NetMsgType::GetTime));
    }
    ASSERT_TRUE(wire.Send(requests));
    for (int i = 0; i < 20; ++i) {
        const auto stored = wire.Read();
        const auto time = wire.Read();
        ASSERT_TRUE(stored && time) << i;
        EXPECT_NE(stored->body.find("\"msgType\":" + std::to_string(int(NetMsgType::SetUserInfo))), std::string::npos)
            << stored->body;
        EXPECT_EQ(time->body, "2027-01-15 08:00:00") << i;
    }
}

TEST(ServerWire, APlayerWhoAsksToBeToldBeforeSendingItsBodyIsTold) {
    const server::HttpServer server(TestSettings(), "127.0.0.1", 0, 2);
    Wire wire(PortOf(server.Url()));
    const std::string request = Post(NetPath::Boss, Request(NetMsgType::GetKills), "Expect: 100-continue\r\n");
    const size_t body = request.find("\r\n\r\n") + 4;
    ASSERT_TRUE(wire.Send(request.substr(0, body)));
    const auto told = wire.Read();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->status, 100);
    ASSERT_TRUE(wire.Send(request.substr(body)));
    const auto answer = wire.Read();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_NE(answer->body.find("\"errorCode\":200"), std::string::npos) << answer->body;
}

// A player who pipelines more requests than one turn serves has the later answers as soon as the first: none waits
// for the player to acknowledge those before it, which a player's system does late, with its next request. The wait
// would be 40 ms at the least, whatever the machine's load; what a loaded machine adds is the loop's own turns, which
// the batch of 100 needs seven of, so its time is only printed, and the least of its rounds checked.
TEST(ServerWire, PipelinedBatchesBeyondATurnAreAnsweredAtOnce) {
    constexpr double withinMs = 20;
    const server::HttpServer server(TestSettings(), "127.0.0.1", 0, 2);
    const int port = PortOf(server.Url());
    Wire wire(port);
    // The time is told by the loop itself, 16 answers a turn.
    const std::string time = Post(NetPath::Time, Request(NetMsgType::GetTime));
    ASSERT_TRUE(wire.Send(time) && wire.Read());
    EXPECT_EQ(AcceptedSendAtOnce(port), std::pair(true, 1));
    for (const int count : {1, 16, 17, 32, 100}) {
        std::string batch;
        for (int i = 0; i < count; ++i) batch += time;
        std::vector<double> took;
        for (int round = 0; round < 10; ++round) {
            const auto start = std::chrono::steady_clock::now();
            ASSERT_TRUE(wire.Send(batch));
            for (int i = 0; i < count; ++i) ASSERT_TRUE(wire.Read()) << count << " " << i;
            took.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(took);
        fmt::print("pipelined={} median_ms={:.2f} least_ms={:.2f}\n", count, took[5], took[0]);
        EXPECT_LT(count < 100 ? took[5] : took[0], withinMs) << count << " requests";
    }
}

// On a kept connection the idle wait and the request are timed apart: a request has its whole time from its first
// byte, however long the player was idle before it; one that sends nothing is closed once it has been idle that long;
// and a request that drips in is cut its time after its first byte.
TEST(ServerWire, AKeptConnectionsRequestHasItsWholeTimeFromItsFirstByte) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    server::Settings settings = TestSettings();
    settings.limits.requestSeconds = 5;
    const server::HttpServer server(settings, "127.0.0.1", 0, 2);
    const int port = PortOf(server.Url());
    const std::string kills = Post(NetPath::Boss, Request(NetMsgType::GetKills));
    const auto seconds = [](Clock::duration span) { return std::chrono::duration<double>(span).count(); };

    // Each player is answered once, and then waits: 4 s, and sends its request in three pieces over 2 s; for ever; or
    // 2 s, and drips a head, a byte each 500 ms, for 8 s.
    bool late = false, idleClosed = false, dripCut = false;
    double idleFor = 0, dripFor = 0;
    {
        std::jthread slow([&] {
            Wire wire(port, "127.0.0.2");
            if (!wire.Send(kills) || !wire.Read(2s)) return;
            std::this_thread::sleep_for(4s);
            const size_t third = kills.size() / 3;
            for (const size_t at : {size_t(0), third, 2 * third}) {
                if (at > 0) std::this_thread::sleep_for(1s);
                wire.Send(std::string_view(kills).substr(at, at == 2 * third ? kills.npos : third));
            }
            const auto answer = wire.Read(2s);
            late = answer && answer->status == 200;
        });
        std::jthread idle([&] {
            Wire wire(port, "127.0.0.3");
            if (!wire.Send(kills) || !wire.Read(2s)) return;
            const auto answered = Clock::now();
            idleClosed = wire.Closed(8s);
            idleFor = seconds(Clock::now() - answered);
        });
        std::jthread drip([&] {
            Wire wire(port, "127.0.0.4");
            if (!wire.Send(kills) || !wire.Read(2s)) return;
            std::this_thread::sleep_for(2s);
            const auto first = Clock::now();
            wire.Send("POST /reqBoss HTTP/1.1\r\nX-Slow: ");
            while (Clock::now() - first < 8s && !dripCut) {
                dripCut = wire.Closed(500ms);
                if (!dripCut) wire.Send("a");
            }
            dripFor = seconds(Clock::now() - first);
        });
    }
    fmt::print("idle_closed_after_s={:.2f} drip_cut_after_first_byte_s={:.2f}\n", idleFor, dripFor);
    EXPECT_TRUE(late);
    EXPECT_TRUE(idleClosed);
    EXPECT_GT(idleFor, 4.5);
    EXPECT_LT(idleFor, 7);
    EXPECT_TRUE(dripCut);
    EXPECT_GT(dripFor, 4.5);
    EXPECT_LT(dripFor, 7);
}
