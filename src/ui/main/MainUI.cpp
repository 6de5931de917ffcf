/*
 * Runs the window over the battle: it builds its parts once, measures places that other code
 * reads, and turns events into changes of the bottom panel, the arena view and the fairy. A tab
 * change comes in as an event and sets SelectTabType; ChangeBottomSize then turns a controller
 * page and plays the slide, and OnGearStop settles what stays visible when the slide ends. The
 * page of bottom_type is the size on show, while BottomSize remembers the one to open with next.
 * OnInit has to run before the window is shown, since the later steps use its part pointers
 * unchecked.
 */
#include "ui/main/MainUI.h"

#include "app/Screen.h"
#include "app/widgets/GuideArrowManager.h"
#include "battle/director/GameMgr.h"
#include "battle/map/MapConfig.h"
#include "contracts/GameEvent.h"
#include "model/Calculation.h"
#include "playerdata/GameMessageLogic.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompStage.h"
#include "ui/character/PlaySkillNode.h"
#include "ui/main/HudCommon.h"
#include "ui/main/fairy/FairyNode.h"
#include "ui/main/frame/BtnVipRight.h"
#include "ui/main/frame/MainEquipBag.h"
#include "ui/main/frame/MainUIBottom.h"
#include "ui/main/frame/MainUILeft.h"
#include "ui/main/frame/MainUITabMenu.h"
#include "ui/main/hud/BuffList.h"
#include "ui/main/hud/GameTopUI.h"
#include "ui/main/hud/HeroPropertyUI.h"
#include "ui/main/hud/WorldBossPanel.h"

namespace {

using hud::IsOpen;

// Opening and finishing a guide both ask here, so the hand that one puts up is taken down by the
// other.
bool TeachesTapping(GuideType guide) { return guide == GuideType::ClickScene || guide == GuideType::ClickSceneMore; }

// With the camera at rest.
float WorldHeightOf(const gui::Widget& widget) {
    // Root y grows downwards from the top edge, world height upwards from the middle. So y = 0
    // gives plus half the design height, the middle gives 0, and anything lower is negative,
    // before PixelScale turns pixels into world units.
    return (MapConfig::DesignHeight / 2 - widget.LocalToRoot().y) * MapConfig::PixelScale;
}

}  // namespace

// Defined here because the header only declares FairyNodeCtrl, and the unique_ptr needs the whole
// type to delete it.
MainUI::MainUI() = default;
MainUI::~MainUI() = default;

MainUI* MainUI::Shown() { return UIManager::I().GetShownUI<MainUI>(UIId::Main); }

// A window that is not shown counts as having no tab open, so asking for None then gives true and
// asking for a real tab gives false.
bool MainUI::CheckTabOpen(MainUITabType type) {
    const MainUI* window = Shown();
    return type == (window ? window->SelectTabType : MainUITabType::None);
}

void MainUI::OnInit() {
    _mainUiLeft = RegisterComp<MainUILeft>("left");
    _bottom = RegisterComp<MainUIBottom>("bottom");
    tabMenu = RegisterComp<MainUITabMenu>("tabs");
    buffs = RegisterComp<BuffList>("buff");
    btnVip = RegisterComp<BtnVipRight>("vip");
    btnEquipBag = RegisterComp<MainEquipBag>("btn_equipBag");
    gameTopUI = RegisterComp<GameTopUI>("GameTopUI");
    worldBossPanel = RegisterComp<WorldBossPanel>("WorldBossPanel");
    RegisterComp<FullEffectNode>("FullEffectNode");
    propertyUI = RegisterComp<HeroPropertyUI>("HeroPropertyUI");
    fairyCtrl = std::make_unique<FairyNodeCtrl>(*Child<gui::Component>("fairy"));

    bottomTypeCtr = GetController("bottom_type");
    // The slide calls back at its end, which lets ChangeBottomSize leave the shrinking and hiding
    // until then.
    GetTransition("slide")->SetHook("end", this, &MainUI::OnGearStop);
    AddButtonEvent("btn_top", &MainUI::SwitchBottomSize);
    AddButtonEvent("btn_close", &MainUI::OnBtnCloseClick);
    AddButtonEvent("btn_set", [] { UIManager::I().ShowUI(UIId::SettingUI); });

    auto* touchBg = Child<gui::Component>("touch_bg");
    touchBg->OnClick(this, &MainUI::OnTouchClick);
    // A tap on a fairy lands on her layer, above the touch layer; it is a tap on the battle all the same.
    AddButtonEvent("fairy", &MainUI::OnTouchClick);
    touchBg->OnTouchMove(this, [] { GameMgr::I().MoveScene(); });
    GuideArrowManager::I().SetGuideRoot(touchBg, Child<gui::Component>("guide"));
    // Comes last because it reads gameTopUI, propertyUI and tabMenu, which are registered above.
    MeasureAnchors();
}

