/*
 * Plays whole battles and checks where the party ends up, what the HUD was told and whether
 * everybody attacks again afterwards. The Descent tests run at each of the world speeds and so
 * wait for states rather than for fixed moments; the Battle and Arena tests run once. A test logs
 * in, bends the model, enters, waits for the fight it needs and then interferes. Monsters are
 * toughened where they must outlive that interference, and killed outright where the way has to be
 * free.
 */
#include "BattleFixture.h"
#include "battle/director/CameraCtr.h"
#include "battle/director/GameEventCtr.h"
#include "battle/director/GoblinCtr.h"
#include "battle/director/SkipDoorCtr.h"
#include "battle/entities/EntityFactory.h"
#include "battle/entities/PetEntity.h"
#include "model/features/activity/CalcWorldActivity.h"
#include "model/features/activity/CalcWorldActivityData.h"
#include "model/features/activity/ICalcActivityData.h"

namespace {

class Descent : public AtEverySpeed {
protected:
    // Counts from the floor the party will start on: 1 is the next one down, where the door test
    // looks for its door.
    void ChangeFloorAhead(StageFloorType type) { ASSERT_TRUE(Model().Stage.ForceChangeStageFloor(1, type)); }
    // Reaching a later stage counts too, since a fast party may already be past the one asked for.
    bool UntilStage(int stage, float seconds = 200) {
        return Until([&] { return Model().CurrentStage() >= stage; }, seconds);
    }
    void SwapPet(int id) {
        Model().AddPet(id, 1);
        Model().ChangeUsingPet(id);
    }
};
INSTANTIATE_TEST_SUITE_P(Speed, Descent, WorldSpeeds);

TEST_P(Descent, ThePartyGoesDownStageAfterStageInSightAndInFile) {
    Login(8);
    Enter();
    // The pet is chosen after Enter, so it has to join a battle that is already running.
    SwapPet(140001);
    Film("descent", 12, 9);
    ASSERT_TRUE(UntilFighting(MonsterType::Boss));
    Film("boss", 12, 7);

    float lowest = 0;
    // The condition also samples the hero's height at each step. The map moves against him as he
    // descends, so his own height plus the map's offset is where he stands on the screen; he must
    // not drop below its lower edge at any moment on the way to stage 4.
    ASSERT_TRUE(Until(
        [&] {
            lowest = std::min(lowest, Hero().Position().y + game.Map.Position().y);
            return Model().CurrentStage() == 4;
        },
        400));
    EXPECT_GT(lowest, -MapUtil::ScreenHalfH);
    ExpectPartyAttacks();
}

TEST_P(Descent, CompanionsHiredAtAnyMomentFindTheirPlace) {
    Login(1);
    Enter();
    // Hires 24 more on top of the one from Login, 25 in all, with 1.7 seconds of battle time
    // between them at any speed, so they arrive in fights, on stairs and in between.
    for (int i = 1; i < 25; ++i) {
        Run(1.7f / speed);
        ActionUtil::DoFriendUnlock(FirstCompanion + i, 0);
    }
    ASSERT_TRUE(UntilFighting(MonsterType::Normal));
    // A monster that lasts keeps the hero in one place, so the late arrivals can catch up before
    // their places are checked.
    Toughen(*Target());
    Film("crowd", 4, 4);
    EXPECT_EQ(game.HeroCtr.Partners().size(), 25u);
    for (const PartnerEntity* partner : game.HeroCtr.Partners())
        EXPECT_EQ(HeroPathLogic::Follow(&Hero(), partner), PartnerMoveType::None) << partner->SpineRes;
}

TEST_P(Descent, ABossThatEscapesLeavesALoopUntilItIsChallenged) {
    Login(4);
    Enter();
    ASSERT_TRUE(UntilFighting(MonsterType::Boss));
    EnemyEntity& boss = *Target();
    // It has to be alive when its time runs out, or it would never flee.
    Toughen(boss);
    ASSERT_TRUE(Until([&] { return boss.State == MonsterState::RunAway; }, 45));

    // Nothing that hits it on its way out may call it back.
    boss.BeAttackByBuff(1, DiamondSkillType::IceWall);
    boss.AddBuff({.skillType = DiamondSkillType::Envenom, .hpPercent = 0.01, .range = 1});
    boss.FaceToHero();
    boss.BeAttackByMonk(*game.HeroCtr.Partners().front());
    Film("escape", 6, 3);
    ASSERT_TRUE(Until([&] { return Model().Stage.isEndless; }, 10));
    const int floor = game.CurFloorId;
    // At least seven floors further on with the stage still at 1: the floors go by, but the run
    // makes no progress.
    ASSERT_TRUE(Until([&] { return game.CurFloorId > floor + 6; }, 200));
    EXPECT_EQ(Model().CurrentStage(), 1);

    ASSERT_TRUE(UntilFighting(MonsterType::Normal));
    ActionUtil::ChallengeBoss();
    Film("challenge", 6, 1.5f);
    EXPECT_EQ(hud.bossWarnings, 1);
    ASSERT_TRUE(UntilFighting(MonsterType::Boss));

    // The player gives up, and tries once more.
    Toughen(*Target());
    game.EnemyCtr.BossTimeOut();
    game.HeroCtr.ClickRunAway();
    // Both flags are awaited, so the loop is back and without a boss before the next challenge is
    // made.
    ASSERT_TRUE(Until([&] { return Model().Stage.isEndless && !Model().Stage.hasBoss; }, 10));
    ActionUtil::ChallengeBoss();
    // This boss is not toughened, so the party can beat it and reach stage 2.
    EXPECT_TRUE(UntilStage(2));
}

TEST_P(Descent, TheLastBossOfASceneMakesAnEntranceAndFallsInSlowMotion) {
    Login(6);
    GoToStage(5);
    Enter();
    // The entrance takes control away from the hero, and that is the sign to wait for. The boss is
    // only the next target at this point, hence NextTarget below, and it doesn't count as active
    // until the fight begins.
    ASSERT_TRUE(Until([&] { return !game.HeroAI; }, 200));
    Toughen(*game.EnemyCtr.NextTarget);
    EXPECT_FALSE(Model().Stage.BossIsActive());
    Film("entrance", 6, 3);
    ASSERT_TRUE(UntilFighting(MonsterType::Boss));
    EXPECT_TRUE(Model().Stage.BossIsActive());

    Kill(*Target());
    Run(0.5f);
    // A smaller orthographic size shows less of the world: half a second after the death the
    // camera has moved in.
    EXPECT_LT(CameraCtr::Main().orthographicSize, MapUtil::ScreenHalfH);
    EXPECT_EQ(Shown(UIId::ClearancePop), 1);
    Film("fall", 12, 9);
    ASSERT_TRUE(UntilStage(6));
    ExpectPartyAttacks();
    // Both effects must be undone in full: the camera back at exactly its usual size, the hero's
    // time back at the chosen speed and not simply at 1.
    EXPECT_TRUE(Until([] { return CameraCtr::Main().orthographicSize == MapUtil::ScreenHalfH; }, 4));
    EXPECT_EQ(Hero().TimeScale(), speed);
}

TEST_P(Descent, ChestsPayAndVanishEvenWhenKilledInTheAir) {
    CalcUtil::I().GoldBoxMulti = 4;
    Login(3);
    ChangeFloorAhead(StageFloorType::Chest);
    Enter();
    ASSERT_TRUE(UntilFighting(MonsterType::Chest));
    // A reference object and a copied floor number, because the chest is gone from its floor by
    // the time the test asks about it.
    const EnemyRef chest = Target()->Ref();
    const int floor = chest->FloorId;
    // It must survive the monk's throw, so that the killing blow finds it in the air.
    Toughen(*chest.Get());
    Film("chest", 2, 1.5f);
    chest->BeAttackByMonk(*game.HeroCtr.Partners().front());
    ASSERT_TRUE(chest->IsFlying());
    Kill(*chest.Get());
    Film("chest_open", 4, 2);
    EXPECT_TRUE(Until([&] { return game.EnemyCtr.GetEnemysByFloor(floor).empty(); }, 30));
    EXPECT_GT(hud.drops[MonsterType::Chest], 1);
}

TEST_P(Descent, ASkipDoorTakesThePartyOnHoweverItWasBroken) {
    Login(5);
    // The three ways are an ordinary fight at the door, a kill from the floor above before the
    // party gets there, and a kill while the door is in flight. Each round enters afresh, with a
    // new door on the next floor.
    for (const std::string_view how : {"door", "door_afar", "door_thrown"}) {
        SCOPED_TRACE(how);
        ChangeFloorAhead(StageFloorType::Skip);
        Enter();
        if (how == "door_afar") Kill(*game.EnemyCtr.GetSkipEnemy(game.CurFloorId + 1));
        if (how == "door_thrown") {
            ASSERT_TRUE(UntilFighting(MonsterType::Skip));
            EnemyEntity& door = *Target();
            Toughen(door);
            door.BeAttackByMonk(*game.HeroCtr.Partners().front());
            ASSERT_TRUE(door.IsFlying());
            Kill(door);
        }
        // At high speed the door may be past Opening when it is looked at, so later states are
        // accepted as well.
        ASSERT_TRUE(Until([&] { return game.SkipDoorCtr.State() >= SkipDoorState::Opening; }, 60));
        Film(std::string(how), 12, 6);
        // The scene's skip type shows that the party has come out on the other side, not merely
        // that the door has opened.
        ASSERT_TRUE(Until([&] { return game.FloorCtr.SceneData.SkipType == SkipStageType::Monster; }, 10));
        ExpectPartyAttacks();
    }
}

TEST_P(Descent, AnActivitysBossLeavesADoorHomeWhetherItDiesOrFlees) {
    Login(5);
    GoToStage(3);
    // The activity is not there at once after login, so it gets up to two seconds to appear.
    ASSERT_TRUE(Until([] { return Model().GetCurrentActivity() != nullptr; }, 2));
    // A copy, so that both rounds enter the same theme and the pointer handed over stays good for
    // the whole test.
    const SpecialThemeStageInfo fair = *Model().GetCurrentActivity()->GetActivityThemeInfo();
    for (const bool flees : {false, true}) {
        Model().Stage.EnterActivityTheme(&fair);
        GameSceneParam scene = GameParamFormatter::PrepareForGame();
        scene.SkipType = SkipStageType::Monster;
        Enter(scene);
        ASSERT_TRUE(UntilFighting(MonsterType::ActivityBoss, 400));
        flees ? game.EnemyCtr.BossTimeOut() : Kill(*Target());
        if (!flees) Film("fair", 6, 6);
        // Leaving the activity is what both endings have in common. The stage must still be 3
        // afterwards: the excursion neither costs nor earns progress.
        ASSERT_TRUE(Until([&] { return !game.FloorCtr.SceneData.StageParam.IsActivity; }, 15));
        EXPECT_EQ(Model().CurrentStage(), 3);
        ExpectPartyAttacks();
    }
}

TEST_P(Descent, AnActivityWhoseDoorIsMissingFromTheTablesStillEnds) {
    Login(5);
    GoToStage(3);
    ASSERT_TRUE(Until([] { return Model().GetCurrentActivity() != nullptr; }, 2));
    const SpecialThemeStageInfo fair = *Model().GetCurrentActivity()->GetActivityThemeInfo();
    Model().Stage.EnterActivityTheme(&fair);
    Enter();
    ASSERT_TRUE(UntilFighting(MonsterType::ActivityBoss, 400));
    // Changed only now, with the boss already standing, so that everything up to its death runs as
    // usual and only the way home has no door to use.
    game.FloorCtr.SkipDoorId = 1;
    Kill(*Target());
    EXPECT_TRUE(Until([&] { return !game.FloorCtr.SceneData.StageParam.IsActivity; }, 15));
}

TEST_P(Descent, AGoblinSpillsAllItCarries) {
    Login(2);
    Enter();
    for (int rain = 1; rain <= 2; ++rain) {
        BEventMgr::I().dispatchEvent(GameEvent::GoldRain, GameGoldRainParam{1000, 12});
        // The goblin needs a step to appear; without it the empty list could end the wait below
        // before anything had happened.
        Step();
        if (rain == 1) Film("goblin", 6, 6);
        ASSERT_TRUE(Until([&] { return game.GoblinCtr.Goblins().empty(); }, 20));
        // The HUD's sum is not cleared between rounds, so it must read 1000 after the first and
        // 2000 after the second.
        EXPECT_NEAR(hud.spilled.ToDouble(), 1000 * rain, 1e-6);
    }
}

TEST_P(Descent, ThePetAttacksWhenChargedAndTheLastChoiceReplacesIt) {
    Login();
    Enter();
    SwapPet(140001);
    ASSERT_TRUE(UntilFighting(MonsterType::Normal));
    Toughen(*Target());
    // The second pet gets a tenth of a second before the third replaces it, so the changes
    // overlap.
    SwapPet(140002);
    Run(0.1f);
    SwapPet(140003);
    Run(2);
    ASSERT_TRUE(game.HeroCtr.Pet());
    EXPECT_EQ(game.HeroCtr.Pet()->Id(), 140003);
    // There are no companions here, so the two active figures are the hero and one pet. A third
    // would be a pet left behind.
    EXPECT_EQ(std::ranges::count_if(game.Map.HeroRoot->Children(), [](auto& node) { return node->Active(); }), 2);

    GameHeroParam strong = game.HeroCtr.Pet()->Param();
    strong.AtkNormal = 5;
    game.HeroCtr.RefreshPet(strong);
    // Stops one tap short: if 10 are needed, this makes 9. The wait after it gives a premature
    // attack time to show, and the single tap that follows must bring exactly one.
    for (int tap = 1; tap < Model().PetEnergyNeed(); ++tap) game.MakeHeroAttack();
    Run(2);
    EXPECT_EQ(hud.hits[HurtSource::PetAtk], 0);
    game.MakeHeroAttack();
    Run(2);
    EXPECT_EQ(hud.hits[HurtSource::PetAtk], 1);
}

using Battle = BattleFixture;

TEST_F(Battle, TapsAloneClearAFloorButNotTwiceAtOnce) {
    Login();
    Enter();
    ASSERT_TRUE(UntilFighting(MonsterType::Normal));
    game.ClickScene(true);
    Step();
    // One frame after the first click, so the second falls into the same blow and must not add a
    // hit.
    game.ClickScene(true);
    EXPECT_EQ(hud.hits[HurtSource::HeroAtk], 1);

    tapping = true;
    Film("taps", 6, 1);
    EXPECT_TRUE(Until([&] { return game.FloorIndex == 2; }, 60));
}

TEST_F(Battle, AReviveStopsTheSceneUntilTheNewRunBegins) {
    Login(3);
    GoToStage(40);
    Enter();
    ASSERT_TRUE(UntilFighting(MonsterType::Normal));
    Run(1);
    game.StartRevive();
    ActionUtil::DoHeroRevive();
    // Taken after the revive has begun. All the counts together must stay as they are for three
    // seconds, so nobody lands another blow.
    const auto before = hud.hits;
    Run(3);
    EXPECT_EQ(hud.hits, before);
    // Asked twice on purpose: the first call finds the message and takes it away, the second must
    // find nothing.
    EXPECT_TRUE(game.GameMsgCtr.GetMsg(PropertyType::Reborn, true));
    EXPECT_FALSE(game.GameMsgCtr.GetMsg(PropertyType::Reborn, true));

    ASSERT_EQ(ui.shown.back().first, UIId::RebornEffectUI);
    // The window was handed the scene of the new run, and the test enters with that instead of
    // preparing one of its own.
    Enter(std::any_cast<GameSceneParam>(ui.shown.back().second));
    EXPECT_TRUE(game.HeroCtr.Partners().empty());
    tapping = true;
    EXPECT_TRUE(Until([&] { return game.FloorIndex == 2; }, 60));
}

TEST_F(Battle, ASecondEntryAbandonsTheFirstAndALateHireComesAlong) {
    Login(1);
    int finished = 0;
    // The two callbacks add different amounts, so the sum tells them apart: 10 means only the
    // second entry finished, 1 only the first, 11 both.
    game.EnterMap(GameParamFormatter::PrepareForGame(), [&](bool) { finished += 1; });
    Run(2 * FrameTime);
    game.EnterMap(GameParamFormatter::PrepareForGame(), [&](bool) { finished += 10; });
    // Hired while the second entry is still under way, so the companion has to be picked up by the
    // entry or right after it.
    ActionUtil::DoFriendUnlock(FirstCompanion + 1, 0);
    Run(1);
    EXPECT_EQ(finished, 10);
    EXPECT_EQ(game.HeroCtr.Partners().size(), 2u);
}

TEST_F(Battle, AFigureFromThePoolHasTheSizeAndTheClassOfItsNewRecord) {
    Login();
    Enter();
    // One and the same figure for all three records, so that each round can get back what the
    // round before has recycled.
    const std::string res = game.GetNextTarget(true)->SpineRes;
    for (const auto& [type, scale] :
         {std::pair{MonsterType::Normal, 0.5f}, {MonsterType::Elite, 2.f}, {MonsterType::WorldBoss, 3.f}}) {
        EnemyEntity* enemy =
            EntityFactory::I().CreateEnemy(game.Map.EnemyRoot, {.Type = type, .Hp = 1, .Res = res, .Scale = scale}, 0);
        EXPECT_EQ(enemy->Scale(), scale);
        // Checks both directions: the world boss must start in its waiting state, and the others
        // must not have kept it from an earlier use.
        EXPECT_EQ(enemy->State == MonsterState::WorldBossWait, type == MonsterType::WorldBoss);
        enemy->Recycle();
    }
}

TEST_F(Battle, AMapThatLastsStaysNearTheOrigin) {
    speed = 20;
    Login(3);
    Model().Stage.InitData(1, 1, 2, true, 0, false);
    Enter();
    // Waits for the stair, so that the shift catches the hero between two floors.
    ASSERT_TRUE(Until([&] { return game.CurFloorId > 3 && Hero().OnStair; }, 20));

    // As if after some thousand floors.
    const float depth = -2040;
    // Floors, heroes, enemies and the map hold heights that belong together. All four move by the
    // same amount, or the party would be torn from the ground it stands on.
    game.FloorCtr.ShiftY(depth);
    game.HeroCtr.ShiftY(depth);
    game.EnemyCtr.ShiftY(depth);
    game.Map.ShiftY(depth);
    // From here the game has to bring the map back by itself. The sum checked at the end is the
    // hero's height on the screen, which the return must leave where it was.
    ASSERT_TRUE(Until([&] { return game.Map.Position().y < 100; }, 20));
    ExpectPartyAttacks();
    EXPECT_NEAR(Hero().Position().y + game.Map.Position().y, 2.5f, 0.5f);
}

class Arena : public BattleFixture {
protected:
    void Challenge(int attack) {
        Login(9);
        Enter();
        Model().WorldActivty.SetData({}, 0);
        // A little over a second, for the model to take up a current activity after its data were
        // emptied.
        Run(1.1f);
        CalcWorldActivityData* activity = Model().GetCurrentWorldActivity();
        ASSERT_TRUE(activity && activity->GetCurrentBoss());
        // Set before the challenge is made, so that the test decides how the fight ends: with 10
        // the hero outlasts the timer, with 6000 he falls.
        activity->GetCurrentBoss()->attack = attack;
        ActionUtil::ChallengeWorldBoss(activity->cfg->ActivityId, activity->GetCurrentBoss()->index);
        ASSERT_TRUE(Until([&] { return game.MapState == MapState::WorldBoss; }, 1));
    }

