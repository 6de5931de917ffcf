/*
 * Checks what new artifacts and their levels cost, how many levels a number of points buys, and
 * how unlocking, upgrading, recovering and reopening change the player's artifacts and the relics
 * spent. ArtifactLogic is asked for the bare arithmetic, calc for changes to the logged-in player.
 */
#include "model/ModelTest.h"
#include "model/artifacts/ArtifactLogic.h"

namespace {

class Artifacts : public ModelTest {
protected:
    void SetUp() override { Login(); }
    // Level n costs n + 1, and beyond the split the integral of n.
    const TableArtifact* Row(int id = GoldArtifact) { return calc.GetArtifact(id)->tableCfg; }
};

TEST_F(Artifacts, EachNewOneCostsMore) {
    for (auto [owned, price] : {std::pair{0, 1}, {1, 3}, {2, 7}, {3, 13}, {43, 27030261}}) {
        EXPECT_EQ(ArtifactLogic::GetArtifactCost(owned), price) << owned;
    }
}

TEST_F(Artifacts, LevelsArePricedOneByOneAndThenByTheIntegral) {
    const struct {
        BigNumber level, levels, offer, price;
    } cases[] = {
        {1, 2, 0, 5},
        {998, 12, 0, 999 + 1000},  // An offer that does not reach past the split prices nothing there.
        {998, 12, 1e6, 999 + 1000 + 10050},
        {1e200, 1e200, BigNumber("1E401"), BigNumber("1.5E400")},
    };
    // The third case by hand: 998 to 999 costs 999, 999 to 1000 costs 1000, and the other 10
    // levels cost (1010 * 1010 - 1000 * 1000) / 2 = 10050.
    for (const auto& c : cases) {
        EXPECT_THAT(ArtifactLogic::GetUpgradeCostByMultiLevels(c.level, c.levels, Row(), c.offer), IsAbout(c.price));
    }
    // An offer below one step is quoted that step.
    EXPECT_NEAR(ArtifactLogic::GetUpgradeCostByMultiLevels(2000, 100, Row(), 10).ToDouble(), 2000.5, 0.51);
}

TEST_F(Artifacts, PointsBuyLevels) {
    const struct {
        int id;
        BigNumber level, points, levels;
    } cases[] = {
        {GoldArtifact, 1, 0, 1},      {GoldArtifact, 1, 5, 1},  // The last point is never spent.
        {GoldArtifact, 1, 6, 2},      {GoldArtifact, 998, 1999 + 10060, 12},
        {GoldArtifact, 1000, 999, 0}, {GoldArtifact, 1e200, BigNumber("1.5E400"), 1e200},
        {CappedArtifact, 1, 1e9, 4},  {CappedArtifact, 5, 1e9, 0},
    };
    // From level 1 two levels cost 2 + 3 = 5, so 5 points buy one and 6 buy two. The capped
    // artifact ends at level 5, however many points are offered.
    for (const auto& c : cases) {
        EXPECT_THAT(ArtifactLogic::GetNumLevelsToUnlockByGivenAmount(c.level, c.points, Row(c.id)), IsAbout(c.levels));
    }
}

TEST_F(Artifacts, TheHubPassesOnEveryRefusal) {
    EXPECT_FALSE(calc.UnlockArtifact(1, 1));
    EXPECT_FALSE(calc.UpgradeArtifact(CappedArtifact, 1, 1));
    EXPECT_FALSE(calc.RecoverArtifact(CappedArtifact, 1));
    EXPECT_FALSE(calc.ReOpenArtifact(CappedArtifact, 1));
    EXPECT_TRUE(calc.UnlockArtifact(CappedArtifact, 1));
    // The price is right, 2 + 3 + 4 + 5 + 6 = 20, so it is the cap that refuses. Four levels cost
    // 14, and the unlocking 1.
    EXPECT_FALSE(calc.UpgradeArtifact(CappedArtifact, 5, 20));
    EXPECT_TRUE(calc.UpgradeArtifact(CappedArtifact, 4, 14));
    EXPECT_EQ(calc.Artifacts.TotalRelicsCost, 15);
}

TEST_F(Artifacts, TheSmelterRefundsAndItsArtifactsAreNotOfferedAgain) {
    std::vector<int> offered;
    while (const int id = calc.Artifacts.GetNextArtifactId()) {
        // Asking again does not use up the offer.
        EXPECT_EQ(calc.Artifacts.GetNextArtifactId(), id);
        offered.push_back(id);
        calc.UnlockArtifact(id, calc.NextArtifactCost());
        calc.UpgradeArtifact(id, 2, 5);
        // 1 for the unlocking and 2 + 3 for two levels. All of it comes back, so the next round
        // starts from the same price.
        EXPECT_EQ(calc.GetArtifactRecoverPoint(id), 6);
        calc.RecoverArtifact(id, 6);
    }
    EXPECT_THAT(offered, ElementsAre(80301, 80302, 80303, 80304));
    EXPECT_EQ(calc.Artifacts.TotalRelicsCost, 0);
    EXPECT_EQ(calc.GetStatBonus(BonusType::DamageAll), 1);

    EXPECT_TRUE(calc.ReOpenArtifact(GoldArtifact, 1));
    EXPECT_EQ(calc.OwnArtifactCount(), 1);
    EXPECT_THAT(calc.GetStatBonus(BonusType::GoldAll), IsAbout(2));
}

}  // namespace
