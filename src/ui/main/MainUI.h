#pragma once

#include <memory>
#include <vector>

#include "app/ui/UIWindow.h"
#include "battle/BattleFwd.h"
#include "engine/base/Global.h"

namespace gui {
class Controller;
}
class BtnVipRight;
class BuffList;
class FairyNodeCtrl;
class GameTopUI;
class HeroPropertyUI;
class MainEquipBag;
class MainUIBottom;
class MainUILeft;
class MainUITabMenu;
class WorldBossPanel;

// Also the pages of the controller "bottom_type".
enum class MainUIBottomSizeType { None, Half, Height };

// The window that stands over the battle for the whole game. Showing it starts the rules and the battle.
class MainUI : public UIWindow {
public:
    // Places on the screen, measured once when the window is made.
    struct Anchors {
        bool UIInitSuccess = false;
        // World heights of the hero panel's upper edge and of the top bar's.
        float PropertyUIPosY = 0;
        float TopWorldPositionY = 6.67f;
        // In root coordinates: the middle of the Artifact tab. The gold icon's is UIManager::GoldUIPosition.
        gui::Vec2 Tab2GlobalPosition;
    };
    static Anchors& Measured() { return engine::Global<Anchors>(); }

    // Null while it is not shown.
    static MainUI* Shown();
    static bool CheckTabOpen(MainUITabType type);

    MainUI();
    ~MainUI() override;

    // Where a collected drop flies: a point in a part of the window, or no part for a kind that goes nowhere.
    struct Destination {
        gui::Component* parent = nullptr;
        gui::Vec2 position;
    };
    Destination GetDropDestination(DropIconType iconType, bool recieveByUser) const;

    // In root coordinates: the height at which the battle goes out of sight below, behind the hero's panel or the
    // open panel and the buttons on its edge.
    float BattleSightBottom() const;
    // And where the top bar ends above it.
    float BattleSightTop() const;
    // In root coordinates: the buttons that stand over the battle at its sides, those that are shown.
    std::vector<gui::Rect> SideButtons() const;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;
    void Update(float dt) override;
    bool CloseOpenPart() override;

private:
    void MeasureAnchors();
    void OnTouchClick();
    void TryToShowIdleCashPop();
    void RefreshFuncOpenStatus();
    void OnGuideOpen(GuideType guide);
    void OnGuideFinish(GuideType guide);
    void ShowArena(bool inArena);
    void OnPartnerSkillStart(const PartnerRef& partner);
    void OnPartnerSkillPreEnd();

    // The bottom panel.
    MainUIBottomSizeType ShownSize() const;
    void OnTabChange(const ChangeMainUITabInfo& change);
    void ShowBottom(MainUITabType type);
    void HideBottom();
    void SetTabDefault();
    void OnSlide(float upwards);
    void SwitchBottomSize();
    void ChangeBottomSize(MainUIBottomSizeType to);
    void OnGearStop();
    void OnBtnCloseClick();
    void RefreshBtnTopStatus();

    MainUILeft* _mainUiLeft = nullptr;
    MainUIBottom* _bottom = nullptr;
    MainUITabMenu* tabMenu = nullptr;
    BuffList* buffs = nullptr;
    BtnVipRight* btnVip = nullptr;
    MainEquipBag* btnEquipBag = nullptr;
    GameTopUI* gameTopUI = nullptr;
    WorldBossPanel* worldBossPanel = nullptr;
    HeroPropertyUI* propertyUI = nullptr;
    gui::Controller* bottomTypeCtr = nullptr;
    std::unique_ptr<FairyNodeCtrl> fairyCtrl;

    MainUITabType SelectTabType = MainUITabType::None;
    MainUIBottomSizeType BottomSize = MainUIBottomSizeType::Half;  // as the player last chose it
    bool IsShowIdleCashPop = false;
};
