/*
 * Checks how long used items stay in force and how often they can be used, by moving a test clock
 * and asking calc. The rows are loaded before Begin, and the tests then use items by row ID. Where
 * SetClock moves the time, a Frame follows before an expiry is checked.
 */
#include "contracts/BattlePort.h"
#include "model/features/FeatureTest.h"
#include "model/features/items/CalcItemAll.h"

namespace {

// The values are the row IDs in SetUp, so both lists must keep the same order.
enum { GoldRain = 1, AutoTap, Revive, Speed, Damage };

class Items : public FeatureTest {
protected:
    void SetUp() override {
        Rows<TableItem>(R"({"ID": 1, "ItemType": "GoldRain", "ActiveTime": 60},
                           {"ID": 2, "ItemType": "AutoTap", "ActiveTime": 60, "Value": 0.5},
                           {"ID": 3, "ItemType": "Revive", "Price": [10, 20]},
                           {"ID": 4, "ItemType": "Speed", "ActiveTime": 60, "Value": 2},
                           {"ID": 5, "ItemType": "Damage", "ActiveTime": 60, "Value": 3})");
    }
    bool Use(int id) { return calc.UseItem(id, false, 0); }
    DateTime EndOf(int id) { return calc.GetItem(id)->activeStartTime.AddSeconds(calc.GetItem(id)->activeTime); }
};

TEST_F(Items, ASecondUseKeepsExtendsOrRestartsThePeriod) {
    Begin(At(10));
    // The second use comes 20 seconds into a 60-second period: gold rain still ends at 60,
    // auto-tap adds up to 60 + 60 = 120, and the other two start again, 20 + 60 = 80.
    for (auto [id, end] : {std::pair{GoldRain, 60}, {AutoTap, 120}, {Speed, 80}, {Damage, 80}}) {
        SetClock(At(10));
        Use(id);
        SetClock(At(10).AddSeconds(20));
        Use(id);
        EXPECT_EQ(EndOf(id), At(10).AddSeconds(end)) << id;
    }
}

TEST_F(Items, TheRebirthItemHasOneUseForEachPrice) {
    Begin(At(10));
    for (int price : {10, 20}) {
        EXPECT_EQ(calc.GetItem(Revive)->DiamondCost(), price);
        EXPECT_TRUE(Use(Revive));
    }
    EXPECT_FALSE(Use(Revive));
    calc.Items.ResetUseCount();
    EXPECT_TRUE(Use(Revive));
}

TEST_F(Items, AnEffectEndsWithItsPeriodWhateverTheClockDoes) {
    Begin(At(10));
    const BigNumber plain = calc.GetStatBonus(BonusType::DamageAll);
    Use(Damage);
    Use(Speed);
    // With the clock two hours back, the effects stay on and run 60 seconds from the new time, so
    // they end at 8:01.
    SetClock(At(8));
    Frame(0);
    EXPECT_EQ(calc.GetStatBonus(BonusType::DamageAll), plain * 3);
    EXPECT_EQ(calc.WorldSpeed(), 2);

    SetClock(At(8, 1));
    // Stock that arrives on the frame of the expiry must not swallow it.
    calc.AddItem({.itemId = Damage, .count = 1, .isActive = true, .activeTime = 60, .startTime = At(8)});
    Frame(0);
    EXPECT_EQ(calc.GetStatBonus(BonusType::DamageAll), plain);
    EXPECT_EQ(calc.WorldSpeed(), 1);
}

TEST_F(Items, AutoTapKeepsItsPace) {
    struct Scene : BattlePort {
        void ItemClickScene() override { ++taps; }
        int taps = 0;
    };
    const auto& scene = BattlePort::Wire<Scene>();
    Begin(At(10));
    // These two seconds precede the use and must add no taps; the next two, at one tap per 0.5
    // seconds, give 4.
    Play(2);
    Use(AutoTap);
    Play(2);
    EXPECT_EQ(scene.taps, 4);
}

TEST_F(Items, TheTutorialLendsTheDamageItemForTheTimeThatItSays) {
    Rows<TableGuide>(R"({"GuideStep": "Video", "ExtraValue": ["15"], "ForceStartStage": [1]})");
    Begin(At(10));
    Tick();
    const CalcItem& item = *calc.GetItem(Damage);
    EXPECT_EQ(item.UseSeconds(), 15);
    Use(Damage);
    EXPECT_TRUE(calc.IsGuideFinished(GuideType::Video));
    // Using the item finishes the guide step, so a later use would last the table's 60 seconds,
    // while the running one keeps its 15.
    EXPECT_EQ(item.UseSeconds(), 60) << "after the trial";

    TickAt(At(10).AddSeconds(14));
    EXPECT_TRUE(item.isActive);
    TickAt(At(10).AddSeconds(15));
    EXPECT_FALSE(item.isActive);
}

}  // namespace
