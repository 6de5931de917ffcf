/*
 * Shows one guild member's card and lets a higher rank expel or appoint them. The parameter given
 * at opening is copied into the window, which draws its header and buttons from the copy at once;
 * the progress figures are asked for and come later through an event. The rank selector only emits
 * a wish. Appoint puts it to the player as a question, and the card changes when the assignment
 * event arrives.
 */
#include "ui/guild/SociatyMemberInfoPop.h"

#include "app/Screen.h"
#include "app/ui/Portraits.h"
#include "config/CalcUtil.h"
#include "contracts/NetEvent.h"
#include "online/guild/UnionMgr.h"
#include "ui/guild/GuildWidgets.h"
#include "ui/guild/SociatyTipsPop.h"

using enum UnionPosition;

// The braces fill the fields by position, so this order must follow the struct's declaration. Two
// ids or two names that changed places would still compile.
SociatyMemberInfoParam SociatyMemberInfoParam::Of(const GameUnion& guild, const UnionMember& member) {
    return {member.Id, member.Icon, member.Name, guild.Id(), guild.Icon(), guild.Name(), member.Position};
}

void MemberInfoCell::SetData(std::string_view key, const std::string& value) {
    Child<gui::Text>("txt_name")->SetKey(key);
    Child<gui::Text>("txt_value")->SetText(value);
}

void Btn_Jobs::OnConstruct() {
    gui::Controller* selection = GetController("select_job");
    Child("btn_open")->OnClick(this, &Btn_Jobs::ChangeShowJobs);
    // Only the player's own choice should arrive here. SetSelectJob moves the same controller
    // silently, or else showing a member would already emit an appointment.
    selection->OnChanged(this, [this, selection] {
        ShowJobs(false);
        chosen.Emit(JobAt(selection->Index()));
    });
}

void Btn_Jobs::ShowJobs(bool unfolded) { GetController("show_jobs")->SetIndex(unfolded); }

void Btn_Jobs::ChangeShowJobs() { ShowJobs(GetController("show_jobs")->Index() == 0); }

void Btn_Jobs::SetSelectJob(UnionPosition member) { GetController("select_job")->SetIndexSilently(JobIndex(member)); }

void Btn_Jobs::SetJob(UnionPosition player) {
    // Page 2 is for a president, 1 for a vice president and 0 for everyone else; the last two come
    // from the comparison's bool.
    GetController("job_level")->SetIndex(player == President ? 2 : player == Vice_president);
}

void SociatyMemberInfoPop::OnInit() {
    AddButtonEvent("btn_ok", [this] { CloseSelf(); });
    AddButtonEvent("btn_expel", &SociatyMemberInfoPop::Expel);
    Child<Btn_Jobs>("btn_jobs")->chosen.Connect(this, &SociatyMemberInfoPop::Appoint);
}

void SociatyMemberInfoPop::OnShown() {
    member = ParamOr<SociatyMemberInfoParam>();
    // The listeners are set before GetUserInfo is called at the end, so that its answer finds them
    // in place.
    Listen(NetEvent::AssignMember, &SociatyMemberInfoPop::OnAssigned);
    Listen(NetEvent::FindUser, &SociatyMemberInfoPop::ShowFigures);
    Listen(NetEvent::QuitUnion, [this] { CloseSelf(); });
    Listen(NetEvent::KickMember, [this](const std::string& id) {
        if (id == member.Id) CloseSelf();
    });

    // The rows of the member shown before go away now, and page 0 stays until ShowFigures has this
    // member's.
    Child<gui::List>("list")->RemoveChildrenToPool();
    GetController("loaded")->SetIndex(0);
    ShowHeader();
    ShowActions();
    UnionMgr::I().GetUserInfo(member.Id, member.SociatyId);
}

