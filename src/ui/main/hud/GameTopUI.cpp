/*
 * Drives the top of the battle screen: the coin count, the strip of stages and the enemy's bar.
 * GameTopUI passes showing and hiding on to the strip and the bar by hand, and updates and
 * language changes to the bar. The strip is a virtual list centred on the current stage, with
 * icons that grow as they near the middle. Its preStage is both the stage last centred and the
 * base from which a skip is counted.
 */
#include "ui/main/hud/GameTopUI.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "contracts/GameEvent.h"
#include "model/Calculation.h"
#include "model/stage/CalcStage.h"
#include "model/stage/StageLogic.h"
#include "tables/Tables.h"
#include "ui/main/HudCommon.h"
#include "ui/main/hud/BossHpProgress.h"

namespace {

constexpr int markedStageInterval = 5;
constexpr float sideScale = 0.8f, focusGrowth = 0.24f;

// An item's index is its stage. The blank one before the first lets stage 1 stand in the middle too.
void RenderListItem(MiniMapIcon& icon, int stage) {
    // Set both ways, because a virtual list reuses its icons and one may have served as the blank.
    icon.SetAlpha(stage > 0 ? 1 : 0);
    if (stage > 0) icon.SetMapInfo(*StageLogic::GetStageThemeConfig(stage), stage);
}

}  // namespace

void MiniMapIcon::SetMapInfo(const TableTheme& theme, int stage) {
    SetIcon(theme.Icon);
    SetTitle(std::to_string(stage));
    // Every fifth stage is marked: 10 is, 11 is not.
    GetController("type")->SetIndex(stage % markedStageInterval == 0);
}

void MiniMapIcon::SetCurrent(bool current) { GetController("state")->SetIndex(!current); }

void MiniMapInfo::OnConstruct() {
    list = Child<gui::List>("list");
    list->SetItemRenderer<MiniMapIcon>(gui::List::ByIndex, RenderListItem);
    list->SetVirtual();
    list->OnScroll(this, &MiniMapInfo::DoSpecialEffect);
}

void MiniMapInfo::OnShow() {
    Listen(GameEvent::UIUpdateMap, &MiniMapInfo::UpdateMap);
    Listen(GameEvent::SkipStage, &MiniMapInfo::OnSkipState);
    Listen(GameEvent::GameSceneChange, [this] { SetVisible(false); });
    SetVisible(true);
    UpdateList(false);
}

void MiniMapInfo::UpdateList(bool playEffect) {
    preStage = Calculation::I().CurrentStage();
    // Adds the blank and one stage beyond the farthest: with a history of 12 at stage 8 there are
    // 14 items, 0 to 13. The theme lookup must therefore succeed for stage 13 too.
    list->SetItemCount(std::max(Calculation::I().HistoryStage(), preStage) + 2);
    // The item before the current one goes to the front, which leaves the current one in the
    // middle.
    list->ScrollToItem(preStage - 1, playEffect, true);
    DoSpecialEffect();
}

void MiniMapInfo::DoSpecialEffect() {
    for (gui::Widget* item : list->Children()) {
        // Distance from the middle, in icon widths. At 0 the scale is 1.04, at half a width 0.92,
        // and from one width on 0.8.
        const float distance = std::abs(item->CenterIn(this).x - Width() / 2) / item->Width();
        item->SetScale(sideScale + focusGrowth * std::max(1 - distance, 0.f));
        static_cast<MiniMapIcon*>(item)->SetCurrent(distance <= 0.5f);
    }
}

void MiniMapInfo::OnSkipState(const GameSkipStageParam& skip) {
    SetVisible(!skip.stageInfo.IsActivity && !skip.stageInfo.IsWorldActivity);
    // Going from stage 8 to 11 shows "+3". Steps back, no change and activity stages show nothing.
    const int skipped = skip.stageInfo.CurStage - preStage;
    if (!Visible() || skipped <= 0) return;
    Child<gui::Text>("n12")->SetText(Format("+{0}", skipped));
    GetTransition("t0")->Play();
}

void GameTopUI::OnConstruct() {
    hpProgress = Child<BossHpProgress>("n0");
    mapNode = Child<MiniMapInfo>("n6");
    Child("purse")->OnClick(this, [] { DebugPort::I().SwitchDebugBtn(!DebugPort::I().GetDebugBtnState()); });
}

void GameTopUI::OnShown() {
    auto* txtCoin = Child<gui::Text>("n5");
    // Written at once, since the listener below is there for later changes.
    txtCoin->SetText(hud::Short(Calculation::I().CurrentCacheGold()));
    Calculation::I().AddCashChangeListener(CashType::Gold, this, txtCoin, {},
                                           [this](CashType, const BigNumber&) { OnCoinTurning(); });
    mapNode->OnShow();
    hpProgress->OnShow();

    Listen(GameEvent::StageChange, &GameTopUI::CheckStageRecord);
    Listen(GameEvent::SkipStage, &GameTopUI::CheckStageRecord);
    Listen(UIEvent::DebugUISettingChange, &GameTopUI::OnDebugUISettingChange);
    OnDebugUISettingChange();
}

void GameTopUI::OnHide() {
    mapNode->OnHide();
    hpProgress->OnHide();
    Calculation::I().RemoveCashChangeListener(this);
    StopListening();
}

void GameTopUI::Update(float dt) { hpProgress->Update(dt); }

void GameTopUI::OnLanguageChange() { hpProgress->OnLanguageChange(); }

void GameTopUI::OnCoinTurning() {
    // Coins can arrive faster than the bounce ends, so one in progress is not restarted.
    if (gui::Transition* bounce = GetTransition("t0"); !bounce->Playing()) bounce->Play();
}

void GameTopUI::CheckStageRecord() {
    const CalcStage& stage = Calculation::I().Stage;
    // Needs at least one revival, and a stage beyond the old best: with a history of 40, stage 41
    // counts and 40 does not.
    if (stage.reviveNum == 0 || !stage.stageNewRecord || stage.currentStage <= stage.historyStage) return;
    Child<gui::Label>("label_record")->GetTransition("record")->Play();
    ActionUtil::ResetStageRecord();
}

void GameTopUI::OnDebugUISettingChange() {
    mapNode->SetAlpha(hud::DebugAlpha(DebugUISettingType::UI_TopStage));
    hpProgress->SetAlpha(hud::DebugAlpha(DebugUISettingType::UI_HpBar));
    // Copies the bar's alpha, so it must follow the line that sets it.
    Child("purse")->SetAlpha(hpProgress->Alpha());
}
