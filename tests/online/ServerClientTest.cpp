#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "actions/ActionUtil.h"
#include "contracts/DBWorldBossData.h"
#include "contracts/NetEvent.h"
#include "contracts/SDKEvent.h"
#include "contracts/UIParams.h"
#include "contracts/UiPort.h"
#include "engine/frame/Frame.h"
#include "online/OnlineServices.h"
#include "online/guild/UnionMgr.h"
#include "online/net/DBServer.h"
#include "online/net/NetMgr.h"
#include "online/services/GPGameCenter.h"
#include "online/services/SDKMgr.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "playerdata/Comps.h"
#include "server/HttpServer.h"
#include "support/GameFixture.h"

namespace {

struct Screen : UiPort {
    void ShowTip(const std::string& tip) override { said.push_back(tip); }
    void ShowUI(UIId, std::any param) override {
        if (const auto* tips = std::any_cast<UIParam::SociatyTipsParam>(&param)) said.push_back(tips->desc);
    }
    void ShowNetLoading() override { waiting = true; }
    void HideNetLoading() override { waiting = false; }

    std::vector<std::string> said;
    bool waiting = false;
};

class Online : public GameFixture {
protected:
    Online() {
        OnlinePort::Wire<OnlineServices>();
        Rows<TableSociatyLevel>(
            R"({"Level": 1, "Cost": 2, "Type": "GoldAll", "Magnitude": 2}, {"Level": 2, "Cost": 0, "Type": "GoldAll", "Magnitude": 2})");
        Rows<TableDailyTask>(R"({"TaskId": 1, "Type": "Tap"}, {"TaskId": 2, "Type": "Kill"})");
        StartServer();
        Login();
    }

    void StartServer(int port = 0) {
        server::Settings settings = server::Settings::FromTables();
        settings.database = platform::Device::I().DataFolder() / "server.db";
        settings.token = "token";
        settings.clock = [&clock = engine::WallClock::I()] { return clock.UnixTicks() / clock.ticksPerSecond + 3600; };
        server.emplace(settings, "127.0.0.1", port, 2);
        NetMgr::I().InitNetMgr({server->Url(), "token"});
    }

    void Run(double seconds) {
        for (; seconds > 0; seconds -= 0.125) {
            Frame(0.125f);
            NetMgr::I().Loop();
            engine::Frame::I().update.Emit(0.125f);
        }
    }

    void Found() {
        GPGameCenter::I().Login(false);
        Run(2);
        Saved<CompCash>().AddDiamon(1000, true);
        guild.CreateUnion(1, "Bell & Dawn", "100% [b]sure", 0, 0);
        Run(2);
        ASSERT_EQ(guild.State(), UnionState::InUnion);
    }

    Screen& screen = UiPort::Wire<Screen>();
    UnionMgr& guild = UnionMgr::I();
    std::optional<server::HttpServer> server;
};

}  // namespace

TEST_F(Online, TheServersTimeMovesOnWithTheLocalClock) {
    Run(10);
    EXPECT_NEAR((NetMgr::Time() - DateTime::Now()).TotalSeconds(), 3600, 1.5);
}

TEST_F(Online, AGuildIsPaidOnceGrowsAndIsFoundAgainAfterALogin) {
    const double diamonds = Saved<CompCash>().diamondCash;
    Found();
    EXPECT_EQ(Saved<CompCash>().diamondCash, diamonds + 1);
    guild.SentChatMsg("a&b=c");
    for (int task : {1, 2}) guild.FinishDailyTask(task);
    Run(2);
    EXPECT_EQ(guild.Union()->Level(), 2);

    Reload();
    Run(2);
    ASSERT_EQ(guild.State(), UnionState::InUnion);
    EXPECT_EQ(guild.Union()->Name(), "Bell & Dawn");
    EXPECT_EQ(guild.Union()->Position(), UnionPosition::President);
    std::vector<ChatMsgType> kinds;
    for (const UnionMsg& line : guild.Union()->Chat.GetMsgs()) kinds.push_back(line.Type());
    EXPECT_THAT(kinds, testing::ElementsAre(ChatMsgType::MemberIn, ChatMsgType::Chat, ChatMsgType::UnionLvUp));
}

