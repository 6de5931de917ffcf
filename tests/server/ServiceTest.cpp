#include "server/Service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "Client.h"
#include "contracts/DBWorldBossData.h"
#include "core/Util.h"
#include "engine/base/Random.h"
#include "platform/Device.h"
#include "support/NameCases.h"

namespace {

using enum NetMsgType;
using Code = NetErrorCode;
using Pos = UnionPosition;

class Server : public testing::Test {
protected:
    NetResponseData Post(const NetRequestData& request, const std::string& secret = {}) {
        return engine::FromJson<NetResponseData>(service.Answer(PathOf(request.msgType), request.Encode(), secret));
    }

    // Each player's secret is their id.
    template <class Param>
    NetResponseData Ask(const std::string& player, NetMsgType kind, const Param& param) {
        return Post(Request(kind, ToExtra(param)), player);
    }

    // A guild of the given players, the first presiding.
    void Found(const std::vector<std::string>& players, int kickDays = 0) {
        for (const std::string& player : players) {
            Ask(player, SetUserInfo, SetUserInfoParam{player, player});
            if (player == players[0]) {
                guild = Ask(player, CreateUnion, CreateUnionParam{"R&D 100%", "", 1, 0, kickDays, player})
                            .Read<NetGameUnionRep>()
                            .id;
            } else {
                ASSERT_EQ(Join(player), Code::Success);
            }
        }
    }

    Code Join(const std::string& player) { return Ask(player, JoinUnion, JoinUnionParam{guild, player}).errorCode; }
    Code Assign(const std::string& by, const std::string& target, Pos pos) {
        return Ask(by, AssignMember, AssignMemberParam{guild, by, target, pos}).errorCode;
    }
    Code Kick(const std::string& by, const std::string& target) {
        return Ask(by, KickMember, KickMemberParam{guild, by, target}).errorCode;
    }
    NetUserInfoRep User(const std::string& id) {
        return Ask(id, GetUserInfoNew, GetUserInfoParam{id}).Read<NetUserInfoRep>();
    }
    NetGameUnionRep Guild(const std::string& asker) {
        return Ask(asker, SearchUnion, FindUnionParam{guild, asker}).Read<NetGameUnionRep>();
    }

    // Read by the server's own threads too.
    std::atomic<int64_t> now = eventOpens;
    server::Service service{[this] {
        server::Settings settings = TestSettings();
        settings.clock = [this] { return now.load(); };
        return settings;
    }()};
    std::string guild;
};

}  // namespace

TEST_F(Server, TellsTheTimeInUtc) {
    EXPECT_EQ(service.Answer(NetPath::Time, Request(GetTime).Encode(), ""), "2027-01-15 08:00:00");
}

TEST_F(Server, ABossDiesOnceAndTheNextEventStartsAfresh) {
    EXPECT_EQ(Post(Request(AtkBoss, "1.8E+5", 1)).Read<NetKillData>().boss.hurt, "180000");
    for (int blow = 0; blow < 2; ++blow)
        EXPECT_EQ(Post(Request(AtkBoss, "1.8E+5", 1)).Read<NetKillData>().killCount, 1);
    for (const char* damage : {"", "0", "-5", "180001", "nan", "inf", "12x"}) {
        EXPECT_EQ(Post(Request(AtkBoss, damage, 1)).errorCode, Code::InvalidDamage) << damage;
    }
    for (int index : {0, 2, 5, INT32_MAX}) EXPECT_EQ(Post(Request(AtkBoss, "1", index)).errorCode, Code::InvalidId);

    now += 5000;
    EXPECT_EQ(Post(Request(GetBoss, "", 1)).Read<DBWorldBossData>().hurt, "0");
    EXPECT_EQ(Post(Request(GetKills)).Read<int>(), 0);
}

// However often a report comes, and from wherever, its identity makes it count once and have the same reply; a report
// without one is an older game's, and counts each time as it always has.
TEST_F(Server, AReportCountsOnceHoweverOftenItIsSent) {
    const auto report = [&](const std::string& id, std::string_view address = "10.0.0.1") {
        NetRequestData request = Request(AtkBoss, "2.18E+4", 1);
        request.report = id;
        return service.Answer(NetPath::Boss, request.Encode(), "", address);
    };
    const auto hurt = [&] { return Post(Request(GetBoss, "", 1)).Read<DBWorldBossData>().hurt; };

    const std::string first = report("a1b2c3");
    EXPECT_EQ(engine::FromJson<NetResponseData>(first).Read<NetKillData>().boss.hurt, "21800");
    Post(Request(AtkBoss, "100", 1));
    for (std::string_view address : {"10.0.0.1", "10.0.0.1", "10.0.0.2"}) EXPECT_EQ(report("a1b2c3", address), first);
    EXPECT_EQ(hurt(), "21900");
    EXPECT_EQ(engine::FromJson<NetResponseData>(report("d4e5f6")).Read<NetKillData>().boss.hurt, "43700");
    for (int copy = 0; copy < 2; ++copy) Post(Request(AtkBoss, "100", 1));
    EXPECT_EQ(hurt(), "43900");

    for (const std::string& id : {std::string("a b"), std::string(65, 'x'), std::string("\x01")}) {
        EXPECT_EQ(engine::FromJson<NetResponseData>(report(id)).errorCode, Code::Invalid) << id;
    }
    EXPECT_EQ(hurt(), "43900");

    // The next event is another boss, which the same identity may hurt once more.
    now += 5000;
    EXPECT_EQ(engine::FromJson<NetResponseData>(report("a1b2c3")).Read<NetKillData>().boss.hurt, "21800");
    EXPECT_EQ(engine::FromJson<NetResponseData>(report("a1b2c3")).Read<NetKillData>().boss.hurt, "21800");
}

// A report kept through an outage comes when the server is back, after its boss's time; it still counts, once, while
// its event is on. An older game's report has no identity, and only the few minutes after its boss that it always had.
TEST_F(Server, AKeptReportCountsAfterItsBossUntilItsEventIsOver) {
    const auto report = [&](const std::string& id, int boss) {
        NetRequestData request = Request(AtkBoss, "100", boss);
        request.report = id;
        return engine::FromJson<NetResponseData>(service.Answer(NetPath::Boss, request.Encode(), "", "10.0.0.1"));
    };
    now = eventOpens + 2500;  // the third boss is on
    EXPECT_EQ(report("", 1).errorCode, Code::InvalidId);
    EXPECT_EQ(report("kept", 1).Read<NetKillData>().boss.hurt, "100");
    EXPECT_EQ(report("kept", 1).Read<NetKillData>().boss.hurt, "100");
    EXPECT_EQ(report("early", 4).errorCode, Code::InvalidId);

    now = eventOpens + 4000;  // the last moment of the event
    EXPECT_EQ(report("closing", 2).Read<NetKillData>().boss.hurt, "100");
    now = eventOpens + 4001;
    EXPECT_EQ(report("over", 2).errorCode, Code::InvalidId);
}

// A thousand reports in a minute from one address are a player killing the boss for everyone.
TEST_F(Server, OneAddressReportsOnlySoManyFights) {
    const int allowed = server::Limits().damageReports;
    const auto report = [&](int n, std::string_view address) {
        NetRequestData request = Request(AtkBoss, "1", 1);
        request.report = n < 0 ? "" : fmt::format("fight{}", n);
        return engine::FromJson<NetResponseData>(service.Answer(NetPath::Boss, request.Encode(), "", address))
            .errorCode;
    };
    int accepted = 0;
    for (int n = 0; n < 1000; ++n) {
        if (n % 17 == 0) ++now;
        accepted += report(n % 3 ? n : -1, "10.0.0.1") == Code::Success;
    }
    EXPECT_EQ(accepted, allowed);
    EXPECT_EQ(report(-1, "10.0.0.1"), Code::Forbiddend);
    EXPECT_EQ(Post(Request(GetBoss, "", 1)).Read<DBWorldBossData>().hurt, std::to_string(allowed));
    // A fight already counted is answered again without cost, and a player elsewhere is not held back.
    EXPECT_EQ(report(1, "10.0.0.1"), Code::Success);
    for (int n = 0; n < allowed; ++n) EXPECT_EQ(report(2000 + n, "10.0.0.2"), Code::Success);

    now += server::Limits().damageReportSeconds / allowed;
    EXPECT_EQ(report(-1, "10.0.0.1"), Code::Success);
    EXPECT_EQ(report(-1, "10.0.0.1"), Code::Forbiddend);
}

