/*
 * Checks how GameBattleHud::RandomDivide splits a gold drop: the number of piles for each kind of
 * drop, at least 1 gold in each pile, and a sum equal to the drop.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "ui/main/overlay/GameBattleHud.h"

namespace {

TEST(CoinPiles, AddUpToTheDropAndNoneIsEmpty) {
    struct Case {
        BigNumber gold;
        DropGoldType type;
        MonsterType monster;
        size_t fewest, most;
    };
    // Less than 1 gold makes no pile, and since a pile holds at least 1, a drop of 3 or 7 cannot
    // make more piles than that. 3.7e400 is beyond the range of a double.
    const Case cases[] = {
        {0.4, DropGoldType::Normal, MonsterType::Normal, 0, 0},
        {10, DropGoldType::Normal, MonsterType::Normal, 1, 1},
        {11, DropGoldType::Normal, MonsterType::Normal, 1, 2},
        {7, DropGoldType::GoldX10, MonsterType::Normal, 5, 7},
        {3, DropGoldType::Normal, MonsterType::Boss, 3, 3},
        {20, DropGoldType::FairyVideoGold, MonsterType::None, 20, 20},
        {BigNumber(3.7, 400), DropGoldType::FairyGold, MonsterType::None, 10, 14},
    };
    for (const auto& [gold, type, monster, fewest, most] : cases) {
        SCOPED_TRACE(gold.ToString());
        // The split is random, so each case is drawn twenty times.
        for (int draw = 0; draw < 20; ++draw) {
            const auto piles = GameBattleHud::RandomDivide(gold, type, monster);
            ASSERT_GE(piles.size(), fewest);
            ASSERT_LE(piles.size(), most);
            for (const BigNumber& pile : piles) EXPECT_TRUE(pile >= 1);
            EXPECT_TRUE(piles.empty() || std::accumulate(piles.begin(), piles.end(), BigNumber()) == gold);
        }
    }
}

}  // namespace