// A saved game in a guild, whose own server could not start (as on a refused table), has been told so once by the
// loading: it asks nothing of a server it has not got, says nothing more of it, and leaves no one waiting.
TEST_F(Online, AGameWithoutAServerAsksItNothingAndSaysNothingMore) {
    Found();
    server.reset();
    NetMgr::I().InitNetMgr({});
    screen.said.clear();
    Reload();
    guild.GetUnionList();
    guild.GetUnionMembers();
    guild.SentChatMsg("anyone?");
    guild.FinishDailyTask(1);
    EXPECT_FALSE(platform::Http::I().Busy()) << "a request went out to no address";
    Run(30);
    EXPECT_FALSE(platform::Http::I().Busy());
    EXPECT_THAT(screen.said, testing::IsEmpty());
    EXPECT_FALSE(screen.waiting);
}

TEST_F(Online, ASavedNameThatWouldHideOrForgeTextTravelsAsThePlainDefault) {
    Saved<CompBase>().AccountInfo.Name = "ann\nbob: \u202eih";
    Found();
    EXPECT_EQ(guild.Union()->GetMember()->Name, BLocalization::Local("Player"));
}

TEST_F(Online, ASaveThatNamesAnotherGuildLosesThatGuildsChat) {
    Found();
    Saved<CompBase>().UnionId = "7";
    Saved<CompSociaty>().chatList = {{.id = "900", .msg = "from the old guild"}};
    Reload();
    Run(2);
    ASSERT_EQ(guild.State(), UnionState::InUnion);
    ASSERT_EQ(guild.Union()->Chat.GetMsgs().size(), 1u);
    EXPECT_EQ(guild.Union()->Chat.GetMsgs()[0].Type(), ChatMsgType::MemberIn);
}

TEST_F(Online, ASaveThatHasForgottenItsServerRecordFindsItsGuildAgain) {
    Found();
    Saved<CompBase>().DbUuid.clear();
    GPGameCenter::I().LoadData();
    Run(2);
    EXPECT_EQ(guild.State(), UnionState::InUnion);
}

TEST_F(Online, ALateReplyDoesNotBringBackAGuildJustLeft) {
    Found();
    guild.GetSelfUnion();
    guild.OnUnionDestory();
    Run(1);
    EXPECT_EQ(guild.Union(), nullptr);
}

TEST_F(Online, NothingIsPolledAfterSigningOut) {
    Found();
    const auto& fetches = Record(NetEvent::ChatList);
    GPGameCenter::I().Logout();
    guild.OnGpLogout();
    screen.said.clear();
    Run(700);
    EXPECT_TRUE(fetches.empty());
    EXPECT_TRUE(screen.said.empty());
}

// Killed mid-session, with nothing asked of it: the silence is noticed within half a minute, the time is the device's
// again and the boss is no longer believed. Once it is back, the time and the guild's news come without a press.
TEST_F(Online, AServerLostMidSessionIsNoticedAndFoundAgainByItself) {
    SDKMgr::I();
    Found();
    DBServer::I().ParseNetData({NetMsgType::GetBoss, NetErrorCode::Success, "",
                                engine::JsonValue::Parse(R"({"id":"1","hp":"100","hurt":"0"})")});
    ASSERT_TRUE(DBServer::I().DBSuccess());
    const auto& changes = Record<bool>(SDKEvent::OnNetChanged);
    const int port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
    screen.said.clear();

    server.reset();
    Run(25);
    EXPECT_FALSE(NetMgr::NetEnable());
    EXPECT_FALSE(NetMgr::I().NetTimeSuccess());
    EXPECT_FALSE(DBServer::I().DBSuccess());
    EXPECT_EQ(NetMgr::Time(), DateTime::Now());
    EXPECT_THAT(changes, testing::ElementsAre(false));
    EXPECT_THAT(screen.said, testing::ElementsAre("NetErrorCode_Unreachable"));

    // A player kept waiting is told again.
    guild.GetUnionList();
    Run(2);
    EXPECT_FALSE(screen.waiting);
    EXPECT_EQ(screen.said.size(), 2u);

    const auto& news = Record(NetEvent::ChatList);
    StartServer(port);
    Run(15);
    EXPECT_TRUE(NetMgr::NetEnable());
    EXPECT_TRUE(NetMgr::I().NetTimeSuccess());
    EXPECT_NEAR((NetMgr::Time() - DateTime::Now()).TotalSeconds(), 3600, 1.5);
    EXPECT_THAT(changes, testing::ElementsAre(false, true));
    EXPECT_EQ(news.size(), 1u);
    EXPECT_EQ(guild.State(), UnionState::InUnion);
    EXPECT_EQ(screen.said.size(), 2u);
}

