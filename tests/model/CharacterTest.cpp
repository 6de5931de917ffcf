/*
 * Checks the fighters' side of the model: prices, damage, mana, automatic levelling, guild attacks
 * and the stage a revive returns to. The fixture logs in before each test; Grant and Hire then
 * change the model, and Frame or Play lets time pass before recorded events or purchases are read.
 * Ports are replaced by small recorders, so nothing is really bought or attacked through them.
 */
#include "contracts/ActionPort.h"
#include "contracts/BattlePort.h"
#include "contracts/OnlinePort.h"
#include "model/ModelTest.h"

namespace {

class Characters : public ModelTest {
protected:
    void SetUp() override { Login(); }
};

TEST_F(Characters, MilestonesMultiplyWithinTheirOwnCurve) {
    // Milestones passed on a curve multiply: curve 1 gives 2 at level 100 and 6 in the end, so
    // what follows level 100 brings a factor of 3. A curve with nothing reached yields 1, never 0.
    for (auto [curve, level, ratio] :
         {std::array{1, 0, 1}, {1, 99, 1}, {1, 100, 2}, {1, 5000, 6}, {2, 50, 4}, {9, 50, 1}}) {
        EXPECT_EQ(CharatorLogic::GetLevelRatio(curve, level), ratio) << curve << " at " << level;
    }
    EXPECT_EQ(CharatorLogic::GetLevelRatioRange(1, 150).nextRatio->level, 200);
    EXPECT_EQ(CharatorLogic::GetLevelRatioRange(1, 250).nextRatio, nullptr);
    EXPECT_EQ(CharatorLogic::GetLevelRatioRange(2, 1).curRatio, nullptr);
}

TEST_F(Characters, ACompanionIsPricedStepByStepToItsRebirth) {
    CalcHero& hero = *calc.GetHeroInfo(Warrior);
    EXPECT_EQ(hero.nextLevelCost, 100);
    Hire(Warrior, 10);
    // The prices fit 100 * 1.075^level. At level 10 that is 206.1, rounded up to 207; three levels
    // sum to 665.8 and are rounded up once, to 666, where rounding each step would give 668.
    EXPECT_EQ(hero.UpgradeCost(1), 207);
    EXPECT_EQ(hero.UpgradeCost(3), 666);
    EXPECT_THAT(hero.nextLevelCost, IsAbout(295.8879321512)) << "a skill that can be bought takes over the button";
    EXPECT_THAT(hero.GetUpgradeCostByMultiLevels(50, 980), IsAbout(2.372979699932e34));

    EXPECT_FALSE(calc.UnlockHeroSkill(Warrior, GoldSkill));
    EXPECT_FALSE(calc.EvolveHero(Warrior));
    // Asking for too many levels stops at 999. There a further level costs 0, which means that
    // none is for sale, and nextLevelCost shows the price of evolving instead.
    calc.UpgradeHero(Warrior, INT_MAX);
    for (int skill : {OwnDamageSkill, GoldSkill, CritSkill}) EXPECT_TRUE(calc.UnlockHeroSkill(Warrior, skill));
    EXPECT_EQ(hero.currentLevel, 999);
    EXPECT_EQ(hero.UpgradeCost(1), 0);
    EXPECT_THAT(hero.nextLevelCost, IsAbout(1.453071952380e34));

    EXPECT_TRUE(calc.EvolveHero(Warrior));
    EXPECT_FALSE(calc.RebornHero(Warrior));
    calc.UpgradeHero(Warrior, 5000);
    EXPECT_THAT(hero.nextLevelCost, IsAbout(1e100));
    EXPECT_TRUE(calc.RebornHero(Warrior));

    // The skills are locked again, but keep what they gave.
    EXPECT_THAT(hero.Dps(), IsAbout(1.214574617962e99));
    EXPECT_THAT(calc.GetStatBonus(BonusType::GoldAll), IsAbout(1.5));
    // The gold skill is bought a second time after the rebirth and multiplies with the first
    // purchase: 1.5 * 1.5 = 2.25.
    calc.UpgradeHero(Warrior, 49);
    calc.UnlockHeroSkill(Warrior, GoldSkill);
    calc.UnlockHeroSkill(Warrior, CritSkill);
    EXPECT_THAT(calc.GetStatBonus(BonusType::GoldAll), IsAbout(2.25));
    EXPECT_THAT(hero.critChange, IsAbout(0.2));
    EXPECT_EQ(calc.Heros.GetHeroTotalLevels(), 3050);
}

TEST_F(Characters, AttackSpeedRaisesDamagePerSecondButNotPerHit) {
    const CalcHero& hero = Hire(Warrior, 60);
    EXPECT_THAT(hero.Dps(), IsAbout(2354.400036550));
    Grant(BonusType::AttackSpeed, 1);
    // No archer has been hired, so this bonus must leave the total below at exactly twice the old
    // value.
    Grant(BonusType::ArcherDamage, 10);
    Grant(BonusType::TapDamageFromDPS, 0.5);
    Frame();
    EXPECT_THAT(calc.CurrentHeroTotalDps(), IsAbout(2 * 2354.400036550));
    EXPECT_EQ(hero.Damage(), 4709);
    EXPECT_EQ(calc.CurrentPlayerDamage(), 590);
}

TEST_F(Characters, ThePlayersPricesCrossBothCurves) {
    // The prices fit min(25, 3 + level) * 1.074^level, rounded up: level 21 gives 24 * 4.478 =
    // 107.5, so 108, and level 22 gives 25 * 4.809 = 120.2, so 121.
    for (auto [level, price] : {std::pair{1, 5}, {2, 6}, {21, 108}, {22, 121}, {100, 31505}}) {
        EXPECT_EQ(CalcPlayer::GetUpgradeCostByLevel(level), price) << level;
    }
    EXPECT_THAT(CalcPlayer::GetUpgradeCostByLevel(20000), IsAbout(BigNumber("3.044913727728E621")));
    EXPECT_EQ(calc.Player.UpgradeCost(0), 0);
    calc.UpgradePlayer(19);
    EXPECT_EQ(calc.Player.UpgradeCost(5), 593);
    calc.UpgradePlayer(180);
    // Level 200 times its milestone ratio of 6. At level 100 it is 100 * 2 = 200, which leaves the
    // difference of 1000 below.
    EXPECT_EQ(calc.CurrentPlayerDamage(), 1200);
    EXPECT_EQ(calc.Player.GetDamageDiffBetweenLevel(200, 100), 1000);
}

TEST_F(Characters, GoldBuysAsManyLevelsAsItCovers) {
    const std::array<const ICalcCharacterBase*, 2> fighters{&calc.Player, &Hire(Archer)};
    for (const ICalcCharacterBase* fighter : fighters) {
        // No gold still answers one level, so the result alone does not prove that the level can
        // be paid for.
        EXPECT_EQ(fighter->GetNumLevelsToUnlockByGivenGoldAmount(0), 1);
        for (const BigNumber& gold : {BigNumber(4e3), BigNumber(1e9), BigNumber(1e30)}) {
            const int levels = fighter->GetNumLevelsToUnlockByGivenGoldAmount(gold);
            EXPECT_LE(fighter->UpgradeCost(levels), gold);
            EXPECT_GT(fighter->UpgradeCost(levels + 1), gold);
        }
    }
    EXPECT_EQ(calc.Player.GetNumLevelsToUnlockByGivenGoldAmount(5 + 6 + 8 + 9), 3);
    // Prices growing by 1.074 add up to about the next price divided by 0.074. Level 20000 costs
    // 3.045E621, so this amount just covers the 19999 steps from level 1.
    EXPECT_EQ(calc.Player.GetNumLevelsToUnlockByGivenGoldAmount(BigNumber("3.05E621") / 0.074), 19999);
    EXPECT_EQ(fighters[1]->GetNumLevelsToUnlockByGivenGoldAmount(BigNumber("1E700")), 998);

    calc.OtherProperty.upToTenPower = true;
    // The levels offered end on a round number, which can mean fewer or more than wanted: 37 + 3 =
    // 40, 40 + 10 = 50, 3900 + 1100 = 5000.
    for (auto [start, wanted, levels] :
         {std::array{0, 1, 1}, {37, 5, 3}, {40, 5, 10}, {398, 1, 2}, {3900, 1500, 1100}}) {
        EXPECT_EQ(calc.OtherProperty.GetUpLevelToTenPower(start, wanted), levels) << start;
    }
}

TEST_F(Characters, OnlyTheFirstHireIsNews) {
    const auto& joined = Record<GameHeroParam>(GameEvent::HeroUnlocked);
    EXPECT_FALSE(calc.UnlockHero(Player));
    EXPECT_TRUE(Hire(Warrior).isNewHero);
    EXPECT_EQ(Saved<CompHero>().NewHeroInfo.HeroId, Warrior);
    calc.Heros.OpenHandbookPop();
    calc.Heros.OnRevive();
    EXPECT_FALSE(Hire(Warrior).isNewHero);
    EXPECT_TRUE(Saved<CompHero>().NewHeroInfo.IsOpen);
    EXPECT_THAT(calc.GetHandbookList(), ElementsAre(Warrior));
    Frame();
    EXPECT_THAT(joined, SizeIs(2));
}

TEST_F(Characters, ManaStaysWithinItsBarAndReachesTheSave) {
    Grant(BonusType::MpReturn, 0.1);
    Grant(BonusType::MpSuck, 1);
    EXPECT_EQ(calc.Mp.OnDamageSuckMp(), 0);
    calc.Mp.AddMp(29.5, true);
    EXPECT_FALSE(calc.Mp.CostMp(30));
    Play(1);
    EXPECT_TRUE(calc.Mp.CostMp(30));
    // The second of play has brought the bar to 30. The cost empties it, and MpReturn gives back a
    // tenth of what was spent.
    EXPECT_DOUBLE_EQ(calc.Mp.mp, 3);

    const auto& drained = Record<TapSuckMpParam>(GameEvent::TapSuckMp);
    for (bool byPlayer : {false, true}) calc.CharactorAttackOnce(1, MonsterType::Normal, {}, byPlayer);
    Frame();
    ASSERT_THAT(drained, SizeIs(1));
    EXPECT_EQ(drained[0].mpValue, 5);

    // As after time away.
    calc.Mp.AddMp(1e6);
    Frame();
    EXPECT_EQ(Saved<CompPlayer>().currentMp, 100);
}

TEST_F(Characters, AutomaticLevellingTakesTurnsAndKeepsTheLastCoin) {
    struct Buyer : ActionPort {
        void DoHeroUpgrade(int, int levels, bool) override { bought.push_back(fmt::format("player {}", levels)); }
        void DoFriendUnlock(int id, int) override { bought.push_back(fmt::format("hire {}", id)); }
        void DoSkillUnlock(int skill, int) override { bought.push_back(fmt::format("skill {}", skill)); }
        std::vector<std::string> bought;
    };
    const auto& bought = ActionPort::Wire<Buyer>().bought;
    calc.AutoLevelUp.SetOpenStatus(true);
    calc.AutoLevelUp.stageLimit = 1;
    Hire(Warrior, 10);
    // 5 gold is exactly the price of the player's first level, yet nothing may be bought with it.
    Saved<CompCash>().Add(CashType::Gold, 5, true);
    Play(4);
    EXPECT_THAT(bought, IsEmpty());

    Saved<CompCash>().Add(CashType::Gold, 995, true);
    calc.AutoLevelUp.WaitTime(3);
    Play(3);
    EXPECT_THAT(bought, IsEmpty());
    Play(0.375);
    EXPECT_THAT(bought, testing::UnorderedElementsAre("player 22", "hire 10002", "skill 1"));
    calc.AutoLevelUp.stageLimit = 0;
    Play(1);
    EXPECT_THAT(bought, SizeIs(3));
}

TEST_F(Characters, GuildAttacksKeepPaceWithTheWorldWhoseSpeedIsCapped) {
    struct Scene : BattlePort {
        void MakeHeroAttack() override { ++attacks; }
        int attacks = 0;
    };
    const Scene& scene = BattlePort::Wire<Scene>();
    Rows<TableSociatyLevel>(R"({"Level": 1, "Type": "PlayerAutoAttack", "Magnitude": 5.9})");
    Saved<CompSociaty>().unionLv = 1;
    Reload();
    Play(3);
    calc.UseItem(SpeedItem, true, 0);
    Play(10.5);
    EXPECT_EQ(scene.attacks, 5);

    Grant(BonusType::TimeSpeedUp, 1);
    calc.UpdateTalentSpeedState(true);
    EXPECT_EQ(calc.WorldSpeed(), 20);
    calc.SetStage(1, 2, 1, false, 0, false);
    EXPECT_EQ(calc.WorldSpeed(), 3);
}

TEST_F(Characters, AReviveKeepsMoreStagesInABigGuild) {
    // The results fit a fifth of the stage less 9, with 1 as the lowest: 55 / 5 - 9 = 2 and 300 /
    // 5 - 9 = 51. However large the bonus, the restart stays below the stage left, as the 99 at
    // the end shows.
    for (auto [from, restart] : {std::pair{1, 1}, {54, 1}, {55, 2}, {300, 51}})
        EXPECT_EQ(calc.GetReviveStage(from), restart);
    struct Guild : OnlinePort {
        int GetUnionExp() override { return 10000; }
    };
    OnlinePort::Wire<Guild>();
    EXPECT_EQ(calc.GetReviveStage(300), 151);
    Grant(BonusType::ReviveFloor, 1000);
    EXPECT_EQ(calc.GetReviveStage(100), 99);
}

}  // namespace