TEST_F(Server, TokensAndSecretsAreChecked) {
    Found({"ann", "bob"});
    EXPECT_EQ(Post({GetKills, -1, "wrong"}).errorCode, Code::InvalidToken);
    EXPECT_EQ(Post(Request(GMClearBoss, "3")).errorCode, Code::Forbiddend);
    EXPECT_EQ(Ask("ann", GMAddUnionExp, GMAddUnionExpParam{guild, 5}).errorCode, Code::Forbiddend);
    for (const char* secret : {"bob", ""}) {
        EXPECT_EQ(Ask(secret, KickMember, KickMemberParam{guild, "ann", "bob"}).errorCode, Code::Forbiddend);
    }

    // A reset passes on the presidency, and the id stays with its owner.
    EXPECT_EQ(Ask("ann", ResetUserInfo, ResetNetUserParam{"ann", guild}).errorCode, Code::Success);
    EXPECT_EQ(Guild("bob").pos, Pos::President);
    EXPECT_EQ(Ask("bob", SetUserInfo, SetUserInfoParam{"ann", "x"}).errorCode, Code::Forbiddend);

    server::Settings release = TestSettings();
    release.debugToken.clear();
    EXPECT_NE(server::Service(release).Answer(NetPath::Boss, Request(GMClearBoss, "3").Encode(), "").find("-300"),
              std::string::npos);
}

TEST_F(Server, RanksDecideWhoMayDoWhat) {
    Found({"ann", "bob", "cy", "di", "ed"});
    EXPECT_EQ(Guild("ann").name, "R&D 100%");
    Ask("flo", SetUserInfo, SetUserInfoParam{"flo", "flo"});
    EXPECT_EQ(Join("flo"), Code::MaxMember);
    EXPECT_EQ(Ask("flo", CreateUnion, CreateUnionParam{"R&D 100%", "", 1, 0, 0, "flo"}).errorCode, Code::UnionExist);

    EXPECT_EQ(Assign("ann", "bob", Pos::Vice_president), Code::Success);
    EXPECT_EQ(Assign("ann", "cy", Pos::Vice_president), Code::MaxVice);
    EXPECT_EQ(Assign("bob", "cy", Pos::President), Code::HasNoPower);
    EXPECT_EQ(Assign("bob", "cy", Pos::Elite), Code::Success);
    EXPECT_EQ(Assign("bob", "di", Pos::Elite), Code::MaxElite);
    EXPECT_EQ(Kick("di", "ed"), Code::HasNoPower);
    EXPECT_EQ(Kick("cy", "bob"), Code::HasNoPower);
    EXPECT_EQ(Kick("cy", "ed"), Code::Success);

    EXPECT_EQ(User("ed").status, ChatMsgType::MemberOutAdm);
    EXPECT_EQ(Ask("ed", GetUnionChatMsg, GetUnioMsgParam{guild, "ed"}).errorCode, Code::SelfNotInUnion);
    EXPECT_EQ(Join("ed"), Code::UnioinQuitCD);
    now += 10800;
    EXPECT_EQ(Join("ed"), Code::Success);

    EXPECT_EQ(Ask("ann", QuitUnion, QuitUnionParam{guild, "ann"}).errorCode, Code::QuitLimit);
    EXPECT_EQ(Assign("ann", "bob", Pos::President), Code::Success);
    EXPECT_EQ(Guild("ann").pos, Pos::Vice_president);
    EXPECT_EQ(Guild("ann").presidentId, "bob");
}

// The president who lost the chair is still shown as last seen when they were, and counts as absent since then.
TEST_F(Server, AbsentMembersAreRemovedAndAnAbsentPresidentReplaced) {
    Found({"ann", "bob", "cy"}, 3);
    const int64_t annSeen = now;
    now += 2 * 86400;
    Ask("bob", FinishTask, FinishTaskParam{guild, "bob", FinishTaskParam::CheckIn});
    now += 2 * 86400;
    EXPECT_EQ(Guild("bob").presidentId, "bob");
    EXPECT_EQ(User("ann").status, ChatMsgType::PositionDown);
    EXPECT_EQ(User("cy").status, ChatMsgType::MemberOutSys);
    EXPECT_EQ(User("cy").unionId, "");
    const auto members = Post(Request(GetUnionMembers, guild)).Read<std::vector<NetBaseMemberRep>>();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1].id, "ann");
    EXPECT_EQ(members[1].active, std::to_string(annSeen));

    // Demoted, ann has the guild's limit again to come back, from the sweep that demoted her.
    now += 3 * 86400 - 60;
    EXPECT_EQ(Post(Request(GetUnionMembers, guild)).Read<std::vector<NetBaseMemberRep>>().size(), 2u);
    now += 120;
    EXPECT_EQ(Post(Request(GetUnionMembers, guild)).Read<std::vector<NetBaseMemberRep>>().size(), 1u);
}

// The count that a guild keeps of its members, and whether suggestions offer it, after each way of coming and going.
TEST_F(Server, AGuildsMemberCountFollowsEveryComingAndGoing) {
    const auto expectSize = [&](const std::string& asker, int size, int stage = 0) {
        EXPECT_EQ(Guild(asker).size, size);
        EXPECT_EQ(Post(Request(GetUnionMembers, guild)).Read<std::vector<NetBaseMemberRep>>().size(), size_t(size));
        const auto listed = Post(Request(GetRdmUnions, ToExtra(GetUnionListParam{stage})));
        EXPECT_EQ(std::ranges::count(listed.Read<std::vector<NetBaseUnionRep>>(), guild, &NetBaseUnionRep::id),
                  size < 5 ? 1 : 0)
            << asker << " sees " << size;
    };
    Found({"ann", "bob", "cy", "di", "ed"}, 3);
    expectSize("ann", 5);
    EXPECT_EQ(Ask("ed", QuitUnion, QuitUnionParam{guild, "ed"}).errorCode, Code::Success);
    expectSize("ann", 4);
    EXPECT_EQ(Kick("ann", "di"), Code::Success);
    expectSize("ann", 3);
    EXPECT_EQ(Ask("cy", ResetUserInfo, ResetNetUserParam{"cy", guild}).errorCode, Code::Success);
    expectSize("ann", 2);
    Ask("flo", SetUserInfo, SetUserInfoParam{"flo", "flo", 0, "", 100});
    EXPECT_EQ(Join("flo"), Code::Success);
    expectSize("ann", 3);

    // A stricter rule takes the guild out of the suggestions of players below it.
    EXPECT_EQ(Ask("ann", ChangeUnionInfo, SetUnionInfoParam{"", "", 1, 100, 3, guild, "ann"}).errorCode, Code::Success);
    EXPECT_TRUE(
        Post(Request(GetRdmUnions, ToExtra(GetUnionListParam{99}))).Read<std::vector<NetBaseUnionRep>>().empty());
    expectSize("ann", 3, 100);

    // Bob and flo stay away past the limit while ann is seen.
    now += 2 * 86400;
    Guild("ann");
    now += 2 * 86400;
    expectSize("ann", 1, 100);
    EXPECT_EQ(Ask("ann", QuitUnion, QuitUnionParam{guild, "ann"}).errorCode, Code::Success);
    EXPECT_TRUE(
        Post(Request(GetRdmUnions, ToExtra(GetUnionListParam{100}))).Read<std::vector<NetBaseUnionRep>>().empty());
    EXPECT_EQ(Post(Request(GetUnionMembers, guild)).errorCode, Code::UnionNotExist);
}

