/*
 * Checks how gifts of food raise a hero's favour, and how heroes are sent out on wanted tasks.
 * Both share one fixture because they feed each other: a higher favour level adds a slot to the
 * board, and a finished task pays favour experience and food. Tasks depend on the clock, so the
 * tests move it to finish them, to change the day or to reach the free refresh.
 */
#include "model/characters/CalcHeroAll.h"
#include "model/features/FeatureTest.h"
#include "model/features/favor/CalcFoodAll.h"
#include "model/features/wanted/CalcWantedAll.h"
#include "model/features/wanted/WantedRandLogic.h"

namespace {

// The values are the food IDs of the table below, so the names can be passed as food.
enum { Plain = 1, Liked, Hated };

// One hero in the handbook. The board has two slots, and a third once that hero reaches favour level 2.
class Favor : public FeatureTest {
protected:
    void SetUp() override {
        // The experience is the step from one level to the next, not a total: level 2 starts at 10
        // and level 3 at 10 + 20 = 30.
        Rows<TableFavor>(R"({"FavorLevel": 1}, {"FavorLevel": 2, "FavorEXP": 10, "EffectBonus": 2},
                            {"FavorLevel": 3, "FavorEXP": 20, "EffectBonus": 5})");
        Rows<TableFood>(R"({"ID": 1, "Quality": 1}, {"ID": 2, "Quality": 2}, {"ID": 3, "Quality": 1})");
        Rows<TableFoodQuality>(R"({"Quality": 1, "GiftFavorEXP": 1}, {"Quality": 2, "GiftFavorEXP": 2})");
        Rows<TableWantedRandom>(R"({"HeartNum": 0, "WantedChance1": 1, "WantedDailyNum": 2},
                                   {"HeartNum": 1, "WantedChance1": 1, "WantedDailyNum": 3})");
        Rows<TableWantedQuality>(R"({"Quality": 1, "Duration": 3600, "HeroNum": 2, "WantedFavorEXP": 4,
                                     "WantedGiftNum": [0, 2, 1]})");
        Rows<TableWantedDailyRefresh>(R"({"DiamondConsume": 10}, {"DiamondConsume": 30})");
        Begin(At(10));
        // The hero's ID is known only after the login, so its tastes and the handbook are filled
        // in afterwards, and the reload builds the model again from them.
        hero = calc.Heros.FirstHeroId();
        DataCache::SetTable<TableHeroFavor>({{.ID = hero, .GiftLove2 = Liked, .GiftHate = Hated}});
        Saved<CompHero>().HandbookList = {hero};
        Reload();
    }
    // Adds exactly what it then uses, so a successful feeding leaves the stock as it was.
    bool Feed(int food, int count) {
        calc.AddFood(food, count);
        return calc.UseFood(hero, food, count);
    }
    WantedStatus State(int slot) { return calc.GetWanted(slot)->curState; }

    int hero = 0;
};

TEST_F(Favor, ExperienceMapsToLevelsWithAFullBarAtTheTop) {
    // For example, 29 is the 10 for level 2 plus 19 of the next 20. From 30 on the level stays at
    // 3 and the bar at 20 of 20, however much is added.
    for (auto [exp, lv, process, max] :
         {std::tuple{0, 1, 0, 10}, {9, 1, 9, 10}, {10, 2, 0, 20}, {29, 2, 19, 20}, {30, 3, 20, 20}, {999, 3, 20, 20}}) {
        EXPECT_THAT(CalcHeroFavor::ParseExpToLv(exp), FieldsAre(lv, process, max)) << exp;
    }
}

