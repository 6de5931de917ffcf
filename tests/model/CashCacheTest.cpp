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
    gold.OnTrulyNumChange(100);
    EXPECT_EQ(gold.currentNum, 0);
    gold.RecieveCash(3500);
    EXPECT_EQ(gold.currentNum, 100);
}

TEST_F(RollingGold, CallbacksMayBindUnbindAndDestroy) {
    Counter leaver, joiner;
    auto doomed = std::make_unique<Counter>();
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
