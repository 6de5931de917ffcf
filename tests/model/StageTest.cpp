/*
 * Covers the run through the stages: the formulas for health and gold, the window of five floors
 * around the party, the random special floors, the boss timer and the data handed to the scene.
 * LoginAt builds the window from a save, and the scroll calls then move it floor by floor.
 * Window() turns it into text, so that a whole sequence of moves can be read and compared.
 */
#include "contracts/SpecialThemeStageInfo.h"
#include "model/GameParamFormatter.h"
#include "model/ModelTest.h"
#include "model/stage/RandomLogic.h"

namespace {

class Stages : public ModelTest {
protected:
    // The floors' numbers, with a dot for an empty floor, B after the boss and brackets round the party's.
    std::string Window() {
        std::string text;
        for (const CalcFloor* floor : stage.floors) {
            std::string name = floor->floorType == StageFloorType::Empty ? "." : std::to_string(floor->floor);
            if (floor->IsBoss()) name += "B";
            text += (text.empty() ? "" : " ") + (floor == stage.GetCurrentFloor() ? "[" + name + "]" : name);
        }
        return text;
    }

    // The last floor holds the boss and those before it are normal, so a count of 1 gives a boss
    // floor alone.
    static SpecialThemeStageInfo FixedFloors(int count) {
        SpecialThemeStageInfo info{ActivityTheme, {}};
        for (int number = 1; number < count; ++number) {
            info.floors.push_back({number, StageFloorType::Normal, {{MonsterType::ActivityMonster, 104, 1}}});
        }
        info.floors.push_back({count, StageFloorType::Boss, {{MonsterType::ActivityBoss, 203, 0.5}}});
        return info;
    }