// Each member's deadline moves with the guild's limit, and a president whom nobody could replace is replaced by the
// first member seen after.
TEST_F(Server, ADeadlineFollowsTheLimitAndTheOthersSeen) {
    Found({"ann", "bob", "cy"});
    now += 10 * 86400;
    EXPECT_EQ(Guild("ann").size, 3);
    EXPECT_EQ(Ask("ann", ChangeUnionInfo, SetUnionInfoParam{"", "", 1, 0, 3, guild, "ann"}).errorCode, Code::Success);
    now += 60;
    EXPECT_EQ(Guild("ann").size, 1);
    EXPECT_EQ(User("bob").status, ChatMsgType::MemberOutSys);

    // Alone and away, ann keeps the chair until somebody else is seen.
    now += 4 * 86400;
    EXPECT_EQ(Post(Request(GetUnionMembers, guild)).Read<std::vector<NetBaseMemberRep>>().size(), 1u);
    Ask("di", SetUserInfo, SetUserInfoParam{"di", "di"});
    ASSERT_EQ(Join("di"), Code::Success);
    now += 60;
    const auto members = Post(Request(GetUnionMembers, guild)).Read<std::vector<NetBaseMemberRep>>();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].id, "di");
    EXPECT_EQ(members[0].pos, Pos::President);
    EXPECT_EQ(User("ann").status, ChatMsgType::PositionDown);

    // A limit taken away keeps everybody.
    EXPECT_EQ(Ask("di", ChangeUnionInfo, SetUnionInfoParam{"", "", 1, 0, 0, guild, "di"}).errorCode, Code::Success);
    now += 30 * 86400;
    EXPECT_EQ(Post(Request(GetUnionMembers, guild)).Read<std::vector<NetBaseMemberRep>>().size(), 2u);
}

TEST_F(Server, ALevelNoticeComesOnceAndHidesNoChat) {
    Found({"ann", "bob"});
    const auto say = [&] { return Ask("bob", SendUnionChatMsg, SendChatMsgParam{guild, "a&id=7 [b]", "bob"}); };
    EXPECT_EQ(say().errorCode, Code::Success);
    EXPECT_EQ(say().errorCode, Code::Forbiddend);

    const auto announce = [&] { return Ask("ann", UnionLvUp, UnionLevelUpParam{guild, 2}); };
    EXPECT_EQ(announce().errorCode, Code::Invalid);
    for (int task : {1, 2}) Ask("ann", FinishTask, FinishTaskParam{guild, "ann", task});
    const int mark = std::stoi(announce().Read<NetSysMsgRep>().id);
    EXPECT_EQ(std::stoi(announce().Read<NetSysMsgRep>().id), mark);

    const auto listen = [&] {
        return Ask("ann", GetUnionChatMsg, GetUnioMsgParam{guild, "ann", mark}).Read<NetUnionMsgRep>();
    };
    EXPECT_EQ(listen().chatMsg.at(0).msg, "a&id=7 [b]");
    EXPECT_TRUE(listen().chatMsg.empty());
}

TEST_F(Server, MalformedRequestsGetACodeAndChangeNothing) {
    Found({"ann", "bob"});
    const std::string before = engine::ToJson(Guild("ann"));
    EXPECT_FALSE(NetRequestData::Decode(Util::ToBase64("msgType=103&token=a&token=b")));

    const std::vector<NetRequestData> seeds{
        Request(KickMember, ToExtra(KickMemberParam{guild, "ann", "bob"})),
        Request(AtkBoss, "1E+3", 1),
        Request(ChangeUnionInfo, ToExtra(SetUnionInfoParam{"name", "desc", 2, 100, 3, guild, "ann"})),
        Request(SetUserInfo, ToExtra(SetUserInfoParam{"eve", "名字"})),
        Request(GetUnionMembers, guild),
        Request(UnionLvUp, ToExtra(UnionLevelUpParam{guild, 2}))};
    engine::Random random;
    const auto damage = [&](std::string text) {
        for (int edits = random.Range(1, 4); edits > 0 && !text.empty(); --edits) {
            text.replace(random.Range(0, int(text.size())), random.Range(0, 3), random.Range(0, 3),
                         char(random.Range(0, 256)));
        }
        return text;
    };
    for (int round = 0; round < 100'000; ++round) {
        const NetRequestData& seed = seeds[round % seeds.size()];
        const std::string param =
            round % 5 ? Util::ToBase64(damage(Util::FromBase64(seed.Encode()))) : damage(seed.Encode());
        const auto reply = engine::FromJson<NetResponseData>(service.Answer(PathOf(seed.msgType), param, "eve"));
        ASSERT_NE(reply.errorCode, Code::DocError);
    }
    EXPECT_EQ(engine::ToJson(Guild("ann")), before);
}

TEST_F(Server, AResetShortensNoWaitAndKeepsTheNotice) {
    Found({"ann", "bob", "cy"});
    EXPECT_EQ(Kick("ann", "bob"), Code::Success);
    EXPECT_EQ(Ask("cy", QuitUnion, QuitUnionParam{guild, "cy"}).errorCode, Code::Success);
    for (const std::string player : {"bob", "cy"}) {
        EXPECT_EQ(Ask(player, ResetUserInfo, ResetNetUserParam{player, ""}).errorCode, Code::Success);
        EXPECT_EQ(Ask(player, GetUserInfoNew, GetUserInfoParam{player}).errorCode, Code::UserNotExist);
        EXPECT_EQ(Join(player), Code::UserNotExist);
        Ask(player, SetUserInfo, SetUserInfoParam{player, player});
        EXPECT_EQ(Join(player), Code::UnioinQuitCD) << player;
        EXPECT_EQ(Ask(player, CreateUnion, CreateUnionParam{player + " again", "", 1, 0, 0, player}).errorCode,
                  Code::UnioinQuitCD);
    }
    EXPECT_EQ(User("bob").status, ChatMsgType::MemberOutAdm);
    now += 10800;
    EXPECT_EQ(Join("bob"), Code::Success);
}

TEST_F(Server, EachDailyTaskCountsOncePerDay) {
    Found({"ann"});
    const auto report = [&](int task) { return Ask("ann", FinishTask, FinishTaskParam{guild, "ann", task}).errorCode; };
    for (int replay = 0; replay < 200; ++replay) EXPECT_EQ(report(1), Code::Success);
    for (int task = 3; task < 63; ++task) EXPECT_EQ(report(task), Code::Invalid) << task;
    EXPECT_EQ(report(0), Code::Invalid);
    EXPECT_EQ(report(2), Code::Success);
    EXPECT_EQ(report(FinishTaskParam::CheckIn), Code::Success);
    EXPECT_EQ(Guild("ann").exp, 2);

    // The server's day, not the player's, starts the count afresh.
    now += 86400 - now % 86400 - 1;
    EXPECT_EQ(report(1), Code::Success);
    EXPECT_EQ(Guild("ann").exp, 2);
    now += 1;
    EXPECT_EQ(report(1), Code::Success);
    EXPECT_EQ(Guild("ann").exp, 3);
}

// However often a line comes with its identity, and whenever, it is stored once and has the reply that the first had.
// The same words with another identity are another line; a line without one is an older game's, taken as ever.
TEST_F(Server, ALineIsStoredOncePerIdentityAndItsCopiesHaveTheFirstReply) {
    Found({"ann", "bob"});
    const auto say = [&](const std::string& player, const std::string& text, const std::string& id, int mark = 0) {
        const auto request = Request(SendUnionChatMsg, ToExtra(SendChatMsgParam{guild, text, player, mark, id}));
        return service.Answer(NetPath::Union, request.Encode(), player);
    };
    const auto code = [](const std::string& reply) { return engine::FromJson<NetResponseData>(reply).errorCode; };
    const auto copies = [&](const std::string& text) {
        const auto chat = Ask("ann", GetUnionChatMsg, GetUnioMsgParam{guild, "ann"}).Read<NetUnionMsgRep>();
        return std::ranges::count(chat.chatMsg, text, &NetChatMsgRep::msg);
    };

    const std::string first = say("bob", "ok", "b1");
    ASSERT_EQ(code(first), Code::Success);
    EXPECT_EQ(code(say("ann", "hi", "a1")), Code::Success);
    now += 1;
    EXPECT_EQ(say("bob", "ok", "b1"), first);
    now += 60;
    EXPECT_EQ(say("bob", "ok", "b1", 1000), first);
    EXPECT_EQ(copies("ok"), 1);

    // Another identity, another line; each player's identities are their own. A line refused is not heard: it is
    // taken when it comes again after the cool-down.
    EXPECT_EQ(code(say("bob", "ok", "b2")), Code::Success);
    EXPECT_EQ(code(say("bob", "late", "b3")), Code::Forbiddend);
    now += 60;
    EXPECT_EQ(code(say("ann", "ok", "b1")), Code::Success);
    EXPECT_EQ(copies("ok"), 3);
    EXPECT_EQ(code(say("bob", "late", "b3")), Code::Success);
    EXPECT_EQ(code(say("bob", "late", "b3")), Code::Success);
    EXPECT_EQ(copies("late"), 1);

    now += 60;
    EXPECT_EQ(code(say("bob", "plain", "")), Code::Success);
    EXPECT_EQ(code(say("bob", "plain", "")), Code::Forbiddend);
    now += 60;
    EXPECT_EQ(code(say("bob", "plain", "")), Code::Success);
    EXPECT_EQ(copies("plain"), 2);

    now += 60;
    for (const std::string& id : {std::string("a b"), std::string(65, 'x'), std::string("\x01"), std::string("é")}) {
        EXPECT_EQ(code(say("bob", "odd", id)), Code::Invalid) << id;
    }
    EXPECT_EQ(copies("odd"), 0);
}

