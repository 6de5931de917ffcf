/*
 * Runs the header shared by the player's page and the party's page, and passes model events on to
 * them. ShowUp subscribes to gold, action results and game events, then fills both pages; HideDown
 * drops those subscriptions. In between, most news goes to the page that the "role" controller has
 * in view. Results that Route drops for the other page are made up for by RefreshList when the tab
 * changes. The attack figure, guide arrows and tab badges are recomputed here from the model after
 * the events that touch them.
 */
#include "ui/character/role/RoleNode.h"

#include "app/Screen.h"
#include "app/tips/TipMgr.h"
#include "app/ui/OnSuccess.h"
#include "app/widgets/GuideArrowManager.h"
#include "contracts/DebugPort.h"
#include "contracts/GameEvent.h"
#include "model/Calculation.h"
#include "ui/character/CharacterScreens.h"
#include "ui/character/CharacterText.h"
#include "ui/character/PlaySkillNode.h"
#include "ui/character/role/FriendCell2.h"
#include "ui/character/role/FriendHandbookCell.h"
#include "ui/character/role/FriendNode.h"
#include "ui/character/role/HeroNode.h"

namespace {

// Both tables are indexed by tab number, so their order must follow Tab_Player = 0 and Tab_Hero =
// 1. The names cross over: Tab_Hero is the party's tab and maps to Role_Partner, while Role_Hero
// belongs to Tab_Player.
constexpr GuideArrowType TabArrows[] = {GuideArrowType::RoleTab_Player, GuideArrowType::RoleTab_Hero};
constexpr MainUIInnerPage InnerPages[] = {MainUIInnerPage::Role_Hero, MainUIInnerPage::Role_Partner};

}  // namespace

// The members fetched here are used without null checks everywhere else, so this has to run before
// any other method.
void RoleNode::OnConstruct() {
    _roleCtr = GetController("role");
    _listType = Child<gui::List>("list_type");
    _heroNode = Child<HeroNode>("hero_node");
    _friendNode = Child<FriendNode>("friend_node");
    _roleCtr->OnChanged(this, &RoleNode::OnTabChange);
    Child("btn_lv")->OnClick(this, [] { ActionUtil::DoChangeAddLevel(); });
}

int RoleNode::CurSelected() const { return _roleCtr->Index(); }

MainUIInnerPage RoleNode::InnerPageType() const { return InnerPages[CurSelected()]; }

// The page is looked up on each call, so a listener that calls this when its event arrives follows
// the tab as it is then, not as it was when the listener was added.
IRoleNodeChild& RoleNode::GetCurrentNode() const {
    if (CurSelected() == Tab_Hero) return *_friendNode;
    return *_heroNode;
}

void RoleNode::OnShow() {
    _roleCtr->SetIndexSilently(Tab_Player);
    _friendNode->OnShow();
}

// Hiding goes through HideDown as well, so the listeners are dropped whichever of the two is
// called.
void RoleNode::OnHide() {
    _roleCtr->SetIndexSilently(Tab_Player);
    HideDown();
}

void RoleNode::ShowUp(const JumpToShopInfo*) {
    Calculation& model = Calculation::I();
    auto* txtGold = Child<gui::Text>("label_gold/title");
    txtGold->SetText(WholeFigure(model.CurrentCacheGold()));
    // The model holds this listener under `this`, apart from those made with Listen, which is why
    // HideDown has to remove it by a call of its own.
    model.AddCashChangeListener(CashType::Gold, this, txtGold,
                                [this](CashType, const BigNumber& gold) { GetCurrentNode().OnCashChange(gold); });
    ListenToResults();
    ListenToGame();

    SetBtnLvTiele(model.CurHeroAddLevel());
    SetAtkInfo();
    OnDebugSettingChange();
    // Both lists are filled, not just the one in view, because several game events below reach the
    // party's page while the player's tab is up.
    _heroNode->SetDefaultList();
    _friendNode->SetDefaultList();
    // This comes before the arrows, which depend on whether the tab list is visible.
    RefreshFuncOpenStatus();
    RefreshGuideArrow();
    RefreshTips();
}

void RoleNode::HideDown() {
    StopListening();
    Calculation::I().RemoveCashChangeListener(this);
}

void RoleNode::OnHeroRevive() {
    _heroNode->SetDefaultList();
    _friendNode->SetDefaultList();
}

// Only the page in view is redrawn; the other gets its RefreshList in OnTabChange.
void RoleNode::OnLanguageChange() {
    SetBtnLvTiele(Calculation::I().CurHeroAddLevel());
    GetCurrentNode().RefreshList();
}

template <class Result, class Handler>
void RoleNode::Route(std::string_view event, int tab, Handler handler) {
    // The tab is compared when the result arrives, not when the request went out: a result that
    // comes after the player has switched tabs is skipped. The handler is captured by value
    // because it outlives this call. The attack figure is set after the handler has run.
    Listen(event, OnSuccess<Result>([this, tab, handler](const Result& result) {
               if (tab != CurSelected()) return;
               handler(result);
               SetAtkInfo();
           }));
}

