/*
 * Ties the guild's windows and components to the classes that drive them. A window is registered
 * under the UIId that ShowUI is called with, a component under its name in the package alone. The
 * class given here has to be the one that other code asks for with Child or an item renderer.
 */
#include "ui/guild/GuildScreens.h"

#include "app/ui/FGUIConfig.h"
#include "ui/guild/GuildChat.h"
#include "ui/guild/GuildEntry.h"
#include "ui/guild/GuildTechnology.h"
#include "ui/guild/GuildWidgets.h"
#include "ui/guild/SociatyInfo.h"
#include "ui/guild/SociatyMainPop.h"
#include "ui/guild/SociatyMemberInfoPop.h"
#include "ui/guild/SociatySetPop.h"
#include "ui/guild/SociatyTipsPop.h"

void RegisterGuildScreens() {
    // The chat's cell addresses spell this package name out themselves, so the two have to stay
    // the same.
    const std::string package = "19_sociaty";
    FGUIConfig::AddWindow<SociatyMenuPop>(UIId::SociatyMenuPop, package, "SociatyMenuPop");
    FGUIConfig::AddWindow<SociatyRankPop>(UIId::SociatyRankPop, package, "SociatyRankPop");
    FGUIConfig::AddWindow<SociatyFindPop>(UIId::SociatyFindPop, package, "SociatyFindPop");
    FGUIConfig::AddWindow<SociatyJoinPop>(UIId::SociatyJoinPop, package, "SociatyJoinPop");
    FGUIConfig::AddWindow<SociatySetPop>(UIId::SociatySetPop, package, "SociatySetPop");
    FGUIConfig::AddWindow<SociatyHeadPop>(UIId::SociatyHeadPop, package, "SociatyHeadPop");
    FGUIConfig::AddWindow<SociatyMainPop>(UIId::SociatyMainPop, package, "SociatyMainPop");
    FGUIConfig::AddWindow<SociatySkillPop>(UIId::SociatySkillPop, package, "SociatySkillPop");
    FGUIConfig::AddWindow<SociatyMemberInfoPop>(UIId::SociatyMemberInfoPop, package, "SociatyMemberInfoPop");
    FGUIConfig::AddNotice<SociatyTipsPop>(UIId::SociatyTipsPop, package, "SociatyTipsPop");

    FGUIConfig::AddComp<JobTag>(package, "JobTag");
    FGUIConfig::AddComp<SociatyIcon>(package, "SociatyIcon");
    FGUIConfig::AddComp<Label_Rule>(package, "Label_Rule");
    FGUIConfig::AddComp<BtnCooldown>(package, "BtnCooldown");
    FGUIConfig::AddComp<SociatyRanItem>(package, "SociatyRanItem");
    FGUIConfig::AddComp<SociatyInfo>(package, "SociatyInfo");
    FGUIConfig::AddComp<SociatyMemberList>(package, "SociatyMemberList");
    // The package's name for this component is shorter than the class name, and the package's name
    // is what counts.
    FGUIConfig::AddComp<SociatyMemberCell>(package, "MemberCell");
    FGUIConfig::AddComp<Node_SociatyInfo>(package, "Node_SociatyInfo");
    FGUIConfig::AddComp<Node_Chat>(package, "Node_Chat");
    // Our own lines and those of others are two components with one class. CellUrl chooses between
    // them by the sender, and both need the children that ChatCell_User fills.
    FGUIConfig::AddComp<ChatCell_User>(package, "ChatCell_Self");
    FGUIConfig::AddComp<ChatCell_User>(package, "ChatCell_Other");
    FGUIConfig::AddComp<ChatCell_Tips>(package, "ChatCell_Tips");
    FGUIConfig::AddComp<ChatCell_Tech>(package, "ChatCell_Tech");
    FGUIConfig::AddComp<Node_Technology>(package, "Node_Technology");
    FGUIConfig::AddComp<Btn_TechSkill>(package, "Btn_TechSkill");
    FGUIConfig::AddComp<Btn_Jobs>(package, "Btn_Jobs");
    FGUIConfig::AddComp<MemberInfoCell>(package, "MemberInfoCell");
}
