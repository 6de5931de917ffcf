/*
 * Registers the scenes of the guild windows and of the player's profile. Most go through one
 * builder, which first puts the session into a guild situation, then clicks the guild button and
 * plays the rest of a script. Scripts after SettleAmongGuilds work in SociatyMenuPop, those after
 * LeadAGuild start in SociatyMainPop, so the preparation and the script have to be chosen
 * together.
 */
#include "app/ui/UIManager.h"
#include "model/Calculation.h"
#include "model/features/account/CalcBase.h"
#include "tools/playtest/Neighbours.h"
#include "tools/playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

// The preparation is a plain function pointer, so it can carry no captured state. An empty script
// still clicks the guild button, which is all that guild_menu and guild_chat need.
auto Visiting(void (*prepare)(Session&), std::string script) {
    return [=](Session& session) {
        prepare(session);
        PlayScript(session, "click MainUI/left/guild\n" + script);
    };
}

const std::string members = "click SociatyMainPop/tab_info\n";
// Built from the line above, so the order of these constants matters: globals of one file are
// initialised from top to bottom. Each ends in a newline, or the next command would run into it.
const std::string member = members + "click SociatyMainPop/node_info/memberlist/list/1\n";
const std::string technologies = "click SociatyMainPop/tab_tech\n";

const Register<Exhibit> menu({"guild_menu", Visiting(SettleAmongGuilds, "")});
const Register<Exhibit> list({"guild_list", Visiting(SettleAmongGuilds, "click SociatyMenuPop/btn_rank")});
const Register<Exhibit> find({"guild_find", Visiting(SettleAmongGuilds, "click SociatyMenuPop/btn_find")});
const Register<Exhibit> preview(
    {"guild_preview", Visiting(SettleAmongGuilds, "click SociatyMenuPop/btn_rank\nclick SociatyRankPop/list/0")});
const Register<Exhibit> found({"guild_found", Visiting(SettleAmongGuilds, "click SociatyMenuPop/btn_create")});
const Register<Exhibit> emblems(
    {"guild_emblems", Visiting(SettleAmongGuilds, "click SociatyMenuPop/btn_create\nclick SociatySetPop/icon")});
const Register<Exhibit> chat({"guild_chat", Visiting(LeadAGuild, "")});
const Register<Exhibit> settings({"guild_settings", Visiting(LeadAGuild, "click SociatyMainPop/btn_setting")});
const Register<Exhibit> roster({"guild_members", Visiting(LeadAGuild, members)});
const Register<Exhibit> details({"guild_member", Visiting(LeadAGuild, member)});
// Played in full this is four clicks: the guild button, the info tab, row 1 of the member list,
// then the button that opens the jobs.
const Register<Exhibit> appoint({"guild_appoint",
                                 Visiting(LeadAGuild, member + "click SociatyMemberInfoPop/btn_jobs/btn_open")});
const Register<Exhibit> expel({"guild_question",
                               Visiting(LeadAGuild, member + "click SociatyMemberInfoPop/btn_expel")});
const Register<Exhibit> research({"guild_technologies", Visiting(LeadAGuild, technologies)});
const Register<Exhibit> technology(
    {"guild_technology", Visiting(LeadAGuild, technologies + "click SociatyMainPop/node_tech/group_skill/2")});

// Shows its window directly, without the guild button, yet leads a guild first so that the profile
// belongs to a guild's leader.
const Register<Exhibit> profile({"profile", [](Session& session) {
                                     LeadAGuild(session);
                                     UIManager::I().ShowUI(UIId::HeroInfoPop);
                                 }});
const Register<Exhibit> portraits({"profile_portraits", [](Session&) {
                                       // The portraits are added before the window is shown, so
                                       // that it opens with all five already there.
                                       for (int id : {100002, 100004, 100007, 100012, 100015})
                                           Calculation::I().BaseInfo.AddNewHeadPortrait(id);
                                       UIManager::I().ShowUI(UIId::ChangeHeadPortraitPop);
                                   }});

}  // namespace
}  // namespace playtest
