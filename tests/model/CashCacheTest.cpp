/*
 * Drives a counter that keeps a spendable balance, currentNum, apart from the figure on screen. A
 * loss lowers the balance at once, while a gain waits for RecieveCash; UpdatePerFrame takes
 * seconds and rolls the shown figure to its target. Listeners record the texts or values they are
 * handed, and these are compared after the frames have run.
 */
#include <gmock/gmock.h>

#include "model/CashCache.h"

namespace {

struct Counter : engine::Owner {
    void SetText(const std::string& text) { shown.push_back(text); }
    std::vector<std::string> shown;
};

class RollingGold : public testing::Test {
protected:
    RollingGold() { gold.ForceSyncTrulyNum(1000); }
    CashCacheController gold{CashType::Gold};
    Counter counter;
};

TEST_F(RollingGold, ASpendCountsAtOnceAndRollsOnScreen) {
    gold.AddListener(&counter, &counter, {}, {});
    gold.OnTrulyNumChange(700);
    EXPECT_EQ(gold.currentNum, 700);
    // The texts fit a linear roll of 0.3 seconds: 1000 - 300 * 0.1 / 0.3 = 900. The new target
    // restarts the roll from there, so 0.2 seconds later it shows 900 - 300 * 0.2 / 0.3 = 700.
    gold.UpdatePerFrame(0.1);
    gold.OnTrulyNumChange(600);
    for (int frame = 0; frame < 4; ++frame) gold.UpdatePerFrame(0.2);
    EXPECT_THAT(counter.shown, testing::ElementsAre("1.00K", "900", "700", "600"));
}

TEST_F(RollingGold, AGainWaitsToBeReceivedAndTheBalanceStaysInRange) {
    gold.OnTrulyNumChange(5000);
    EXPECT_EQ(gold.currentNum, 1000);
    gold.RecieveCash(500);
    EXPECT_EQ(gold.currentNum, 1500);
    // Of the gain of 4000, 3500 is still to be received. 100 - 3500 would be negative, so the
    // balance stops at 0 and reaches 100 when the rest comes in.
    gold.OnTrulyNumChange(100);
    EXPECT_EQ(gold.currentNum, 0);
    gold.RecieveCash(3500);
    EXPECT_EQ(gold.currentNum, 100);
}

TEST_F(RollingGold, CallbacksMayBindUnbindAndDestroy) {
    Counter leaver, joiner;
    auto doomed = std::make_unique<Counter>();
    // Runs in the middle of a notification, so the list of listeners changes while it is being
    // walked.
    const auto meddle = [&](CashType, const BigNumber&) {
        gold.RemoveListener(&counter);
        gold.RemoveListener(&leaver);
        gold.AddListener(&joiner, &joiner, {}, {});
        doomed.reset();
    };
    gold.AddListener(&counter, nullptr, meddle, {});
    gold.AddListener(&leaver, &leaver, {}, {});
    gold.AddListener(doomed.get(), doomed.get(), [](CashType, const BigNumber&) { ADD_FAILURE(); }, {});
    gold.OnTrulyNumChange(5);
    gold.UpdatePerFrame(1);
    EXPECT_THAT(leaver.shown, testing::ElementsAre("1.00K"));
    EXPECT_THAT(joiner.shown, testing::ElementsAre("1.00K", "5"));
}

}  // namespace

namespace {

// The counter rolls between numbers of any size: no frame of a roll may stand outside its two ends.
TEST(RollingCounter, EveryFrameOfARollLiesBetweenItsEnds) {
    const std::pair<BigNumber, BigNumber> spends[] = {
        {BigNumber(2.66, 19), BigNumber(7.44, 18)}, {BigNumber(1, 21), BigNumber(9.99, 20)},
        {BigNumber(1.5, 300), BigNumber(2.69, 8)},  {BigNumber(9.99, 5), BigNumber(1, 3)},
        {BigNumber(3.21, 45), BigNumber(6.89, 44)},
    };
    for (const auto& [from, to] : spends) {
        SCOPED_TRACE(from.ToString() + " to " + to.ToString());
        CashCacheController gold{CashType::Gold};
        gold.ForceSyncTrulyNum(from);
        std::vector<BigNumber> shown;
        Counter owner;
        gold.AddListener(&owner, nullptr, {}, [&](CashType, const BigNumber& value) { shown.push_back(value); });
        gold.OnTrulyNumChange(to);
        for (int frame = 0; frame < 30; ++frame) gold.UpdatePerFrame(1 / 60.0);
        // A jump straight to the end would pass the range check below, so values in between are
        // demanded.
        ASSERT_GT(shown.size(), 2u);
        for (const BigNumber& value : shown) {
            EXPECT_TRUE(value <= from && value >= to) << value.ToString();
        }
        EXPECT_EQ(shown.back(), to);
    }
}

}  // namespace
