/*
 * Checks how bonuses from skills, artifacts, items and VIP rights combine, how their changes are
 * announced, and that the numbers derived from them keep up. Tests that need table rows of their
 * own set them before Login, then change the player through calc and read back bonuses or recorded
 * events. Where events are checked, Frame runs first.
 */
#include "model/ModelTest.h"

namespace {

using enum BonusType;
using Bonuses = ModelTest;

TEST_F(Bonuses, FactorsMultiplyAndAmountsAdd) {
    Rows<TablePassiveProp>(
        R"({"ExtraPropType": "GoldAll", "BaseBonus": 0.25}, {"ExtraPropType": "CritChance", "BaseBonus": 0.5})");
    Login();
    EXPECT_EQ(calc.GetStatBonus(DamageAll), 1);
    EXPECT_EQ(calc.GetShowingBonus(DamageAll), 0);

    Hire(Warrior, 50);
    EXPECT_THAT(calc.GetStatBonus(GoldAll), IsAbout(1.25)) << "skills not yet bought give nothing";
    calc.UnlockHeroSkill(Warrior, GoldSkill);
    calc.UnlockHeroSkill(Warrior, CritSkill);
    calc.UnlockArtifact(GoldArtifact, 1);
    // Applied twice on purpose: the right replaces its own earlier value, so the product below
    // holds 4 once and not 16.
    for (int again = 0; again < 2; ++again) calc.UpdateBonusByVipRight(7, VipRightType::GoldAll, "4");
    calc.UseItem(DamageItem, true, 0);

    // Factors from the passive row, the skill, the artifact and the VIP right give 15; the crit
    // amounts add up, 0.5 + 0.1.
    EXPECT_THAT(calc.GetStatBonus(GoldAll), IsAbout(1.25 * 1.5 * 2 * 4));
    EXPECT_THAT(calc.GetStatBonus(CritChance), IsAbout(0.6));
    EXPECT_THAT(calc.GetStatBonus(DamageAll), IsAbout(2 * 1.5));
}

TEST_F(Bonuses, AnUnboughtSkillGainsNothingFromStrongerSkills) {
    Rows<TablePassiveProp>(R"({"ExtraPropType": "HeroSkillEffect", "BaseBonus": 1})");
    Login();
    Hire(Warrior, 25);
    calc.RefreshAllData(false);
    // Doubling the neutral 1 of an unbought skill would give 2. Once bought, its 1.5 is doubled to
    // 3.
    EXPECT_EQ(calc.GetStatBonus(GoldAll), 1);
    calc.UnlockHeroSkill(Warrior, GoldSkill);
    EXPECT_THAT(calc.GetStatBonus(GoldAll), IsAbout(3));
}

TEST_F(Bonuses, AChangeIsAnnouncedByTypeUnlessItRebuildsEverything) {
    Login();
    const auto& announced = Record<BonusType>(GameEvent::BonusChange);
    calc.UnlockArtifact(GoldArtifact, 1);
    EXPECT_FALSE(calc.UnlockArtifact(GoldArtifact, 1));
    calc.UnlockArtifact(ArtifactPowerArtifact, 1);
    Frame();
    // Both types come from the first unlock. The refused one announces nothing, and the last
    // rebuilds everything, which shows only in the damage of 2.5.
    EXPECT_THAT(announced, ElementsAre(DamageAll, GoldAll));
    EXPECT_THAT(calc.GetStatBonus(DamageAll), IsAbout(1 + 0.5 * 3));
}

// A dependency that some model forgets shows here, whichever bonus it is.
TEST_F(Bonuses, EveryPiecemealChangeEndsWhereAFullRebuildWould) {
    LoginAt(30, 7, 60, 3);
    Hire(Warrior, 60);
    Hire(Archer, 10);
    calc.UpgradePlayer(150);
    calc.AddPet(140001, 3);
    calc.UnlockArtifact(GoldArtifact, 1);
    calc.UseItem(DamageItem, true, 0);
    for (int kind : {Blade, Cap}) calc.PutOnEquip(calc.GainRewardLevelEquip(kind, 5)->identityId);

    const auto numbers = [&] {
        // Two frames of no length, so that what the first sets off is settled as well.
        Frame(0);
        Frame(0);
        const CalcHero& hero = *calc.GetHeroInfo(Warrior);
        std::vector<BigNumber> all{calc.CurrentPlayerDamage(),
                                   calc.CurrentHeroTotalDps(),
                                   calc.UsingPetDamage(),
                                   calc.CurrentReviveReward(),
                                   calc.Player.nextLevelCost,
                                   calc.Player.critChange,
                                   calc.Player.critDamage,
                                   hero.nextLevelCost,
                                   hero.Damage(),
                                   hero.critChange,
                                   hero.critDamage,
                                   calc.Mp.mpMax,
                                   calc.Mp.mpRecover,
                                   BigNumber(calc.EquipBagMax())};
        for (const CalcFloor* floor : calc.Stage.floors) {
            all.insert(all.end(), {floor->monsters[0].hp, floor->monsters[0].gold});
        }
        return all;
    };
    for (int index = 1; index < IBonusDic::TypeCount; ++index) {
        const auto type = static_cast<BonusType>(index);
        // Grants are not taken back, so each type is tried on top of those before it.
        Grant(type, calc.CurrentBonus.GetVipBonus(type) > 0 ? 2 : 0.25);
        const auto piecemeal = numbers();
        calc.RefreshAllData(false);
        // Compared exactly, without the tolerance of IsAbout.
        EXPECT_EQ(piecemeal, numbers()) << engine::EnumName(type);
    }
}

TEST_F(Bonuses, TheSceneHearsOfBonusesThatOnlyItUses) {
    Login();
    calc.UpgradePlayer(9);
    Frame();
    // Recording starts after the frame that follows the upgrade, so the one update counted below
    // belongs to the grant.
    const auto& sent = Record<std::vector<GameHeroParam>>(GameEvent::UpdateHeroProperty);
    Grant(DamageBoss, 3);
    Frame();
    ASSERT_THAT(sent, SizeIs(1));
    // Base damage 10 times 3 against bosses, while normal damage stays at 10.
    EXPECT_EQ(sent[0][0].AtkBoss, 30);
    EXPECT_EQ(sent[0][0].AtkNormal, 10);
}

}  // namespace
