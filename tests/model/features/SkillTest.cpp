/*
 * Checks the states, prices and bonuses of active skills, diamond skills, suits and guild
 * technologies. The skill fixture unlocks one strike and one timed buff, and the suit tests
 * collect pieces by number and read the bonus that results. States move on when a frame runs after
 * the clock has changed, so a test advances time first and reads the state afterwards. Bonuses are
 * compared with a value taken before the effect began, or with a neutral 1.
 */
#include "model/features/FeatureTest.h"
#include "model/features/guild/CalcSociaty.h"
#include "model/features/shop/CalcSuitPack.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "model/features/skills/CalcDiamondSkillAll.h"
#include "model/features/suits/CalcSuitAll.h"
#include "model/features/suits/CalcSuitSkillAll.h"

namespace {

class Skills : public FeatureTest {
protected:
    void SetUp() override {
        Rows<TableActiveSkill>(R"(
            {"ID": 1, "Type": "WindCutter", "Magnitude": 10, "UpgradeCost": 0},
            {"ID": 2, "Type": "TapDamage", "Magnitude": 3, "UpgradeMagnitude": 1, "ActiveTime": 30,
             "RequriedLevel": 20, "UpgradeCost": 30, "CostMp": 10, "CostMpIncreasePerLv": 1.25})");
        Rows<TableDiamondSkill>(R"({"ID": 1, "MaxLevel": 10, "Chance": 0.05, "DiamondPerLevel": 20,
            "SpecialLevel": [5, 10], "SpecialUpgradeCost": [300, 900], "ChanceAtSpecial": [0.01]})");
        Begin(At(10));
        calc.UnlockActiveSkill(1);
        calc.UnlockActiveSkill(2);
    }
    CalcActiveSkill& Strike() { return *calc.GetActiveSkillInfo(1); }
    CalcActiveSkill& Buff() { return *calc.GetActiveSkillInfo(2); }
};

TEST_F(Skills, ABuffRunsCoolsDownAndTakesItsBonusAlong) {
    const BigNumber plain = calc.CurrentPlayerDamage();
    const struct {
        int seconds;
        SkillState state;
    } steps[] = {
        {29, SkillState::USING}, {32, SkillState::COOLDOWN}, {36, SkillState::COOLDOWN}, {37, SkillState::READY}};
    ASSERT_TRUE(calc.UseActiveSkill(2, false));
    for (const auto& step : steps) {
        // This runs before the clock moves, so it tries the skill in the state left by the
        // previous step: twice in use, then twice cooling down.
        EXPECT_FALSE(calc.UseActiveSkill(2, false));
        SetClock(At(10).AddSeconds(step.seconds));
        Frame(0);
        EXPECT_EQ(Buff().state, step.state) << step.seconds;
        EXPECT_EQ(calc.CurrentPlayerDamage() > plain, step.state == SkillState::USING) << step.seconds;
    }

    // The skill is used again at 37 seconds past ten, and a single frame at eleven must pass
    // through both the buff's end and the cool-down's.
    calc.UseActiveSkill(2, false);
    SetClock(At(11));
    Frame(0);
    EXPECT_EQ(Buff().state, SkillState::READY) << "a long absence covers the cool-down too";
    EXPECT_EQ(calc.CurrentPlayerDamage(), plain);
}

TEST_F(Skills, AStrikeGoesStraightToItsCoolDown) {
    calc.UseActiveSkill(1, false);
    EXPECT_EQ(Strike().state, SkillState::COOLDOWN);
    // The strike's Magnitude of 10 multiplies the player's damage; the buff deals none of its own.
    EXPECT_EQ(Strike().GetSkillDamage(), calc.CurrentPlayerDamage() * 10);
    EXPECT_EQ(Buff().GetSkillDamage(), 0);
}

TEST_F(Skills, PricesHoldFromTheFirstLevelToTheLast) {
    // 75 × 1.075^(30 × level + 20)
    EXPECT_EQ(Buff().GetUpgradeCostByMultiLevels(1), 2790);
    // The two levels cost about 2789.2 and 24419.6. Their sum, 27208.8, is rounded up once;
    // rounding each level first would give 27210.
    EXPECT_EQ(Buff().GetUpgradeCostByMultiLevels(2), 27209);
    // Level 3 is two increases above the first: 10 + 2 × 1.25 = 12.5.
    EXPECT_EQ(Buff().GetMpCostAtLevel(3), 12) << "12.5 goes to the even neighbour";
    // The answer is at least 1 even without gold, and gold equal to the price is enough.
    for (auto [gold, levels] : {std::pair{0, 1}, {27200, 1}, {27209, 2}}) {
        EXPECT_EQ(Buff().GetNumLevelsToUnlockByGivenGoldAmount(gold), levels) << gold;
    }
    // With an UpgradeCost of 0 the level drops out of the exponent, so a level costs 75: four make
    // 300, and 310 still buys four.
    EXPECT_EQ(Strike().GetUpgradeCostByMultiLevels(4), 300) << "a flat price";
    EXPECT_EQ(Strike().GetNumLevelsToUnlockByGivenGoldAmount(310), 4);

    // From level 1 this reaches 998, two short of the limit of 1000, so asking the price of five
    // levels gives that of two, and no amount of gold buys more.
    Buff().UpgradeLevels(997);
    EXPECT_EQ(Buff().GetUpgradeCostByMultiLevels(5), Buff().GetUpgradeCostByMultiLevels(2));
    EXPECT_EQ(Buff().GetUpgradeCostByMultiLevels(5).Length(), 943);
    EXPECT_EQ(Buff().GetNumLevelsToUnlockByGivenGoldAmount(BigNumber(1, 5000)), 2);
    Buff().UpgradeLevels(5);
    EXPECT_EQ(Buff().currentLevel, 1000);
}