// A report's identity makes it count once, though its copy comes on the next day, when the task would count again; a
// new report of the task counts that day. A report without one is an older game's, counted once a day as ever.
TEST_F(Server, AReportCountsOnceOnWhateverDayItsCopiesCome) {
    Found({"ann"});
    const auto report = [&](int task, const std::string& id) {
        return Ask("ann", FinishTask, FinishTaskParam{guild, "ann", task, id}).errorCode;
    };
    const auto exp = [&] { return Guild("ann").exp; };
    EXPECT_EQ(report(1, "t1"), Code::Success);
    EXPECT_EQ(report(1, "t1"), Code::Success);
    EXPECT_EQ(exp(), 1);

    now += 86400;
    EXPECT_EQ(report(1, "t1"), Code::Success);
    EXPECT_EQ(exp(), 1);
    EXPECT_EQ(report(1, "t2"), Code::Success);
    EXPECT_EQ(report(1, ""), Code::Success);
    EXPECT_EQ(exp(), 2);
    EXPECT_EQ(report(2, ""), Code::Success);
    EXPECT_EQ(exp(), 3);

    for (const std::string& id : {std::string("a b"), std::string(65, 'x')}) {
        EXPECT_EQ(report(1, id), Code::Invalid) << id;
    }
    // A report refused is not heard.
    EXPECT_EQ(report(9, "t3"), Code::Invalid);
    now += 86400;
    EXPECT_EQ(report(2, "t3"), Code::Success);
    EXPECT_EQ(exp(), 4);
}

TEST_F(Server, OneAddressClaimsNewIdsOnlySoFast) {
    const auto claim = [&](const std::string& id, std::string_view address) {
        const auto request = Request(SetUserInfo, ToExtra(SetUserInfoParam{id, id}));
        return engine::FromJson<NetResponseData>(service.Answer(NetPath::Union, request.Encode(), id, address))
            .errorCode;
    };
    int claimed = 0;
    for (int i = 0; i < 5000; ++i) claimed += claim(fmt::format("fresh{}", i), "10.0.0.1") == Code::Success;
    EXPECT_EQ(claimed, server::Limits().newIds);
    EXPECT_EQ(claim("fresh0", "10.0.0.1"), Code::Success);
    EXPECT_EQ(claim("other", "10.0.0.2"), Code::Success);

    now += server::Limits().newIdSeconds / server::Limits().newIds;
    EXPECT_EQ(claim("later", "10.0.0.1"), Code::Success);
    EXPECT_EQ(claim("later2", "10.0.0.1"), Code::Forbiddend);
}

TEST_F(Server, GuildNamesAndChatLinesMustShowAndHideNothing) {
    Found({"ann", "bob"});
    Ask("cy", SetUserInfo, SetUserInfoParam{"cy", "cy"});
    const auto found = [&](const std::string& name) {
        return Ask("cy", CreateUnion, CreateUnionParam{name, "", 1, 0, 0, "cy"});
    };
    for (const char* name : {"      ", "\u200b\u200b\u200b\u200b", "\u3164\u3164\u3164\u3164", "abc\u202edcba",
                             "abcd\x7f", "abcd\u0085", "  ab  "}) {
        EXPECT_EQ(found(name).errorCode, Code::Invalid) << name;
    }
    for (const char* name : {"r&d 100%", "R&D 100% ", "\u3000R&D 100%"}) {
        EXPECT_EQ(found(name).errorCode, Code::UnionExist) << name;
    }
    EXPECT_EQ(found("  Iron Keep 🏰 ").Read<NetGameUnionRep>().name, "Iron Keep 🏰");

    const auto say = [&](const std::string& line) {
        now += 60;
        return Ask("bob", SendUnionChatMsg, SendChatMsgParam{guild, line, "bob"});
    };
    for (const char* line : {"   ", "\u200b", "hi\u202e", "a\nb", "\u0085"}) {
        EXPECT_EQ(say(line).errorCode, Code::Invalid) << line;
    }
    EXPECT_EQ(say("  你好 👍🏽 ").Read<NetUnionMsgRep>().chatMsg.back().msg, "你好 👍🏽");
}

// A name drawn like one that is taken is taken: whatever it holds that shows nothing, whatever case or compatibility
// form of a letter or a space it is written in. Names that a reader tells apart are each a name of their own.
TEST_F(Server, AGuildNameDrawnLikeATakenOneIsTaken) {
    Ask("ann", SetUserInfo, SetUserInfoParam{"ann", "ann"});
    ASSERT_EQ(Ask("ann", CreateUnion, CreateUnionParam{"Moss & Mortar", "", 1, 0, 0, "ann"}).errorCode, Code::Success);
    const struct {
        const char* name;
        bool taken;
    } cases[] = {
        {"Moss\u200c & Mortar", true},     {"Moss\u200d & Mortar", true},
        {"Moss\u034f & Mortar", true},     {"Moss\ufe0f & Mortar", true},
        {"Moss\ufe00 & Mortar", true},     {"Moss\u00a0&\u00a0Mortar", true},
        {"Moss\u202f&\u2009Mortar", true}, {"MOSS & MORTAR", true},
        {"\uff2doss & \uff2dortar", true}, {"M\u200co\u200ds\u034fs & Mortar", true},
        {"Moss  & Mortar", false},         {"Moss & Mortars", false},
        {"Moss & Mórtar", false},
    };
    int founders = 0;
    for (const auto& [name, taken] : cases) {
        const std::string founder = fmt::format("f{}", ++founders);
        Ask(founder, SetUserInfo, SetUserInfoParam{founder, founder});
        EXPECT_EQ(Ask(founder, CreateUnion, CreateUnionParam{name, "", 1, 0, 0, founder}).errorCode,
                  taken ? Code::UnionExist : Code::Success)
            << name;
    }
}

TEST_F(Server, PlayerNamesAndGuildDescriptionsMustShowAndHideNothing) {
    Found({"ann", "bob"});
    const auto rename = [&](const std::string& name) {
        return Ask("bob", SetUserInfo, SetUserInfoParam{"bob", name}).errorCode;
    };
    const auto describe = [&](const std::string& desc) {
        return Ask("ann", ChangeUnionInfo, SetUnionInfoParam{"R&D 100%", desc, 1, 0, 0, guild, "ann"}).errorCode;
    };
    // What a name and a description become, or nothing when they are refused.
    const struct {
        const char* text;
        std::optional<std::string> name, desc;
    } cases[] = {
        {"  Brann 🐉 ", "Brann 🐉", "Brann 🐉"},
        {"Ωμέ公 د\u200cमि👨\u200d👩\u200d👧", "Ωμέ公 د\u200cमि👨\u200d👩\u200d👧", "Ωμέ公 د\u200cमि👨\u200d👩\u200d👧"},
        {"Ωμέγα 公会 دار\u200cमित्र 👨\u200d👩\u200d👧", std::nullopt, "Ωμέγα 公会 دار\u200cमित्र 👨\u200d👩\u200d👧"},
        {"Friendly.\nBoss at 8", std::nullopt, "Friendly.\nBoss at 8"},
        {"1\n2\n\n4\n\n", std::nullopt, "1\n2\n\n4"},
        {"1\n2\n3\n4\n5", std::nullopt, std::nullopt},
        {"\n  \n", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"    ", std::nullopt, ""},
        {"\u200d\u200d\u200d", std::nullopt, std::nullopt},
        {"\u200b", std::nullopt, std::nullopt},
        {"\u3164\u3164", std::nullopt, std::nullopt},
        {"\ufeffbob", std::nullopt, std::nullopt},
        {"\u202eecila", std::nullopt, std::nullopt},
        {"\u2066bob\u2069", std::nullopt, std::nullopt},
        {"bob\u061c", std::nullopt, std::nullopt},
        {"bob\x7f", std::nullopt, std::nullopt},
        {"bob\u0085", std::nullopt, std::nullopt},
        {"bob\r", std::nullopt, std::nullopt},
        {"bob\u2028ann", std::nullopt, std::nullopt},
        {"bob\xff", std::nullopt, std::nullopt},
    };
    for (const auto& [text, name, desc] : cases) {
        const std::string nameBefore = User("bob").name, descBefore = Guild("ann").desc;
        EXPECT_EQ(rename(text), name ? Code::Success : Code::Invalid) << text;
        EXPECT_EQ(User("bob").name, name.value_or(nameBefore)) << text;
        EXPECT_EQ(describe(text), desc ? Code::Success : Code::Invalid) << text;
        EXPECT_EQ(Guild("ann").desc, desc.value_or(descBefore)) << text;
    }
    Ask("cy", SetUserInfo, SetUserInfoParam{"cy", "cy"});
    EXPECT_EQ(Ask("cy", CreateUnion, CreateUnionParam{"Iron Keep", "a\u202eb", 1, 0, 0, "cy"}).errorCode,
              Code::Invalid);
    EXPECT_EQ(
        Ask("cy", CreateUnion, CreateUnionParam{"Iron Keep", " a\nb ", 1, 0, 0, "cy"}).Read<NetGameUnionRep>().desc,
        "a\nb");
}