// Against a server that fails for an hour the game keeps asking, but rarely; the hour's requests would not fill two
// minutes of a game that asked every second.
TEST_F(Online, AServerThatKeepsFailingIsAskedLessAndLessOftenAndFoundWhenItHeals) {
    std::atomic<int> asked = 0;
    std::atomic<bool> failing = true;
    httplib::Server ailing;
    ailing.Post(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++asked;
        if (failing) return void(response.status = 503);
        response.set_content("2027-01-04 09:00:00", "text/plain");
    });
    NetMgr::I().InitNetMgr({fmt::format("http://127.0.0.1:{}", ailing.bind_to_any_port("127.0.0.1")), "token"});
    const std::jthread thread([&] { ailing.listen_after_bind(); });
    Run(3600);
    EXPECT_FALSE(NetMgr::NetEnable());
    EXPECT_GT(asked, 25);
    EXPECT_LT(asked, 60);

    failing = false;
    Run(125);
    EXPECT_TRUE(NetMgr::I().NetTimeSuccess());
    EXPECT_EQ(NetMgr::Time().ToString("yyyy-MM-dd"), "2027-01-04");
    ailing.stop();
}

TEST_F(Online, GarbageIsNeverTakenForAnAnswerAndASaneServerIsFoundAgain) {
    for (const char* data : {"null", R"("{")", R"({"id":"1","hp":"many"})", "[]"}) {
        const NetResponseData reply{NetMsgType::GetBoss, NetErrorCode::Success, "", engine::JsonValue::Parse(data)};
        EXPECT_THROW(DBServer::I().ParseNetData(reply), engine::JsonError) << data;
    }
    EXPECT_FALSE(DBServer::I().DBSuccess());

    // A web page in front of the real server, until it comes to its senses.
    std::atomic<bool> babbling = true;
    httplib::Server babbler;
    babbler.Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
        if (babbling) return response.set_content("<html>\xff", "text/html");
        httplib::Client real(server->Url());
        const auto reply = real.Post(request.path, {{"Authorization", request.get_header_value("Authorization")}},
                                     request.body, "application/x-www-form-urlencoded");
        if (reply) response.set_content(reply->body, reply->get_header_value("Content-Type"));
    });
    NetMgr::I().InitNetMgr({fmt::format("http://127.0.0.1:{}", babbler.bind_to_any_port("127.0.0.1")), "token"});
    const std::jthread thread([&] { babbler.listen_after_bind(); });
    GPGameCenter::I().Login(false);
    Run(5);
    EXPECT_FALSE(NetMgr::I().NetTimeSuccess());
    EXPECT_THAT(screen.said, testing::ElementsAre("NetErrorCode_Unreachable"));

    babbling = false;
    Run(25);
    EXPECT_TRUE(NetMgr::I().NetTimeSuccess());
    Found();
    babbler.stop();
}

namespace {

// A boss of an hour is up on the server's clock, an hour ahead of the device's noon. An older event has ended.
class BossReporting : public Online {
protected:
    BossReporting() {
        Rows<TableWorldActivity>(R"(
            {"ActivityId": 6, "ThemeId": 1003, "StartTime": "2026-06-14 10:00:00", "Duration": 3600, "BossTime": 3600},
            {"ActivityId": 7, "ThemeId": 1003, "StartTime": "2026-06-15 12:30:00", "PreDuration": 3600,
             "Duration": 7200, "CloseDuration": 600, "BossTime": 3600})");
        server.reset();
        StartServer(port);
        Reload();
        Run(3);
    }

    // What the server says the boss has lost, asked past the game.
    std::string Hurt() {
        const NetRequestData ask{NetMsgType::GetBoss, 1, "token"};
        const auto reply = httplib::Client(server->Url())
                               .Post(std::string(NetPath::Boss), "param=" + EncodeParam(ask.Encode()),
                                     "application/x-www-form-urlencoded");
        return engine::FromJson<NetResponseData>(reply->body).Read<DBWorldBossData>().hurt;
    }

    void FightEnds(int damage = 21800) {
        ASSERT_TRUE(calc.GetCurrentWorldActivity());
        ActionUtil::GetChallengeBossReward({.BossIndex = 1, .Success = true, .damage = damage}, true);
    }

    const std::vector<BossReport>& Kept() { return Saved<CompWorldActivity>().unsentReports; }