void MainUI::MeasureAnchors() {
    UIManager::I().GoldUIPosition = gameTopUI->CoinIcon()->RootBounds().Center();
    // The struct is replaced as a whole, so UIInitSuccess does not turn true beside places still
    // unmeasured. Until this runs, readers get the defaults from the header.
    Measured() = {.UIInitSuccess = true,
                  .PropertyUIPosY = WorldHeightOf(*propertyUI),
                  .TopWorldPositionY = WorldHeightOf(*gameTopUI),
                  .Tab2GlobalPosition = tabMenu->GetTabGlobalPosition(MainUITabType::Artifact)};
}

// The highest shown edge wins, which is the smallest y. With the hero panel at 900, btn_top at 860
// and btn_close hidden, the result is 860; with none of the three shown it is the lower edge of
// the screen.
float MainUI::BattleSightBottom() const {
    const std::initializer_list<const gui::Widget*> edges = {propertyUI, Child("btn_top"), Child("btn_close")};
    float bottom = engine::ScreenSize.y;
    for (const gui::Widget* edge : edges) {
        if (edge->IsShown()) bottom = std::min(bottom, edge->RootBounds().y);
    }
    return bottom;
}

float MainUI::BattleSightTop() const { return gameTopUI->RootBounds().MaxY(); }

std::vector<gui::Rect> MainUI::SideButtons() const {
    std::vector<gui::Rect> sides;
    for (const gui::Widget* part :
         {Child("left/list_left_fun"), Child("btn_set"), Child("vip"), Child("buff"), Child("btn_equipBag")}) {
        // A part can be visible and still have empty bounds; it covers nothing of the battle then
        // and is left out.
        if (part->IsShown() && !part->RootBounds().Empty()) sides.push_back(part->RootBounds());
    }
    return sides;
}

void MainUI::OnShown() {
    // Cleared at each showing, so that the next Update looks for offline income once.
    IsShowIdleCashPop = false;
    GetController("ui_type")->SetIndex(0);
    SetTabDefault();
    fairyCtrl->OnShown();

    Listen(UIEvent::MainMenuTabOpenAll, &MainUI::OnSlide);
    Listen(UIEvent::MainMenuTabChange, &MainUI::OnTabChange);
    Listen(UserEvent::HeroRevive, &MainUI::OnBtnCloseClick);
    Listen(GameEvent::OpenFunc, &MainUI::RefreshFuncOpenStatus);
    Listen(GameEvent::GuideOpen, &MainUI::OnGuideOpen);
    Listen(GameEvent::GuideFinish, &MainUI::OnGuideFinish);
    Listen(GameEvent::GameSceneChange, [this] { ShowArena(true); });
    Listen(GameEvent::SkipStage, [this] { ShowArena(false); });
    Listen(GameEvent::PartnerSkillStart, &MainUI::OnPartnerSkillStart);
    Listen(GameEvent::PartnerSkillPreEnd, &MainUI::OnPartnerSkillPreEnd);
    Listen(UIEvent::MainUITipUpdate, [this](const UITipParam& tip) {
        _bottom->OnTipEventChange(tip);
        tabMenu->OnTipEventChange(tip);
    });
    const auto applyDebugSwitch = [this] {
        buffs->SetAlpha(hud::DebugAlpha(DebugUISettingType::UI_Right));
        btnEquipBag->SetAlpha(buffs->Alpha());
    };
    Listen(UIEvent::DebugUISettingChange, applyDebugSwitch);
    // The event tells only of later changes, so the present setting is applied by hand.
    applyDebugSwitch();

    // The rules enter the scene before the buttons are refreshed, and the battle hears of the
    // window last, when its listeners are in place.
    Calculation::I().EnterScene();
    RefreshFuncOpenStatus();
    GameMgr::I().OnMainUIShown();
}

