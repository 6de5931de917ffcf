#pragma once

#include "contracts/BattleParams.h"
#include "contracts/GameEvent.h"
#include "model/hub/AllModels.h"
#include "playerdata/Comps.h"
#include "support/GameFixture.h"

using namespace fixture;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ModelTest : public GameFixture {
protected:
    // Logs in with a save that stands there.
    void LoginAt(int stage, int floor = 1, int history = 1, int revives = 0, bool endless = false) {
        Login();
        CompStage& saved = Saved<CompStage>();
        saved.UpdateStageData(stage, floor, endless);
        saved.HistoryStage = history;
        saved.ReviveNum = revives;
        Reload();
    }

    // Adds to a bonus and lets the hub carry the change, as any source would.
    void Grant(BonusType type, const BigNumber& value) {
        calc.CurrentBonus.BaseBonus.AddBonus(type, value);
        calc.OnBounsChanged(false, {type});
    }

    CalcHero& Hire(int id, int level = 1) {
        calc.UnlockHero(id);
        calc.UpgradeHero(id, level - 1);
        return *calc.GetHeroInfo(id);
    }
};