    // Refers to the stage inside calc, so tests can go on using it after another login.
    CalcStage& stage = calc.Stage;
};

TEST_F(Stages, FormulasHoldFarBeyondADouble) {
    Login();
    const struct {
        int stage, floors;
        // Kept as text, since values such as 5.8E689 do not fit in a double.
        const char *hp, *gold;
    } cases[] = {{1, 10, "29.04500097036", "0.5633877460946"},
                 {53, 35, "3.327670019596E11", "5.227691768347E9"},
                 {10000, 100, "5.844516500168E689", "5.351119163793E724"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StageLogic::GetStageFloorNum(c.stage), c.floors);
        EXPECT_THAT(StageLogic::GetStageBaseHP(c.stage), IsAbout(BigNumber(c.hp)));
        EXPECT_THAT(StageLogic::GetStageBaseGold(c.stage), IsAbout(BigNumber(c.gold)));
    }

    LoginAt(10000, 100, 10000, 1);
    const FloorMonsterInfo& boss = stage.GetCurrentFloor()->monsters[0];
    // The boss has 10 times the stage's base health and, on the next line, pays 30 times its base
    // gold.
    EXPECT_THAT(boss.hp, IsAbout(BigNumber("5.844516500168E690")));
    EXPECT_THAT(boss.gold, IsAbout(BigNumber("1.605335749138E726")));
    EXPECT_EQ(calc.CurrentReviveReward(), 630284428);
    EXPECT_EQ(calc.GetDiamondReviveNum(), 630821068);
    EXPECT_THAT(calc.GetGoldRainValue(), IsAbout(BigNumber("1.075574951922E729")));
    EXPECT_THAT(calc.GetOfflineGold(3600, 10000, 10000), IsAbout(BigNumber("1.926402990465E725")));
}

TEST_F(Stages, MonstersShareTheirFloorAndPayAtLeastSomething) {
    LoginAt(10);
    const auto& monsters = stage.GetCurrentFloor()->monsters;
    EXPECT_EQ(monsters[0].hp, 310);
    EXPECT_EQ(monsters[4].hp, 379);
    EXPECT_THAT(monsters[0].gold, IsAbout(6.344100170361729));

    LoginAt(1, 9);
    // The base gold of stage 1 is just 0.563, so without a lower bound a monster would pay nothing
    // once rounded down.
    EXPECT_EQ(stage.GetCurrentFloor()->monsters[0].gold, 1);
    // The window built for floor 9 ends with the stage's last floor, so back() is the boss floor.
    EXPECT_EQ(stage.floors.back()->monsters[0].gold, 5);
    EXPECT_EQ(calc.GetDiamondReviveNum(), 10);
}

TEST_F(Stages, TheWindowIsRebuiltFromWhereverTheSaveStands) {
    // Near the end of a stage the window stays on its last five floors, with empty places in front
    // to make up the count. A floor past the end becomes the boss floor, negative numbers become
    // 1, and an endless run repeats its floor.
    const struct {
        int stage, floor;
        bool endless;
        const char* window;
    } cases[] = {{1, 1, false, "[1] 2 3 4 5"},
                 {1, 7, false, ". [7] 8 9 10B"},
                 {1, 99, false, ". . . . [10B]"},
                 {1, 9, true, "[9] 9 9 9 9"},
                 {-5, -5, false, "[1] 2 3 4 5"}};
    for (const auto& c : cases) {
        LoginAt(c.stage, c.floor, 1, 0, c.endless);
        EXPECT_EQ(Window(), c.window);
        EXPECT_EQ(calc.CurrentStage(), 1);
    }
    Grant(BonusType::FloorReduce, 50);
    stage.UpdateStageStats(true);
    // A reduction of 50 would leave less than nothing of the 10 floors, yet three remain and the
    // last is still the boss.
    EXPECT_EQ(Window(), ". . [1] 2 3B");
}

TEST_F(Stages, ALostBossLoopsUntilItIsChallengedAndBeaten) {
    LoginAt(1, 8);
    // Moves one floor on, with the fight won or lost, and returns the new window. After a scroll
    // the party stands first in it, unlike after a login.
    const auto clear = [&](bool won = true) {
        stage.ScrollToNextFloor(won);
        return Window();
    };
    EXPECT_EQ(clear(), "[9] 10B . . .");
    EXPECT_EQ(clear(), "[10B] . . . .");
    // Losing to the boss sends the party back to floor 9, and winning there just repeats it.
    // ChallengeBoss is what puts the boss back in the window.
    EXPECT_EQ(clear(false), "[9] 9 9 9 9");
    EXPECT_EQ(clear(), "[9] 9 9 9 9");
    stage.ChallengeBoss();
    EXPECT_EQ(Window(), "[9] 10B 9 9 9");
    // The target has already moved to 10 while the party still stands on 9.
    EXPECT_EQ(stage.currentFloor, 10);
    EXPECT_EQ(clear(), "[10B] 9 9 9 .");
    EXPECT_EQ(clear(), "[1] 2 3 4 5");
    EXPECT_EQ(calc.CurrentStage(), 2);
    EXPECT_EQ(stage.themeId, SecondTheme);
    EXPECT_EQ(stage.GetCurrentFloor()->monsters[0].monsterId, 103);
}

TEST_F(Stages, ALongRandomClimbNeverBreaksTheWindow) {
    CalcUtil::I().ChestBoxChance = CalcUtil::I().SkipStageChance = CalcUtil::I().GoldBoxMulti = 0.1;
    LoginAt(1, 1, 40, 1);
    for (int step = 0; step < 4000; ++step) {
        // Shortens the stages half way through the climb, when the window is already filled with
        // floors of the old length.
        if (step == 2000) Grant(BonusType::FloorReduce, 100);
        const int before = calc.CurrentStage();
        // An endless run does not end by winning, so without these challenges the climb would stay
        // on one stage.
        if (stage.isEndless && RandomLogic::Random(0.3)) stage.ChallengeBoss();
        stage.ScrollToNextFloor(RandomLogic::Random(0.7));

        const CalcFloor* floor = stage.GetCurrentFloor();
        ASSERT_TRUE(floor && floor->stage == calc.CurrentStage() && floor->monsters[0].hp >= 1) << Window();
        ASSERT_GE(calc.CurrentStage(), before);
        // Identities rise by one from floor to floor, also across stage borders and special
        // floors.
        for (int index = 1; index < StageLogic::FloorCacheNum; ++index) {
            ASSERT_EQ(stage.floors[index]->identity, stage.floors[index - 1]->identity + 1);
        }
    }
    // The checks above would also hold for a party that never moves, so the climb has to get
    // somewhere.
    EXPECT_GT(calc.CurrentStage(), 100);
}

TEST_F(Stages, ASkipFloorStopsAtTheBestStageAndNeverLeadsBack) {
    // From stage 5 the skip leads to 5 + 1 + 2 = 8, but no further than the best stage, so 6 with
    // a history of 6. With nothing ahead to skip to, the party goes on to floor 4 of its own
    // stage.
    for (auto [history, reached, floor] : {std::array{20, 8, 1}, {6, 6, 1}, {5, 5, 4}, {1, 5, 4}}) {
        LoginAt(5, 3, history);
        Grant(BonusType::SkipStageNum, 2);
        stage.ForceChangeStageFloor(0, StageFloorType::Skip);
        stage.ScrollToNextFloor(true);
        EXPECT_EQ(calc.CurrentStage(), reached) << history;
        EXPECT_EQ(calc.CurrentFloor(), floor) << history;
    }
}

TEST_F(Stages, SpecialFloorsTakeTheirOwnChanceAndNormalTheRest) {
    CalcUtil::I().ChestBoxChance = 0.25;
    CalcUtil::I().SkipStageChance = 0.25;
    const auto draw = [](double roll) {
        engine::Random::I().Force({roll});
        return RandomLogic::RandFloor().type;
    };
    // Chest takes rolls up to 0.25, skip the next 0.25 and normal the rest. At stage 6, the best
    // one, skipping is no longer possible, and the same 0.3 gives a normal floor.
    LoginAt(5, 1, 6);
    EXPECT_EQ(draw(0.2), StageFloorType::Chest);
    EXPECT_EQ(draw(0.3), StageFloorType::Skip);
    EXPECT_EQ(draw(0.6), StageFloorType::Normal);
    stage.ForceSkipStage(1);
    EXPECT_EQ(draw(0.3), StageFloorType::Normal);

    engine::Random::I().Force({0.9, 0.4, 0.3});
    EXPECT_EQ(RandomLogic::RandMultiNum(2, 7), 4);
}

TEST_F(Stages, TheTutorialSetsUpItsFloors) {
    // The pairs are stage and floor, so [1, 2] is the second floor of the first window. The rows
    // are in place before Login because the window is filled there.
    Rows<TableGuide>(R"({"GuideStep": "MonsterChest", "ForceStartStage": [1, 2]},
                        {"GuideStep": "MonsterMp", "ForceStartStage": [1, 3]},
                        {"GuideStep": "EquipDrop", "ForceStartStage": [1, 4], "ExtraValue": ["2", "13"]})");
    Login();
    EXPECT_EQ(stage.floors[1]->floorType, StageFloorType::Chest);
    EXPECT_EQ(stage.floors[2]->monsters[2].monType, MonsterType::MpMonster);
    const CalcEquip* gift = calc.OnMonsterDropEquip(1, 4, 0);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->cfgId, Sword);
    // The row's second extra value, 13, becomes the one extra property, with no random ones beside
    // it.
    EXPECT_THAT(gift->GetExtraPropIdList(), ElementsAre(13));
}

