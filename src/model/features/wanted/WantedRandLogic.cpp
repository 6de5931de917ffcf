/*
 * Picks a favour band from the table, then draws qualities and foods from table data. Nothing is
 * kept between calls, so a change in favour counts from the next call on.
 */
#include "model/features/wanted/WantedRandLogic.h"

#include "engine/base/Random.h"
#include "model/Calculation.h"
#include "model/features/Draws.h"
#include "tables/Tables.h"

namespace {

std::vector<int> FoodsOfQuality(int quality) {
    std::vector<int> ids;
    for (const auto& food : DataCache::GetTable<TableFood>()) {
        if (food.Quality == quality) ids.push_back(food.ID);
    }
    return ids;
}

}  // namespace

const TableWantedRandom* WantedRandLogic::GetWantedRandomConfig() {
    const int favor = Calculation::I().GetTotalFavor();
    const TableWantedRandom* band = nullptr;
    for (const auto& row : DataCache::GetTable<TableWantedRandom>()) {
        // The rows must ascend by HeartNum, as the scan stops at the first one above the favour.
        // The first row is taken unchecked, so a favour below its HeartNum still gets a band.
        if (band && favor < row.HeartNum) break;
        band = &row;
    }
    return band;
}

int WantedRandLogic::RandOneWantedQuality(const TableWantedRandom& band) {
    const float chances[] = {band.WantedChance1, band.WantedChance2, band.WantedChance3, band.WantedChance4,
                             band.WantedChance5, band.WantedChance6, band.WantedChance7};
    double draw = engine::Random::I().Unit();
    // Chances that fall short of 1 leave the rest to the lowest quality that has one.
    int drawn = 0;
    // Goes from quality 7 down. With chances of 0.1 for 7 and 0.3 for 6, a draw of 0.25 falls to
    // 0.15, then to -0.15, and 6 is returned.
    for (int quality = std::ssize(chances); quality >= 1 && draw >= 0; --quality) {
        if (chances[quality - 1] <= 0) continue;
        draw -= chances[quality - 1];
        drawn = quality;
    }
    return drawn;
}

int WantedRandLogic::RandFoodByQuality(int quality) { return DrawId(FoodsOfQuality(quality)); }

std::vector<SimpleRewardInfo> WantedRandLogic::GetRandFoodRewardListByQuality(int quality, int count) {
    return DrawRewardList(RewardType::Food, FoodsOfQuality(quality), count);
}

int WantedRandLogic::GetFreshPrice(int count) {
    return AtOrLast(DataCache::GetTable<TableWantedDailyRefresh>(), count).DiamondConsume;
}