void RoleNode::ListenToResults() {
    Route<ActionMessageBase>(UserEvent::HeroUpgrade, Tab_Player, [this](auto&) { _heroNode->OnHeroUpgrade(0); });
    Route<S2CSkillUpgrade>(UserEvent::SkillUpgrade, Tab_Player,
                           [this](auto& result) { _heroNode->OnSkillUpgrade(result.skillId); });
    Route<S2CFriendUnlock>(UserEvent::FriendUnlock, Tab_Hero,
                           [this](auto& result) { _friendNode->OnHeroUnlock(result.heroId); });
    Route<S2CFriendUpgrade>(UserEvent::FriendUpgrade, Tab_Hero,
                            [this](auto& result) { _friendNode->OnHeroUpgrade(result.heroId); });
    Route<S2CFriendEvolve>(UserEvent::FriendEvolve, Tab_Hero,
                           [this](auto& result) { _friendNode->OnHeroEvolve(result.heroId); });
    Route<S2CFriendReborn>(UserEvent::FriendReborn, Tab_Hero,
                           [this](auto& result) { _friendNode->OnHeroReborn(result.heroId); });
    // Skill unlocks carry both a hero and a skill id and go to whichever page is in view, so they
    // bypass Route and its fixed tab.
    Listen(UserEvent::SkillUnlock, OnSuccess<S2CSkillUnlock>([this](auto& result) {
               GetCurrentNode().OnSkillUnlock(result.heroId, result.skillId);
               SetAtkInfo();
           }));
    Listen(UserEvent::ChangeAddLevel, OnSuccess<S2CChangeAddLevel>([this](auto& result) {
               SetBtnLvTiele(result.addLevel);
               // The gold has not changed here. Passing the current sum again makes the page in
               // view go through its gold update with the new level step.
               GetCurrentNode().OnCashChange(Calculation::I().CurrentCacheGold());
           }));
    Listen(UserEvent::ChangeHeadPortrait, [this] { _heroNode->ChangeHeroHeadPortrait(); });
    // These can change damage without touching either list, so only the header figure is
    // refreshed.
    for (auto event : {UserEvent::ArtifactUnlock, UserEvent::ArtifactUpgrade, UserEvent::BuyGoods})
        Listen(event, &RoleNode::SetAtkInfo);
}

void RoleNode::ListenToGame() {
    // A removal runs through the same handler as an unlock, and does so whichever tab is in view.
    Listen(GameEvent::RemoveHero, [this](int heroId) { _friendNode->OnHeroUnlock(heroId); });
    Listen(GameEvent::StageChange, [this] { _heroNode->OnStageChange(); });
    Listen(GameEvent::UpdatePlayerTapDamage, [this] { OnDamageChange(Tab_Player); });
    Listen(GameEvent::UpdateHeroTotalDps, [this] { OnDamageChange(Tab_Hero); });
    Listen(GameEvent::OpenFunc, &RoleNode::OnFuncOpen);
    Listen(GameEvent::GuideOpen, &RoleNode::RefreshGuideArrow);
    Listen(GameEvent::GuideFinish, &RoleNode::RefreshGuideArrow);
    Listen(GameEvent::GuidePause, &RoleNode::RefreshGuideArrow);

    // The handbook's heads raise the same event, for the handbook's own list.
    Listen(UIEvent::MoveFriendList, [this](int heroId) {
        const UIWindow* top = UIManager::I().GetTopShownUI();
        if (top && top->uiId() == UIId::Main) _friendNode->ScrollItemToView(heroId);
    });
    Listen(UIEvent::MoveHandbookFriendList, [this](int heroId) { _friendNode->Handbook().ScrollItem(heroId); });
    Listen(UIEvent::AddDisplayableHero, [this] {
        // The list and the handbook both take in the newcomers before the arrows are worked out.
        _friendNode->AddNewcomers();
        _friendNode->Handbook().SetDefaultList();
        RefreshGuideArrow();
    });
    Listen(UIEvent::DebugUISettingChange, &RoleNode::OnDebugSettingChange);
}

// The arrows of both pages are cleared first, and RefreshGuideArrow then puts back those of the
// page now in view. Listeners elsewhere hear that the old inner page is hidden before they hear
// that the new one is shown.
void RoleNode::OnTabChange() {
    _heroNode->HideGuideArrows();
    _friendNode->HideGuideArrows();
    GetCurrentNode().RefreshList();
    RefreshGuideArrow();
    SetAtkInfo();
    // With two tabs, 1 - index is the other one: on switching to tab 1, InnerPages[0], Role_Hero,
    // is reported hidden and Role_Partner shown. A third tab would break this sum.
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageHide, InnerPages[1 - CurSelected()]);
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageShow, InnerPageType());
}