void MainUI::OnHideEnd() {
    fairyCtrl->OnHide();
    // A partner skill may be cut short by the hiding. Nothing in OnShown resets the shade, so
    // without this it would still be there at the next opening.
    OnPartnerSkillPreEnd();
    GuideArrowManager::I().Reset();
}

void MainUI::Update(float) {
    // The exchange hands back the old value and leaves true behind. Only the first Update after a
    // showing gets through, even if no message was waiting.
    if (!std::exchange(IsShowIdleCashPop, true)) TryToShowIdleCashPop();
}

// The bottom panel, with its page.
bool MainUI::CloseOpenPart() {
    // False means that there was nothing here to close.
    if (SelectTabType == MainUITabType::None) return false;
    OnBtnCloseClick();
    return true;
}

void MainUI::TryToShowIdleCashPop() {
    // One message is taken for each showing. The cast below needs param to hold exactly an
    // OfflineIncomeInfo, or it throws, so the type is checked first.
    const auto message = GameMessageLogic::PopMessage();
    if (!message || message->msgType != GameMessageType::OfflineIncome) return;
    // The window is the only way to collect it, so even the gold of a short absence opens it.
    if (PlayerUtil::I().GetComp<CompStage>()->UnCatchedOfflineGold > 0)
        UIManager::I().ShowUI(UIId::IdleCashPop, IdleCashPopParam{std::any_cast<OfflineIncomeInfo>(message->param)});
}

void MainUI::OnTouchClick() {
    GameMgr::I().ClickScene(true);
    fairyCtrl->OnClick();
}

void MainUI::RefreshFuncOpenStatus() {
    Child("btn_set")->SetVisible(IsOpen(FuncType::Setting));
    btnVip->SetVisible(IsOpen(FuncType::Vip));
    btnEquipBag->UpdateButton();
    RefreshBtnTopStatus();
}

void MainUI::OnGuideOpen(GuideType guide) {
    if (TeachesTapping(guide)) GuideArrowManager::I().AddArrow(GuideArrowType::SceneHand, nullptr);
    if (guide == GuideType::EquipRecieve) btnEquipBag->UpdateButton();
}

void MainUI::OnGuideFinish(GuideType guide) {
    if (TeachesTapping(guide)) GuideArrowManager::I().HideArrow(GuideArrowType::SceneHand);
    if (guide == GuideType::EquipRecieve) btnEquipBag->UpdateButton();
}

// The flag doubles as the page of ui_type: 0 for the stage, 1 for the arena. The fairy and the
// world boss panel take turns, so a change to one branch usually needs its counterpart in the
// other.
void MainUI::ShowArena(bool inArena) {
    GetController("ui_type")->SetIndex(inArena);
    if (inArena) {
        fairyCtrl->OnHide();
        worldBossPanel->StartFight();
    } else {
        fairyCtrl->OnShown();
        worldBossPanel->OnHide();
    }
}

void MainUI::OnPartnerSkillStart(const PartnerRef& partner) {
    GetController("shade")->SetIndex(1);
    Child<PlaySkillNode>("PlaySkillNode")->OnShow(partner);
}

// OnHideEnd calls this whether or not a skill is running, so it must do no harm when nothing is on
// show.
void MainUI::OnPartnerSkillPreEnd() {
    Child<PlaySkillNode>("PlaySkillNode")->OnHide();
    GetController("shade")->SetIndex(0);
}

MainUI::Destination MainUI::GetDropDestination(DropIconType iconType, bool recieveByUser) const {
    // A Destination's point counts in its own parent's coordinates, so the middle of the tab
    // button is converted to those of drop_trails.
    const auto tab = [this](MainUITabType type) {
        auto* trails = Child<gui::Component>("drop_trails");
        return Destination{trails, tabMenu->GetTabButton(type)->CenterIn(trails)};
    };
    switch (iconType) {
        case DropIconType::Gold: return {gameTopUI, gameTopUI->CoinIcon()->CenterIn(gameTopUI)};
        case DropIconType::Diamond: return tab(MainUITabType::Shop);
        case DropIconType::Equip:
            // Equipment flies to the tab only if the player collected it and the bag has room.
            // Otherwise it goes to the bag button.
            if (recieveByUser && !Calculation::I().IsEquipBagFull()) return tab(MainUITabType::Equip);
            return {btnEquipBag, btnEquipBag->GetIconPosition()};
        case DropIconType::Activity: return {_mainUiLeft, _mainUiLeft->GetActivityIconPosition()};
        default: return {};
    }
}

