/*
 * Runs the row of main tabs from one table that ties each tab to the function that unlocks it and
 * to its guide arrow. A press on an unlocked tab goes through OnClickTab to ChangeSelectTab, which
 * stores the choice, repaints the buttons and then announces it. Whether a tab is locked is kept
 * in the button's own "state" controller, written by RefreshFuncOpenStatus and read back at each
 * press. Guide arrows depend on the choice as well as on the guide, so Select refreshes them too.
 */
#include "ui/main/frame/MainUITabMenu.h"

#include "app/Screen.h"
#include "app/tips/TipMgr.h"
#include "app/widgets/GuideArrow.h"
#include "app/widgets/GuideArrowManager.h"
#include "app/widgets/SpineView.h"
#include "contracts/GameEvent.h"
#include "model/Calculation.h"
#include "ui/main/HudCommon.h"

namespace {

struct Tab {
    MainUITabType type;
    FuncType unlockedBy;
    GuideArrowType arrow;
};
// The loops below run over this table, so a tab left out of it would get no icon, click handler or
// unlocking.
constexpr Tab tabs[] = {
    {MainUITabType::Bag, FuncType::TabTool, GuideArrowType::MainTab_Tool},
    {MainUITabType::Role, FuncType::TabRole, GuideArrowType::MainTab_Role},
    {MainUITabType::Equip, FuncType::Equip, GuideArrowType::MainTab_Equip},
    {MainUITabType::Pet, FuncType::TabPet, GuideArrowType::MainTab_Pet},
    {MainUITabType::Artifact, FuncType::TabArtifact, GuideArrowType::MainTab_Artifact},
    {MainUITabType::Shop, FuncType::TabShop, GuideArrowType::MainTab_Shop},
};

}  // namespace

void BtnMainUITab::CreateSpine(MainUITabType tab) {
    Child<SpineView>("spine_node")->Show("animate/main_tab/tubiao", Format("icon{0}", static_cast<int>(tab)));
}

void BtnMainUITab::SetTipState(bool on) { GetController("tips")->SetIndex(on); }

// Shares the "tips" controller with SetTipState, so the later call decides what the tab shows. A
// count of 0 selects the empty page.
void BtnMainUITab::SetTipNumText(int num) {
    GetController("tips")->SetPage(num == 0 ? "none" : "count");
    Child<gui::Text>("txt_tips")->SetText(std::to_string(num));
}

void BtnMainUITab::SetUnlocked(bool unlocked) { GetController("state")->SetIndex(unlocked); }

bool BtnMainUITab::Unlocked() const { return GetController("state")->Index() == 1; }

void MainUITabMenu::OnInit(UIWindow*) {
    tabList = Child<gui::Component>("btn_list");
    for (const Tab& tab : tabs) {
        BtnMainUITab* button = GetTabButton(tab.type);
        button->CreateSpine(tab.type);
        button->OnClick(this, [this, tab, button] {
            if (!button->Unlocked()) return UIManager::I().ShowTip(hud::WhenItOpens(tab.unlockedBy));
            OnClickTab(tab.type);
        });
    }
}

void MainUITabMenu::OnShown() {
    RefreshFuncOpenStatus();
    Listen(UIEvent::BagJumpToShop, &MainUITabMenu::OnBagJumpToShop);
    Listen(GameEvent::OpenFunc, &MainUITabMenu::RefreshFuncOpenStatus);
    Listen(GameEvent::GuideOpen, &MainUITabMenu::RefreshGuideArrow);
    Listen(GameEvent::GuideFinish, &MainUITabMenu::RefreshGuideArrow);
    Listen(GameEvent::GuidePause, &MainUITabMenu::RefreshGuideArrow);
}

void MainUITabMenu::OnHide() {
    StopListening();
    for (const Tab& tab : tabs) GetTabButton(tab.type)->SetTipState(false);
}

// The children of btn_list must stand in the order of MainUITabType, as the index is the type's
// value less 1: value 3 is child 2.
BtnMainUITab* MainUITabMenu::GetTabButton(MainUITabType type) const {
    return tabList->ChildAt<BtnMainUITab>(static_cast<int>(type) - 1);
}

void MainUITabMenu::Select(MainUITabType type) {
    curSelectTab = type;
    // For None no type matches, so this deselects every tab.
    for (const Tab& tab : tabs) GetTabButton(tab.type)->SetSelected(tab.type == type);
    RefreshGuideArrow();
}

void MainUITabMenu::ChangeSelectTab(MainUITabType toType, std::optional<JumpToShopInfo> info) {
    Select(toType);
    // Sent after Select, so a listener that asks CurrentTab already gets the new tab.
    BEventMgr::I().dispatchEvent(UIEvent::MainMenuTabChange, ChangeMainUITabInfo{toType, info});
}

void MainUITabMenu::OnClickTab(MainUITabType type) {
    // Pressing the tab that is already chosen gives the choice up.
    ChangeSelectTab(type == curSelectTab ? MainUITabType::None : type);
}

// An open shop hears of the jump by itself.
void MainUITabMenu::OnBagJumpToShop(const JumpToShopInfo& jump) {
    if (jump.MainUiTabType != curSelectTab) ChangeSelectTab(jump.MainUiTabType, jump);
}

void MainUITabMenu::RefreshFuncOpenStatus() {
    for (const Tab& tab : tabs) {
        GetTabButton(tab.type)->SetUnlocked(Calculation::I().CheckFuncOpen(tab.unlockedBy));
    }
    RefreshGuideArrow();
}

// The skill slots stand right above the tabs, so a tab's arrow stands small on the tab itself: one above it would
// cover a slot, and seem to point at that skill.
void MainUITabMenu::RefreshGuideArrow() {
    constexpr float zoom = 0.55f;
    for (const Tab& tab : tabs) {
        BtnMainUITab* button = tab.type == curSelectTab ? nullptr : GetTabButton(tab.type);
        GuideArrowManager::I().RefreshArrow(tab.arrow, button ? button->Child("guide_spot") : nullptr);
        // The zoom comes after RefreshArrow, because that call may just have put the arrow there;
        // a tab without one gives null.
        if (GuideArrow* arrow = GuideArrowManager::I().GetShowingArrow(tab.arrow)) arrow->SetZoom(zoom);
    }
}

void MainUITabMenu::TryAddTips(MainUITabType type) {
    // These two tabs show a count, the others a plain mark. None has no button to mark, and
    // Artifact takes no tips here.
    if (type == MainUITabType::Role || type == MainUITabType::Equip) {
        GetTabButton(type)->SetTipNumText(TipMgr::I().GetMainTabTipCount(type));
    } else if (type != MainUITabType::None && type != MainUITabType::Artifact) {
        GetTabButton(type)->SetTipState(TipMgr::I().MainShowTip(type));
    }
}
