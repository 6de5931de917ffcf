/*
 * Holds the pages of the main tabs and shows the chosen one. OnInit creates the pages once, and a
 * MainMenuTabChange event leads to EnterTabPage, which takes leave of the old page before it
 * brings up the new one. Calls from the window are handed on either to all the pages or only to
 * the chosen one, so `chosen` must be null or one of tabPages.
 */
#include "ui/main/frame/MainUIBottom.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "model/Calculation.h"
#include "ui/main/IMainUITabPage.h"

namespace {

struct PageItem {
    std::string_view name, url;
};
constexpr PageItem pageItems[] = {
    {"role_node", "ui://03_main/RoleNode"},    {"artifact_node", "ui://03_main/ArtifactNode"},
    {"item_node", "ui://03_main/ItemNode"},    {"shop", "ui://06_shop/ShopNode"},
    {"equip_node", "ui://13_equip/EquipNode"}, {"pet_node", "ui://03_main/PetNode"},
};

}  // namespace

void MainUIBottom::OnInit(UIWindow*) {
    for (const auto& [pageName, url] : pageItems) {
        // A page whose package has no factory is left out, and GetPage then returns null for its
        // type.
        if (!gui::Packages::I().FactoryFor(url)) continue;
        // Inserted before the last child, which therefore stays on top of the pages.
        auto* page = AddChildAt(gui::Create<IMainUITabPage>(url), ChildCount() - 1);
        page->name = pageName;
        page->Set("fill", "0,24,0,0");
        tabPages.push_back(page);
    }

    gui::Widget* handle = Child("btn_slide");
    handle->OnTouchMove(this, &MainUIBottom::OnTouchTabComp);
    handle->OnTouchEnd(this, &MainUIBottom::OnTouchTabEnd);
}

// Y grows downwards, so the sign is turned: a move of -12 is stored as 12. It replaces the earlier
// value and is not a sum.
void MainUIBottom::OnTouchTabComp(gui::Event& move) { scrollLerp = -move.delta.y; }

void MainUIBottom::OnTouchTabEnd() {
    // The exchange sets the value back to zero, so a later touch that does not move reports 0 and
    // not the last drag.
    BEventMgr::I().dispatchEvent(UIEvent::MainMenuTabOpenAll, std::exchange(scrollLerp, 0.f));
}

void MainUIBottom::OnShown() {
    chosen = nullptr;
    SetHighState(false);
    for (IMainUITabPage* page : tabPages) {
        page->SetVisible(false);
        page->OnShow();
    }
    Listen(UIEvent::MainMenuTabChange, &MainUIBottom::EnterTabPage);
    Listen(UserEvent::HeroRevive, &MainUIBottom::OnHeroRevive);
}

void MainUIBottom::OnHide() {
    StopListening();
    for (IMainUITabPage* page : tabPages) page->OnHide();
}

void MainUIBottom::Update(float dt) {
    // Work for each frame of the shown page goes to the chosen one alone, while Update and the
    // tick each second reach hidden pages too.
    if (chosen) chosen->UpdatePerFrame();
    for (IMainUITabPage* page : tabPages) page->Update(dt);

    timer += dt;
    if (timer < 1) return;
    // Starts again from zero and drops the rest, so a frame of 2.5 seconds gives one tick and not
    // two.
    timer = 0;
    for (IMainUITabPage* page : tabPages) page->UpdatePerSecond();
}

void MainUIBottom::OnLanguageChange() {
    if (chosen) chosen->OnLanguageChange();
}

void MainUIBottom::SetHighState(bool high) { GetController("size")->SetIndex(high); }

void MainUIBottom::OnTipEventChange(const UITipParam& tip) {
    if (chosen && chosen->PageType() == tip.type) chosen->OnTipEventChange(tip);
}

void MainUIBottom::HideGuideArrows() {
    for (IMainUITabPage* page : tabPages) page->HideGuideArrows();
}

IMainUITabPage* MainUIBottom::GetPage(MainUITabType type) const {
    const auto found = std::ranges::find(tabPages, type, &IMainUITabPage::PageType);
    return found == tabPages.end() ? nullptr : *found;
}

void MainUIBottom::EnterTabPage(const ChangeMainUITabInfo& data) {
    if (chosen) {
        // The old page must be dealt with before `chosen` changes, as the event carries its inner
        // page type. Choosing the same tab again hides that page and shows it anew.
        chosen->HideDown();
        BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageHide, chosen->InnerPageType());
    }
    // A page that is closed stays in sight while the panel slides away.
    chosen = GetPage(data.MainUiTabType);
    if (!chosen) return;

    for (IMainUITabPage* page : tabPages) page->SetVisible(page == chosen);
    Calculation::I().EnterMainUTabPage(data.MainUiTabType);
    // The pointer leads into `data`, so a page must not keep it after the call. Tabs other than
    // the shop get null.
    chosen->ShowUp(data.MainUiTabType == MainUITabType::Shop && data.ShopInfo ? &*data.ShopInfo : nullptr);
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageShow, chosen->InnerPageType());
}

void MainUIBottom::OnHeroRevive(const std::any& result) {
    const auto answer = ActionUtil::NetObjToClient<ActionMessageBase>(result);
    // A revive that failed, or an answer that cannot be read, leaves the pages as they are.
    if (!answer || answer->HasError()) return;
    for (IMainUITabPage* page : tabPages) page->OnHeroRevive();
}