    // The result, once its window has opened; the party is back in the tower afterwards.
    ChallengeResult Finish() {
        // The checks here are EXPECT because an ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(Until([&] { return Shown(UIId::ChallengeResultPop) > 0; }, 60));
        const auto result = std::any_cast<ChallengeResult>(ui.shown.back().second);
        // Three more seconds, in which the result must not be announced a second time.
        Run(3);
        EXPECT_EQ(Shown(UIId::ChallengeResultPop), 1);
        game.BackToNormalScene();
        EXPECT_TRUE(Until([&] { return game.MapState == MapState::Normal; }, 1));
        EXPECT_EQ(game.HeroCtr.Partners().size(), 9u);
        ExpectPartyAttacks();
        return result;
    }
};

TEST_F(Arena, OutlastingTheTimerIsASuccess) {
    Challenge(10);
    tapping = true;
    Film("arena", 18, 24);
    EXPECT_GT(hud.hits[HurtSource::WorldBossAtk], 5);
    const ChallengeResult result = Finish();
    EXPECT_TRUE(result.Success);
    EXPECT_GT(result.damage, 1000);
    EXPECT_GT(result.BossIndex, 0);
}

TEST_F(Arena, TheHerosDeathIsAFailure) {
    Challenge(6000);
    ASSERT_TRUE(Until([&] { return !Hero().Alive(); }, 20));
    Film("arena_lost", 3, 1.5f);
    EXPECT_FALSE(Finish().Success);
}

// The hero walks up to a monster and a boss alike to 1 unit, to the world boss to 2.
TEST_F(Battle, TheHeroStopsAtTheSameDistanceBeforeAMonsterAndABoss) {
    speed = 8;
    Login(1);
    Enter();
    // Both are met in one run: the monster first, then the boss further down.
    for (const MonsterType type : {MonsterType::Normal, MonsterType::Boss}) {
        SCOPED_TRACE(static_cast<int>(type));
        ASSERT_TRUE(UntilFighting(type, 200));
        EXPECT_NEAR(std::abs(Target()->Position().x - Hero().Position().x), 1, 0.01f);
    }
}

TEST_F(Arena, TheHeroStopsTwoUnitsBeforeTheBoss) {
    Challenge(10);
    ASSERT_TRUE(UntilFighting(MonsterType::WorldBoss));
    EXPECT_NEAR(std::abs(Target()->Position().x - Hero().Position().x), 2, 0.01f);
}

// The remaining way for a challenge to end: the boss dies before the timer runs out, and that
// counts as a success too.
TEST_F(Arena, TheBossMayFall) {
    Challenge(10);
    ASSERT_TRUE(UntilFighting(MonsterType::WorldBoss));
    Kill(*Target());
    Film("arena_won", 3, 1.5f);
    EXPECT_TRUE(Finish().Success);
}

}  // namespace
