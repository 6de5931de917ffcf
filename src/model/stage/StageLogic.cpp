/*
 * Turns a stage number into its theme, floor count, base hit points, base gold and boss factor,
 * and hands out the identities of floors and monsters. The shared state holds the cycle of themes,
 * the theme in use and two counters. Init has to fill the cycle before stages are mapped to
 * themes, and ChangeMonsterPool has to choose a theme before RandomMonster and Boss, which return
 * 0 without one.
 */
#include "model/stage/StageLogic.h"

#include <algorithm>

#include "config/CalcUtil.h"
#include "core/Util.h"
#include "engine/base/Log.h"
#include "model/Calculation.h"
#include "model/bonus/StatBonus.h"
#include "model/features/activity/ICalcActivityData.h"
#include "model/stage/CalcStage.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

struct StageState {
    std::vector<const TableTheme*> ThemeCirculation;
    const TableTheme* theme = nullptr;
    int AutoFloorIdentity = 0;
    int AutoMonsterIdentity = 0;
};

StageState& State() { return engine::Global<StageState>(); }

// Where a stage falls in a cycle that starts at stage 1.
template <class List>
int CycleIndex(int stage, const List& cycle) {
    // With 5 entries, stage 5 gives index 4 and stage 6 starts over at 0; stages below 1 count as
    // 1. An empty list also gives 0, so callers check for that before they index.
    return cycle.empty() ? 0 : (std::max(stage, 1) - 1) % static_cast<int>(cycle.size());
}

}  // namespace

void StageLogic::Init() {
    // Activity themes are left out, so normal stages never cycle into one.
    State().ThemeCirculation =
        DataCache::GetTableDataList<TableTheme>([](const TableTheme& row) { return row.IsActivity == 0; });
}

const TableMonster* StageLogic::GetMonsterConfig(int id) { return DataCache::GetById<TableMonster>(id); }

const TableBoss* StageLogic::GetBossConfig(int id) { return DataCache::GetById<TableBoss>(id); }

const TableHero* StageLogic::GetHeroConfig(int id) { return DataCache::GetById<TableHero>(id); }

const std::vector<const TableTheme*>& StageLogic::GetThemeList() { return State().ThemeCirculation; }

int StageLogic::GetStageThemeIndex(int stage) { return CycleIndex(stage, GetThemeList()); }

const TableTheme* StageLogic::GetStageThemeConfig(int stage) {
    return GetThemeList().empty() ? nullptr : GetThemeList()[GetStageThemeIndex(stage)];
}

int StageLogic::GetStageTheme(int stage) {
    const TableTheme* theme = GetStageThemeConfig(stage);
    return theme ? theme->ID : 0;
}

int StageLogic::GetStageThemeIndexByThemeId(int themeId) {
    const auto& themes = GetThemeList();
    const auto found = std::ranges::find(themes, themeId, &TableTheme::ID);
    // A theme outside the cycle, such as that of an activity, gives 0, the same as the first
    // theme.
    return found == themes.end() ? 0 : static_cast<int>(found - themes.begin());
}

int StageLogic::GetRandomThemeId() {
    const auto themes = DataCache::GetTableDataList<TableTheme>([](const auto& row) { return row.IsActivity <= 0; });
    return themes.empty() ? 0 : themes[Util::RandomInt(0, static_cast<int>(themes.size()))]->ID;
}

void StageLogic::ChangeMonsterPool(int themeId) {
    if (const auto* theme = DataCache::GetById<TableTheme>(themeId)) {
        State().theme = theme;
    } else {
        // The previous theme stays in use, so monsters are still drawn from its pool.
        engine::LogError("There is no theme {}", themeId);
    }
}

int StageLogic::RandomMonster() {
    const TableTheme* theme = State().theme;
    if (!theme || theme->Monsters.empty()) return 0;
    return theme->Monsters[Util::RandomInt(0, static_cast<int>(theme->Monsters.size()))];
}

int StageLogic::Boss() { return State().theme ? State().theme->BossId : 0; }

