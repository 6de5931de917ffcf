/*
 * Runs the talent window and the question before a reset. InitData starts an empty plan and
 * redraws everything; each later change of the plan arrives as TalentCacheChange and redraws the
 * open tree and the figures around it. ClickApply sends the plan off but does not clear it: that
 * happens in StartOver, when a successful result comes back as an event. The page of types is also
 * the index into trees, tabs and treeColors.
 */
#include "ui/character/talents/TalentPops.h"

#include <array>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/OnSuccess.h"
#include "app/ui/Prices.h"
#include "model/Calculation.h"
#include "model/features/talents/CalcTalentAll.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompCash.h"
#include "ui/character/talents/TalentCacheMgr.h"
#include "ui/character/talents/TalentDetails.h"
#include "ui/character/talents/TalentTree.h"

namespace {

// One colour for each page of types, in the same order, as hex without a leading sign because the
// panels put it into colour tags themselves.
constexpr std::array<std::string_view, 3> treeColors{"fc9233", "75f5fa", "b895ed"};

}  // namespace

void TalentPop::OnInit() {
    types = GetController("types");
    tabs = FindAll<Tab_Talent>();
    trees = FindAll<Node_BaseTree>();
    types->OnChanged(this, &TalentPop::UpdateNodeTalent);
    AddButtonEvent("btn_apply", &TalentPop::ClickApply);
    AddButtonEvent("btn_back", &TalentPop::StartOver);
    AddButtonEvent("btn_reset", [] { UIManager::I().ShowUI(UIId::TalentResetPop); });
    AddButtonEvent("btn_tips", [] { UIManager::I().ShowUI(UIId::TalentInfoPop); });
}

void TalentPop::OnShown() {
    Listen(UIEvent::SelectTalentTreeItem, &TalentPop::UpdateNodeTalent);
    Listen(UIEvent::TalentCacheChange, &TalentPop::OnTalentCacheChange);
    Listen(UIEvent::BagJumpToShop, &TalentPop::CloseSelf);
    Listen(UserEvent::SwitchTalent, &TalentPop::UpdateNodeTalent);
    // This unlock also drops the plan and reads the points again, but without the transition that
    // StartOver plays.
    Listen(UserEvent::DiamondSkillUnlock, &TalentPop::InitData);
    // A refusal leaves the plan on the screen.
    for (const auto event : {UserEvent::ApplyTalent, UserEvent::UnlockSpecialTalent, UserEvent::ResetTalent})
        Listen(event, OnSuccess([this](auto&) { StartOver(); }));
    InitData();
    UpdateTabTips();
}

void TalentPop::OnHideEnd() { Calculation::I().TalentAll.LookAllTalent(); }

void TalentPop::InitData() {
    // Must come first: the points, tab marks, buttons and panel drawn below all read the plan.
    TalentCacheMgr::I().InitData();
    for (Node_BaseTree* tree : trees) tree->UpdateTree(true);
    RefreshPlan();
}

void TalentPop::StartOver() {
    InitData();
    GetTransition("t0")->Play();
}

void TalentPop::RefreshPlan() {
    UpdateTalentPoint();
    UpdateTabCache();
    UpdateBtnCtr();
    UpdateNodeTalent();
}

void TalentPop::UpdateTalentPoint() {
    Child<gui::Label>("node_point")
        ->SetTitle(Format("{0}/{1}", TalentCacheMgr::I().talentNowPoint(), Calculation::I().TotalTalentPoint()));
}

void TalentPop::UpdateTabCache() {
    // Tab ids in the plan start at 1 and the tabs vector at 0.
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetPlanned(TalentCacheMgr::I().HasTabCache(i + 1));
}

void TalentPop::UpdateBtnCtr() {
    const char* settled = Calculation::I().IsAddedTalent() ? "applied" : "untouched";
    // A plan takes precedence over what is already applied.
    GetController("btn_status")->SetPage(TalentCacheMgr::I().HasCache() ? "planned" : settled);
}

void TalentPop::UpdateNodeTalent() {
    CalcTalent* talent = Calculation::I().GetTalent(trees[types->Index()]->GetSelectTalent());
    if (!talent) return;

    // Showing a talent in the panel counts as looking at it, also when the window opens with it
    // selected.
    talent->LookTalent();
    const std::string_view color = treeColors[types->Index()];
    GetController("special")->SetIndex(talent->IsSpecial());
    if (talent->IsSpecial())
        Child<Node_TalentSpecial>("node_talentSpecial")
            ->SetInfo(talent->talentId, TalentCacheMgr::I().HasCache(), color);
    else
        Child<Node_Talent>("node_talent")->SetInfo(talent->talentId, color);
}

void TalentPop::UpdateTabTips() {
    for (const CalcTalent* talent : Calculation::I().TalentAll.GetCalcTalents()) {
        // Tabs 2 and 3 go to index 1 and 2; any other value falls to index 0, which keeps the
        // index within the three tabs.
        if (talent->isNew) tabs[talent->cfgTab == 2 || talent->cfgTab == 3 ? talent->cfgTab - 1 : 0]->MarkNew();
    }
}

void TalentPop::OnTalentCacheChange() {
    // The panel's buttons plan for a talent of the open tree, so that is the one drawn again.
    trees[types->Index()]->UpdateTree(false);
    RefreshPlan();
}

void TalentPop::ClickApply() {
    std::vector<TalentAddInfo> ordinary;
    // GetCacheList returns a copy, so the loop is not disturbed if a result resets the plan
    // meanwhile. Special talents are unlocked one by one, without a level; the ordinary ones go
    // together in a single call.
    for (const TalentAddInfo& planned : TalentCacheMgr::I().GetCacheList()) {
        if (Calculation::I().GetTalent(planned.talentId)->IsSpecial())
            ActionUtil::UnlockSpecialTalent(planned.talentId);
        else
            ordinary.push_back(planned);
    }
    if (!ordinary.empty()) ActionUtil::ApplyTalent(ordinary);
}

void TalentResetPop::OnInit() {
    AddButtonEvent("btn_cancel", &TalentResetPop::CloseSelf);
    AddButtonEvent("btn_ok", &TalentResetPop::Confirm);
}

// Also called by OnShown, so cost and points are worked out anew at each opening.
void TalentResetPop::OnLanguageChange() {
    const Calculation& calc = Calculation::I();
    Child<gui::Text>("txt_tips1")
        ->SetText(BLocalization::Local("17_talent_TalentResetPop_tips1", calc.GetResetCostDiamond()));
    Child<gui::Text>("txt_tips2")
        ->SetText(BLocalization::Local("17_talent_TalentResetPop_tips2", calc.GetCostTalentPoint()));
}

void TalentResetPop::Confirm() {
    // With too few diamonds nothing is sent and the question stays open.
    if (PlayerUtil::I().GetComp<CompCash>()->GetDiamondCash() < Calculation::I().GetResetCostDiamond())
        return Prices::ShowTooFewDiamonds();
    ActionUtil::ResetTalent();
    CloseSelf();
}