// The cast relies on the enum's order matching the pages: None 0, Half 1, Height 2. The page turns
// before the slide plays, so during a slide this is already the size it is heading for.
MainUIBottomSizeType MainUI::ShownSize() const { return static_cast<MainUIBottomSizeType>(bottomTypeCtr->Index()); }

void MainUI::OnTabChange(const ChangeMainUITabInfo& change) {
    change.MainUiTabType == MainUITabType::None ? HideBottom() : ShowBottom(change.MainUiTabType);
}

void MainUI::ShowBottom(MainUITabType type) {
    SelectTabType = type;
    // The shop takes the full height without touching BottomSize. If that is Half, the shop opens
    // at Height and the next tab goes back to Half.
    ChangeBottomSize(type == MainUITabType::Shop ? MainUIBottomSizeType::Height : BottomSize);
    RefreshBtnTopStatus();
}

void MainUI::HideBottom() {
    SelectTabType = MainUITabType::None;
    ChangeBottomSize(MainUIBottomSizeType::None);
    _bottom->HideGuideArrows();
}

// BottomSize is reset too, so the player's choice of height lasts only until the window is shown
// again.
void MainUI::SetTabDefault() {
    SelectTabType = MainUITabType::None;
    BottomSize = MainUIBottomSizeType::Half;
    ChangeBottomSize(MainUIBottomSizeType::None);
    tabMenu->SetBtnDefault();
}

// A swipe counts only in the direction that is still free: up from Half or down from Height. With
// 40 at Half the panel grows; with 40 at Height, or with the panel closed, nothing happens.
void MainUI::OnSlide(float upwards) {
    const auto from = upwards > 0 ? MainUIBottomSizeType::Half : MainUIBottomSizeType::Height;
    if (upwards != 0 && ShownSize() == from) SwitchBottomSize();
}

// The new size is taken from what is on show, not from BottomSize. In the shop the panel stands at
// Height while BottomSize may say Half; flipping BottomSize would then give Height again and the
// panel would not move.
void MainUI::SwitchBottomSize() {
    if (!IsOpen(FuncType::ShowMore) || ShownSize() == MainUIBottomSizeType::None) return;
    BottomSize = ShownSize() == MainUIBottomSizeType::Half ? MainUIBottomSizeType::Height : MainUIBottomSizeType::Half;
    ChangeBottomSize(BottomSize);
}

// The panel grows before it slides up and shrinks after it has slid down, so no frame of the slide needs a layout.
void MainUI::ChangeBottomSize(MainUIBottomSizeType to) {
    if (to == MainUIBottomSizeType::Height) _bottom->SetHighState(true);
    // What is about to slide in must be visible before the slide. What slides out stays visible
    // until OnGearStop.
    if (to == MainUIBottomSizeType::None) {
        propertyUI->SetVisible(true);
    } else {
        Child("sheet")->SetVisible(true);
    }
    // The page turns before the slide plays, because OnGearStop reads it to tell which state has
    // been reached.
    bottomTypeCtr->SetIndex(static_cast<int>(to));
    GetTransition("slide")->Play();
}

// Whichever of the two panels is out of sight is not drawn either.
void MainUI::OnGearStop() {
    const bool closed = ShownSize() == MainUIBottomSizeType::None;
    Child("sheet")->SetVisible(!closed);
    propertyUI->SetVisible(closed);
    _bottom->SetHighState(ShownSize() == MainUIBottomSizeType::Height);
}

// SelectTabType and the panel are left alone here; they change in OnTabChange, when the event
// arrives with None.
void MainUI::OnBtnCloseClick() { tabMenu->ChangeSelectTab(MainUITabType::None); }

// The shop has one fixed height, so it gets no button for changing it. SelectTabType must be up to
// date before this is called.
void MainUI::RefreshBtnTopStatus() {
    Child("btn_top")->SetVisible(SelectTabType != MainUITabType::Shop && IsOpen(FuncType::ShowMore));
}
