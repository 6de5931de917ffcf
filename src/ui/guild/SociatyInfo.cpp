/*
 * Shows a guild's details and its members, and joins the two on the page of the player's own
 * guild. The panel and the list take whichever GameUnion the caller hands them, so the preview of
 * another guild uses them too. The page reads its guild from UnionMgr when shown and again at the
 * guild events it listens for. Leaving the guild also starts here, with a question first.
 */
#include "ui/guild/SociatyInfo.h"

#include <algorithm>

#include "app/Screen.h"
#include "app/ui/Portraits.h"
#include "config/CalcUtil.h"
#include "contracts/NetEvent.h"
#include "engine/input/Input.h"
#include "online/guild/UnionMgr.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"
#include "ui/guild/GuildWidgets.h"
#include "ui/guild/SociatyTipsPop.h"

void SociatyInfo::OnConstruct() { Child("btn_copy")->OnClick(this, &SociatyInfo::CopyId); }

void SociatyInfo::SetData(const GameUnion& guild) {
    const int limit = CalcUtil::I().UnionPeopleMax;
    Id = guild.Id();
    Child<SociatyIcon>("icon")->SetIcon(guild.Icon());
    Child<gui::Text>("txt_name")->SetLiteral(guild.Name());
    Child<gui::Text>("txt_desc")->SetLiteral(guild.Desc());
    Child<gui::Label>("label_capacity")->SetTitle(std::to_string(guild.Online()));
    // The size is capped for display: 31 members with a limit of 30 show as 30/30.
    Child<gui::Label>("label_exp")->SetTitle(Format("{0}/{1}", std::min(guild.Size(), limit), limit));
    Child<gui::Label>("txt_joincondition")
        ->SetTitle(BLocalization::Local("19_sociaty_SociatyInfo_joincondition", guild.Stage()));
    Child<gui::Text>("txt_id")->SetLiteral(BLocalization::Local("19_sociaty_SociatyInfo_sociatyId", Id));
    ShowLevel(guild.Exp());
}

void SociatyInfo::InitSelfUnion() {
    if (const GameUnion* guild = UnionMgr::I().Union()) SetData(*guild);
}

void SociatyInfo::ShowLevel(int exp) {
    // Splits the total experience into the level and what is left over towards the next one.
    const auto [level, residue] = GameUnion::ParseExp2Lv(exp);
    const auto* row = DataCache::GetById<TableSociatyLevel>(level);
    const int cost = row ? row->Cost : 0;
    Child<gui::Text>("label_lv")->SetText(BLocalization::Local("19_sociaty_level", level));
    auto* progress = Child<gui::ProgressBar>("progress");
    // With 50 left over and a cost of 200 the bar stands at 25 and reads 50/200. Without a row or
    // a cost there is nothing to divide by, so the bar is full and shows the remainder alone.
    progress->SetValue(cost > 0 ? 100.0 * residue / cost : 100);
    progress->SetTitle(cost > 0 ? Format("{0}/{1}", residue, cost) : std::to_string(residue));
}

void SociatyInfo::CopyId() {
    // Copies the bare id kept by SetData, not the localized text that shows it.
    engine::Input::I().SetClipboard(Id);
    UIManager::I().ShowTip(BLocalization::Local("UITips_CopySucc"));
}

void SociatyMemberCell::SetData(const UnionMember& member) {
    Child<gui::Label>("head")->SetIcon(HeadPortraitIcon(member.Icon));
    Child<gui::Text>("txt_name")->SetLiteral(ShownName(member.Name));
    Child<JobTag>("txt_job")->Show(member.Position);
    Child<gui::Text>("txt_pop")->SetText(std::to_string(member.Online));
    Child<gui::Text>("txt_stage")->SetText(std::to_string(member.Stage));
    GetController("self")->SetIndex(member.Id == UnionMgr::I().UUID());
}

void SociatyMemberList::OnConstruct() {
    list = Child<gui::List>("list");
    list->SetVirtual();
    list->SetItemRenderer<SociatyMemberCell>([this](int i) { return gui::List::Named(listData[i].Id); },
                                             [this](SociatyMemberCell& cell, int i) { cell.SetData(listData[i]); });
    // The same index serves details and listData, so both have to be in the same order.
    list->OnItemClick(this, [this](int i) { UIManager::I().ShowUI(UIId::SociatyMemberInfoPop, details[i]); });
}

void SociatyMemberList::SetData(const GameUnion& guild) {
    listData = guild.Members();
    // Sorts from high to low by rank, and by stage only within a rank. Equal members keep the
    // order they have in the guild.
    std::ranges::stable_sort(listData, std::greater(),
                             [](const UnionMember& member) { return std::pair(member.Position, member.Stage); });
    // Built after the sort, so that each entry matches its row.
    details.clear();
    for (const UnionMember& member : listData) details.push_back(SociatyMemberInfoParam::Of(guild, member));
    list->SetItemCount(int(listData.size()));
}

// Only the rows go; listData stays until the next SetData.
void SociatyMemberList::OnHide() { list->SetItemCount(0); }

void Node_SociatyInfo::OnConstruct() { Child("btn_exit")->OnClick(this, &Node_SociatyInfo::Leave); }

void Node_SociatyInfo::OnShown() {
    for (auto event :
         {NetEvent::MemberList, NetEvent::AssignMember, NetEvent::KickMember, NetEvent::UnionBaseInfoRefresh})
        Listen(event, &Node_SociatyInfo::Refresh);
    Refresh();
}

void Node_SociatyInfo::OnHide() {
    // Stops listening before the list is emptied, so that no later event fills it again while the
    // page is hidden.
    StopListening();
    Child<SociatyMemberList>("memberlist")->OnHide();
}

void Node_SociatyInfo::Refresh() {
    const GameUnion* guild = UnionMgr::I().Union();
    // Without a guild the last content stays.
    if (!guild) return;
    Child<SociatyInfo>("sociatyinfo")->SetData(*guild);
    Child<SociatyMemberList>("memberlist")->SetData(*guild);
}

void Node_SociatyInfo::Leave() {
    const GameUnion* guild = UnionMgr::I().Union();
    // A president with other members is only told why leaving is not possible. One who is alone,
    // with size 1, gets the same question as everybody else.
    if (guild && guild->Position() == UnionPosition::President && guild->Size() > 1)
        return SociatyTipsPop::Tell(BLocalization::Local("UITips_ExitBoss"));
    // QuitUnion is handed over as the action for the answer and is not called here.
    SociatyTipsPop::Ask(BLocalization::Local("UITips_ExitOk"), [] { UnionMgr::I().QuitUnion(); });
}
