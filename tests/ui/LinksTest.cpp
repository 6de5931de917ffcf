/*
 * Checks which addresses GameConfig::IsSetUp accepts as filled in.
 */
#include "config/GameConfig.h"

#include <gtest/gtest.h>

TEST(Links, OnlyTheHostMakesAPlaceholder) {
    for (const char* address : {"", "https://downspire.example", "https://downspire.example:8080/terms?a=b.org",
                                "support@downspire.example"}) {
        EXPECT_FALSE(GameConfig::IsSetUp(address)) << address;
    }
    // Here .example stands in the path, or example is not the host's last label, so neither
    // address is a placeholder.
    for (const char* address : {"https://downspire.test/terms.example", "support@example.test"}) {
        EXPECT_TRUE(GameConfig::IsSetUp(address)) << address;
    }
}
