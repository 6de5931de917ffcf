#pragma once

#include "app/ui/IUICompBase.h"
#include "contracts/BattleParams.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"

namespace gui {
class List;
}
class BossHpProgress;
struct TableTheme;

// One stage of the strip, by the face of its boss.
class MiniMapIcon : public gui::Label {
public:
    void SetMapInfo(const TableTheme& theme, int stage);
    void SetCurrent(bool current);
};

// The strip of stages, with the current one in the middle.
class MiniMapInfo : public Listening<gui::Component> {
public:
    void OnShow();
    void OnHide() { StopListening(); }

protected:
    void OnConstruct() override;

private:
    void UpdateMap() { UpdateList(true); }
    void UpdateList(bool playEffect);
    void OnSkipState(const GameSkipStageParam& skip);
    void DoSpecialEffect();

    gui::List* list = nullptr;
    int preStage = 1;  // the stage that it was last centred on
};

// The band at the top of the screen: stages, gold and the enemy.
class GameTopUI : public UIComp<> {
public:
    void OnShown() override;
    void OnHide() override;
    void Update(float dt) override;
    void OnLanguageChange() override;

    gui::Widget* CoinIcon() const { return Child("n4"); }

protected:
    void OnConstruct() override;

private:
    void OnCoinTurning();
    void CheckStageRecord();
    void OnDebugUISettingChange();

    BossHpProgress* hpProgress = nullptr;
    MiniMapInfo* mapNode = nullptr;
};
