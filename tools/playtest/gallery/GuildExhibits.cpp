#include "app/ui/UIManager.h"
#include "model/Calculation.h"
#include "model/features/account/CalcBase.h"
#include "online/guild/UnionMgr.h"
#include "online/net/NetMgr.h"
#include "online/services/GPGameCenter.h"
#include "tools/playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

struct Neighbour {
    const char *id, *name;
    int portrait, stage;
};

constexpr Neighbour founders[] = {
    {"ann", "Annika", 100002, 640}, {"bo", "Bo the Bold", 100005, 415}, {"cy", "Cyrus", 100012, 290}};
constexpr const char* guildNames[] = {"Bell Ringers", "The Deep End", "Moss & Mortar"};
constexpr Neighbour recruits[] = {
    {"dee", "Dee", 100008, 388}, {"eli", "小灯笼", 100011, 251}, {"fox", "[b]Fox[/b]", 100020, 97}};

// Speaks to the game's own server in another player's name, and gives its reply.
NetResponseData Ask(Session& session, NetMsgType kind, const auto& request) {
    std::optional<NetResponseData> answer;
    NetMgr::I().ReqUnion(kind, request, [&](const NetResponseData& reply) { answer = reply; });
    if (!session.WaitUntil([&] { return answer.has_value(); }, 1)) throw std::runtime_error("the server refuses");
    return *answer;
}

void Introduce(Session& session, const Neighbour& who) {
    Ask(session, NetMsgType::SetUserInfo,
        SetUserInfoParam{who.id, who.name, who.portrait, "", who.stage, 46, 3, 21, 35});
}

// Signs in, among three guilds that other players have founded.
void Settle(Session& session) {
    GPGameCenter::I().Login(false);
    session.Wait(1);
    for (int i = 0; i < std::ssize(founders); ++i) {
        Introduce(session, founders[i]);
        Ask(session, NetMsgType::CreateUnion,
            CreateUnionParam{guildNames[i], "We ring at dawn. Bring your own rope.", i + 1, 100, 0, founders[i].id});
    }
}

// The player leads a guild of four, which has been busy.
void Lead(Session& session) {
    Settle(session);
    UnionMgr& client = UnionMgr::I();
    client.CreateUnion(7, "Dawn Patrol", "Down we go, every day. Finish your tasks and be kind.", 0, 0);
    session.Wait(0.2);
    const std::string guild = client.Union()->Id();
    for (const Neighbour& who : recruits) {
        Introduce(session, who);
        Ask(session, NetMsgType::JoinUnion, JoinUnionParam{guild, who.id, who.stage});
        Ask(session, NetMsgType::FinishTask, FinishTaskParam{guild, who.id, 1});
    }
    Ask(session, NetMsgType::SendUnionChatMsg,
        SendChatMsgParam{guild, "Does anyone know how to get past the Rat King? He ate my archer.", "dee", 0});
    client.GetUnionMembers();
    session.Wait(0.2);
    client.AssignMember("dee", UnionPosition::Vice_president);
    client.AddUnionExp(450);
    session.Wait(0.2);
    client.SentChatMsg("Bring cheese!");
    session.Wait(4);
}

auto Visiting(void (*prepare)(Session&), std::string script) {
    return [=](Session& session) {
        prepare(session);
        PlayScript(session, "click MainUI/left/guild\n" + script);
    };
}

const std::string members = "click SociatyMainPop/tab_info\n";
const std::string member = members + "click SociatyMainPop/node_info/memberlist/list/1\n";
const std::string technologies = "click SociatyMainPop/tab_tech\n";

const Register<Exhibit> menu({"guild_menu", Visiting(Settle, "")});
const Register<Exhibit> list({"guild_list", Visiting(Settle, "click SociatyMenuPop/btn_rank")});
const Register<Exhibit> find({"guild_find", Visiting(Settle, "click SociatyMenuPop/btn_find")});
const Register<Exhibit> preview({"guild_preview",
                                 Visiting(Settle, "click SociatyMenuPop/btn_rank\nclick SociatyRankPop/list/0")});
const Register<Exhibit> found({"guild_found", Visiting(Settle, "click SociatyMenuPop/btn_create")});
const Register<Exhibit> emblems({"guild_emblems",
                                 Visiting(Settle, "click SociatyMenuPop/btn_create\nclick SociatySetPop/icon")});
const Register<Exhibit> chat({"guild_chat", Visiting(Lead, "")});
const Register<Exhibit> settings({"guild_settings", Visiting(Lead, "click SociatyMainPop/btn_setting")});
const Register<Exhibit> roster({"guild_members", Visiting(Lead, members)});
const Register<Exhibit> details({"guild_member", Visiting(Lead, member)});
const Register<Exhibit> appoint({"guild_appoint",
                                 Visiting(Lead, member + "click SociatyMemberInfoPop/btn_jobs/btn_open")});
const Register<Exhibit> expel({"guild_question", Visiting(Lead, member + "click SociatyMemberInfoPop/btn_expel")});
const Register<Exhibit> research({"guild_technologies", Visiting(Lead, technologies)});
const Register<Exhibit> technology({"guild_technology",
                                    Visiting(Lead, technologies + "click SociatyMainPop/node_tech/group_skill/2")});

const Register<Exhibit> profile({"profile", [](Session& session) {
                                     Lead(session);
                                     UIManager::I().ShowUI(UIId::HeroInfoPop);
                                 }});
const Register<Exhibit> portraits({"profile_portraits", [](Session&) {
                                       for (int id : {100002, 100004, 100007, 100012, 100015})
                                           Calculation::I().BaseInfo.AddNewHeadPortrait(id);
                                       UIManager::I().ShowUI(UIId::ChangeHeadPortraitPop);
                                   }});

}  // namespace
}  // namespace playtest
