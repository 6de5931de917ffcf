#pragma once

#include "actions/ActionCommonFunc.h"
#include "actions/GameActionPort.h"
#include "contracts/BattleParams.h"
#include "contracts/GameEvent.h"
#include "model/stage/CalcStage.h"
#include "support/PlayerFixture.h"

// A game without its scene and its windows.
class ActionFixture : public PlayerFixture {
protected:
    ActionFixture() { ActionPort::Wire<GameActionPort>(); }

    static void Login() {
        ActionUtil::DoLogin("");
        Model().EnterScene();
    }

    static void Relogin() {
        Play(1);
        Login();
    }

    // A player who is past the tutorial and has every function.
    static void LoginVeteran(int stage = 60) {
        UserData data;
        data.Load("");
        auto& guide = data.GetComp<CompGuide>();
        for (const auto& step : engine::EnumEntries<GuideType>()) guide.FinishGuide(step.value);
        for (const auto& function : engine::EnumEntries<FuncType>()) guide.OpenFunc(function.value);
        data.GetComp<CompStage>().UpdateStageData(stage, 1, false);
        BStorage::I().setString(SaveKey, data.ToJson());
        Login();
    }

    static void Give(CashType type, BigNumber amount) { Saved<CompCash>().Add(type, amount, true); }
    static BigNumber Gold() { return Saved<CompCash>().GetCash(CashType::Gold); }
    static BigNumber Relics() { return Saved<CompCash>().GetCash(CashType::ArtifactPoint); }
    static double Diamonds() { return Saved<CompCash>().diamondCash; }

    // Kills what stands on the floor, picks up what it dropped as the scene's icons would, and moves on.
    void ClearFloor() {
        CalcStage& stage = Model().Stage;
        const auto drops = Heard(GameEvent::MonsterDrop, [&] {
            for (const FloorMonsterInfo& monster : stage.GetCurrentFloor()->monsters)
                ActionUtil::KillMonster(monster.identity, {}, SuitSkillType::None);
        });
        for (const auto& drop : drops)
            ActionCommonFunc::RecieveDrop(std::any_cast<GameDropIconParam>(drop).dropInfo, true);
        ActionUtil::CompleteFloor(stage.currentFloorFlag, true);
    }

    // The code of the first answer to `act`; GMError when there was none.
    ErrorCode CodeOf(std::string_view event, auto act) {
        const auto answers = Heard(event, act);
        return answers.empty() ? ErrorCode::GMError
                               : ActionUtil::NetObjToClient<ActionMessageBase>(answers.front())->result;
    }

    // The gain notices that are waiting.
    std::vector<DataMsgInfo> Notices() {
        ui.open = {UIId::Main};
        ui.shown.clear();
        for (int i = 0; i < 50; ++i) Player().CurrentUser()->CheckMessage();
        std::vector<DataMsgInfo> notices;
        for (const auto& [window, param] : ui.shown) {
            if (const auto* notice = std::any_cast<DataMsgInfo>(&param)) notices.push_back(*notice);
        }
        return notices;
    }
};

#define EXPECT_ANSWER(code, event, call) EXPECT_EQ(CodeOf(UserEvent::event, [&] { ActionUtil::call; }), ErrorCode::code)