void SociatyMemberInfoPop::ShowHeader() {
    Child<gui::Label>("head")->SetIcon(HeadPortraitIcon(member.Head));
    Child<gui::Text>("txt_name")->SetLiteral(ShownName(member.Name));
    Child<SociatyIcon>("icon")->SetIcon(member.SociatyIcon);
    Child<gui::Text>("txt_sociatyname")->SetLiteral(member.SociatyName);
    Child<JobTag>("txt_job")->Show(member.Position);
}

void SociatyMemberInfoPop::ShowActions() {
    const GameUnion* guild = UnionMgr::I().Union();
    // The player's rank counts only in the guild that the card belongs to. For a member of another
    // guild it is None, which gives no actions.
    const UnionPosition own = guild && guild->Id() == member.SociatyId ? guild->Position() : None;
    // This needs the enum to rise with rank. An elite looking at someone lower gets ExpelOnly, a
    // vice president looking at an elite gets ExpelAndAppoint, and an elite looking at another
    // elite gets nothing.
    const bool outranks = own >= Elite && own > member.Position && member.Id != UnionMgr::I().UUID();
    GetController("btn_status")->SetIndex(!outranks ? NoActions : own == Elite ? ExpelOnly : ExpelAndAppoint);
    auto* jobs = Child<Btn_Jobs>("btn_jobs");
    jobs->ShowJobs(false);
    jobs->SetSelectJob(member.Position);
    jobs->SetJob(own);
}

void SociatyMemberInfoPop::ShowFigures(const NetUserInfoRep& user) {
    // An answer about a member looked at earlier may come late, and must not fill this card.
    if (user.id != member.Id) return;
    const std::pair<std::string_view, int> figures[] = {
        {"03_main_HeroInfoPop_gameData1", user.stage},           {"03_main_HeroInfoPop_gameData11", user.artifact},
        {"19_sociaty_SociatyMemberInfo_gameData1", user.talent}, {"19_sociaty_SociatyMemberInfo_gameData2", user.suit},
        {"19_sociaty_SociatyMemberInfo_gameData3", user.pet},
    };
    GetController("loaded")->SetIndex(1);
    Child<gui::List>("list")->Fill<MemberInfoCell>(
        std::size(figures), [&](int i) { return gui::List::Named(figures[i].first); },
        [&](MemberInfoCell& cell, int i) { cell.SetData(figures[i].first, std::to_string(figures[i].second)); });
}

void SociatyMemberInfoPop::OnAssigned(const UIParam::AssignMemberResp& change) {
    if (change.Id == member.Id) member.Position = change.Position;
    // Drawn again even if the change is about someone else: it may be the player's own rank, which
    // decides the buttons.
    ShowHeader();
    ShowActions();
}

// The selector offers only the ranks that the player may give, and goes on showing the member's rank until the server
// has agreed to another.
void SociatyMemberInfoPop::Appoint(UnionPosition position) {
    ShowActions();
    // If the limit is 2 and both seats are taken, handing over to an elite is refused. One of
    // those two vice presidents can still be chosen, because their own seat falls free.
    const GameUnion* guild = UnionMgr::I().Union();
    if (!guild) return;
    // A president who hands over becomes a vice president, and needs a free seat.
    if (position == President && member.Position != Vice_president &&
        std::ssize(guild->GetMembersByPosition(Vice_president)) >= CalcUtil::I().UnionViceBossMax)
        return SociatyTipsPop::Tell(BLocalization::Local("UITips_ViceBossMax"));

    // The question outlives this call, so it keeps its own copy of the id and does not depend on
    // what the window shows when the answer comes.
    SociatyTipsPop::Ask(BLocalization::Local("UITips_Assign", UICommonFunc::GetUnionJobString(position)),
                        [id = member.Id, position] { UnionMgr::I().AssignMember(id, position); });
}

void SociatyMemberInfoPop::Expel() {
    SociatyTipsPop::Ask(BLocalization::Local("19_sociaty_SociatyMemberInfo_ExpelUser"),
                        [id = member.Id] { UnionMgr::I().KickMember(id); });
}