// A player's name is as long as it is drawn, by the rule that the game's window holds it to, over the same names.
TEST_F(Server, APlayersNameIsAsLongAsItIsDrawn) {
    for (const auto& [name, taken] : NamesAtTheirLimit()) {
        EXPECT_EQ(Ask("bob", SetUserInfo, SetUserInfoParam{"bob", name}).errorCode,
                  taken ? Code::Success : Code::Invalid)
            << name;
        if (taken) {
            EXPECT_EQ(User("bob").name, name);
        }
    }
}

// A game that cut a text at its limit in the middle of a flag, a family or a tag sequence would leave half of it for
// everybody to read. Whole ones pass at each limit's edge.
TEST_F(Server, ATextEndingInACutCharacterIsRefusedWhereverItGoes) {
    Found({"ann", "bob"});
    Ask("cy", SetUserInfo, SetUserInfoParam{"cy", "cy"});
    const auto a = [](size_t count) { return std::string(count, 'a'); };
    const std::function<Code(const std::string&)> fields[] = {
        [&](const std::string& line) {
            now += 60;
            return Ask("bob", SendUnionChatMsg, SendChatMsgParam{guild, line, "bob"}).errorCode;
        },
        [&](const std::string& name) {
            return Ask("cy", CreateUnion, CreateUnionParam{name, "", 1, 0, 0, "cy"}).errorCode;
        },
        [&](const std::string& desc) {
            return Ask("ann", ChangeUnionInfo, SetUnionInfoParam{"R&D 100%", desc, 1, 0, 0, guild, "ann"}).errorCode;
        },
        [&](const std::string& name) {
            return Ask("bob", SetUserInfo, SetUserInfoParam{"bob", name}).errorCode;
        },
    };
    enum { Chat, GuildName, Description, PlayerName };
    const struct {
        int field;
        std::string text;
        bool taken;
    } cases[] = {
        {Chat, a(117) + "🇫", false},
        {Chat, a(116) + "🇫🇷", true},
        {Chat, a(113) + "👨‍👩‍", false},
        {Chat, a(112) + "👨‍👩‍👧", true},
        {Chat, a(110) + "🏴󠁧󠁢󠁳󠁣", false},
        {GuildName, "Iron Keep 🇫🇷🇩", false},
        {GuildName, "A🏴\U000E0067\U000E0062Bcd", false},
        {GuildName, "Moss\u0301\u0301\u0301\u0301\u0301", false},
        {GuildName, "Iron Keep 🇫🇷🇩🇪", true},
        {Description, "Boss at 8 👩‍🚀‍", false},
        {Description, "Boss at 8 👩‍🚀", true},
        {PlayerName, "Zoë 🇫", false},
        // A tag sequence cut inside a text is refused as one cut at its end; a finished one passes.
        {Chat, "A🏴\U000E0067\U000E0062Bcd", false},
        {Description, "A🏴\U000E0067\U000E0062\nBcd", false},
        {PlayerName, "A🏴\U000E0067\U000E0062Bcd", false},
        {PlayerName, "A🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007FBcd", true},
        // A letter keeps at most a few marks: more are drawn over the lines around it.
        {Chat, "Hi Ze" + std::string(20, 'x'), true},
        {Chat, "Hi Ze\u0301\u0323\u0301\u0323", true},
        {Chat, "Hi Ze\u0301\u0323\u0301\u0323\u0301", false},
        {Description, "A\u0e49\u0e49\u0e49\u0e49\u0e49 x", false},
        {PlayerName, "A\u0e49\u0e49\u0301\u0301", true},
        {PlayerName, "Zoë 🇫🇷👩‍🚀中文", true},
    };
    for (const auto& [field, text, taken] : cases)
        EXPECT_EQ(fields[field](text), taken ? Code::Success : Code::Invalid) << text;
}

TEST(ServerDatabase, NamesAndDescriptionsKeptFromBeforeTheRulesStayReadable) {
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "lenient.db";
    const auto ask = [&](server::Service& service, NetMsgType kind, const auto& param) {
        return engine::FromJson<NetResponseData>(
            service.Answer(NetPath::Union, Request(kind, ToExtra(param)).Encode(), "ann"));
    };
    std::string guild;
    {
        server::Service service(settings);
        ask(service, SetUserInfo, SetUserInfoParam{"ann", "ann"});
        guild = ask(service, CreateUnion, CreateUnionParam{"Iron Keep", "", 1, 0, 0, "ann"}).Read<NetGameUnionRep>().id;
    }
    const std::string oldName = "ann\nbob: hi", oldDesc = "\u202eecila\x7f";
    {
        server::Database older(settings.database);
        older.Run("UPDATE players SET name = ?", oldName);
        older.Run("UPDATE guilds SET description = ?", oldDesc);
    }
    server::Service service(settings);
    EXPECT_EQ(ask(service, GetUserInfoNew, GetUserInfoParam{"ann"}).Read<NetUserInfoRep>().name, oldName);
    EXPECT_EQ(ask(service, SearchUnion, FindUnionParam{guild, "ann"}).Read<NetGameUnionRep>().desc, oldDesc);

    // An older game sends back what the server already holds; only something new is held to the rules.
    EXPECT_EQ(ask(service, SetUserInfo, SetUserInfoParam{"ann", oldName, 0, "", 40}).Read<NetUserInfoRep>().stage, 40);
    EXPECT_EQ(ask(service, ChangeUnionInfo, SetUnionInfoParam{"Iron Keep", oldDesc, 3, 0, 0, guild, "ann"}).errorCode,
              Code::Success);
    EXPECT_EQ(ask(service, SearchUnion, FindUnionParam{guild, "ann"}).Read<NetGameUnionRep>().icon, 3);
    EXPECT_EQ(ask(service, SetUserInfo, SetUserInfoParam{"ann", "ann\nbob"}).errorCode, Code::Invalid);
    EXPECT_EQ(ask(service, ChangeUnionInfo, SetUnionInfoParam{"Iron Keep", "\u202e", 3, 0, 0, guild, "ann"}).errorCode,
              Code::Invalid);
}

TEST(ServerDatabase, GuildsOfAnOlderFileAreComparedWithoutCase) {
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "older.db";
    {
        server::Database older(settings.database);
        older.Script(R"(
            CREATE TABLE guilds(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE, description TEXT, icon INTEGER,
                                stage INTEGER, kick INTEGER, exp INTEGER DEFAULT 0, activity INTEGER DEFAULT 0);
            INSERT INTO guilds(name, description, icon, stage, kick) VALUES('Iron Keep', '', 1, 0, 0))");
    }
    server::Service service(settings);
    const auto ask = [&](NetMsgType kind, const auto& param) {
        return engine::FromJson<NetResponseData>(
            service.Answer(NetPath::Union, Request(kind, ToExtra(param)).Encode(), "ann"));
    };
    ask(SetUserInfo, SetUserInfoParam{"ann", "ann"});
    EXPECT_EQ(ask(CreateUnion, CreateUnionParam{"IRON KEEP", "", 1, 0, 0, "ann"}).errorCode, Code::UnionExist);
    EXPECT_EQ(ask(CreateUnion, CreateUnionParam{"Iron Hold", "", 1, 0, 0, "ann"}).errorCode, Code::Success);
}