TEST_F(Stages, TheBossTimerRunsSlowPausesAndGrows) {
    LoginAt(1, 10);
    Play(10);
    const auto& told = Record<GameBossTimeParam>(GameEvent::UpdateBossTimer);
    stage.ActiveBoss();
    Play(10);
    // The figures fit a timer of 30 seconds that runs at 0.8 of real time: 30 - 10 * 0.8 = 22. The
    // pause costs nothing and the bonus adds 5, so 27 remain, which are gone after 33.75 seconds,
    // within the 35 played below.
    EXPECT_NEAR(stage.boss.activeTime, 22, 0.01);
    stage.PauseBoss(5);
    Play(5);
    Grant(BonusType::BossTime, 5);
    EXPECT_NEAR(stage.boss.activeTime, 27, 0.15);
    Play(35);

    using enum BossTimerState;
    std::vector<BossTimerState> states;
    for (const GameBossTimeParam& timer : told) states.push_back(timer.state);
    EXPECT_EQ(states.front(), Active);
    // The second record is already the pause, so ten seconds of plain running are not reported
    // frame by frame.
    EXPECT_EQ(states[1], Pause);
    EXPECT_EQ(states.back(), None);
    EXPECT_EQ(std::ranges::count(states, None), 1);

    stage.ActiveBoss();
    // Leaving the stage has to stop a timer that is still running.
    stage.ForceSkipStage(20);
    EXPECT_FALSE(stage.BossIsActive());
    EXPECT_EQ(calc.CurrentStage(), 21);
}

