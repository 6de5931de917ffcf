/*
 * Follows a piece of gear from the draw or drop through wearing, rerolling, selling and loading.
 * Tests either force the random rolls or check rules that hold for whatever is rolled. What is
 * worn is read back through the player's damage, the bonuses and the size of the mana bar, so
 * these show whether a change to a piece reached the rest of the model.
 */
#include <set>

#include "model/ModelTest.h"
#include "model/equip/EquipLogic.h"

namespace {

class Gear : public ModelTest {
protected:
    int QualityOf(int kind) { return DataCache::GetById<TableEquipment>(kind)->Quality; }
};

TEST_F(Gear, PropertiesAreRoundedWhileTheyAreSmall) {
    Login();
    const auto value = [](int prop, int level, int quality) {
        return CalcEquipProp::CalcPropValueAtLevel(DataCache::GetById<TableEquipProp>(prop), level, quality, 1);
    };
    EXPECT_THAT(value(1, 10, 1), IsAbout(1.63));
    // Exactly four times the 1.63 of quality 1, which fits rounding to two decimals before quality
    // multiplies.
    EXPECT_THAT(value(1, 10, 3), IsAbout(6.52));
    EXPECT_THAT(value(1, 400, 1), IsAbout(299033351.2488));
    EXPECT_THAT(value(11, 10, 2), IsAbout(0.02));
    EXPECT_THAT(value(11, 10, 9), IsAbout(0.01));

    for (auto [best, low, high] : {std::array{41, 1, 1}, {100, 12, 12}, {300, 51, 53}, {1000, 85, 89}}) {
        EXPECT_EQ(EquipLogic::GetEquipLevelRange(best).minLevel, low);
        EXPECT_EQ(EquipLogic::GetEquipLevelRange(best).maxLevel, high);
    }
}

TEST_F(Gear, OnlyWhatIsWornCountsAndItsSlotsBonusScalesIt) {
    Login();
    calc.UpgradePlayer(9);
    CalcEquip* blade = calc.GainRewardLevelEquip(Blade, 10);
    CalcEquip* stick = calc.GainRewardLevelEquip(Stick, 10);
    EXPECT_TRUE(blade->isNew);
    EXPECT_FALSE(stick->isNew);
    EXPECT_EQ(calc.CurrentPlayerDamage(), 10);
    calc.PutOnEquip(blade->identityId);
    // Level 10 gives 10 damage, and the blade's 6.52 makes it 65.2. The stick's 1.63 doubled by
    // the artifact later gives 32.6, shown as 33.
    EXPECT_EQ(calc.CurrentPlayerDamage(), 65);
    calc.PutOnEquip(stick->identityId);
    EXPECT_FALSE(blade->dressed);
    EXPECT_EQ(calc.GetStatBonus(BonusType::CritChance), 0);
    EXPECT_EQ(calc.Mp.mpMax, 100);

    const CalcEquip* dropped = calc.Equip.AddMapEquip(Stick, 10);
    calc.UnlockArtifact(WeaponArtifact, 1);
    EXPECT_EQ(calc.CurrentPlayerDamage(), 33);
    // This piece still lay on the ground when the artifact was unlocked, and must end up with the
    // same value as the one already worn.
    calc.RecieveMapEquip(dropped->identityId);
    EXPECT_EQ(dropped->baseProp.propValue, stick->baseProp.propValue);

    // 20 for the blade and 1 for the stick just picked up; the worn stick is left out. Locking the
    // blade takes its 20 away.
    EXPECT_EQ(calc.GetEquipPrice(0, {1, 3}), 21);
    blade->SetLocked(true);
    EXPECT_EQ(calc.GetEquipPrice(0, {1, 3}), 1);
    EXPECT_EQ(calc.DeleteEquip(dropped->identityId), 1);
}

TEST_F(Gear, ARerollChangesAllButTheLockedProperty) {
    Login();
    const CalcEquip* blade = calc.GainRewardEquip(Blade);
    calc.PutOnEquip(blade->identityId);
    for (int roll = 0; roll < 50; ++roll) {
        const auto before = blade->GetExtraPropIdList();
        // The 2 is a position counted from one, so the property at index 1 is the one that stays.
        calc.RandEquipProp(blade->identityId, 2);
        const auto after = blade->GetExtraPropIdList();
        ASSERT_TRUE(after[0] != before[0] && after[1] == before[1] && after[2] != before[2]);
        ASSERT_THAT(std::set(after.begin(), after.end()), SizeIs(3));
        // The piece is worn, so every reroll must also carry property 12 into or out of the mana
        // bar.
        ASSERT_EQ(calc.Mp.mpMax, RecordLists::Contains(after, 12) ? 130 : 100);
    }
}

TEST_F(Gear, ASaveFromAnotherVersionLoadsWhatItCan) {
    Login();
    // Two pieces claim the same slot, and the last one names a kind that has no table row. The
    // later claim wins the slot.
    Saved<CompEquip>().EquipList = {{.dressed = true, .id = 1, .cfgId = Stick, .level = 1},
                                    {.dressed = true, .id = 2, .cfgId = Blade, .level = 1, .propIds = {11, 99}},
                                    {.id = 7, .cfgId = 99, .level = 1}};
    Reload();
    EXPECT_EQ(calc.GetBagEquipCount(), 2);
    EXPECT_FALSE(calc.GetEquip(1)->dressed);
    EXPECT_THAT(calc.GetDressedEquip(1)->GetExtraPropIdList(), ElementsAre(11, testing::Gt(11), testing::Gt(11)));
    EXPECT_EQ(calc.GainRewardEquip(99), nullptr);
    EXPECT_EQ(calc.GainRewardEquipByQuality(9), nullptr);
    // The row with id 7 was not loaded, but its number still counts as taken, so the next piece
    // gets 8.
    EXPECT_EQ(calc.GainRewardEquip(Stick)->identityId, 8);
}

TEST_F(Gear, TheBestQualityIsDrawnFirstAndGuaranteedInTheEnd) {
    Login();
    for (auto [roll, quality] : {std::pair{0.05, 3}, {0.35, 2}, {0.45, 1}}) {
        engine::Random::I().Force({roll});
        EXPECT_EQ(QualityOf(calc.RandOneEquip()), quality);
    }
    // The rolls 0.35 and 0.45 already missed quality 3, hence the start at 2. After ten misses the
    // next draw gives it, even on a roll of 0.9.
    for (int without = 2; without <= 10; ++without) {
        engine::Random::I().Force({0.9});
        EXPECT_EQ(QualityOf(calc.RandOneEquip()), without == 10 ? 3 : 1);
    }
}

TEST_F(Gear, OldGroundPaysSureDropsAndNewGroundPaysByChance) {
    CalcUtil::I().EquipChance = 1;
    CalcUtil::I().EquipDropLimitPerDay = 3;
    LoginAt(70, 1, 100, 1);
    EXPECT_FALSE(calc.OnMonsterDropEquip(74, 1, 4));
    EXPECT_FALSE(calc.OnMonsterDropEquip(75, 1, 3));
    // A sure drop hangs on one monster, the fifth on floor 1 of its stage, and is paid once.
    EXPECT_TRUE(calc.OnMonsterDropEquip(75, 1, 4));
    EXPECT_FALSE(calc.OnMonsterDropEquip(75, 1, 4));
    EXPECT_THAT(calc.GetEquipDropByStageSkip(76, 20), SizeIs(2)) << "85 and 90, then the day's limit";
    // Beyond the best stage, 100, drops go by chance, here 1, and still come after the day's limit
    // is used up.
    EXPECT_TRUE(calc.OnMonsterDropEquip(101, 2, 0));

    JumpClock(24 * 3600);
    Play(1);
    // The limit is 3 again, but 75, 85 and 90 have been paid, which leaves 95 and 100.
    EXPECT_THAT(calc.GetEquipDropByStageSkip(1, 100), SizeIs(2));
    calc.Stage.isEndless = true;
    EXPECT_FALSE(calc.OnMonsterDropEquip(101, 2, 0));
}

TEST_F(Gear, ARevivePaysTheSureDropsBelowItWithinTheDaysLimit) {
    LoginAt(70, 1, 100, 1);  // sure drops wait on stages 75, 85, 90, 95 and 100
    // The revive stage itself does not count: 100 is left out at 100 and included at 101. The
    // results fit a limit of 20 a day, and a count already past it gives 0, not a negative number.
    const struct {
        int usedToday, reviveStage, pieces;
    } cases[] = {{0, 101, 5}, {0, 100, 4}, {0, 75, 0}, {18, 101, 2}, {18, 80, 1}, {20, 101, 0}, {25, 101, 0}};
    for (const auto& [usedToday, reviveStage, pieces] : cases) {
        SCOPED_TRACE(testing::Message() << usedToday << " used, revive at " << reviveStage);
        calc.Equip.DropLogic.dailyDropCount = usedToday;
        EXPECT_EQ(calc.GetReviveEquipCount(reviveStage), pieces);
    }
}

}  // namespace