// A file whose keys were made by the rule before gets them again at start. Two of its names that are now one both
// stay, found and shown as they were, and each keeps out a new name drawn like them.
TEST(ServerDatabase, NamesOfAnOlderFileThatNowClashBothStayAndKeepOutANewOne) {
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "clashing.db";
    {
        server::Database older(settings.database);
        older.Script(R"(
            CREATE TABLE guilds(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE, description TEXT, icon INTEGER,
                                stage INTEGER, kick INTEGER, exp INTEGER DEFAULT 0, activity INTEGER DEFAULT 0,
                                nameKey TEXT))");
        older.Run(R"(
            INSERT INTO guilds(id, name, nameKey, description, icon, stage, kick)
                VALUES(100001, 'Moss & Mortar', 'moss & mortar', '', 1, 0, 0), (100002, ?1, ?1, '', 1, 0, 0),
                      (100003, 'Iron Keep', 'iron keep', '', 1, 0, 0))",
                  "moss\u200c & mortar");
    }
    server::Service service(settings);
    const auto ask = [&](NetMsgType kind, const auto& param) {
        return engine::FromJson<NetResponseData>(
            service.Answer(NetPath::Union, Request(kind, ToExtra(param)).Encode(), "ann"));
    };
    EXPECT_EQ(ask(SearchUnion, FindUnionParam{"100001", "ann"}).Read<NetGameUnionRep>().name, "Moss & Mortar");
    EXPECT_EQ(ask(SearchUnion, FindUnionParam{"100002", "ann"}).Read<NetGameUnionRep>().name, "moss\u200c & mortar");
    ask(SetUserInfo, SetUserInfoParam{"ann", "ann"});
    for (const char* name : {"Moss\u00a0&\u00a0Mortar", "MOSS & MORTAR", "Moss\u034f & Mortar", "IRON\u200dKEEP"}) {
        EXPECT_EQ(ask(CreateUnion, CreateUnionParam{name, "", 1, 0, 0, "ann"}).errorCode,
                  std::string_view(name).starts_with("IRON") ? Code::Success : Code::UnionExist)
            << name;
    }
    server::Database file(settings.database);
    EXPECT_EQ(file.First<int>("SELECT count(*) FROM guilds WHERE nameKey = 'moss & mortar'"), 2);
}

TEST(ServerDatabase, AnOlderFileGainsMemberCountsAndDeadlinesAtStart) {
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "counted.db";
    {
        // A full guild without a limit, and one whose limit bob has outstayed.
        server::Database older(settings.database);
        older.Script(R"(
            CREATE TABLE guilds(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE, description TEXT, icon INTEGER,
                                stage INTEGER, kick INTEGER, exp INTEGER DEFAULT 0, activity INTEGER DEFAULT 0,
                                nameKey TEXT);
            CREATE TABLE members(player TEXT PRIMARY KEY, guild INTEGER, pos INTEGER, joined INTEGER, active INTEGER,
                                 activity INTEGER DEFAULT 0, lastSpoke INTEGER DEFAULT 0, delivered INTEGER DEFAULT 0)
                                 WITHOUT ROWID;
            INSERT INTO guilds(id, name, nameKey, description, icon, stage, kick)
                VALUES(100001, 'Full Keep', 'full keep', '', 1, 0, 0), (100002, 'Iron Keep', 'iron keep', '', 1, 0, 3);
            INSERT INTO members(player, guild, pos, joined, active)
                VALUES('p1', 100001, 12, 0, 0), ('p2', 100001, 1, 0, 0), ('p3', 100001, 1, 0, 0),
                      ('p4', 100001, 1, 0, 0), ('p5', 100001, 1, 0, 0))");
        older.Run(
            "INSERT INTO members(player, guild, pos, joined, active) VALUES('ann', 100002, 12, 0, ?1), "
            "('bob', 100002, 1, 0, ?1 - 4 * 86400)",
            eventOpens);
    }
    server::Service service(settings);
    const auto ask = [&](NetMsgType kind, const auto& param) {
        return engine::FromJson<NetResponseData>(
            service.Answer(NetPath::Union, Request(kind, ToExtra(param)).Encode(), "ann"));
    };
    const auto listed = ask(GetRdmUnions, GetUnionListParam{0}).Read<std::vector<NetBaseUnionRep>>();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, "100002");
    EXPECT_EQ(listed[0].size, 1);
    EXPECT_EQ(ask(SearchUnion, FindUnionParam{"100001", "ann"}).Read<NetGameUnionRep>().size, 5);
    EXPECT_EQ(ask(SearchUnion, FindUnionParam{"100002", "ann"}).Read<NetGameUnionRep>().size, 1);

    // Started again where a guild holds only one, neither has room.
    settings.maxMembers = 1;
    server::Service smaller(settings);
    EXPECT_TRUE(engine::FromJson<NetResponseData>(
                    smaller.Answer(NetPath::Union, Request(GetRdmUnions, ToExtra(GetUnionListParam{0})).Encode(), ""))
                    .Read<std::vector<NetBaseUnionRep>>()
                    .empty());
}

// Commits never copy the log back into the file themselves; a thread of the server's own does. However fast they
// come, the log stays under its bound, and once they stop it is emptied.
TEST(ServerDatabase, TheLogIsKeptShortByAThreadOfItsOwn) {
    constexpr int writes = 20000;
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "log.db";
    const std::filesystem::path log = settings.database + "-wal";
    const auto logBytes = [&] {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(log, error);
        return error ? 0 : bytes;
    };
    const auto store = [](server::Service& service, int stage) {
        return engine::FromJson<NetResponseData>(service.Answer(
            NetPath::Union, Request(SetUserInfo, ToExtra(SetUserInfoParam{"ann", "ann", 0, "", stage})).Encode(),
            "ann"));
    };
    uintmax_t longest = 0;
    {
        server::Service service(settings);
        for (int i = 1; i <= writes; ++i) {
            ASSERT_EQ(store(service, i).errorCode, Code::Success);
            longest = std::max(longest, logBytes());
        }
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             logBytes() > 0 && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_EQ(logBytes(), 0u);
    }
    // A page in the log takes 4,096 bytes and a head of 24.
    EXPECT_LT(longest, uintmax_t(server::Checkpointer::mostPages) * 4120);
    EXPECT_GT(longest, uintmax_t(server::Checkpointer::startPages) * 4096);
    server::Service again(settings);
    const auto kept =
        again.Answer(NetPath::Union, Request(GetUserInfoNew, ToExtra(GetUserInfoParam{"ann"})).Encode(), "ann");
    EXPECT_EQ(engine::FromJson<NetResponseData>(kept).Read<NetUserInfoRep>().stage, writes);
}

// A checkpoint that starts the log over leaves the log's file as it was, for the next commit to write its head anew and
// sync it. The checkpoint's own connection writes that head at once, changing nothing else.
TEST(ServerDatabase, TheHeadOfALogStartedOverIsWrittenByTheCheckpoint) {
    const std::string file = platform::Device::I().DataFolder() / "head.db";
    const auto sequence = [&] {
        std::ifstream log(file + "-wal", std::ios::binary);
        unsigned char head[16] = {};
        log.read(reinterpret_cast<char*>(head), sizeof(head));
        return uint32_t(head[12]) << 24 | uint32_t(head[13]) << 16 | uint32_t(head[14]) << 8 | head[15];
    };
    server::Database writer(file);
    writer.Script("PRAGMA wal_autocheckpoint = 0; CREATE TABLE notes(text TEXT); PRAGMA user_version = 7");
    for (int i = 0; i < 50; ++i) writer.Run("INSERT INTO notes VALUES(?)", fmt::format("note {}", i));
    server::Database checkpoint(file);
    ASSERT_TRUE(checkpoint.CheckpointLog(server::Database::Checkpoint::StartOver, 1000));
    const uint32_t before = sequence();
    checkpoint.WriteLogHead();
    EXPECT_EQ(sequence(), before + 1);
    writer.Run("INSERT INTO notes VALUES('after')");
    EXPECT_EQ(sequence(), before + 1);
    EXPECT_EQ(writer.First<int64_t>("PRAGMA user_version"), 7);
    EXPECT_EQ(writer.First<int64_t>("SELECT count(*) FROM notes"), 51);
}

