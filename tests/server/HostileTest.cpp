#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <numeric>
#include <thread>

#include "Wire.h"
#include "engine/base/Random.h"
#include "server/HttpServer.h"

// Players who mean harm, each from a loopback address of its own, as they would come from hosts of their own.

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int threads = 4;

std::string Address(int n) { return fmt::format("127.0.{}.{}", n / 250, 2 + n % 250); }

const std::string ordinaryBody = "param=" + EncodeParam(Request(NetMsgType::GetKills).Encode());

std::string Ordinary(std::string_view extraHeaders = "") {
    return fmt::format(
        "POST /reqBoss HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "{}Content-Length: {}\r\n\r\n{}",
        extraHeaders, ordinaryBody.size(), ordinaryBody);
}

// Whether a player on a fresh connection has the kill count within the time.
bool AnsweredWithin(int port, const std::string& from, std::chrono::milliseconds within) {
    Wire wire(port, from);
    if (!wire.Send(Ordinary())) return false;
    const auto answer = wire.Read(within);
    return answer && answer->status == 200 && answer->body.find("\"errorCode\":200") != answer->body.npos;
}

int64_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

// Sends one header byte to each of its connections every so often, for as long as it lives. Its connections are its
// own: the test asks it whether the server has closed the first, so that no socket is closed while another sends on it.
class Drip {
public:
    Drip(int port, const std::string& from, int count, std::chrono::milliseconds every) {
        for (int i = 0; i < count; ++i) wires.push_back(std::make_unique<Wire>(port, from));
        for (auto& wire : wires) wire->Send("POST /reqBoss HTTP/1.1\r\nX-Slow: ");
        thread = std::jthread([this, every](std::stop_token stop) {
            while (!stop.stop_requested()) {
                {
                    const std::scoped_lock lock(mutex);
                    for (auto& wire : wires) wire->Send("a");
                }
                for (auto end = Clock::now() + every; Clock::now() < end && !stop.stop_requested();) {
                    std::this_thread::sleep_for(20ms);
                }
            }
        });
    }

    // True when the server ends the first connection within the time, the dripping going on meanwhile.
    bool FirstClosed(std::chrono::milliseconds within) {
        for (const auto deadline = Clock::now() + within; Clock::now() < deadline;) {
            const std::scoped_lock lock(mutex);
            if (wires.front()->Closed(20ms)) return true;
        }
        return false;
    }

private:
    std::mutex mutex;
    std::vector<std::unique_ptr<Wire>> wires;
    std::jthread thread;
};

server::Settings Defaults() { return TestSettings(); }

}  // namespace