    ~BossReporting() override { relay.stop(); }

    // The game is given the address of the relay, which stands in front of the real server.
    void Through(httplib::Server::Handler handler) {
        relay.Post(".*", std::move(handler));
        NetMgr::I().InitNetMgr({fmt::format("http://127.0.0.1:{}", relay.bind_to_any_port("127.0.0.1")), "token"});
        relayed = std::jthread([this] { relay.listen_after_bind(); });
        Run(2);
    }

    // Passes the request on to the real server, and its answer back.
    void Forward(const httplib::Request& request, httplib::Response& response) {
        const auto reply =
            httplib::Client(server->Url()).Post(request.path, request.body, "application/x-www-form-urlencoded");
        if (reply) response.set_content(reply->body, reply->get_header_value("Content-Type"));
    }

    static bool IsReport(const httplib::Request& request) {
        const auto sent = NetRequestData::Decode(request.get_param_value("param"));
        return sent && sent->msgType == NetMsgType::AtkBoss;
    }

    int port = 0;
    httplib::Server relay;
    std::jthread relayed;
};

}  // namespace

// A fight that ends while the server is down has paid for its attack: the report waits, in the save too, and goes once
// the server is back; after that, nothing sends it again.
TEST_F(BossReporting, AFightEndedInAnOutageCountsOnceTheServerIsBack) {
    port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
    server.reset();
    FightEnds();
    Run(25);
    ASSERT_EQ(Kept().size(), 1u);
    Reload();
    EXPECT_EQ(Kept().size(), 1u);

    StartServer(port);
    Run(15);
    EXPECT_EQ(Hurt(), "21800");
    EXPECT_TRUE(Kept().empty());
    Reload();
    server.reset();
    StartServer(port);
    Run(15);
    EXPECT_EQ(Hurt(), "21800");
}

// A report kept past its event would land on another event's boss.
TEST_F(BossReporting, AReportWhoseEventHasEndedIsDroppedUnsent) {
    Saved<CompWorldActivity>().KeepReport({"late", 6, 1, 5000});
    Reload();
    Run(3);
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(Hurt(), "0");
}

// Replies lost on the way back, and a server that hangs long enough for the game to give up and send again: each
// copy reaches the server, which counts the first.
TEST_F(BossReporting, AReportSentAgainAfterALostReplyCountsOnce) {
    std::atomic<int> lost = 0;
    Through([&](const httplib::Request& request, httplib::Response& response) {
        Forward(request, response);
        if (IsReport(request) && lost < 8) {
            ++lost;
            response.body.clear();
            response.status = 502;
        }
    });
    FightEnds();
    Run(40);
    EXPECT_EQ(lost, 8);
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(Hurt(), "21800");
}

TEST_F(BossReporting, AReportSentAgainToAHungServerCountsOnce) {
    std::mutex mutex;
    std::condition_variable thawed;
    bool hung = false;
    std::atomic<int> reports = 0;
    Through([&](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The server comes back once the game has given up on its report and sent it again, however long the
        // machine took to get there; the bound only keeps a game that never does from holding the test up.
        if (IsReport(request) && ++reports == 2) {
            hung = false;
            thawed.notify_all();
        }
        thawed.wait_for(lock, std::chrono::seconds(120), [&] { return !hung; });
        lock.unlock();
        Forward(request, response);
    });
    {
        std::lock_guard lock(mutex);
        hung = true;
    }
    FightEnds();
    Run(30);
    EXPECT_GE(reports, 2);
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(Hurt(), "21800");
}

// The player has seen the fight's result already, and the server has not been misled about it.
TEST_F(BossReporting, AReportRefusedForItsAddressIsDroppedWithoutAWord) {
    Through([&](const httplib::Request& request, httplib::Response& response) {
        if (IsReport(request)) {
            return response.set_content(R"({"msgType":102,"errorCode":-300,"msg":"","data":null})", "text/plain");
        }
        Forward(request, response);
    });
    screen.said.clear();
    FightEnds();
    Run(3);
    EXPECT_TRUE(Kept().empty());
    EXPECT_TRUE(screen.said.empty());
}

