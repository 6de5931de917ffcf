/*
 * Checks how talent points are spent and returned, how old diamond skills become talent levels,
 * and when a hit sets off a special skill. The fixture loads seven talents with their level costs
 * and the migration row, then starts the game. The proc tests apply talents, let time pass and
 * call Hit, which returns the skill events that one hit raised. An empty list therefore means that
 * nothing fired.
 */
#include "contracts/BattleParams.h"
#include "contracts/GameEvent.h"
#include "model/features/FeatureTest.h"
#include "model/features/fairy/CalcFairy.h"
#include "model/features/talents/CalcTalentAll.h"

namespace {

// The values are the talents' row IDs in SetUp.
enum { Root = 1, Gold, StarRain, IceWall, Palsy, MoreWalls, Speed };

class Talents : public FeatureTest {
protected:
    void SetUp() override {
        Rows<TableTalent>(R"(
            {"ID": 1, "Bouns": 1, "Type": "MpMax", "GrowType": 1, "Value": 5, "AcquireType": "TalentPoint",
             "UnlockCost": 1, "CostType": "1"},
            {"ID": 2, "Front": 1, "Bouns": 1, "Type": "GoldAll", "GrowType": 2, "Initial": 2, "Value": 1.05,
             "AcquireType": "TalentPoint", "UnlockCost": 3, "CostType": "1", "MaxLevel": 3},
            {"ID": 3, "Front": 2, "Bouns": 2, "Type": "StarRain", "AcquireType": "VipRight", "CostType": "1",
             "Chance": 1, "TimeLimit": 2, "Initial": 100, "Value": 100, "Range": 2.5},
            {"ID": 4, "Bouns": 2, "Type": "IceWall", "Chance": 1, "Range": 1},
            {"ID": 5, "Bouns": 2, "Type": "Palsy", "Chance": 1, "Initial": 3},
            {"ID": 6, "Bouns": 1, "Type": "MultiIceWallChance", "GrowType": 1, "Value": 2.3},
            {"ID": 7, "Bouns": 3, "Type": "TimeSpeedUp", "GrowType": 3})");
        Rows<TableTalentCostType>(R"({"CostType": 1, "Level": 2, "Cost": 2}, {"CostType": 1, "Level": 3, "Cost": 4},
                                     {"CostType": 2, "Level": 2, "Cost": 99})");
        Rows<TableDiamondSkillToTalent>(
            R"({"IdOld": 9, "LevelOld": 6, "IdNew1": 3, "LevelNew1": 3, "IdNew2": 1, "LevelNew2": 2})");
        Begin(At(10));
    }