TEST_F(Favor, FeedingRevealsTastesRaisesDamageAndGrowsTheBoard) {
    const auto& favor = *calc.GetFavorInfo(hero);
    EXPECT_FALSE(calc.UseFood(hero, Plain, 1));
    Feed(Hated, 3);
    Feed(Liked, 3);
    // Three of quality 1 and three of quality 2 give 3 + 6 = 9, one short of level 2. The single
    // plain gift further down closes that gap.
    EXPECT_EQ(favor.SumExp, 9);
    EXPECT_EQ(favor.GetUnLockStatus(Hated), HeroLikeFoodStatus::Hate);
    EXPECT_EQ(favor.GetUnLockStatus(Liked), HeroLikeFoodStatus::Like);
    EXPECT_EQ(calc.GetHeroFavorBonus(hero), 1);
    EXPECT_EQ(calc.GetWantedList().size(), 2u);

    Feed(Plain, 1);
    EXPECT_EQ(calc.GetHeroFavorBonus(hero), 2);
    EXPECT_EQ(calc.GetWantedList().size(), 3u);
    // A refused gift must not cost anything: the food is still in the list, where the kinds that
    // were eaten up no longer appear.
    calc.AddFood(Plain, 1);
    EXPECT_FALSE(calc.UseFood(404, Plain, 1));
    EXPECT_THAT(calc.GetUserFoods(), SizeIs(1));
}

using Wanted = Favor;

TEST_F(Wanted, AHeroIsAwayUntilTheRewardIsClaimed) {
    // The same hero named twice and an unknown hero are both refused. A single hero is accepted,
    // although the quality row allows two.
    EXPECT_FALSE(calc.StartWanted(1, {hero, hero}));
    EXPECT_FALSE(calc.StartWanted(1, {404}));
    ASSERT_TRUE(calc.StartWanted(1, {hero}));
    PlayerUtil::I().UpdateWantedInfo(*calc.GetWanted(1));
    EXPECT_FALSE(calc.RecieveWanted(1));

    // Exactly 3600 seconds after the start the task is finished. A refresh must not replace it
    // while its reward is unclaimed, and the hero cannot leave for another one.
    SetClock(At(11));
    Reload();
    calc.ReRandWantedList();
    EXPECT_EQ(State(1), WantedStatus::Finish);
    EXPECT_FALSE(calc.StartWanted(2, {hero}));
    EXPECT_THAT(calc.RecieveWanted(1), Optional(ElementsAre(FieldsAre(RewardType::HeroFavorExp, hero, 4),
                                                            FieldsAre(RewardType::Food, Liked, 2))));
    EXPECT_EQ(State(1), WantedStatus::Rewarded);

    EXPECT_TRUE(calc.StartWanted(2, {hero}));
    // The second task ended at noon, but is claimed at 01:00 the next day: the reward is still
    // paid, and the slot gets a new task at once.
    TickAt(At(1).AddDays(1));
    EXPECT_TRUE(calc.RecieveWanted(2));
    EXPECT_EQ(State(2), WantedStatus::UnStarted) << "yesterday's task is replaced at once";
}

TEST_F(Wanted, TheFreeRefreshComesOnceInItsHourAndResetsThePrice) {
    // Two paid refreshes in each round bring the price to the last row, 30, where it stays. Only
    // the tick at 12:00 resets it to 10; at 12:30 that hour's free refresh has already been used.
    for (auto [time, price] : {std::pair{At(11), 30}, {At(12), 10}, {At(12, 30), 30}, {At(21), 30}}) {
        calc.ReRandWantedList();
        calc.ReRandWantedList();
        TickAt(time);
        EXPECT_EQ(calc.GetWantedFreshPrice(), price) << time.ToString();
    }
}

TEST_F(Wanted, TheQualityDrawAlwaysNamesAQuality) {
    const TableWantedRandom band{.WantedChance2 = 0.3f, .WantedChance3 = 0.3f, .WantedChance5 = 0.2f};
    // The bands are laid out from the highest quality down: below 0.2 is 5, up to 0.5 is 3, up to
    // 0.8 is 2. The chances add up to only 0.8, so 0.99 falls past them all and still gets 2.
    for (auto [draw, quality] : {std::pair{0.1, 5}, {0.3, 3}, {0.7, 2}, {0.99, 2}}) {
        engine::Random::I().Force({draw});
        EXPECT_EQ(WantedRandLogic::RandOneWantedQuality(band), quality) << draw;
    }
}

}  // namespace