// A server that predates identities refuses any request that has one; it has the report as it always did.
TEST_F(BossReporting, AnOlderServerHasTheReportWithoutItsIdentity) {
    std::atomic<int> refused = 0;
    Through([&](const httplib::Request& request, httplib::Response& response) {
        const auto sent = NetRequestData::Decode(request.get_param_value("param"));
        if (sent && !sent->report.empty()) {
            ++refused;
            return response.set_content(R"({"msgType":0,"errorCode":-100,"msg":"","data":null})", "text/plain");
        }
        Forward(request, response);
    });
    screen.said.clear();
    FightEnds();
    Run(3);
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(Hurt(), "21800");
    EXPECT_TRUE(screen.said.empty());
}

// A request that fails is sent again five times, over some seconds and not in a moment. Each request has its own
// re-sends: one that used them up leaves the next of its kind its whole share.
TEST_F(Online, ReSendsAreSpreadOverSecondsAndEachRequestHasItsOwn) {
    std::atomic<int> asked = 0;
    httplib::Server ailing;
    ailing.Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
        const auto sent = NetRequestData::Decode(request.get_param_value("param"));
        if (!sent || sent->msgType != NetMsgType::GetUnionChatMsg) {
            const bool time = sent && sent->msgType == NetMsgType::GetTime;
            return response.set_content(time ? "2027-01-04 09:00:00" : R"({"errorCode":200})", "text/plain");
        }
        ++asked;
        response.status = 503;
    });
    NetMgr::I().InitNetMgr({fmt::format("http://127.0.0.1:{}", ailing.bind_to_any_port("127.0.0.1")), "token"});
    const std::jthread thread([&] { ailing.listen_after_bind(); });
    Run(3);

    NetMgr::I().ReqUnion(NetMsgType::GetUnionChatMsg, std::string("1"));
    Run(1);
    EXPECT_LE(asked, 2);
    Run(4);
    EXPECT_LT(asked, 6);
    Run(25);
    EXPECT_EQ(asked, 1 + NetMgr::ReSendMax);

    // A player kept waiting hears of it at the first failure.
    screen.said.clear();
    NetMgr::I().BeginWait();
    NetMgr::I().ReqUnion(NetMsgType::GetUnionChatMsg, std::string("1"));
    Run(0.25);
    EXPECT_FALSE(screen.waiting);
    EXPECT_THAT(screen.said, testing::ElementsAre("NetErrorCode_Unreachable"));
    Run(30);
    EXPECT_EQ(asked, 2 * (1 + NetMgr::ReSendMax));
    ailing.stop();
}

namespace {

// The player's lines and daily tasks wait in the save, as the boss's reports do, until a reply to them is read.
class GuildOutage : public BossReporting {
protected:
    GuildOutage() {
        Found();
        port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
        screen.said.clear();
    }

    // Passes the request on with the player's secret, and the answer back.
    void ForwardSigned(const httplib::Request& request, httplib::Response& response) {
        const auto reply = httplib::Client(server->Url())
                               .Post(request.path, {{"Authorization", request.get_header_value("Authorization")}},
                                     request.body, "application/x-www-form-urlencoded");
        if (reply) response.set_content(reply->body, reply->get_header_value("Content-Type"));
    }

    // The copies of a line in the chat that the game holds.
    long Copies(const std::string& text) {
        return std::ranges::count_if(guild.Union()->Chat.GetMsgs(),
                                     [&](const UnionMsg& line) { return line.Chat() && line.Chat()->msg == text; });
    }

    CompSociaty& Kept() { return Saved<CompSociaty>(); }

    // Every chat line and daily task's report reaches the server, but the replies to the first `held` of each kind are
    // lost, and each as late as `seconds` of the game's time. The identity that each copy carried is noted.
    void LoseRepliesLate(int held, double seconds) {
        lateness = seconds;
        Through([this, held](const httplib::Request& request, httplib::Response& response) {
            const auto sent = NetRequestData::Decode(request.get_param_value("param"));
            const bool line = sent && sent->msgType == NetMsgType::SendUnionChatMsg;
            const bool task = sent && sent->msgType == NetMsgType::FinishTask &&
                              engine::FromJson<FinishTaskParam>(sent->extra).task != FinishTaskParam::CheckIn;
            ForwardSigned(request, response);
            if (!line && !task) return;
            const std::lock_guard lock(noted);
            auto& ids = line ? lineIds : reportIds;
            ids.push_back(line ? engine::FromJson<SendChatMsgParam>(sent->extra).lineId
                               : engine::FromJson<FinishTaskParam>(sent->extra).reportId);
            if (std::ssize(ids) > held) return;
            response.body.clear();
            response.status = 502;
            ++lost;
        });
    }

