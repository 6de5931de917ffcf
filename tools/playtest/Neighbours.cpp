/*
 * Peoples the game's server with other players and their guilds. Their requests go out through the
 * game's own NetMgr under their ids, and Ask plays the session on until each reply is in, so every
 * step can build on the one before. What the player does goes through UnionMgr instead, followed
 * by short waits for the server's answers. A guild led by the player is set up on top of the three
 * founded by others.
 */
#include "tools/playtest/Neighbours.h"

#include "online/guild/UnionMgr.h"
#include "online/net/NetMgr.h"
#include "online/services/GPGameCenter.h"

namespace playtest {

namespace {

// Only borrows its strings: whoever builds one from a std::string must keep that string alive
// while it is used.
struct Neighbour {
    const char *id, *name;
    int portrait, stage;
};

// Goes by index with guildNames and guildDescriptions, so the three arrays must keep the same
// length.
constexpr Neighbour founders[] = {
    {"ann", "Annika", 100002, 640}, {"bo", "Bo the Bold", 100005, 415}, {"cy", "Cyrus", 100012, 290}};
constexpr const char* guildNames[] = {"Bell Ringers", "The Deep End", "Moss & Mortar"};
// The last is as long as a description may be, in Chinese, which wraps at every character.
constexpr const char* guildDescriptions[] = {"We ring at dawn. Bring your own rope.",
                                             "We ring at dawn. Bring your own rope.",
                                             "我们是一个友好而活跃的公会，每天晚上八点准时集合挑战首领，周末还会组织冲"
                                             "层比赛。新人可以随时在聊天里提问，老玩家会耐心解答"
                                             "关于宠物、装备和天赋的问题。请每天完成公会任务，为大家贡献活跃度。长期不"
                                             "上线的成员会被移出，回来后欢迎重新加入我们！"};
// LeadAGuild names "dee" by her id for the chat line and the promotion, so that entry must keep
// it.
constexpr Neighbour recruits[] = {
    {"dee", "Dee", 100008, 388}, {"eli", "小灯笼", 100011, 251}, {"fox", "[b]Fox[/b]", 100020, 97}};

// Speaks to the game's own server in another player's name, and gives its reply.
NetResponseData Ask(Session& session, NetMsgType kind, const auto& request) {
    std::optional<NetResponseData> answer;
    NetMgr::I().ReqUnion(kind, request, [&](const NetResponseData& reply) { answer = reply; });
    // The reply arrives only while the game runs, so this wait plays on as it watches for it, for
    // at most a second.
    if (!session.WaitUntil([&] { return answer.has_value(); }, 1)) throw std::runtime_error("the server refuses");
    return *answer;
}

void Introduce(Session& session, const Neighbour& who) {
    Ask(session, NetMsgType::SetUserInfo,
        SetUserInfoParam{who.id, who.name, who.portrait, "", who.stage, 46, 3, 21, 35});
}

}  // namespace

void SettleAmongGuilds(Session& session) {
    GPGameCenter::I().Login(false);
    session.Wait(1);
    for (int i = 0; i < std::ssize(founders); ++i) {
        Introduce(session, founders[i]);
        Ask(session, NetMsgType::CreateUnion,
            CreateUnionParam{guildNames[i], guildDescriptions[i], i + 1, 100, 0, founders[i].id});
    }
}

void LeadAGuild(Session& session) {
    SettleAmongGuilds(session);
    UnionMgr& client = UnionMgr::I();
    client.CreateUnion(7, "Dawn Patrol", "Down we go, every day. Finish your tasks and be kind.", 0, 0);
    // The guild's id is read from the client next, so the answer to CreateUnion must have come by
    // then.
    session.Wait(0.2);
    const std::string guild = client.Union()->Id();
    for (const Neighbour& who : recruits) {
        Introduce(session, who);
        Ask(session, NetMsgType::JoinUnion, JoinUnionParam{guild, who.id, who.stage});
        Ask(session, NetMsgType::FinishTask, FinishTaskParam{guild, who.id, 1});
    }
    Ask(session, NetMsgType::SendUnionChatMsg,
        SendChatMsgParam{guild, "Does anyone know how to get past the Rat King? He ate my archer.", "dee", 0});
    // The recruits joined without the client's doing, so it asks for the member list before it
    // promotes one of them.
    client.GetUnionMembers();
    session.Wait(0.2);
    client.AssignMember("dee", UnionPosition::Vice_president);
    client.AddUnionExp(450);
    session.Wait(0.2);
    client.SentChatMsg("Bring cheese!");
    session.Wait(4);
}

void JoinAsAnotherPlayer(Session& session, const std::string& name, const std::string& line) {
    const GameUnion* guild = UnionMgr::I().Union();
    if (!guild) throw std::runtime_error("the player is in no guild");
    // Each comes from a game of its own, on the same server.
    static int joined = 0;
    // The counter lasts as long as the program, so each call gets an id of its own: other1, other2
    // and so on.
    const std::string id = "other" + std::to_string(++joined);
    // The first to join gets portrait 100005 and stage 157. The seventh gets 100002 and 379:
    // portraits repeat after seven, while stages go on rising by 37.
    const Neighbour who{id.c_str(), name.c_str(), 100002 + 3 * (joined % 7), 120 + 37 * joined};
    Introduce(session, who);
    Ask(session, NetMsgType::JoinUnion, JoinUnionParam{guild->Id(), id, who.stage});
    if (!line.empty()) Ask(session, NetMsgType::SendUnionChatMsg, SendChatMsgParam{guild->Id(), line, id, 0});
    // The player's game asks for what changed, as it does now and then.
    UnionMgr::I().GetUnionMembers();
    UnionMgr::I().GetChatList();
    // Gives both answers time to arrive, so that the caller finds the new member and the line in
    // the client.
    session.Wait(0.2);
}

}  // namespace playtest
