#pragma once

#include <vector>

#include "contracts/RewardRecords.h"

struct TableWantedRandom;

// The draws and prices of the wanted board, straight from the tables.
class WantedRandLogic {
public:
    // The band of the heroes' total favour; null only when the table is empty.
    static const TableWantedRandom* GetWantedRandomConfig();
    static int RandOneWantedQuality(const TableWantedRandom& band);

    // A food's id, or 0 when there is none of that quality.
    static int RandFoodByQuality(int quality);
    static std::vector<SimpleRewardInfo> GetRandFoodRewardListByQuality(int quality, int count);

    // The price of the refresh that follows `count` paid ones.
    static int GetFreshPrice(int count);
};