TEST(ServerUnderAttack, IdleAndDrippingSocketsLeaveOtherPlayersServed) {
    const server::HttpServer server(Defaults(), "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    std::vector<std::unique_ptr<Wire>> idle;
    for (int i = 0; i < 300; ++i) idle.push_back(std::make_unique<Wire>(port, Address(0)));
    const Drip drip(port, Address(1), 80, 2s);
    std::this_thread::sleep_for(2500ms);

    int answered = 0;
    for (int player = 0; player < 15; ++player) {
        answered += AnsweredWithin(port, Address(10 + player), 2s);
        std::this_thread::sleep_for(200ms);
    }
    fmt::print("answered_within_2s={}/15\n", answered);
    EXPECT_GE(answered, 14);
}

TEST(ServerUnderAttack, ASlowRequestIsCutOffAndOneAddressGetsOnlyItsShare) {
    server::Settings settings = Defaults();
    settings.limits.requestSeconds = 1;
    settings.limits.connectionsPerAddress = 4;
    const server::HttpServer server(settings, "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());

    // However steadily it drips, the head must be whole in time; an idle connection waits no longer.
    Drip drip(port, Address(2), 1, 100ms);
    EXPECT_TRUE(drip.FirstClosed(3s));
    Wire quiet(port, Address(3));
    ASSERT_TRUE(quiet.Send(Ordinary()) && quiet.Read(2s));
    EXPECT_TRUE(quiet.Closed(3s));

    // Whichever of five the server takes last is turned away, with an answer it can read.
    std::vector<std::unique_ptr<Wire>> crowd;
    for (int i = 0; i < 5; ++i) crowd.push_back(std::make_unique<Wire>(port, Address(4)));
    std::this_thread::sleep_for(500ms);
    int turnedAway = 0;
    for (auto& wire : crowd) {
        if (const auto said = wire->UntilClosed(50ms)) {
            ++turnedAway;
            EXPECT_TRUE(said->starts_with("HTTP/1.1 503 ")) << *said;
            EXPECT_NE(said->find("\r\nRetry-After: 1\r\n"), said->npos) << *said;
        }
    }
    EXPECT_EQ(turnedAway, 1);
    EXPECT_TRUE(AnsweredWithin(port, Address(5), 1s));
}

TEST(ServerUnderAttack, HeaderFloodsAreRefusedAndLeaveNoMemoryBehind) {
    const server::HttpServer server(Defaults(), "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    std::string flood;
    for (int line = 0; flood.size() < 11'000'000; ++line)
        flood += fmt::format("X-Pad-{}: {}\r\n", line, std::string(990, 'a'));

    std::atomic<int> served = 0;
    {
        std::vector<std::jthread> floods;
        for (int i = 0; i < 16; ++i) {
            floods.emplace_back([&, i] {
                Wire wire(port, Address(20 + i));
                wire.Send("POST /reqBoss HTTP/1.1\r\nHost: game\r\n");
                wire.Send(flood);
                wire.Send(Ordinary().substr(Ordinary().find("\r\n") + 2));
                const auto answer = wire.Read(5s);
                served += answer && answer->status == 200;
            });
        }
    }
    const int64_t resident = ResidentBytes();
    fmt::print("resident_mb_after_floods={}\n", resident >> 20);
    EXPECT_EQ(served, 0);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(resident, 120 << 20);
#endif
    EXPECT_TRUE(AnsweredWithin(port, Address(40), 1s));

    // A head just over the size, or of many small lines, is refused as well.
    std::string many;
    for (int line = 0; line < 200; ++line) many += fmt::format("X-{}: 1\r\n", line);
    const std::pair<std::string, bool> heads[] = {{many, false},
                                                  {"X-Big: " + std::string(9000, 'a') + "\r\n", false},
                                                  {"X-Big: " + std::string(7000, 'a') + "\r\n", true}};
    for (const auto& [extra, served] : heads) {
        Wire wire(port, Address(41));
        wire.Send(Ordinary(extra));
        const auto answer = wire.Read(2s);
        EXPECT_EQ(answer && answer->status == 200, served) << extra.size();
    }
}

TEST(ServerUnderAttack, AmbiguousRequestsAreRefused) {
    server::Settings settings = Defaults();
    settings.limits.proxy = Address(51);
    const server::HttpServer server(settings, "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", ordinaryBody.size(), ordinaryBody);
    const std::string length = fmt::format("Content-Length: {}\r\n", ordinaryBody.size());
    const std::string head =
        "POST /reqBoss HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    const struct {
        std::string request;
        int status;
    } cases[] = {
        {head + length + "\r\n" + ordinaryBody, 200},
        {head + "Transfer-Encoding: chunked\r\n\r\n" + chunked, 200},
        {head + "Transfer-Encoding: Chunked\r\n\r\n" + chunked, 200},
        {head + length + "Transfer-Encoding: chunked\r\n\r\n" + chunked, 400},
        {head + "Transfer-Encoding: chunked\r\n" + length + "\r\n" + chunked, 400},
        {head + "transfer-encoding: Chunked\r\ncontent-length: 3\r\n\r\n" + chunked, 400},
        {head + length + length + "\r\n" + ordinaryBody, 400},
        {head + length + "Content-Length: 3\r\n\r\n" + ordinaryBody, 400},
    };
    for (const auto& [request, status] : cases) {
        Wire wire(port, Address(50));
        wire.Send(request);
        const auto answer = wire.Read(2s);
        ASSERT_TRUE(answer) << request;
        EXPECT_EQ(answer->status, status) << request;
    }

    // A length that a proxy reads and the server would not, or a coding it cannot undo, is refused at once, and what
    // follows the head is never taken for a request of its own, from whichever player the proxy is told it comes.
    const std::string claim =
        "param=" + EncodeParam(Request(NetMsgType::SetUserInfo, ToExtra(SetUserInfoParam{"eve", "eve"})).Encode());
    const std::string hidden = fmt::format(
        "POST /reqUnion HTTP/1.1\r\nHost: game\r\nAuthorization: Bearer eve\r\nX-Forwarded-For: 10.0.0.1\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        claim.size(), claim);
    const std::string refused[] = {
        head + fmt::format("Content-Length : {}\r\n\r\n", hidden.size()) + hidden,
        head + fmt::format("Content-Length\t: {}\r\n\r\n", hidden.size()) + hidden,
        head + fmt::format("Content-Length \t : {}\r\n\r\n", hidden.size()) + hidden,
        head + fmt::format("Content-Length\v: {}\r\n\r\n", hidden.size()) + hidden,
        head + "Transfer-Encoding : chunked\r\n\r\n" + chunked,
        head + "X-Pad : 1\r\n" + length + "\r\n" + ordinaryBody,
        head + "Transfer-Encoding: identity\r\n\r\n" + hidden,
        head + "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunked,
        head + "Transfer-Encoding: chunked;q=1\r\n\r\n" + chunked,
        head + "Transfer-Encoding: chunked, chunked\r\n\r\n" + chunked,
        head + "Transfer-Encoding: chunked \r\n\r\n" + chunked,
        head + "Transfer-Encoding: \r\n\r\n" + hidden,
    };
    for (const std::string& request : refused) {
        Wire wire(port, Address(51));
        const auto sent = Clock::now();
        wire.Send(request);
        const auto answer = wire.Read(2s);
        if (!answer) {
            ADD_FAILURE() << "no answer to " << request;
            continue;
        }
        EXPECT_LT(Clock::now() - sent, 1s) << request;
        EXPECT_TRUE(answer->status == 400 || answer->status == 501) << answer->status << " " << request;
        EXPECT_FALSE(wire.Read(300ms)) << request;
    }
    Wire player(port, Address(52));
    EXPECT_EQ(player.Post(Request(NetMsgType::GetUserInfoNew, ToExtra(GetUserInfoParam{"eve", ""}))).errorCode,
              NetErrorCode::UserNotExist);
}

TEST(ServerUnderAttack, BehindATrustedProxyEachPlayerIsKnownByTheAddressItNames) {
    server::Settings settings = Defaults();
    settings.limits.connectionsPerAddress = 2;
    settings.limits.newIds = 1;
    settings.limits.proxy = Address(60);
    const server::HttpServer server(settings, "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    const auto claim = [&](const std::string& from, const std::string& forwarded, const std::string& id) {
        Wire wire(port, from);
        wire.headers = "X-Forwarded-For: " + forwarded + "\r\n";
        return wire.Post(Request(NetMsgType::SetUserInfo, ToExtra(SetUserInfoParam{id, id})), id).errorCode;
    };

    std::vector<std::unique_ptr<Wire>> pool;
    for (int i = 0; i < 4; ++i) pool.push_back(std::make_unique<Wire>(port, Address(60)));
    for (auto& wire : pool) EXPECT_EQ(wire->Post(Request(NetMsgType::GetKills)).errorCode, NetErrorCode::Success);

    EXPECT_EQ(claim(Address(60), "10.0.0.1", "ann"), NetErrorCode::Success);
    EXPECT_EQ(claim(Address(60), "10.0.0.9, 10.0.0.2", "bob"), NetErrorCode::Success);
    EXPECT_EQ(claim(Address(60), "10.0.0.2, 10.0.0.1", "cy"), NetErrorCode::Forbiddend);
    // Anyone else's word on where they are counts for nothing.
    EXPECT_EQ(claim(Address(61), "10.0.0.3", "di"), NetErrorCode::Success);
    EXPECT_EQ(claim(Address(61), "10.0.0.4", "ed"), NetErrorCode::Forbiddend);
}

// One address that reports fight after fight, each of the most damage allowed, would kill the boss for everyone.
TEST(ServerUnderAttack, AFloodOfDamageReportsFromOneAddressGetsOnlyItsShare) {
    const server::HttpServer server(Defaults(), "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    std::atomic<int> accepted = 0, refused = 0;
    {
        std::vector<std::jthread> flood;
        for (int link = 0; link < 8; ++link) {
            flood.emplace_back([&, link] {
                Wire wire(port, Address(80));
                for (int n = link; n < 1000; n += 8) {
                    NetRequestData report = Request(NetMsgType::AtkBoss, "1.8E+5", 1);
                    report.report = fmt::format("r{}", n);
                    const NetErrorCode code = wire.Post(report).errorCode;
                    accepted += code == NetErrorCode::Success;
                    refused += code == NetErrorCode::Forbiddend;
                }
            });
        }
    }
    EXPECT_EQ(accepted, server::Limits().damageReports);
    EXPECT_EQ(accepted + refused, 1000);

    Wire player(port, Address(81));
    NetRequestData fight = Request(NetMsgType::AtkBoss, "2.18E+4", 1);
    fight.report = "mine";
    EXPECT_EQ(player.Post(fight).errorCode, NetErrorCode::Success);
}

TEST(ServerUnderAttack, DamagedRequestsOnTheWireAreAnsweredOrDroppedAndHarmNothing) {
    server::Settings settings = Defaults();
    settings.limits.proxy = Address(70);
    settings.limits.requestSeconds = 2;
    const server::HttpServer server(settings, "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", ordinaryBody.size(), ordinaryBody);
    const std::string seeds[] = {
        Ordinary(),
        Ordinary("Authorization: Bearer x\r\nX-Forwarded-For: 10.0.0.1, 10.0.0.2\r\n"),
        "POST /reqUnion?param=a&param=b HTTP/1.1\r\nHost: game\r\nTransfer-Encoding: chunked\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\n\r\n" +
            chunked,
        "GET /time?format=YYYY HTTP/1.0\r\n\r\n",
    };
    // In batches of one connection from each of many hosts; a request cut short waits out its time on the server.
    constexpr int batch = 25;
    engine::Random random;
    for (int round = 0; round < 1000; round += batch) {
        std::vector<std::unique_ptr<Wire>> wires;
        for (int i = 0; i < batch; ++i) {
            std::string request = seeds[(round + i) % std::size(seeds)];
            for (int edits = random.Range(1, 4); edits > 0; --edits) {
                request.replace(random.Range(0, int(request.size())), random.Range(0, 3), random.Range(0, 3),
                                char(random.Range(0, 256)));
            }
            auto& wire = *wires.emplace_back(std::make_unique<Wire>(port, Address(70 + i)));
            wire.Send(request);
            wire.Finish();
        }
        const auto until = Clock::now() + 300ms;
        for (auto& wire : wires) {
            wire->Read(std::max(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()), 1ms));
        }
    }
    EXPECT_TRUE(AnsweredWithin(port, Address(100), 1s));
}

TEST(ServerUnderAttack, AHandMadeNameOrDescriptionCannotTurnHideOrBreakWhatOthersRead) {
    const server::HttpServer server(Defaults(), "127.0.0.1", 0, threads);
    Wire wire(PortOf(server.Url()), Address(80));
    // The texts as a game of its own making would write them: JSON escapes, or percent-encoded bytes.
    const auto post = [&](NetMsgType kind, const std::string& extra) {
        return wire.Post(Request(kind, extra), "eve").errorCode;
    };
    const auto profile = [](std::string_view name) { return fmt::format(R"({{"id":"eve","name":"{}"}})", name); };
    const auto charter = [](std::string_view desc) {
        return fmt::format(R"({{"name":"Eve Den","desc":"{}","icon":1,"stage":0,"kick":0,"presidentId":"eve"}})", desc);
    };
    ASSERT_EQ(post(NetMsgType::SetUserInfo, profile("eve")), NetErrorCode::Success);
    const char* hiding[] = {
        R"(\u202eecila)",  "%E2%80%AEecila", R"(\u2066eve\u2069)", R"(eve\u061c)",    R"(\ufeffeve)",
        R"(\u200b\u200b)", "eve%7F",         "eve%C2%85",          R"(\u200d\u200d)", R"(eve\r\nbob)"};
    for (const char* text : hiding) {
        EXPECT_EQ(post(NetMsgType::SetUserInfo, profile(text)), NetErrorCode::Invalid) << text;
        EXPECT_EQ(post(NetMsgType::CreateUnion, charter(text)), NetErrorCode::Invalid) << text;
    }
    EXPECT_EQ(post(NetMsgType::SetUserInfo, profile(R"(eve\nbob: hi)")), NetErrorCode::Invalid);
    EXPECT_EQ(post(NetMsgType::CreateUnion, charter(R"(1\n2\n3\n4\n5)")), NetErrorCode::Invalid);
    EXPECT_EQ(post(NetMsgType::CreateUnion, charter(R"(Friendly\nBoss at 8)")), NetErrorCode::Success);
}

namespace {

// How many answers begin in what the server sent.
int StatusLines(std::string_view bytes) {
    int count = 0;
    for (size_t at = 0; (at = bytes.find("HTTP/1.", at)) != bytes.npos; ++at) count += at == 0 || bytes[at - 1] == '\n';
    return count;
}

bool Known(int port, const std::string& id) {
    Wire player(port, Address(200));
    return player.Post(Request(NetMsgType::GetUserInfoNew, ToExtra(GetUserInfoParam{id, ""}))).errorCode !=
           NetErrorCode::UserNotExist;
}

std::string Claim(const std::string& id) {
    return "param=" + EncodeParam(Request(NetMsgType::SetUserInfo, ToExtra(SetUserInfoParam{id, id})).Encode());
}

}  // namespace

// A head that one reader takes one way and another reader another way can carry a request inside it. Each is refused
// with one answer, and nothing after it is read, from whichever player a proxy says it comes.
TEST(ServerUnderAttack, HeadsThatCouldHideARequestAreRefusedWhole) {
    server::Settings settings = Defaults();
    settings.limits.proxy = Address(90);
    settings.limits.newIds = 1;
    const server::HttpServer server(settings, "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    const std::string hidden = fmt::format(
        "POST /reqUnion HTTP/1.1\r\nHost: game\r\nAuthorization: Bearer eve\r\nX-Forwarded-For: 10.0.0.1\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        Claim("eve").size(), Claim("eve"));
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", ordinaryBody.size(), ordinaryBody);
    const std::string head =
        "POST /reqBoss HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    const std::string n = std::to_string(hidden.size());
    const std::string zed = Claim("zed");
    const std::string cases[] = {
        head + "Content-Length:\r\n " + n + "\r\n\r\n" + hidden,
        head + "Content-Length: 0\r\n\t" + n + "\r\n\r\n" + hidden,
        head + "Transfer-Encoding:\r\n chunked\r\n\r\n" + chunked + hidden,
        head + "X-Pad: 1\r\n  Content-Length: " + n + "\r\n\r\n" + hidden,
        head + "Content-Length: 0" + std::string(1, '\0') + n + "\r\n\r\n" + hidden,
        head + "Transfer-Encoding: chunked" + std::string(1, '\0') + "x\r\n\r\n" + chunked + hidden,
        "POST /reqUnion HTTP/1.1\r\nHost: game\r\nAuthorization: Bearer zed\r\nX-Forwarded-For: 10.1.1.1" +
            std::string(1, '\0') + ", 10.2.2.2\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
            fmt::format("Content-Length: {}\r\n\r\n{}", zed.size(), zed),
        head + "X-Pad: a\rContent-Length: " + n + "\r\n\r\n" + hidden,
        head + "X-Pad: a\r\n\rContent-Length: 0\r\n\r\n" + hidden,
        "POST /reqBoss HTTP/1.1\nHost: game\nContent-Length: 0\n\n" + hidden,
        "POST /reqBoss HTTP/1.1\r\nHost: game\nContent-Length: 0\r\n\r\n" + hidden,
        "POST /reqBoss HTTP/1.1\r\nHost: game\r\nContent-Length: 0\n\r\n" + hidden,
    };
    // 10.1.1.1 has claimed all that it may.
    Wire proxy(port, Address(90));
    proxy.headers = "X-Forwarded-For: 10.1.1.1\r\n";
    ASSERT_EQ(proxy.Post(Request(NetMsgType::SetUserInfo, ToExtra(SetUserInfoParam{"amy", "amy"})), "amy").errorCode,
              NetErrorCode::Success);
    for (const std::string& request : cases) {
        Wire wire(port, Address(90));
        wire.Send(request);
        const auto answer = wire.UntilClosed(2s);
        if (!answer) {
            ADD_FAILURE() << "still open after " << request;
            continue;
        }
        EXPECT_TRUE(answer->starts_with("HTTP/1.1 400 ")) << *answer;
        EXPECT_EQ(StatusLines(*answer), 1) << *answer;
    }
    EXPECT_FALSE(Known(port, "eve"));
    EXPECT_FALSE(Known(port, "zed"));
}

// A length that is not plain digits, or says too much, is refused once, with one head.
TEST(ServerUnderAttack, AMalformedLengthGetsOneAnswer) {
    const server::HttpServer server(Defaults(), "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    const char* lengths[] = {"+5", "5, 5", "", "-1", "0x5", "5\t5", "5 5", "99999999999999999999999"};
    for (const char* length : lengths) {
        Wire wire(port, Address(95));
        wire.Send(fmt::format("POST /reqBoss HTTP/1.1\r\nHost: game\r\nContent-Length: {}\r\n\r\nparam", length));
        const auto answer = wire.UntilClosed(2s);
        if (!answer) {
            ADD_FAILURE() << "still open after " << length;
            continue;
        }
        EXPECT_TRUE(answer->starts_with("HTTP/1.1 400 ")) << length << ": " << *answer;
        EXPECT_EQ(StatusLines(*answer), 1) << length << ": " << *answer;
    }
}

// One network of IPv6 addresses is one player's: a proxy naming a new address of it each time gets no more.
TEST(ServerUnderAttack, AnIpv6NetworkBehindTheProxyGetsOneAddresssShare) {
    server::Settings settings = Defaults();
    settings.limits.proxy = Address(110);
    settings.limits.newIds = 3;
    settings.limits.damageReports = 4;
    const server::HttpServer server(settings, "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    Wire proxy(port, Address(110));
    const auto tryBoth = [&](const std::string& from, int n) {
        proxy.headers = "X-Forwarded-For: 10.9.9.9, " + from + "\r\n";
        const std::string id = fmt::format("p{}", n);
        const bool claimed =
            proxy.Post(Request(NetMsgType::SetUserInfo, ToExtra(SetUserInfoParam{id, id})), id).errorCode ==
            NetErrorCode::Success;
        NetRequestData report = Request(NetMsgType::AtkBoss, "10", 1);
        report.report = id;
        const bool reported = proxy.Post(report, id).errorCode == NetErrorCode::Success;
        return std::pair(int(claimed), int(reported));
    };
    int ids = 0, reports = 0;
    for (int n = 0; n < 60; ++n) {
        const auto [claimed, reported] = tryBoth(fmt::format("2001:db8:5:{}::{:x}", n % 2 ? "0" : "0000", n + 1), n);
        ids += claimed;
        reports += reported;
    }
    EXPECT_EQ(ids, 3);
    EXPECT_EQ(reports, 4);
    EXPECT_EQ(tryBoth("2001:db8:5:1::1", 100), std::pair(1, 1));
    EXPECT_EQ(tryBoth("10.0.0.7", 101), std::pair(1, 1));
}

namespace {

// Whether the server has ended the connection, read or not.
bool Ended(int socket) {
    pollfd ready{.fd = socket, .events = POLLRDHUP};
    return poll(&ready, 1, 0) > 0 && (ready.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

// A raw connection from `from` whose own buffers are small, so that the answers that it never reads fill them soon.
int RawConnection(int port, const std::string& from) {
    const int socket = ConnectFrom(port, from, 4096);
    if (socket < 0) return -1;
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    return socket;
}

}  // namespace

TEST(ServerUnderAttack, PipelinersThatNeverReadAreCutInTime) {
    server::Settings settings = Defaults();
    settings.limits.requestSeconds = 1;
    settings.limits.connections = 1100;
    const server::HttpServer server(settings, "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    constexpr int count = 1000, perAddress = 25;
    std::string batch;
    const std::string time = "param=" + EncodeParam(Request(NetMsgType::GetTime).Encode());
    for (int i = 0; i < 64; ++i) {
        batch += fmt::format("POST /time HTTP/1.1\r\nHost: game\r\nContent-Length: {}\r\n\r\n{}", time.size(), time);
    }
    std::vector<int> sockets;
    for (int i = 0; i < count; ++i) sockets.push_back(RawConnection(port, Address(120 + i / perAddress)));
    ASSERT_EQ(std::ranges::count(sockets, -1), 0);

    // Each sends its batch of requests as fast as the server takes them, and one of every hundred goes on until the
    // server takes no more, because its answers wait unsent: only the time can end those.
    constexpr size_t endless = 64 << 20;
    std::vector<size_t> sent(count), goal(count, batch.size());
    for (int i = 0; i < count; i += 100) goal[size_t(i)] = endless;
    auto stuck = Clock::now();
    for (bool all = false; !all && Clock::now() - stuck < 300ms;) {
        all = true;
        bool moved = false;
        for (size_t i = 0; i < size_t(count); ++i) {
            if (sent[i] >= goal[i]) continue;
            all = false;
            const size_t at = sent[i] % batch.size();
            const ssize_t wrote =
                ::send(sockets[i], batch.data() + at, std::min(batch.size() - at, goal[i] - sent[i]), MSG_NOSIGNAL);
            if (wrote > 0) sent[i] += size_t(wrote);
            moved |= wrote > 0;
        }
        if (moved) stuck = Clock::now();
        if (!moved) std::this_thread::sleep_for(5ms);
    }
    for (int i = 0; i < count; i += 100) ASSERT_LT(sent[size_t(i)], endless) << "the server read every request";
    fmt::print("pipelined_mb={:.1f}\n", double(std::accumulate(sent.begin(), sent.end(), size_t(0))) / (1 << 20));
    EXPECT_TRUE(AnsweredWithin(port, Address(119), 2s));

    int open = count;
    while (open > 0 && Clock::now() - stuck < 5s) {
        open = int(std::ranges::count_if(sockets, [](int socket) { return !Ended(socket); }));
        std::this_thread::sleep_for(20ms);
    }
    const std::chrono::duration<double> took = Clock::now() - stuck;
    fmt::print("pipeliners_open={} cut_after_s={:.2f}\n", open, took.count());
    EXPECT_EQ(open, 0);
#if defined(__SANITIZE_ADDRESS__)
    // Cutting hundreds of connections takes the sanitized server seconds on a machine busy with other work.
    EXPECT_LT(took, 4s);
#else
    EXPECT_LT(took, 2s);
#endif
    for (int socket : sockets) ::close(socket);
}

// When idle sockets take every place, a new connection takes the place of the one idle longest.
TEST(ServerUnderAttack, IdleSocketsGiveWayToAPlayerWithARequest) {
    const server::HttpServer server(Defaults(), "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    const server::Limits limits;
    constexpr int addresses = 32;
    std::atomic<int> opened = 0;
    std::vector<std::jthread> holders;
    for (int a = 0; a < addresses; ++a) {
        holders.emplace_back([&, a](std::stop_token stop) {
            std::vector<int> held(size_t(limits.connectionsPerAddress), -1);
            while (!stop.stop_requested()) {
                for (int& socket : held) {
                    if (socket >= 0 && !Ended(socket)) continue;
                    if (socket >= 0) ::close(socket);
                    socket = RawConnection(port, Address(130 + a));
                    ++opened;
                }
                std::this_thread::sleep_for(5ms);
            }
            for (int socket : held) ::close(socket);
        });
    }
    while (opened < addresses * limits.connectionsPerAddress) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(500ms);

    int answered = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        answered += AnsweredWithin(port, Address(180), 2s);
        std::this_thread::sleep_for(50ms);
    }
    fmt::print("honest_answered_within_2s={}/20 idle_sockets_opened={}\n", answered, opened.load());
    EXPECT_EQ(answered, 20);
}

// The time needs no database: a queue of slow requests before it holds up nobody's clock.
TEST(ServerUnderAttack, TheTimeIsAnsweredAtOnceWhileTheDatabaseIsBusy) {
    server::Settings settings = Defaults();
    // Every request reads the clock once, so each takes this long, and the time no longer.
    settings.clock = [] {
        std::this_thread::sleep_for(20ms);
        return eventOpens;
    };
    const server::HttpServer server(settings, "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    std::atomic<bool> flooding = true;
    std::vector<std::jthread> flood;
    for (int i = 0; i < 32; ++i) {
        flood.emplace_back([&, i] {
            Wire wire(port, Address(190 + i % 8));
            while (flooding) wire.Post(Request(NetMsgType::GetRdmUnions, "{}"));
        });
    }
    std::this_thread::sleep_for(300ms);
    Wire player(port, Address(199));
    std::chrono::duration<double, std::milli> worst{};
    for (int n = 0; n < 20; ++n) {
        const auto start = Clock::now();
        const auto answer = player.Exchange(Request(NetMsgType::GetTime));
        worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - start));
        EXPECT_TRUE(answer);
        // A refusal needs no database either.
        const auto refusalStart = Clock::now();
        NetRequestData forged = Request(NetMsgType::GetKills);
        forged.token = "forged";
        EXPECT_EQ(player.Post(forged).errorCode, NetErrorCode::InvalidToken);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - refusalStart));
        std::this_thread::sleep_for(20ms);
    }
    flooding = false;
    fmt::print("time_while_busy_worst_ms={:.1f}\n", worst.count());
    EXPECT_LT(worst, 150ms);
}

namespace {

std::string Post(std::string_view path, const NetRequestData& request) {
    const std::string body = "param=" + EncodeParam(request.Encode());
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
        "{}\r\n\r\n{}",
        path, body.size(), body);
}

}  // namespace

// A player that resets its connection as soon as its request is out, or amid the answers to fifty, takes nothing down
// with it: the server forgets the connection whole and goes on answering everyone else.
TEST(ServerUnderAttack, ConnectionsResetAfterTheirRequestsLeaveTheServerAnswering) {
    const server::HttpServer server(Defaults(), "127.0.0.1", 0, threads);
    const int port = PortOf(server.Url());
    const std::string suggestion = Post(NetPath::Union, Request(NetMsgType::GetRdmUnions, "{}"));
    std::string pipelined;
    for (int i = 0; i < 50; ++i) pipelined += i % 2 ? suggestion : Ordinary();

    std::atomic<bool> flooding = true;
    std::atomic<int> resets = 0;
    std::vector<std::jthread> flood;
    for (int i = 0; i < 5; ++i) {
        flood.emplace_back([&, i] {
            while (flooding) {
                SendAndReset(port, Address(210), i < 4 ? std::string_view(suggestion) : pipelined);
                ++resets;
            }
        });
    }
    int asked = 0, answered = 0;
    for (const auto end = Clock::now() + 10s; Clock::now() < end; ++asked) {
        answered += AnsweredWithin(port, Address(211), 2s);
        std::this_thread::sleep_for(100ms);
    }
    flooding = false;
    flood.clear();
    fmt::print("resets={} honest_answered={}/{}\n", resets.load(), answered, asked);
    EXPECT_EQ(answered, asked);
    EXPECT_GT(resets, 1000);
}
