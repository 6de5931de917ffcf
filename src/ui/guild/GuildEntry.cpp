/*
 * Leads a player into a guild: a menu opens the list, the search and the founding window, and a
 * preview offers to join. The list and the search both ask UnionMgr for a guild, and the FindUnion
 * event that answers opens the preview with the guild's data. JoinUnion closes the windows that
 * wait for it, and the preview then opens the guild's chat. Requests and answers are separate, so
 * a window has to be listening before it can react.
 */
#include "ui/guild/GuildEntry.h"

#include <utility>

#include "app/Screen.h"
#include "config/CalcUtil.h"
#include "contracts/NetEvent.h"
#include "engine/text/Characters.h"
#include "online/guild/UnionMgr.h"
#include "ui/guild/GuildWidgets.h"
#include "ui/guild/SociatyInfo.h"
#include "ui/guild/SociatyMainPop.h"

void SociatyMenuPop::OnInit() {
    AddButtonEvent("btn_rank", [] { UIManager::I().ShowUI(UIId::SociatyRankPop); });
    AddButtonEvent("btn_find", [] { UIManager::I().ShowUI(UIId::SociatyFindPop); });
    AddButtonEvent("btn_create", [] { UIManager::I().ShowUI(UIId::SociatySetPop); });
}

void SociatyMenuPop::OnShown() {
    for (auto event : {NetEvent::CreateUnion, NetEvent::JoinUnion}) Listen(event, [this] { CloseSelf(); });
}

void GuildLookupPop::ListenForGuild() {
    Listen(NetEvent::JoinUnion, [this] { CloseSelf(); });
    Listen(NetEvent::FindUnion, [](const NetGameUnionRep& guild) {
        // An answer with an empty id holds no guild to show, so no preview opens.
        if (!guild.id.empty()) UIManager::I().ShowUI(UIId::SociatyJoinPop, guild);
    });
}

void SociatyRanItem::SetData(const NetBaseUnionRep& guild) {
    Child<SociatyIcon>("icon")->SetIcon(guild.icon);
    Child<gui::Text>("txt_name")->SetLiteral(guild.name);
    // The message carries experience only; the level is worked out from it.
    Child<gui::Text>("label_lv")
        ->SetText(BLocalization::Local("19_sociaty_level", GameUnion::ParseExp2Lv(guild.exp).lv));
    Child<gui::Label>("label_prop")->SetTitle(Format("{0}/{1}", guild.size, CalcUtil::I().UnionPeopleMax));
}

void SociatyRankPop::OnInit() {
    auto* list = Child<gui::List>("list");
    list->SetVirtual();
    list->SetItemRenderer<SociatyRanItem>([this](int i) { return gui::List::Named(listData[i].id); },
                                          [this](SociatyRanItem& row, int i) { row.SetData(listData[i]); });
    list->OnItemClick(this, [this](int i) { UnionMgr::I().FindUnion(listData[i].id); });

    auto* more = RegisterComp<BtnCooldown>("btn_more");
    more->OnClick(this, [more] {
        UnionMgr::I().GetUnionList();
        // Rests from the moment of the request, whether or not an answer comes.
        more->Rest(CalcUtil::I().UnionRankCD);
    });
}

void SociatyRankPop::OnShown() {
    ListenForGuild();
    Listen(NetEvent::UnionList, &SociatyRankPop::OnUnionList);
    // The rows of the last visit stay, and may be in another language.
    Child<gui::List>("list")->Refresh();
    // exchange returns the old flag and sets it, so the first showing gets false and asks. Later
    // showings get true and keep the rows until the player asks for more.
    if (!std::exchange(AlreadyInit, true)) UnionMgr::I().GetUnionList();
}

void SociatyRankPop::OnUnionList(const std::vector<NetBaseUnionRep>& guilds) {
    // An empty list says so in its own words, where the rows would be; a tip over them would cover those words.
    listData = guilds;
    GetController("found")->SetIndex(!listData.empty());
    Child<gui::List>("list")->SetItemCount(int(listData.size()));
}

void SociatyFindPop::OnInit() {
    submit = RegisterComp<BtnCooldown>("btn_submit");
    submit->OnClick(this, &SociatyFindPop::Search);
    Child<gui::TextInput>("input")->OnSubmit(this, &SociatyFindPop::Search);
}

void SociatyFindPop::OnShown() { ListenForGuild(); }

void SociatyFindPop::OnHideEnd() {
    // A hide without a guild keeps the text for the next search.
    if (UnionMgr::I().HasUnion()) Child<gui::TextInput>("input")->SetLiteral("");
}

void SociatyFindPop::Search() {
    // Submitting from the input does not go through the button, so a resting button has to stop
    // the search here.
    if (!submit->Enabled()) return;
    const std::string id(engine::Unwrapped(Child<gui::TextInput>("input")->GetText()));
    if (id.empty()) return UIManager::I().ShowTip(BLocalization::Local("UITips_IdNull"));
    UnionMgr::I().FindUnion(id);
    submit->Rest(CalcUtil::I().UnionFindCD);
}

void SociatyJoinPop::OnInit() { AddButtonEvent("btn_join", &SociatyJoinPop::Join); }

void SociatyJoinPop::OnShown() {
    Listen(NetEvent::MemberList, &SociatyJoinPop::OnMemberList);
    Listen(NetEvent::JoinUnion, [this] {
        CloseSelf();
        SociatyMainPop::OpenChat();
    });
    // The guild is filled in before its members are asked for, because OnMemberList uses gameUnion
    // without checking that it holds a value.
    gameUnion.emplace(ParamOr<NetGameUnionRep>());
    Child<SociatyInfo>("sociatyInfo")->SetData(*gameUnion);
    UnionMgr::I().GetUnionMembers(gameUnion->Id());
}

void SociatyJoinPop::OnHideEnd() { Child<SociatyMemberList>("sociatyMemberList")->OnHide(); }

void SociatyJoinPop::OnMemberList(const std::vector<NetBaseMemberRep>& members) {
    // The members go into the guild first, as the list takes them from there.
    gameUnion->InsertMembers(members);
    Child<SociatyMemberList>("sociatyMemberList")->SetData(*gameUnion);
}

void SociatyJoinPop::Join() {
    // A full guild is refused without a request: with a maximum of 30, size 30 gets the tip and 29
    // goes on.
    if (gameUnion->Size() >= CalcUtil::I().UnionPeopleMax)
        return UIManager::I().ShowTip(BLocalization::Local("NetErrorCode_MaxMember"));
    UnionMgr::I().JoinUnion(gameUnion->Id());
}