    // Runs the game. A reply lost late was awaited meanwhile: the game's clock, and the server's, are moved on by as
    // long as it took.
    void Play(double seconds) {
        for (; seconds > 0; seconds -= 0.125) {
            Run(0.125);
            for (; waited < lost; ++waited) engine::WallClock::I().Advance(lateness);
        }
    }

    double lateness = 0;
    std::atomic<int> lost = 0;
    int waited = 0;
    std::mutex noted;
    std::vector<std::string> lineIds, reportIds;
};

}  // namespace

// The server dies just before the player speaks and collects a task, and the game is closed and opened again before
// it is back: both arrive once, and nothing sends them again.
TEST_F(GuildOutage, ALineAndATaskOfAnOutageArriveOnceAfterARestart) {
    const int exp = guild.GetUnionExp();
    server.reset();
    guild.SentChatMsg("Anyone there?");
    guild.FinishDailyTask(1);
    Run(25);
    EXPECT_EQ(Kept().unsentChat.size(), 1u);
    EXPECT_EQ(Kept().unsentTasks.size(), 1u);
    Reload();
    Run(2);

    StartServer(port);
    Run(20);
    ASSERT_EQ(guild.State(), UnionState::InUnion);
    EXPECT_EQ(Copies("Anyone there?"), 1);
    EXPECT_EQ(guild.GetUnionExp(), exp + CalcUtil::I().TaskAddUnionExp);
    EXPECT_TRUE(Kept().unsentChat.empty());
    EXPECT_TRUE(Kept().unsentTasks.empty());

    Reload();
    Run(310);
    EXPECT_EQ(Copies("Anyone there?"), 1);
    EXPECT_EQ(guild.GetUnionExp(), exp + CalcUtil::I().TaskAddUnionExp);
    EXPECT_THAT(screen.said, testing::Each("NetErrorCode_Unreachable"));
}

// The server has the line and the task, but their replies are lost: the copies that follow count for nothing, and
// the first reply read to one of them settles each.
TEST_F(GuildOutage, ALineAndATaskWhoseRepliesAreLostCountOnce) {
    std::atomic<int> lost = 0;
    std::atomic<bool> losing = false;
    Through([&](const httplib::Request& request, httplib::Response& response) {
        ForwardSigned(request, response);
        const auto sent = NetRequestData::Decode(request.get_param_value("param"));
        const bool mine =
            sent && (sent->msgType == NetMsgType::SendUnionChatMsg || sent->msgType == NetMsgType::FinishTask);
        if (losing && mine && lost < 4) {
            ++lost;
            response.body.clear();
            response.status = 502;
        }
    });
    Run(2);
    const int exp = guild.GetUnionExp();
    losing = true;
    guild.SentChatMsg("Hello?");
    guild.FinishDailyTask(2);
    Run(60);
    EXPECT_EQ(lost, 4);
    EXPECT_EQ(Copies("Hello?"), 1);
    EXPECT_EQ(guild.GetUnionExp(), exp + CalcUtil::I().TaskAddUnionExp);
    EXPECT_TRUE(Kept().unsentChat.empty());
    EXPECT_TRUE(Kept().unsentTasks.empty());
    EXPECT_THAT(screen.said, testing::Each("NetErrorCode_Unreachable"));
}

// The same words said twice in a row, the second lost on its way to the server each time it goes: finding the
// first in the chat does not make the second count as arrived.
TEST_F(GuildOutage, AWordSaidTwiceArrivesTwiceThoughTheSecondIsLostOnTheWay) {
    std::atomic<int> passed = 0, dropped = 0;
    Through([&](const httplib::Request& request, httplib::Response& response) {
        const auto sent = NetRequestData::Decode(request.get_param_value("param"));
        const bool line = sent && sent->msgType == NetMsgType::SendUnionChatMsg;
        if (line && passed > 0 && dropped < 1 + NetMgr::ReSendMax) {
            ++dropped;
            response.status = 502;
            return;
        }
        passed += line;
        ForwardSigned(request, response);
    });
    Run(2);
    guild.SentChatMsg("ok");
    guild.SentChatMsg("ok");
    Run(90);
    EXPECT_EQ(dropped, 1 + NetMgr::ReSendMax);
    EXPECT_EQ(Copies("ok"), 2);
    EXPECT_TRUE(Kept().unsentChat.empty());
}

