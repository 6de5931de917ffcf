/*
 * Checks when tutorial steps begin, pause and end, which arrow leads the player, and when game
 * functions unlock. A test fills the guide table, logs in, brings about the state a step waits for
 * and ticks, since steps begin on the tick; the player's act is then reported through
 * DealWithGuideAct. Stages matter twice, because reaching one can unlock a function and can also
 * end a step that the player has outgrown. Reloads show what was saved as done.
 */
#include <set>

#include "contracts/BattlePort.h"
#include "contracts/DebugPort.h"
#include "contracts/GameEvent.h"
#include "model/features/FeatureTest.h"
#include "model/features/guide/CalcGuide.h"
#include "model/features/guide/GuideLogic.h"
#include "model/features/wanted/CalcWantedAll.h"

namespace {

class Guide : public FeatureTest {
protected:
    void Tap() { calc.DealWithGuideAct(GuideActType::ClickScene); }
    // Steps are taken up on the tick, so the clock is set and ticked before asking. The seconds
    // count from 10:00, and passing the same number again ticks without letting time pass.
    bool GuidesAt(int seconds, GuideType step) {
        TickAt(At(10).AddSeconds(seconds));
        return calc.IsGuiding(step);
    }
};

TEST_F(Guide, TheHandShowsAfterAWaitAndAgainWhenTappingStops) {
    // The first value is the wait in seconds and the second the number of taps that finish the
    // step. The last row names a step the code does not know, and it must not keep the tutorial
    // from being finished.
    Rows<TableGuide>(R"({"GuideStep": "ClickScene", "ExtraValue": ["5", "2"]},
                        {"GuideStep": "ClickSceneMore", "ExtraValue": ["10", "1"]}, {"GuideStep": "Unheard"})");
    Begin(At(10));
    Tap();
    // The wait must be exceeded: with 5 seconds the hand is still hidden at second 5 and shows at
    // second 6. The tap made before it showed does not count towards the two that are needed.
    EXPECT_FALSE(GuidesAt(5, GuideType::ClickScene));
    EXPECT_TRUE(GuidesAt(6, GuideType::ClickScene));
    Tap();
    EXPECT_THAT(Raised<GuideType>(GameEvent::GuideFinish, [&] { Tap(); }), ElementsAre(GuideType::ClickScene));

    EXPECT_FALSE(GuidesAt(15, GuideType::ClickSceneMore));
    // This tap at second 15 starts the wait of 10 seconds again, so the hand shows at 26 instead
    // of 17.
    Tap();
    EXPECT_FALSE(GuidesAt(25, GuideType::ClickSceneMore));
    EXPECT_TRUE(GuidesAt(26, GuideType::ClickSceneMore));
    Tap();
    // The finished steps must come back from the save, or the tutorial would start again.
    Reload();
    EXPECT_TRUE(calc.Guide.allGuideFinished);
}

TEST_F(Guide, GoldLeadsFromTheFirstLevelToTheFirstHero) {
    Rows<TableGuide>(R"({"GuideStep": "UpgradePlayer"}, {"GuideStep": "UnlockHero"})");
    Rows<TableOpenFunc>(R"({"FuncType": "LvMuiltHero", "ConditionType": "None"})");
    Begin(At(10));
    // Without gold there is nothing to buy, so the arrow stays dark until the next line pays for
    // both a level and a hero.
    EXPECT_FALSE(calc.CheckGuideArrowAble(GuideArrowType::MainTab_Role));
    Saved<CompCash>().Add(CashType::Gold, 1e9, true);
    Play(5);
    Tick();

    EXPECT_TRUE(calc.IsGuideFinished(GuideType::UpgradePlayer)) << "it makes way for the later step";
    EXPECT_TRUE(calc.CheckGuideArrowAble(GuideArrowType::Hero_Unlock));
    EXPECT_FALSE(calc.CheckGuideArrowAble(GuideArrowType::Player_Upgrade));
    // The function's row asks for no condition, yet it stays closed until the first hero has been
    // unlocked.
    EXPECT_FALSE(calc.CheckFuncOpen(FuncType::LvMuiltHero));
    calc.DealWithGuideAct(GuideActType::UnlockHero);
    EXPECT_TRUE(calc.CheckFuncOpen(FuncType::LvMuiltHero));
}

TEST_F(Guide, ALevelUpPassedOverForTheFirstHireComesBack) {
    Rows<TableGuide>(R"({"GuideStep": "UpgradePlayer"}, {"GuideStep": "UnlockHero"})");
    Begin(At(10));
    // Enough gold for both steps makes them due on the same tick, and the hero step takes the
    // lead.
    Saved<CompCash>().Add(CashType::Gold, 1e9, true);
    Tick();
    ASSERT_TRUE(calc.IsGuiding(GuideType::UnlockHero));
    // The level is bought while another step leads, so it must not finish the upgrade step. Only
    // the same act at the end of the test, made while that step is guiding, does.
    calc.DealWithGuideAct(GuideActType::UpgradePlayer);
    calc.DealWithGuideAct(GuideActType::UnlockHero);
    EXPECT_FALSE(calc.IsGuideFinished(GuideType::UpgradePlayer)) << "a level bought while it stood aside is not it";

    Tick();
    EXPECT_TRUE(calc.IsGuiding(GuideType::UpgradePlayer));
    EXPECT_TRUE(calc.CheckGuideArrowAble(GuideArrowType::Player_Upgrade));
    Reload();
    // The reload would lose the step here if standing aside had been written to the save as
    // finished.
    EXPECT_TRUE(GuidesAt(0, GuideType::UpgradePlayer)) << "nor was it saved as done";
    calc.DealWithGuideAct(GuideActType::UpgradePlayer);
    EXPECT_TRUE(calc.Guide.allGuideFinished);
}

// A board of bounties that each need two companions.
TEST_F(Guide, TheFirstBountyWaitsForAsManyCompanionsAsItNeeds) {
    Rows<TableFood>(R"({"ID": 1})");
    // The board gets two bounties, each for two heroes and 60 seconds long, so that one can be
    // under way while the other is still open.
    Rows<TableWantedRandom>(R"({"WantedChance3": 1, "WantedDailyNum": 2})");
    Rows<TableWantedQuality>(R"({"Quality": 3, "HeroNum": 2, "Duration": 60})");
    Rows<TableGuide>(R"({"GuideStep": "WantedTask"})");
    Begin(At(10));
    calc.UnlockHero(fixture::Warrior);
    EXPECT_FALSE(GuidesAt(0, GuideType::WantedTask)) << "one companion cannot set out";
    calc.UnlockHero(fixture::Archer);
    EXPECT_TRUE(GuidesAt(1, GuideType::WantedTask));
    // The pointers are compared, so the step must point at the very task in the first slot.
    ASSERT_EQ(calc.Wanted.FirstStartable(), calc.GetWanted(1));

    // Both go on the first bounty without the tutorial: the second one can no longer be started.
    EXPECT_TRUE(calc.StartWanted(1, {fixture::Warrior, fixture::Archer}));
    // The pause is raised by the tick inside GuidesAt, so the whole call has to run while the
    // event is being recorded.
    EXPECT_THAT(Raised<GuideType>(GameEvent::GuidePause, [&] { GuidesAt(2, GuideType::WantedTask); }),
                ElementsAre(GuideType::WantedTask));
    EXPECT_FALSE(calc.IsGuiding(GuideType::WantedTask));
    EXPECT_FALSE(calc.IsGuideFinished(GuideType::WantedTask));
    calc.DealWithGuideAct(GuideActType::StartWanted);
    EXPECT_FALSE(calc.IsGuideFinished(GuideType::WantedTask)) << "it counts only while guiding";

    // Back from the first bounty, they can go on the second.
    EXPECT_FALSE(GuidesAt(120, GuideType::WantedTask));
    // At second 120 the 60 seconds are long over, but the two heroes stay away until the reward is
    // claimed. Only then can the second bounty be started.
    ASSERT_TRUE(calc.RecieveWanted(1));
    EXPECT_TRUE(GuidesAt(121, GuideType::WantedTask));
    calc.DealWithGuideAct(GuideActType::StartWanted);
    EXPECT_TRUE(calc.IsGuideFinished(GuideType::WantedTask));
}

TEST_F(Guide, LaterStepsWaitUntilThereIsSomethingToPointAt) {
    // The fake battlefield reports that no equipment is left lying about.
    struct ClearField : BattlePort {
        bool IsFieldClearOfEquipDrops() override { return true; }
    };
    BattlePort::Wire<ClearField>();
    Rows<TableFood>(R"({"ID": 1})");
    Rows<TableWantedRandom>(R"({"WantedChance1": 1, "WantedDailyNum": 1})");
    // No duration is given, so a started bounty is finished on the next tick without moving the
    // clock. The WantedReward case relies on that.
    Rows<TableWantedQuality>(R"({"Quality": 1, "HeroNum": 1})");
    Rows<TableOpenFunc>(R"({"FuncType": "Sociaty", "ConditionType": "StageStart", "ConditionValue": ["30"]})");
    Rows<TableGuide>(R"({"GuideStep": "EquipPutOn"}, {"GuideStep": "PetEgg", "ForceStartStage": [3]},
                        {"GuideStep": "PetUse"}, {"GuideStep": "HeroFavor"}, {"GuideStep": "WantedTask"},
                        {"GuideStep": "ChallengeBoss", "ExtraValue": ["1e9"]}, {"GuideStep": "Revive"},
                        {"GuideStep": "EquipDrop"}, {"GuideStep": "EquipRecieve"}, {"GuideStep": "WantedReward"},
                        {"GuideStep": "Sociaty"}, {"GuideStep": "BuyArtifact"})");
    Begin(At(10));
    // Each case names a step, what makes it due and the act that ends it. They share one game and
    // build on each other: the warrior unlocked for the WantedTask case is the one sent out for
    // WantedReward, so the order matters. The act need not be the one the step is named after:
    // deleting equipment also ends EquipPutOn.
    const struct {
        GuideType step;
        std::function<void()> cause;
        GuideActType act;
    } cases[] = {
        {GuideType::EquipPutOn, [&] { calc.GainRewardEquip(fixture::Sword); }, GuideActType::EquipDelete},
        {GuideType::PetEgg, [&] { ReachStage(3); }, GuideActType::RecieveEgg},
        {GuideType::PetUse,
         [&] {
             // The check sits between the two pets because only the second one leaves the player
             // something to choose.
             calc.AddPet(140001, 1);
             EXPECT_FALSE(GuidesAt(0, GuideType::PetUse)) << "the first pet goes into battle by itself";
             calc.AddPet(140002, 1);
         },
         GuideActType::PetUse},
        {GuideType::HeroFavor, [&] { calc.AddFood(1, 1); }, GuideActType::FoodUse},
        {GuideType::WantedTask, [&] { calc.UnlockHero(fixture::Warrior); }, GuideActType::StartWanted},
        {GuideType::ChallengeBoss, [&] { calc.Stage.isEndless = true, calc.Stage.hasBoss = false; },
         GuideActType::ChallengeBoss},
        {GuideType::Revive, [&] { ReachStage(calc.CurrentReviveLimit()); }, GuideActType::Revive},
        {GuideType::EquipRecieve, [&] { calc.DealWithGuideAct(GuideActType::EquipDrop); }, GuideActType::EquipRecieve},
        {GuideType::WantedReward, [&] { calc.StartWanted(1, {fixture::Warrior}), Tick(); },
         GuideActType::RecieveWanted},
        {GuideType::Sociaty, [&] { ReachStage(30); }, GuideActType::ClickSociaty},
        {GuideType::BuyArtifact,
         [&] { calc.Stage.reviveNum = 1, Saved<CompCash>().Add(CashType::ArtifactPoint, 1, true); },
         GuideActType::BuyArtifact},
    };
    for (const auto& [step, cause, act] : cases) {
        SCOPED_TRACE(engine::EnumName(step));
        // The step must be idle before its cause, which also proves that no earlier case has set
        // it off. The clock stays at 10:00 throughout, so only the cause can make the difference.
        EXPECT_FALSE(GuidesAt(0, step));
        cause();
        EXPECT_TRUE(GuidesAt(0, step));
        calc.DealWithGuideAct(act);
        EXPECT_TRUE(calc.IsGuideFinished(step));
    }
}

TEST_F(Guide, TheStepThatBeganLastLeadsUntilItIsDone) {
    Rows<TableGuide>(R"({"GuideStep": "EquipPutOn"}, {"GuideStep": "PetEgg", "ForceStartStage": [3]},
                        {"GuideStep": "WantedTask"})");
    Begin(At(10));
    // A lead of 0 means that the arrow is not lit. Among lit arrows, the one whose step began
    // later has the higher value.
    const auto lead = [&](GuideArrowType arrow) { return calc.GuideArrowLead(arrow); };
    calc.GainRewardEquip(fixture::Sword);
    EXPECT_TRUE(GuidesAt(0, GuideType::EquipPutOn));
    EXPECT_GT(lead(GuideArrowType::EquipTab_Cell), 0) << "the equipment page lights it by itself";
    EXPECT_EQ(lead(GuideArrowType::MainTab_Pet), 0);

    // The egg step begins one second after the equipment step and so overtakes it, while the
    // equipment step goes on waiting behind it.
    ReachStage(3);
    EXPECT_TRUE(GuidesAt(1, GuideType::PetEgg));
    EXPECT_GT(lead(GuideArrowType::MainTab_Pet), lead(GuideArrowType::MainTab_Equip));
    // All arrows are ranked by their step, so two arrows of the same step are equal.
    EXPECT_EQ(lead(GuideArrowType::Pet_Egg), lead(GuideArrowType::MainTab_Pet));

    calc.DealWithGuideAct(GuideActType::RecieveEgg);
    EXPECT_EQ(lead(GuideArrowType::Pet_Egg), 0);
    EXPECT_GT(lead(GuideArrowType::MainTab_Equip), 0) << "the interrupted step leads again";

    // A pointer that two steps light follows the later of them.
    calc.UnlockHero(fixture::Warrior);
    // The bounty step is now the latest to begin, and its arrow on the role tab outranks the
    // equipment tab.
    EXPECT_TRUE(GuidesAt(2, GuideType::WantedTask));
    EXPECT_GT(lead(GuideArrowType::MainTab_Role), lead(GuideArrowType::MainTab_Equip));
    EXPECT_EQ(lead(GuideArrowType::Fairy_Node), 0);
}

TEST_F(Guide, AStepWaitsUntilTheFunctionItLeadsThroughIsOpen) {
    Rows<TableGuide>(R"({"GuideStep": "PetUse"}, {"GuideStep": "BuyArtifact"}, {"GuideStep": "HeroFavor"})");
    // The opening stages rise from case to case, so reaching one tab's stage leaves the tabs of
    // the later cases locked.
    Rows<TableOpenFunc>(R"({"FuncType": "TabPet", "ConditionType": "StageStart", "ConditionValue": ["5"]},
                           {"FuncType": "TabArtifact", "ConditionType": "StageStart", "ConditionValue": ["6"]},
                           {"FuncType": "HeroBook", "ConditionType": "StageStart", "ConditionValue": ["7"]})");
    Begin(At(10));
    const struct {
        GuideType step;
        std::function<void()> due;
        int opensAt;
    } cases[] = {
        {GuideType::PetUse, [&] { calc.AddPet(140001, 1), calc.AddPet(140002, 1); }, 5},
        {GuideType::BuyArtifact,
         [&] { calc.Stage.reviveNum = 1, Saved<CompCash>().Add(CashType::ArtifactPoint, 1, true); }, 6},
        {GuideType::HeroFavor, [&] { calc.AddFood(1, 1); }, 7},
    };
    for (const auto& [step, due, opensAt] : cases) {
        SCOPED_TRACE(engine::EnumName(step));
        // The cause is set up while the tab is locked, which shows that the lock alone holds the
        // step back.
        due();
        EXPECT_FALSE(GuidesAt(0, step)) << "its tab is still locked";
        ReachStage(opensAt);
        due();  // reaching a stage here also clears the revive count
        EXPECT_TRUE(GuidesAt(1, step));
    }
}

TEST_F(Guide, AStepEndsUnseenWhenDoneEarlyOrOutgrown) {
    // The chest step starts and ends at the same place, stage 2 and floor 3, so it guides on that
    // one floor only.
    Rows<TableGuide>(R"({"GuideStep": "BuyArtifact"}, {"GuideStep": "PetUse"},
                        {"GuideStep": "MonsterChest", "ForceStartStage": [2, 3], "ForceFinishStage": [2, 3]})");
    Begin(At(10));
    // Neither step has begun here. Buying an artifact early still counts as done, whereas using a
    // pet early does not.
    calc.DealWithGuideAct(GuideActType::BuyArtifact);
    calc.DealWithGuideAct(GuideActType::PetUse);
    EXPECT_TRUE(calc.IsGuideFinished(GuideType::BuyArtifact));
    EXPECT_TRUE(calc.HasGuide(GuideType::PetUse)) << "this one counts only while guiding";

    ReachStage(2, 3);
    EXPECT_TRUE(calc.IsGuideingMonsterChest(2, 3));
    // Floor 4 is past the limit, so the step ends without the player having done anything.
    ReachStage(2, 4);
    EXPECT_FALSE(calc.IsGuideingMonsterChest(2, 3));
}

// The playtest asks after a finished step whether its table ended it, so the answer must be the force pass's own.
TEST_F(Guide, TheTableEndsAStepBeyondItsStageAndFloor) {
    // The three rows cover a limit with a floor, a limit with a stage only and no limit at all.
    Rows<TableGuide>(R"({"GuideStep": "HeroFavor", "ForceFinishStage": [5, 2]},
                        {"GuideStep": "Sociaty", "ForceFinishStage": [5]}, {"GuideStep": "PetUse"})");
    Begin(At(10));
    using enum GuideType;
    // The path only goes upwards, because a finished step stays finished. The limit itself is
    // still allowed: on stage 5, floor 2, HeroFavor remains and ends on floor 3. With no floor
    // given, Sociaty lasts through the whole of stage 5 and ends on stage 6, and PetUse is not
    // ended even on stage 900.
    const struct {
        int stage, floor;
        std::set<GuideType> outgrown;
    } path[] = {
        {4, 9, {}}, {5, 2, {}}, {5, 3, {HeroFavor}}, {6, 1, {HeroFavor, Sociaty}}, {900, 1, {HeroFavor, Sociaty}}};
    for (const auto& [stage, floor, outgrown] : path) {
        ReachStage(stage, floor);
        for (GuideType step : {HeroFavor, Sociaty, PetUse}) {
            SCOPED_TRACE(fmt::format("{} on stage {}, floor {}", engine::EnumName(step), stage, floor));
            EXPECT_EQ(CalcGuide::IsOutgrown(step), outgrown.contains(step));
            EXPECT_EQ(calc.IsGuideFinished(step), outgrown.contains(step)) << "the force pass agrees";
        }
    }
    EXPECT_FALSE(CalcGuide::IsOutgrown(Revive)) << "a step without a row";
}

TEST_F(Guide, ConditionsReadTheirOperands) {
    Rows<TableGuide>(R"({"GuideStep": "PetUse"})");
    Begin(At(10));
    // All the cases below are judged from this position, stage 3 and floor 2.
    ReachStage(3, 2);
    using enum ConditionType;
    // StageStart ignores a floor, so 5 does not matter while the player is on floor 2. StageFinish
    // means fully passed: stage 3 alone is not finished, its floor 1 is, and floor 2 is not. A
    // missing operand satisfies Gold but not ReviveCount. The gold amount of 1E+400 lies beyond a
    // double's range and must still be read as a huge number, not as a failure.
    const struct {
        ConditionType type;
        std::vector<std::string> operands;
        bool holds;
    } cases[] = {
        {StageStart, {"3", "5"}, true},   {StageStart, {"4"}, false},
        {StageFinish, {"2"}, true},       {StageFinish, {"3"}, false},
        {StageFinish, {"3", "1"}, true},  {StageFinish, {"3", "2"}, false},
        {GuideOpen, {"PetUse"}, false},   {GuideOpen, {"Revive"}, true},
        {GuideFinish, {"PetUse"}, false}, {Gold, {}, true},
        {Gold, {"1E+400"}, false},        {HeroCount, {""}, true},
        {ReviveCount, {}, false},         {ReviveCount, {"0"}, true},
        {ArtifactCount, {"1"}, false},
    };
    for (const auto& [type, operands, holds] : cases) {
        EXPECT_EQ(GuideLogic::IsConditionSatisfied(type, operands), holds)
            << engine::EnumName(type) << PrintToString(operands);
    }
}

TEST_F(Guide, FunctionsOpenOnceAndForGood) {
    Rows<TableTalent>(R"({"ID": 1, "Bouns": 2, "Type": "Bomb"})");
    // The second row's stage of 900 is far out of reach here, so the talent function can only open
    // by another way.
    Rows<TableOpenFunc>(R"({"FuncType": "Equip", "ConditionType": "StageStart", "ConditionValue": ["3"]},
                           {"FuncType": "Talent", "ConditionType": "StageStart", "ConditionValue": ["900"]})");
    Begin(At(10));
    const auto opened = [&](auto act) { return Raised<FuncType>(GameEvent::OpenFunc, act); };
    // Reaching stage 3 must announce exactly one function, which shows that the talent row is
    // still waiting.
    EXPECT_THAT(opened([&] { ReachStage(3); }), ElementsAre(FuncType::Equip));
    // Owning the Bomb talent opens the talent function in spite of its stage condition, once the
    // special check has run.
    calc.ApplyTalent({{1, 1}});
    EXPECT_THAT(opened([&] { calc.Guide.CheckSpecialFunctionOpen(); }), ElementsAre(FuncType::Talent));
    // Falling back to stage 1 raises no event and takes nothing away: equipment stays open
    // although its condition no longer holds.
    EXPECT_THAT(opened([&] { ReachStage(1); }), IsEmpty());
    EXPECT_TRUE(calc.CheckFuncOpen(FuncType::Equip));
}

TEST_F(Guide, TheDevelopersSwitchOpensEverything) {
    struct Switches : DebugPort {
        bool CheckDebug(DebugType type) override { return type == DebugType::CloseGuide; }
    };
    // The port is wired before the login, so the switch is already on when the guides and
    // functions are set up.
    DebugPort::Wire<Switches>();
    Rows<TableGuide>(R"({"GuideStep": "PetUse"})");
    Rows<TableOpenFunc>(R"({"FuncType": "Equip", "ConditionType": "StageStart", "ConditionValue": ["3"]})");
    Begin(At(10));
    // With the switch on, the step is gone although nothing was done to finish it, and the
    // function is open without its stage having been reached.
    EXPECT_FALSE(calc.HasGuide(GuideType::PetUse));
    EXPECT_TRUE(calc.CheckFuncOpen(FuncType::Equip));
}

}  // namespace
