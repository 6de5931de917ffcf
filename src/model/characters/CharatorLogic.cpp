/*
 * Turns the level table into one curve of running multipliers per id and finds a level's place in
 * it by binary search. Init has to run before the lookups. Running it again rebuilds the curves,
 * so milestone pointers obtained earlier must not be kept across it.
 */
#include "model/characters/CharatorLogic.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/Global.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"

namespace {

struct LevelCurves {
    std::map<int, std::vector<CharatorLevelRatioStruct>> LevelRatioDic;
};

}  // namespace

void CharatorLogic::Init() {
    auto& curves = engine::Global<LevelCurves>().LevelRatioDic;
    curves.clear();
    for (const TableHeroLevel& row : DataCache::GetTable<TableHeroLevel>()) {
        auto& curve = curves[row.ID];
        // Rows with ratios 2, 3 and 2 are stored as 2, 6 and 12. The rows of a curve must come in
        // rising level order, both for this product and for the search.
        const BigNumber before = curve.empty() ? BigNumber(1) : curve.back().ratio;
        curve.push_back({row.Level, before * row.Ratio});
    }
}

BigNumber CharatorLogic::GetLevelRatio(int id, int level) {
    const auto* milestone = GetLevelRatioStruct(id, level);
    return milestone ? milestone->ratio : BigNumber(1);
}

const CharatorLevelRatioStruct* CharatorLogic::GetLevelRatioStruct(int id, int level) {
    return GetLevelRatioRange(id, level).curRatio;
}

LevelRatioRange CharatorLogic::GetLevelRatioRange(int id, int level) {
    const auto& curves = engine::Global<LevelCurves>().LevelRatioDic;
    const auto found = curves.find(id);
    if (found == curves.end()) return {};

    const auto& curve = found->second;
    // Finds the first milestone above `level`. With milestones at 10 and 25, level 10 has reached
    // the first, while level 9 has reached none.
    const auto next = std::ranges::upper_bound(curve, level, {}, &CharatorLevelRatioStruct::level);
    return {next == curve.begin() ? nullptr : &next[-1], next == curve.end() ? nullptr : &*next};
}