// The server has the line and the task, but their replies come too late for the game, which sends them again until
// the cool-down is long over: each counts once, and every copy is the first one again.
TEST_F(GuildOutage, ALineAndATaskWhoseRepliesComeTooLateCountOnceThoughTheirCopiesOutlastTheCoolDown) {
    LoseRepliesLate(3, 11);
    const int exp = guild.GetUnionExp();
    guild.SentChatMsg("Hello?");
    guild.FinishDailyTask(2);
    Run(0.25);
    // The game is closed and opened again before the copies go: they wait in the save, each as itself.
    Reload();
    ASSERT_EQ(Kept().unsentChat.size(), 1u);
    ASSERT_EQ(Kept().unsentTasks.size(), 1u);
    {
        const std::lock_guard lock(noted);
        EXPECT_EQ(Kept().unsentChat.front().id, lineIds.at(0));
        EXPECT_EQ(Kept().unsentTasks.front().id, reportIds.at(0));
    }
    Play(90);
    guild.GetChatList();
    Play(2);
    EXPECT_EQ(Copies("Hello?"), 1);
    EXPECT_EQ(guild.GetUnionExp(), exp + CalcUtil::I().TaskAddUnionExp);
    EXPECT_TRUE(Kept().unsentChat.empty());
    EXPECT_TRUE(Kept().unsentTasks.empty());
    const std::lock_guard lock(noted);
    for (const auto* ids : {&lineIds, &reportIds}) {
        ASSERT_GE(ids->size(), 4u);
        EXPECT_NE(ids->front(), "");
        EXPECT_THAT(*ids, testing::Each(ids->front()));
    }
}

// The server has the line, but its replies come too late while everything else is answered: the server is not taken
// for lost, the chat shows the line once, and the next line said meanwhile goes after it.
TEST_F(GuildOutage, ALineWhoseReplyIsSlowShowsOnceAndTheNextGoesAfterIt) {
    LoseRepliesLate(3, 11);
    guild.SentChatMsg("Hello?");
    Run(0.25);
    guild.GetChatList();
    Run(0.25);
    EXPECT_TRUE(NetMgr::NetEnable());
    EXPECT_THAT(screen.said, testing::Not(testing::Contains("NetErrorCode_Unreachable")));
    ASSERT_EQ(Copies("Hello?"), 1);
    ASSERT_EQ(guild.KeptChat().size(), 1u);
    EXPECT_EQ(guild.KeptChatCopies().size(), 1u);

    guild.SentChatMsg("Still there?");
    EXPECT_EQ(guild.KeptChat().size(), 2u);
    EXPECT_EQ(guild.KeptChatCopies().size(), 1u) << "the next line is not on the server yet";
    Play(90);
    EXPECT_TRUE(guild.KeptChat().empty());
    EXPECT_TRUE(guild.KeptChatCopies().empty());
    std::vector<std::string> said;
    for (const UnionMsg& line : guild.Union()->Chat.GetMsgs())
        if (line.Chat()) said.push_back(line.Chat()->msg);
    EXPECT_THAT(said, testing::ElementsAre("Hello?", "Still there?"));
}

// A line that waited for an hour is no longer part of the talk: it goes unsent, and the player is told.
TEST_F(GuildOutage, ALineTooOldIsDroppedAndThePlayerTold) {
    Kept().KeepChatLine({.unionId = guild.Union()->Id(), .text = "Long ago", .written = NetMgr::Time().AddHours(-2)});
    screen.said.clear();
    Run(2);
    EXPECT_TRUE(Kept().unsentChat.empty());
    EXPECT_EQ(Copies("Long ago"), 0);
    EXPECT_THAT(screen.said, testing::ElementsAre("UITips_ChatLineDropped"));
}

TEST(Http, ASilentServerHoldsUpNoFrame) {
    // Bound, but nobody ever answers.
    httplib::Server silent;
    const std::string url = fmt::format("http://127.0.0.1:{}", silent.bind_to_any_port("127.0.0.1"));
    engine::Owner asker;
    std::string error;
    platform::Http::I().Post(&asker, {.url = url, .form = "a=1", .timeoutSeconds = 1},
                             [&](const platform::HttpResponse& response) { error = response.error; });
    int frames = 0;
    for (; platform::Http::I().Busy(); ++frames) {
        engine::Frame::I().update.Emit(0.001f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A post that held up its frame would be over before the first; a busy machine may stretch each sleep.
    EXPECT_GT(frames, 5);
    EXPECT_NE(error, "");
}
