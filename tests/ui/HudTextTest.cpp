/*
 * Checks the text hud::HitPoints gives: zero or less shows 0, while a fraction such as 0.4 shows
 * 1.
 */
#include <gtest/gtest.h>

#include "ui/main/HudCommon.h"

namespace {

TEST(EnemyBar, AStandingEnemyNeverReadsZero) {
    struct Case {
        BigNumber hp;
        const char* shown;
    };
    // 999.6 becomes 1.00K because rounding it to 1000 crosses into the next unit.
    const Case cases[] = {
        {0, "0"},   {-3, "0"},    {0.4, "1"},       {0.5, "1"},
        {1.5, "2"}, {12.4, "12"}, {999.6, "1.00K"}, {BigNumber(3.21, 19), "32.1ab"},
    };
    for (const auto& [hp, shown] : cases) EXPECT_EQ(hud::HitPoints(hp), shown) << hp.ToString();
}

}  // namespace