    std::vector<DiamondSkillParam> Hit(bool byPlayer, MonsterType target = MonsterType::Normal) {
        return Raised<DiamondSkillParam>(GameEvent::DiamondSkill,
                                         [&] { calc.TalentAll.RandSpecialSkill(1, target, {}, byPlayer); });
    }
};

TEST_F(Talents, PointsAreSpentOnLevelsAndComeBackWithAReset) {
    EXPECT_FALSE(calc.GetTalent(Root)->IsMax()) << "a node without a cap is never maxed";
    calc.AddTalentPoint(20);
    calc.ApplyTalent({{Gold, 5}, {StarRain, 2}, {Speed, 7}, {404, 1}});
    EXPECT_TRUE(calc.GetTalent(Gold)->IsMax());
    // Gold stops at its MaxLevel of 3 and costs 3 + 2 + 4 = 9. The star rain pays 2 for its second
    // level and no points for its first. Speed costs nothing, and the unknown 404 is ignored.
    EXPECT_EQ(calc.GetNowTalentPoint(), 20 - 9 - 2);
    EXPECT_NEAR(calc.GetAllGoldBonus().ToDouble(), 3.1026564, 1e-6);  // 2 × 1.05^9

    calc.ResetTalent();
    EXPECT_EQ(calc.GetNowTalentPoint(), 20);
    EXPECT_EQ(calc.GetAllGoldBonus(), 1);
    EXPECT_EQ(calc.GetTalentLv(StarRain), 1) << "a VIP right's node stays unlocked";
    // Asking for level 1 gives an ordinary node that level, but brings Speed back at the 7 it had
    // before the reset.
    calc.ApplyTalent({{Gold, 1}, {Speed, 1}});
    EXPECT_EQ(calc.GetTalentLv(Gold), 1);
    EXPECT_EQ(calc.GetTalentLv(Speed), 7) << "a special node remembers its level";
}

TEST_F(Talents, MigrationLowersNoLevelAndLeavesTheFreePointsAlone) {
    calc.AddTalentPoint(10);
    calc.ApplyTalent({{Root, 3}, {Palsy, 4}});
    // Reload builds the talents from the save, so the levels just applied have to be put there
    // first.
    PlayerUtil::I().UpdateTalent(calc.TalentAll);
    Saved<CompDiamondSkill>().skillList = {{.skillId = 9, .level = 6}};
    // The flag marks the old skills as not yet carried over; the second login must then change
    // nothing more.
    Saved<CompDiamondSkill>().IsSync = false;
    for (int login = 0; login < 2; ++login) {
        Reload();
        // The migration row asks for Root 2, but Root keeps its 3. Gold is opened because the star
        // rain stands behind it. Its unlock price of 3 is not taken: 10 points less Root's 1 + 2 +
        // 4 still leave 3.
        for (auto [id, level] : {std::pair{Root, 3}, {Gold, 1}, {StarRain, 3}, {Palsy, 4}, {IceWall, 0}}) {
            EXPECT_EQ(calc.GetTalentLv(id), level) << id;
        }
        EXPECT_EQ(calc.GetNowTalentPoint(), 3);
    }
}

TEST_F(Talents, ProcsMindWhoHitsAndTheirTimeLimit) {
    calc.ApplyTalent({{StarRain, 1}, {IceWall, 1}});
    // The star rain's TimeLimit of 2 seconds has to pass before its first proc; 1.75 seconds after
    // that proc are too few for another.
    Play(2);
    const auto taps = Hit(true);
    ASSERT_THAT(taps, ElementsAre(Field(&DiamondSkillParam::skillType, DiamondSkillType::StarRain)));
    EXPECT_EQ(taps[0].damage, calc.CurrentPlayerDamage() * 50);
    EXPECT_EQ(taps[0].range, 2);
    Play(1.75);
    EXPECT_THAT(Hit(true), IsEmpty());

    calc.ApplyTalent({{MoreWalls, 1}});
    // The value 2.3 gives two more walls for certain and a third with a chance of 0.3: a roll of
    // 0.29 makes four in all, 0.31 three.
    for (auto [roll, walls] : {std::pair{0.29, 4}, {0.31, 3}}) {
        engine::Random::I().Force({0, roll});
        EXPECT_THAT(Hit(false), ElementsAre(FieldsAre(DiamondSkillType::IceWall, _, 1, _, 0, 1, walls)));
    }
}

TEST_F(Talents, ParalysisHoldsOnlyARunningBossTimer) {
    calc.ApplyTalent({{Palsy, 1}});
    calc.Stage.boss.UpdateStats();
    // Without a running boss timer there is nothing to hold. A second hit on the boss during the
    // pause raises no event.
    calc.Stage.boss.Active();
    EXPECT_THAT(Hit(true), IsEmpty());
    EXPECT_THAT(Hit(true, MonsterType::Boss), SizeIs(1));
    EXPECT_EQ(calc.Stage.boss.pauseTime, 3);
    EXPECT_THAT(Hit(true, MonsterType::Boss), IsEmpty());
}

TEST_F(Talents, AFairysLoanFiresALockedSkillAtItsLevelUntilItEnds) {
    calc.Fairy.RandFairyData();
    // The loan is for 60 seconds at level 5. The star rain's damage is 50 times the player's per
    // level, hence the 250 below.
    calc.Fairy.RecieveFairy(0, {.type = FairyType::DiamondSkill, .intValue = StarRain, .time = 60, .extra = 5});
    Reload();
    Play(2);
    EXPECT_THAT(Hit(true), ElementsAre(Field(&DiamondSkillParam::damage, calc.CurrentPlayerDamage() * 250)));
    // This lets the skill's own time limit pass, so the silence after 10:02 comes from the end of
    // the loan.
    Play(2);
    TickAt(At(10, 2));
    EXPECT_THAT(Hit(true), IsEmpty());
    EXPECT_THAT(Saved<CompFairy>().fairySkills, IsEmpty());
}

}  // namespace