int StageLogic::GetStageFloorNum(int stage) {
    const CalcUtil& tuning = CalcUtil::I();
    // Only full intervals count. With a base of 10, 2 more every 50 stages and a maximum of 20,
    // stage 50 has 10 floors, stage 51 has 12, and stage 301 is held at 20.
    const int steps = (std::max(stage, 1) - 1) / tuning.FloorNumIncreaseInterval;
    return std::min(tuning.FloorNumBase + steps * tuning.FloorNumIncreaseValue, tuning.FloorNumMax);
}

BigNumber StageLogic::GetStageBaseHP(int stage) {
    const CalcUtil& tuning = CalcUtil::I();
    // Growth changes its base at the level-off stage: with that at 100, stage 130 multiplies 100
    // steps of the first base by 30 of the second. Up to stage 100 the second power has the
    // exponent 0 and adds nothing.
    const double early = std::min<double>(stage, tuning.MonsterHPLevelOff);
    return tuning.MonsterHPMultiplier * BigNumber::Pow(tuning.MonsterHPBase1, early) *
           BigNumber::Pow(tuning.MonsterHPBase2, stage - early);
}

BigNumber StageLogic::GetStageBaseGold(int stage) {
    const CalcUtil& tuning = CalcUtil::I();
    // This splits the growth as for hit points, but the linear factor also stops rising at the
    // offset. GoldAll is already included, so a stored base value goes stale when that bonus
    // changes.
    const int early = std::min(stage, tuning.StageGoldOffsetSlope);
    return tuning.StageGoldBaseRatio * BigNumber::Pow(tuning.StageGoldRatio1, early) *
           BigNumber::Pow(tuning.StageGoldRatio2, stage - early) *
           (early * tuning.StageGoldSlopeRatio + tuning.StageGoldSlopeRatioOffset) * StatBonus(BonusType::GoldAll);
}

double StageLogic::GetFloorRatio(int floor, int maxFloor) {
    const int steps = maxFloor - 1;
    if (steps < 1) return 1;
    // With a maximum of 1.9 and 10 floors, each floor adds 0.1: floor 1 has 1.1, and floor 9 has
    // 1.9. The boss on floor 10 gets no further step. A single floor has returned above, which
    // avoids dividing by zero.
    return 1 + std::max(0.0, (CalcUtil::I().FloorIncreaseMax - 1) / steps) * std::min(floor, steps);
}

double StageLogic::GetBossRatio(int stage) {
    const auto& ratios = CalcUtil::I().BossHpGoldRatio;
    return ratios.empty() ? 1 : ratios[CycleIndex(stage, ratios)];
}

int StageLogic::GetSkipStageNum() { return (StatBonus(BonusType::SkipStageNum) + CalcUtil::I().SkipStageBase).ToInt(); }

double StageLogic::GetBossTimer(bool isActivity) {
    Calculation& calc = Calculation::I();
    // A world activity uses the plain timer, without the BossTime bonus or an activity's factor.
    if (calc.Stage.isWorldActivity) return CalcUtil::I().BossTimer;

    const double seconds = CalcUtil::I().BossTimer + StatBonusValue(BonusType::BossTime);
    const ICalcActivityData* activity = isActivity ? calc.GetCurrentActivity() : nullptr;
    // The factor applies to the bonus as well: 30 seconds plus 10, at a ratio of 0.5, make 20.
    return activity ? seconds * activity->ActivityBossTimerRatio() : seconds;
}

// Counting starts at 1, which leaves 0 for floors without an identity. The window relies on
// consecutive numbers, so take one per floor, in window order.
int StageLogic::NextFloorIdentity() { return ++State().AutoFloorIdentity; }

int StageLogic::NextMonsterIdentity() { return ++State().AutoMonsterIdentity; }

// Numbers are then handed out again from 1, so floors and monsters spawned earlier must be gone,
// or a lookup by identity could find the wrong one.
void StageLogic::ResetIdentities() { State().AutoFloorIdentity = State().AutoMonsterIdentity = 0; }