// While another connection holds the writer's lock, as a checkpoint that starts the log over does, a request that only
// reads is answered at once, and one that writes waits for the lock, then does all it does once: a new id that it
// claims counts once against its address.
TEST(ServerDatabase, ReadsPassAHeldWritersLockAndWritesWaitForIt) {
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "held.db";
    server::Service service(settings);
    const auto ask = [&](const std::string& id, NetMsgType kind, const auto& param) {
        return engine::FromJson<NetResponseData>(
            service.Answer(NetPath::Union, Request(kind, ToExtra(param)).Encode(), id, "10.0.0.1"));
    };
    ASSERT_EQ(ask("ann", SetUserInfo, SetUserInfoParam{"ann", "ann"}).errorCode, Code::Success);
    const std::string guild =
        ask("ann", CreateUnion, CreateUnionParam{"Iron Keep", "", 1, 0, 0, "ann"}).Read<NetGameUnionRep>().id;

    server::Database holder(settings.database);
    holder.Run("BEGIN IMMEDIATE");
    const auto found = ask("ann", SearchUnion, FindUnionParam{guild, "ann"});
    EXPECT_EQ(found.errorCode, Code::Success);
    EXPECT_EQ(found.Read<NetGameUnionRep>().name, "Iron Keep");
    EXPECT_EQ(ask("ann", GetUserInfoNew, GetUserInfoParam{"ann"}).Read<NetUserInfoRep>().name, "ann");

    std::atomic<bool> released = false;
    std::jthread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        released = true;
        holder.Run("COMMIT");
    });
    EXPECT_EQ(ask("new0", SetUserInfo, SetUserInfoParam{"new0", "new0"}).errorCode, Code::Success);
    EXPECT_TRUE(released);
    release.join();
    // "ann" and "new0" have claimed two of the address's ids.
    for (int i = 1; i + 2 <= server::Limits().newIds; ++i) {
        const std::string id = fmt::format("new{}", i);
        EXPECT_EQ(ask(id, SetUserInfo, SetUserInfoParam{id, id}).errorCode, Code::Success) << id;
    }
    EXPECT_EQ(ask("one-too-many", SetUserInfo, SetUserInfoParam{"one-too-many", "x"}).errorCode, Code::Forbiddend);
}

// The server started again on its file still knows what it heard: a line's copy has the first reply, and a report's
// copy counts for nothing, though it comes on the next day.
TEST(ServerDatabase, LinesAndReportsHeardBeforeARestartAreKnownAfterIt) {
    std::atomic<int64_t> now = eventOpens;
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "heard.db";
    settings.clock = [&now] { return now.load(); };
    const auto ask = [&](server::Service& service, NetMsgType kind, const auto& param) {
        return service.Answer(NetPath::Union, Request(kind, ToExtra(param)).Encode(), "ann");
    };
    std::string guild, first;
    {
        server::Service service(settings);
        ask(service, SetUserInfo, SetUserInfoParam{"ann", "ann"});
        guild = engine::FromJson<NetResponseData>(
                    ask(service, CreateUnion, CreateUnionParam{"Iron Keep", "", 1, 0, 0, "ann"}))
                    .Read<NetGameUnionRep>()
                    .id;
        first = ask(service, SendUnionChatMsg, SendChatMsgParam{guild, "ok", "ann", 0, "l1"});
        ask(service, FinishTask, FinishTaskParam{guild, "ann", 1, "t1"});
    }
    now += 86400;
    server::Service again(settings);
    EXPECT_EQ(ask(again, SendUnionChatMsg, SendChatMsgParam{guild, "ok", "ann", 0, "l1"}), first);
    const auto chat = engine::FromJson<NetResponseData>(ask(again, GetUnionChatMsg, GetUnioMsgParam{guild, "ann"}))
                          .Read<NetUnionMsgRep>();
    EXPECT_EQ(std::ranges::count(chat.chatMsg, "ok", &NetChatMsgRep::msg), 1);
    const auto reported = [&](const std::string& id) {
        return engine::FromJson<NetResponseData>(ask(again, FinishTask, FinishTaskParam{guild, "ann", 1, id}))
            .Read<NetGameUnionRep>()
            .exp;
    };
    EXPECT_EQ(reported("t1"), 1);
    EXPECT_EQ(reported("t2"), 2);
}

// 900 members of 300 guilds are past their limit at once. The sweep goes in steps of a bounded size, one before each
// request, and a guild that a request reads is swept first, whoever reads it and whether or not the request is refused.
// In the end exactly the absent are gone: in every third guild two members, in the next the president, who hands the
// chair to the vice-president, and a member, and in the last all but the president, who stays on alone.
TEST(ServerDatabase, AbsentMembersAreSweptInStepsAndNobodySeesThemMeanwhile) {
    constexpr int guilds = 300;
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "absent.db";
    const int64_t now = eventOpens;
    { const server::Service tables(settings); }
    const auto absent = [](int guild, int place) {
        return guild % 3 == 0 ? place >= 3 : guild % 3 == 1 ? place == 0 || place == 4 : true;
    };
    {
        server::Database db(settings.database);
        db.Transaction([&] {
            db.Run(R"(
                WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1)
                INSERT INTO guilds(id, name, nameKey, description, icon, stage, kick)
                    SELECT 100001 + i, 'g' || i, 'g' || i, '', 1, 0, 3 FROM n)",
                   guilds);
            for (int guild = 0; guild < guilds; ++guild) {
                for (int place = 0; place < 5; ++place) {
                    // The later the guild, the later its absent lapsed, so the steps come to it last.
                    const int64_t active = absent(guild, place) ? now - 4 * 86400 + guild : now - 3600;
                    const std::string player = fmt::format("p{:03}_{}", guild, place);
                    db.Run("INSERT INTO players(id, name) VALUES(?1, ?1)", player);
                    db.Run(R"(
                        INSERT INTO members(player, guild, pos, joined, active, deadline)
                        VALUES(?, ?, ?, 0, ?4, ?4 + 3 * 86400))",
                           player, 100001 + guild,
                           place == 0   ? Pos::President
                           : place == 1 ? Pos::Vice_president
                                        : Pos::Normal,
                           active);
                }
            }
        });
    }
    server::Service service(settings);
    server::Database reader(settings.database);
    const auto lapsed = [&] { return *reader.First<int>("SELECT count(*) FROM members WHERE deadline < ?", now); };
    const auto post = [&](const NetRequestData& request, const std::string& by) {
        return engine::FromJson<NetResponseData>(service.Answer(PathOf(request.msgType), request.Encode(), by));
    };
    const auto ask = [&](const std::string& by, NetMsgType kind, const auto& param) {
        return post(Request(kind, ToExtra(param)), by);
    };

    // The last guilds are read long before the steps come to them, one by an absent member of its own.
    const auto inGuild = [&](int guild) {
        return *reader.First<int>("SELECT count(*) FROM members WHERE guild = ?", 100001 + guild);
    };
    EXPECT_EQ(ask("p299_3", GetUnionChatMsg, GetUnioMsgParam{"100300", "p299_3"}).errorCode, Code::SelfNotInUnion);
    EXPECT_EQ(inGuild(299), 1);
    EXPECT_GE(lapsed(), 900 - 200 - 5);
    const auto members = post(Request(GetUnionMembers, "100298"), "x").Read<std::vector<NetBaseMemberRep>>();
    EXPECT_EQ(members.size(), 3u);
    const auto user = ask("p296_4", GetUserInfoNew, GetUserInfoParam{"p296_4"}).Read<NetUserInfoRep>();
    EXPECT_EQ(user.unionId, "");
    EXPECT_EQ(user.status, ChatMsgType::MemberOutSys);
    const auto changed = ask("x", SearchUnion, FindUnionParam{"100299", "x"}).Read<NetGameUnionRep>();
    EXPECT_EQ(changed.presidentId, "p298_1");
    EXPECT_EQ(changed.size, 4);
    EXPECT_EQ(inGuild(295), 5);

    // The steps leave the database time of its own between them; with no request to take them, they go on by
    // themselves.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
         lapsed() > 0 && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(lapsed(), 0);

    std::vector<std::tuple<std::string, int>> kept, notified;
    for (int guild = 0; guild < guilds; ++guild) {
        for (int place = 0; place < 5; ++place) {
            const std::string player = fmt::format("p{:03}_{}", guild, place);
            if (place > 0 && absent(guild, place)) {
                notified.emplace_back(player, int(ChatMsgType::MemberOutSys));
                continue;
            }
            Pos pos = place == 0 ? Pos::President : place == 1 ? Pos::Vice_president : Pos::Normal;
            if (absent(guild, 0) && !absent(guild, 1) && place <= 1) {
                pos = place == 0 ? Pos::Normal : Pos::President;
                if (place == 0) notified.emplace_back(player, int(ChatMsgType::PositionDown));
            }
            kept.emplace_back(player, int(pos));
        }
    }
    EXPECT_EQ((reader.Rows<std::tuple<std::string, int>>("SELECT player, pos FROM members ORDER BY player")), kept);
    EXPECT_EQ(
        (reader.Rows<std::tuple<std::string, int>>("SELECT id, status FROM players WHERE status != 0 ORDER BY id")),
        notified);
    // A president who stayed on alone waits off the sweep's list; one who lost the chair has as long again, and is
    // still last seen when they were.
    EXPECT_EQ(*reader.First<int>("SELECT count(*) FROM members WHERE deadline IS NULL"), guilds / 3);
    EXPECT_EQ(*reader.First<int>("SELECT count(*) FROM members WHERE pos = ? AND deadline = ? AND active < ?",
                                 Pos::Normal, now + 3 * 86400, now - 3 * 86400),
              guilds / 3);
    EXPECT_TRUE(
        reader.Rows<int64_t>("SELECT id FROM guilds WHERE size != (SELECT count(*) FROM members WHERE guild = id)")
            .empty());
    EXPECT_EQ(*reader.First<int>("SELECT count(*) FROM openGuilds"), guilds);
}