TEST_F(Stages, FixedFloorsKeepTheRunAndScrollToTheirEnd) {
    LoginAt(10, 4, 100, 3);
    const SpecialThemeStageInfo info = FixedFloors(6);
    stage.EnterActivityTheme(&info);
    EXPECT_EQ(calc.ReviveNum(), 3);
    EXPECT_EQ(calc.CurrentReviveLimit(), 50);
    EXPECT_EQ(Window(), "[1] 2 3 4 5");
    for (int floor = 1; floor < 6; ++floor) stage.ScrollToActivityNextFloor(&info);
    EXPECT_EQ(Window(), "[6B] . . . .");
    EXPECT_EQ(stage.GetCurrentFloor()->monsters[0].hp, 8417);

    // Leaves the fixed floors: the window is built from the normal stage again, with the party on
    // floor 4.
    calc.SetStage(100, 10, 4, false, 3, false);
    EXPECT_EQ(Window(), "[4] 5 6 7 8");
    EXPECT_EQ(stage.themeId, SecondTheme);
}

TEST_F(Stages, TheSceneGetsTheFloorsAndTheParty) {
    LoginAt(1, 9);
    Hire(Archer);
    Hire(Warrior);
    calc.AddPet(140001, 1);
    Grant(BonusType::MoveSpeed, 0.5);
    const auto ids = [](const auto& records) {
        std::vector<int> list;
        for (const auto& record : records) list.push_back(record.Id);
        return list;
    };

    GameSceneParam scene = GameParamFormatter::PrepareForGame();
    // The order does not follow the hiring, in which the Archer came first. The world boss party
    // further down is sorted differently and goes without the pet.
    EXPECT_THAT(ids(scene.Heros), ElementsAre(Player, Warrior, Archer, 140001));
    // 3 * 1.5 from the MoveSpeed bonus; the world boss scene uses the plain 3.
    EXPECT_EQ(scene.Heros[1].Speed, 4.5);
    EXPECT_FLOAT_EQ(scene.Heros[1].PosX, 0.5f);
    const int party = scene.StageParam.CurLayer;
    const auto& layers = scene.StageParam.Layers;
    // The scene gets two layers more than the window's five. Those behind the party are empty, the
    // party's own has five monsters and the one ahead has the boss.
    EXPECT_THAT(ids(layers), ElementsAre(party - 5, party - 4, party - 3, party - 2, party - 1, party, party + 1));
    EXPECT_THAT(layers[4].Monsters, IsEmpty());
    EXPECT_THAT(layers[5].Monsters, SizeIs(5));
    ASSERT_THAT(layers[6].Monsters, SizeIs(1));
    EXPECT_EQ(layers[6].Monsters[0].Res, "ogre");

    const auto& weakened = Record<std::vector<GameMonsterParam>>(GameEvent::UpdateEnemyProperty);
    Grant(BonusType::HPBoss, 0.5);
    Play(1);
    // One message with one monster: the five normal ones are not affected by the boss bonus and
    // are not sent again.
    ASSERT_THAT(weakened, SizeIs(1));
    ASSERT_THAT(weakened[0], SizeIs(1));
    EXPECT_EQ(weakened[0][0].Hp, 29);

    const SpecialThemeStageInfo arena = FixedFloors(1);
    stage.EnterWorldActivityTheme(&arena);
    scene = GameParamFormatter::PrepareForWorldBoss();
    EXPECT_THAT(ids(scene.Heros), ElementsAre(Player, Archer, Warrior));
    EXPECT_EQ(scene.Heros[1].Speed, 3);
    EXPECT_EQ(scene.StageParam.Layers.front().Type, FloorType::Boss);
}

}  // namespace