void RoleNode::OnFuncOpen(FuncType function) {
    // Opening a function may reveal the tab list, and the arrows read its visibility, so this goes
    // first and the arrows last.
    RefreshFuncOpenStatus();
    _heroNode->OnFuncOpen(function);
    _friendNode->OnFuncOpen(function);
    RefreshGuideArrow();
}

void RoleNode::OnDamageChange(int tab) {
    if (tab != CurSelected()) return;
    GetCurrentNode().OnDamageChange();
    SetAtkInfo();
}

void RoleNode::OnDebugSettingChange() {
    // The debug switch works through alpha, leaving visibility to RefreshFuncOpenStatus. Neither
    // setting overwrites the other, and the arrows, which ask for visibility, ignore this one.
    _listType->SetAlpha(DebugPort::I().CheckDebugUIState(DebugUISettingType::UI_BottomTab) ? 1 : 0);
}

void RoleNode::SetBtnLvTiele(int addLv) {
    // A step of zero or less stands for "as many as possible": 10 is shown as "10", 0 as the local
    // word for "Max".
    const std::string step = addLv > 0 ? std::to_string(addLv) : BLocalization::Local("Max");
    Child<gui::Button>("btn_lv")->SetTitle(BLocalization::Local("03_main_hero_step", step));
}

void RoleNode::SetAtkInfo() {
    const Calculation& model = Calculation::I();
    Child<gui::Label>("label_atk")
        ->SetTitle(WholeFigure(CurSelected() == Tab_Hero ? model.CurrentHeroTotalDps() : model.CurrentPlayerDamage()));
}

void RoleNode::RefreshFuncOpenStatus() {
    const Calculation& model = Calculation::I();
    Child("btn_lv")->SetVisible(model.CheckFuncOpen(FuncType::LvMuiltHero));
    _listType->SetVisible(model.CheckFuncOpen(FuncType::RoleTab));
    // The plain caption stands in for the tab list, so exactly one of the two is visible.
    Child("txt_type")->SetVisible(!_listType->Visible());
}

void RoleNode::RefreshGuideArrow() {
    for (int tab : {Tab_Player, Tab_Hero}) {
        // A tab's arrow is given a target only if there is a tab list and that tab is not the one
        // in view. With tab 0 in view, arrow 1 points at list item 1 and arrow 0 gets null; with
        // the list hidden, both get null.
        const bool elsewhere = _listType->Visible() && tab != CurSelected();
        GuideArrowManager::I().RefreshArrow(TabArrows[tab], elsewhere ? _listType->ItemAt(tab) : nullptr);
    }
    GetCurrentNode().RefreshGuideArrow();
}

void RoleNode::HideGuideArrows() {
    for (GuideArrowType arrow : TabArrows) GuideArrowManager::I().HideArrow(arrow);
    _heroNode->HideGuideArrows();
    _friendNode->HideGuideArrows();
}

void RoleNode::RefreshTips() {
    using enum MainUIInnerPage;
    const auto count = [](MainUIInnerPage page) { return TipMgr::I().GetInnerPageTipCount(page); };
    // A count of zero clears the badge text instead of showing "0".
    const auto show = [this](int tab, int number) {
        _listType->ItemAt<gui::Component>(tab)
            ->Child<gui::Text>("txt_tips")
            ->SetText(number ? std::to_string(number) : "");
    };
    // Each badge adds up two sources, so 2 page tips and 1 portrait tip show as "3". The two
    // sources are then handed on to the places inside the pages that mark them.
    show(Tab_Player, count(Role_Hero) + count(Role_HeadPortrait));
    show(Tab_Hero, count(Role_Partner) + count(Role_WantedTask));
    _friendNode->Handbook().RefreshWantedTipState(count(Role_WantedTask));
    _heroNode->CheckHeadPortraitTip();
}

// Ties component names in the "03_main" package to the classes that run them. The strings have to
// match the package, so a component renamed there needs the same change here.
void RegisterRoleScreens() {
    FGUIConfig::AddComp<RoleNode>("03_main", "RoleNode");
    FGUIConfig::AddComp<BtnLevel>("03_main", "BtnLevel");
    FGUIConfig::AddComp<HeroNode>("03_main", "HeroNode");
    FGUIConfig::AddComp<HeroCell>("03_main", "HeroCell");
    FGUIConfig::AddComp<ReviveCell>("03_main", "ReviveCell");
    FGUIConfig::AddComp<HeroSkillNode>("03_main", "HeroSkillNode");
    FGUIConfig::AddComp<FriendNode>("03_main", "FriendNode");
    FGUIConfig::AddComp<FriendCell2>("03_main", "FriendCell2");
    FGUIConfig::AddComp<BtnFriendUpgrade>("03_main", "BtnFriendUpgrade");
    FGUIConfig::AddComp<FriendHandbookCell>("03_main", "FriendHandbookCell");
    FGUIConfig::AddComp<BtnFriendHandbook>("03_main", "BtnFriendHandbook");
    FGUIConfig::AddComp<PlaySkillNode>("03_main", "PlaySkillNode");
}