TEST(ServerDatabase, SuggestionsAreGuildsWithRoomThatTheAskerMayJoinDrawnEvenly) {
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "suggestions.db";
    { const server::Service tables(settings); }
    // Of 400 guilds, every tenth is open to all, and those halfway between are open to all but full.
    const auto seed = [&](const char* sql) { server::Database(settings.database).Script(sql); };
    seed(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
        INSERT INTO guilds(name, nameKey, description, icon, stage, kick)
            SELECT 'g' || i, 'g' || i, '', 1, CASE i % 10 WHEN 0 THEN 0 WHEN 5 THEN 0 ELSE 100 END, 0 FROM n;
        WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < 5)
        INSERT INTO members(player, guild, pos, joined, active)
            SELECT 'p' || id || '_' || j, id, 1, 0, 0 FROM guilds, k WHERE (id - 100000) % 10 = 5)");
    server::Service service(settings);
    const auto suggest = [&](int stage) {
        const auto reply = engine::FromJson<NetResponseData>(
            service.Answer(NetPath::Union, Request(GetRdmUnions, ToExtra(GetUnionListParam{stage})).Encode(), ""));
        EXPECT_EQ(reply.errorCode, Code::Success);
        std::vector<int> ids;
        for (const NetBaseUnionRep& guild : reply.Read<std::vector<NetBaseUnionRep>>()) {
            EXPECT_LE(guild.stage, stage);
            EXPECT_LT(guild.size, settings.maxMembers);
            ids.push_back(std::stoi(guild.id) - 100000);
        }
        std::ranges::sort(ids);
        EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
        return ids;
    };

    std::map<int, int> seen;
    for (int ask = 0; ask < 300; ++ask) {
        const auto ids = suggest(0);
        ASSERT_EQ(ids.size(), 20u);
        for (const int id : ids) ++seen[id];
    }
    // Each of the 40 open ones is drawn about half the time.
    ASSERT_EQ(seen.size(), 40u);
    for (const auto& [id, times] : seen) {
        EXPECT_EQ(id % 10, 0);
        EXPECT_TRUE(times > 90 && times < 210) << id << " drawn " << times << " times";
    }
    const auto more = suggest(100);
    EXPECT_EQ(more.size(), 20u);
    EXPECT_TRUE(std::ranges::any_of(more, [](int id) { return id % 10 != 0; }));
    EXPECT_TRUE(suggest(-1).empty());

    // With fewer open than a list holds, every list has all of them.
    seed("UPDATE guilds SET stage = 100 WHERE stage = 0 AND id > 100070");
    for (int ask = 0; ask < 20; ++ask) EXPECT_EQ(suggest(0), (std::vector{10, 20, 30, 40, 50, 60, 70}));
}

TEST(ServerDatabase, SuggestionsAreDrawnEvenlyWhenTheOpenGuildsAreTheNewest) {
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "newest.db";
    { const server::Service tables(settings); }
    // Of 400 guilds, older ones fill first: only the oldest and the 39 newest have room.
    server::Database(settings.database).Script(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
        INSERT INTO guilds(name, nameKey, description, icon, stage, kick) SELECT 'g' || i, 'g' || i, '', 1, 0, 0 FROM n;
        WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < 5)
        INSERT INTO members(player, guild, pos, joined, active)
            SELECT 'p' || id || '_' || j, id, 1, 0, 0 FROM guilds, k WHERE id - 100000 BETWEEN 2 AND 361)");
    server::Service service(settings);
    std::map<int, int> seen;
    for (int ask = 0; ask < 300; ++ask) {
        const auto reply = engine::FromJson<NetResponseData>(
            service.Answer(NetPath::Union, Request(GetRdmUnions, ToExtra(GetUnionListParam{0})).Encode(), ""));
        const auto guilds = reply.Read<std::vector<NetBaseUnionRep>>();
        ASSERT_EQ(guilds.size(), 20u);
        for (const NetBaseUnionRep& guild : guilds) ++seen[std::stoi(guild.id) - 100000];
    }
    ASSERT_EQ(seen.size(), 40u);
    for (const auto& [id, times] : seen) {
        EXPECT_TRUE(id == 1 || id >= 362) << id;
        EXPECT_TRUE(times > 90 && times < 210) << id << " drawn " << times << " times";
    }
}

// Whoever writes the members, each guild's count stays true, and the guilds with room stay numbered 1, 2, … in each
// join rule, which is what lets a suggestion draw among them evenly.
TEST(ServerDatabase, TheGuildsWithRoomStayNumberedWithoutGapsThroughAnyComingAndGoing) {
    server::Settings settings = TestSettings();
    settings.database = platform::Device::I().DataFolder() / "churn.db";
    { const server::Service tables(settings); }
    server::Database db(settings.database);
    db.Script(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
        INSERT INTO guilds(name, nameKey, description, icon, stage, kick) SELECT 'g' || i, 'g' || i, '', 1, 0, 0 FROM n)");
    const auto expectNumbered = [&](int step) {
        EXPECT_TRUE(
            db.Rows<int64_t>("SELECT id FROM guilds WHERE size != (SELECT count(*) FROM members WHERE guild = id)")
                .empty())
            << step;
        EXPECT_EQ(db.Rows<int64_t>("SELECT guild FROM openGuilds JOIN guilds ON id = guild AND guilds.stage = "
                                   "openGuilds.stage ORDER BY guild"),
                  db.Rows<int64_t>("SELECT id FROM guilds WHERE size < ? ORDER BY id", settings.maxMembers))
            << step;
        EXPECT_TRUE(
            db.Rows<int64_t>("SELECT stage FROM openGuilds GROUP BY stage HAVING max(slot) != count(*)").empty())
            << step;
    };
    std::mt19937 random(7);
    for (int step = 0; step < 3000; ++step) {
        const int guild = 100001 + int(random() % 30);
        switch (random() % 5) {
            case 0:
            case 1:
                db.Run("INSERT OR IGNORE INTO members(player, guild, pos, joined, active) VALUES(?, ?, 1, 0, 0)",
                       fmt::format("p{}", random() % 200), guild);
                break;
            case 2:
            case 3:
                db.Run("DELETE FROM members WHERE player = (SELECT player FROM members WHERE guild = ? LIMIT 1)",
                       guild);
                break;
            default: db.Run("UPDATE guilds SET stage = ? WHERE id = ?", random() % 3 * 100, guild);
        }
        if (step % 100 == 0) expectNumbered(step);
    }
    expectNumbered(3000);
}
