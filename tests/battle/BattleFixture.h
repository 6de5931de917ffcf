/*
 * Plays the real battle in fixed steps of a sixtieth of a second, so that a test can log in, enter
 * a map and then wait for something to become true instead of for real time. Waiting comes down to
 * Until, which calls Step until its condition holds or the time is used up. The speed and tapping
 * fields are read in Step, so a change to them takes hold with the next step. The HUD collects
 * counts and sums that tests compare afterwards.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "actions/ActionUtil.h"
#include "actions/GameActionPort.h"
#include "battle/BattleHud.h"
#include "battle/GameBattlePort.h"
#include "battle/director/EnemyCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/director/HeroCtr.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/entities/HeroEntity.h"
#include "battle/entities/PartnerEntity.h"
#include "battle/map/FloorCtr.h"
#include "battle/map/HeroPathLogic.h"
#include "battle/map/MapScene.h"
#include "config/CalcUtil.h"
#include "contracts/DebugPort.h"
#include "contracts/GameEvent.h"
#include "contracts/OnlinePort.h"
#include "core/BLocalization.h"
#include "model/GameParamFormatter.h"
#include "model/stage/CalcStage.h"
#include "support/PlayerFixture.h"
#include "support/Screenshot.h"
#include "tables/Tables.h"

// Stands where the overlay would, and counts what it was asked to show.
struct RecordingHud : BattleHud {
    void ShowDamage(engine::Vec2, BigNumber, HurtSource source, bool, bool) override { ++hits[source]; }
    void ShowBossWarning(float) override { ++bossWarnings; }
    void DropCoinBeizer(engine::Vec2, DropGoldType, BigNumber gold, MonsterType) override { spilled += gold; }
    void OnMonsterDrop(engine::Vec2, MonsterType type, const DropIconInfo&) override { ++drops[type]; }

    // Reading a missing source with [] adds it with a count of 0, which matters where two whole
    // maps are compared.
    std::map<HurtSource, int> hits;
    std::map<MonsterType, int> drops;
    BigNumber spilled;
    int bossWarnings = 0;
};

// The real battle on the shipped content, without windows and past the tutorial. No floor is special by chance.
class BattleFixture : public PlayerFixture {
protected:
    static constexpr float FrameTime = 1.f / 60;

    BattleFixture() {
        struct NoTutorial : DebugPort {
            bool CheckDebug(DebugType type) override { return type == DebugType::CloseGuide; }
        };
        struct Connected : OnlinePort {
            bool NetTimeSuccess() override { return true; }
        };
        DebugPort::Wire<NoTutorial>();
        OnlinePort::Wire<Connected>();
        ActionPort::Wire<GameActionPort>();
        BattlePort::Wire<GameBattlePort>();
        BLocalization::Init("language/Language", "language/languageKV", "language", 10);
        CalcUtil& tuning = CalcUtil::I();
        // This happens in the constructor, so a test can still raise a chance before it enters, or
        // force one particular floor.
        tuning.ChestBoxChance = tuning.SkipStageChance = tuning.MpMonsterChance = 0;
        game.AddEventLisenter();
    }

    // The first companions in hiring order, at level 1.
    void Login(int companions = 0) {
        ActionUtil::DoLogin("");
        Saved<CompCash>().Add(CashType::Gold, BigNumber(1, 200), true);
        // Companion ids run on without a gap: Login(3) hires 10001, 10002 and 10003.
        for (int i = 0; i < companions; ++i) ActionUtil::DoFriendUnlock(FirstCompanion + i, 0);
        Model().EnterScene();
        Step();
    }

    // The default scene is prepared anew at each call, from the model as it stands then. Changes
    // to the stage or to a floor ahead therefore belong before Enter.
    void Enter(GameSceneParam scene = GameParamFormatter::PrepareForGame()) {
        game.EnterMap(std::move(scene));
        ASSERT_TRUE(Until([&] { return game.IsRuning(); }, 1));
    }

    // The skip is relative: from stage 1, GoToStage(5) skips 4. The saved stage is brought into
    // line as well as the model. It needs a logged-in player and comes before Enter.
    void GoToStage(int stage) {
        Model().Stage.ForceSkipStage(stage - Model().CurrentStage());
        Model().StageChanged(stage);
        Saved<CompStage>().UpdateStageData(stage, 1, false);
    }

    // Events, the player, the speed and the tap come before the engine's own step, so the figures
    // move with this frame's state. The frame counter runs only while tapping; a tap on each 12th
    // frame makes five a second, whatever the speed.
    void Step() {
        Away(FrameTime);
        BEventMgr::I().Update();
        Player().Update(FrameTime);
        if (game.WorldSpeed != speed) game.OnSpeedChange(speed);
        if (tapping && ++frame % 12 == 0) game.MakeHeroAttack();
        engine::StepFrame(FrameTime);
    }

    void Run(float seconds) {
        Until([] { return false; }, seconds);
    }

    // The condition is asked before each step and once more at the end, so one that already holds
    // costs no time, and it must bear being asked twice. The seconds are frame time and don't
    // shrink or grow with the battle's speed.
    bool Until(auto done, float seconds) {
        for (float time = 0; time < seconds && !done(); time += FrameTime) Step();
        return done();
    }

    bool UntilFighting(MonsterType type, float seconds = 120) {
        return Until([&] { return Target() && Target()->Type() == type && Target()->isAtkTarget; }, seconds);
    }

    // Runs on. With DOWNSPIRE_SHOTS set, it leaves that many pictures to look at.
    void Film(const std::string& name, int pictures, float seconds) {
        // Each picture is taken before its share of the time: 12 pictures over 9 seconds leave
        // 0.75 seconds after each. The battle runs on equally long when no pictures are wanted.
        for (int i = 0; i < pictures; ++i) {
            if (std::getenv("DOWNSPIRE_SHOTS")) {
                engine::DrawList list;
                list.Reset(1);
                engine::DrawFrame(list);
                Screenshot(list, fmt::format("{}_{:02}", name, i));
            }
            Run(seconds / static_cast<float>(pictures));
        }
    }

    // So that it outlasts whatever is tried on it.
    static void Toughen(EnemyEntity& enemy) {
        // The new health is set first because the refreshed record is built from it; id, type and
        // identity are passed on unchanged, so it stays the same enemy.
        enemy.HP = BigNumber(1, 100);
        enemy.RefreshProperty({enemy.TableId(), enemy.Type(), enemy.Identity(), enemy.HP});
    }

    // Twice the present health is enough even after Toughen.
    static void Kill(EnemyEntity& enemy) { enemy.BeAttackBySkill(nullptr, enemy.HP * 2.0, HurtSource::None, false); }

    EnemyEntity* Target() const { return game.EnemyCtr.Target; }
    HeroEntity& Hero() const { return *game.HeroCtr.Hero(); }
    int Shown(UIId id) const {
        return static_cast<int>(std::ranges::count(ui.shown, id, &decltype(ui.shown)::value_type::first));
    }

    // Waits for a fight that lasts, and for everybody to take part in it from their own place.
    void ExpectPartyAttacks() {
        ASSERT_TRUE(Until([&] { return game.IsRuning() && game.TargetAlive() && Target()->isAtkTarget; }, 30));
        Toughen(*Target());
        for (PartnerEntity* partner : game.HeroCtr.Partners()) {
            SCOPED_TRACE(partner->SpineRes);
            // First out of the attack, then into it: a companion caught in mid-swing must begin
            // another blow to count.
            EXPECT_TRUE(Until([&] { return !partner->InSkill() && partner->State != PartnerState::Attack; }, 20));
            EXPECT_TRUE(Until([&] { return partner->State == PartnerState::Attack && !partner->InSkill(); }, 20));
            EXPECT_TRUE(partner->Visible());
            EXPECT_EQ(partner->Scale(), partner->InitScale);
            EXPECT_EQ(HeroPathLogic::Follow(&Hero(), partner), PartnerMoveType::None);
        }
        // Against the health Toughen gives, an ordinary blow could vanish in rounding. A tiny
        // remainder makes it show, and a target that dies of it counts too.
        const BigNumber before = Target()->HP = Target()->MaxHp() / 1e90;
        const EnemyRef target = Target()->Ref();
        EXPECT_TRUE(Until([&] { return !target || target->HP < before; }, 10));
    }

    static constexpr int FirstCompanion = 10001;

    RecordingHud& hud = BattleHud::Wire<RecordingHud>();
    GameMgr& game = GameMgr::I();
    float speed = 1;
    bool tapping = false;

private:
    int frame = 0;
};

// The same at the plain speed, the talent's and the highest.
class AtEverySpeed : public BattleFixture, public testing::WithParamInterface<int> {
protected:
    AtEverySpeed() { speed = static_cast<float>(GetParam()); }

    // Hides the base version. Above speed 1 no pictures are taken and the time is divided, so the
    // battle covers the same stretch: 9 seconds become 1.125 at speed 8.
    void Film(const std::string& name, int pictures, float seconds) {
        speed == 1 ? BattleFixture::Film(name, pictures, seconds) : Run(seconds / speed);
    }
};
inline const auto WorldSpeeds = testing::Values(1, 8, 20);