TEST_F(Skills, DiamondSkillsStepUpAtTheirSpecialLevels) {
    auto& skill = *calc.GetDiamondSkill(1);
    // The price is 20 × level, except that level 4 pays the 300 for reaching special level 5.
    // Level 99 is held to 10, where nothing is left to buy. It has passed two special levels, and
    // the single 0.01 counts for both: 0.05 + 2 × 0.01 = 0.07.
    for (auto [level, chance, price] : {std::tuple{3, 0.05, 60}, {4, 0.05, 300}, {5, 0.06, 100}, {99, 0.07, 0}}) {
        skill.SetData({.skillId = 1, .level = level}, false);
        EXPECT_NEAR(skill.skillChance, chance, 1e-6) << level;
        EXPECT_EQ(skill.nextLevelCost, price) << level;
    }
}

class Suits : public FeatureTest {
protected:
    void SetUp() override {
        Rows<TableSuit>(R"(
            {"SuitId": 1, "BelongId": 77, "BonusType": "PlayerCritChance", "Equips": [1, 2, 3, 4],
             "ActiveEquipNum": [2, 4], "ActiveValue": [0.125, 0.25]},
            {"SuitId": 2, "BelongId": 78, "BonusType": "SpecialSkill", "Equips": [5, 6], "ActiveEquipNum": [1, 2],
             "ActiveValue": [9, 404]})");
        Rows<TableSuitSkill>(R"({"SuitSkillId": 9, "ActiveType": "PreAttack", "SkillType": "ExtraBuff", "Chance": 1,
                                 "PreTime": 0.5, "SkillTime": 2, "AfterTime": 0.25, "CDTime": 3})");
        Begin(At(10));
    }
};

TEST_F(Suits, EachKindOfPieceCountsOnceAndCompletingEndsTheOffer) {
    const BigNumber plain = calc.GetStatBonus(BonusType::PlayerCritChance);
    calc.SuitPack.ActiveSuitPack(1);
    // The second copy of piece 1 adds nothing. ActiveValue holds totals and not increases, so four
    // pieces give 0.25, not 0.375.
    for (auto [piece, bonus] : {std::pair{1, 0.0}, {1, 0.0}, {2, 0.125}, {3, 0.125}, {4, 0.25}}) {
        EXPECT_TRUE(calc.SuitPack.IsActive());
        calc.OnGainNewEquip(piece);
        EXPECT_EQ(calc.GetStatBonus(BonusType::PlayerCritChance), plain + bonus) << piece;
    }
    EXPECT_EQ(calc.HeroSuitCount(), 1);
    EXPECT_FALSE(calc.SuitPack.IsActive());
}

TEST_F(Suits, AnOfferLastsAMinuteAcrossARestart) {
    calc.SuitPack.ActiveSuitPack(1);
    Reload();
    TickAt(At(10, 1));
    ASSERT_TRUE(calc.SuitPack.cfg);
    // The offer still stands at exactly 60 seconds and is gone at 61.
    TickAt(At(10, 1).AddSeconds(1));
    EXPECT_FALSE(calc.SuitPack.IsActive());
}

TEST_F(Suits, ASuitSkillBuffsOnlyWhileInUse) {
    CalcUtil::I().SuitExtraBuffs = {{BonusType::GoldAll, 2}};
    calc.OnGainNewEquip(5);
    // The second piece reaches the step whose value is 404, an ID with no row in the skill table.
    calc.OnGainNewEquip(6);
    EXPECT_EQ(calc.SuitSkill.Skills.size(), 1u) << "a step that names no skill adds none";
    const auto start = [&] { return calc.CheckSuitSkillActive(SkillActiveType::PreAttack, 78); };
    EXPECT_FALSE(start()) << "the common cool-down runs from the login";
    Play(1);
    const auto* skill = start();
    ASSERT_TRUE(skill);

    using enum SuitSkillState;
    // The durations are the row's PreTime, SkillTime, AfterTime and CDTime. Each Play lasts
    // exactly one phase, so the next check finds the following one.
    for (auto [state, seconds] : {std::pair{USING_PRE, 0.5}, {USING, 2}, {USING_AFTER, 0.25}, {COOLDOWN, 3}}) {
        EXPECT_EQ(skill->curState, state);
        EXPECT_EQ(calc.GetAllGoldBonus(), state == USING ? 2 : 1);
        EXPECT_FALSE(start());
        Play(seconds);
    }
    EXPECT_TRUE(start());
}

using Guild = FeatureTest;

TEST_F(Guild, TechnologiesComeAndGoWithItsLevel) {
    Rows<TableSociatyLevel>(R"({"Level": 1, "Type": "GoldAll", "Magnitude": 2},
                               {"Level": 2, "Type": "GoldAll", "Magnitude": 3})");
    Begin(At(10));
    // Level 5 takes both rows, and their magnitudes multiply to 2 × 3 = 6. The 2 from the call
    // before is replaced, not multiplied in again, and level 0 removes everything.
    for (auto [level, gold] : {std::pair{1, 2}, {5, 6}, {0, 1}}) {
        calc.Sociaty.UpdateTech(level);
        EXPECT_EQ(calc.GetAllGoldBonus(), gold) << level;
    }
}

}  // namespace
