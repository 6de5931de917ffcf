/*
 * Offers a revive and asks for confirmation in a second window before carrying it out. Both
 * windows share a base that shows the rewards and places the tutorial arrow. The first hands its
 * offer to the second, and the second closes both once the revive has started.
 */
#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/GuideArrowManager.h"
#include "battle/director/GameMgr.h"
#include "core/NumberFormatter.h"
#include "core/TimeUtil.h"
#include "model/Calculation.h"
#include "ui/character/CharacterScreens.h"
#include "ui/character/revive/HeroRebornPopParam.h"

namespace {

// What the offer and its confirmation share: the three rewards, and a button for the tutorial to point at.
class ReviveWindow : public PopWindow {
protected:
    void ShowRewards() {
        // Takes the offer handed over by the opener, with a fresh one as the fallback. It must run
        // before the first UpdatePerSecond, which reads the last revive time from it.
        offer = ParamOr(HeroRebornPopParam::Current());
        Child<gui::Label>("rewards/reward1")->SetTitle(offer.artifactNum.MinifyFormat());
        Child<gui::Label>("rewards/reward2")
            ->SetTitle(BLocalization::Local("03_main_HeroRebornConfirmPop_stage", offer.reviveStage));
        Child<gui::Label>("rewards/reward3")->SetTitle(std::to_string(Calculation::I().GetRebornTalentPoint()));
    }

    void PointAt(GuideArrowType arrow, std::string_view button) {
        // The "guide" controller is optional in a layout, so its absence is no error.
        if (gui::Controller* room = FindController("guide"))
            room->SetIndex(Calculation::I().CheckGuideArrowAble(arrow));
        // The arrow is tied to this window as its root, which is how OnHideEnd finds it again.
        GuideArrowManager::I().RefreshArrow(arrow, Child(button), nullptr, GuideArrowDir::Up, this);
    }

    void OnHideEnd() override { GuideArrowManager::I().HideArrowByRootNode(this); }

    HeroRebornPopParam offer;
};

class HeroRebornPop : public ReviveWindow {
    void OnInit() override {
        AddButtonEvent("btn_revive", [this] {
            UIManager::I().ShowUI(UIId::HeroRebornConfirmPop, offer);
            // The arrow would otherwise go on pointing at a button under the confirmation; the
            // WinClose listener below brings it back if the player cancels.
            GuideArrowManager::I().HideArrowByRootNode(this);
        });
    }

    void OnShown() override {
        ShowRewards();
        UpdatePerSecond();
        RefreshGuideArrow();
        Listen(UIEvent::WinClose, [this](UIId closed) {
            if (closed == UIId::HeroRebornConfirmPop) RefreshGuideArrow();
        });
    }

    void UpdatePerSecond() override {
        // MinValue stands for no revive yet. The time line is then left alone, as the span since
        // MinValue would mean nothing.
        const bool first = offer.lastReviveTime == DateTime::MinValue();
        GetController("first_time")->SetIndex(first);
        if (first) return;
        const std::string ago = NumberFormatter::ConvertTimeToString(TimeUtil::GetDiffSeconds(offer.lastReviveTime));
        Child<gui::Text>("txt_time")->SetText(BLocalization::Local("03_main_HeroRebornPop_lastTime", ago));
    }

    void RefreshGuideArrow() { PointAt(GuideArrowType::Pop_Btn_Revive, "btn_revive"); }
};

class HeroRebornConfirmPop : public ReviveWindow {
    void OnInit() override {
        AddButtonEvent("btn_cancel", [this] { CloseSelf(); });
        AddButtonEvent("btn_reborn", &HeroRebornConfirmPop::OnReborn);
    }

    void OnShown() override {
        ShowRewards();
        PointAt(GuideArrowType::Pop_Btn_Revive_Confirm, "btn_reborn");
    }

    void OnReborn() {
        GameMgr::I().StartRevive();
        ActionUtil::DoHeroRevive();
        CloseSelf();
        // The offer's figures were read when it was shown, before this revive, so it goes too.
        UIManager::I().HideUI(UIId::HeroRebornPop);
    }
};

}  // namespace

void RegisterReviveScreens() {
    FGUIConfig::AddWindow<HeroRebornPop>(UIId::HeroRebornPop, "03_main", "HeroRebornPop");
    FGUIConfig::AddWindow<HeroRebornConfirmPop>(UIId::HeroRebornConfirmPop, "03_main", "HeroRebornConfirmPop");
}
