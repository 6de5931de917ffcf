/*
 * Picks the kind of equipment a monster or a passed stage yields, and keeps the counters behind
 * that choice. OnMonsterDropEquip chooses between a chance roll and DropEquipAtStage, and both end
 * in RandDropEquip, which draws a quality and then a kind of that quality. SetData does not fill
 * rigidStage, so UpdateEquipStage must run before a sure drop can come.
 */
#include "model/equip/CalcEquipDrop.h"

#include <ranges>

#include "config/CalcUtil.h"
#include "core/Math.h"
#include "core/Util.h"
#include "model/Calculation.h"
#include "model/bonus/StatBonus.h"
#include "model/stage/CalcStage.h"
#include "model/stage/RandomLogic.h"
#include "playerdata/comps/CompEquip.h"
#include "tables/DataCache.h"
#include "tables/EquipTables.h"

namespace {

const std::vector<TableEquipQuality>& QualityList() { return DataCache::GetTable<TableEquipQuality>(); }

float DropChanceBonus(int quality) {
    switch (quality) {
        case 2: return StatBonus(BonusType::EquipDropChance2).ToFloat();
        case 3: return StatBonus(BonusType::EquipDropChance3).ToFloat();
        case 4: return StatBonus(BonusType::EquipDropChance4).ToFloat();
        default: return 0;
    }
}

}  // namespace

void CalcEquipDrop::SetData(const CompEquip& equip) {
    totalDropCount = equip.DropCount;
    dailyDropCount = equip.DailyDropCount;
    lastDropStage = equip.LastDropStage;
    lastRefreshTime = equip.LastRefreshTime;
    dropInterval.clear();
    for (const TableEquipQuality& row : QualityList()) {
        // Only guaranteed qualities get an entry; AddDropInterval walks these entries and adds
        // none.
        if (row.DropGuaranteed > 0) dropInterval[row.Quality] = equip.DropLevelInterval.ValueOr(row.Quality);
    }
    // Comes last, because it tests the loaded time and may clear the loaded daily count.
    OnDayChange();
}

void CalcEquipDrop::UpdateEquipStage(int hisStage, int reviveNum) {
    rigidStage.clear();
    if (hisStage < 1 || reviveNum < 1) return;
    // Kept in single precision: the saved stage of the last drop was computed that way.
    for (float share : CalcUtil::I().EquipStage) {
        // With a best stage of 200, shares of 0.25 and 0.5 give stages 50 and 100. At low stages
        // two shares can round to the same number, which is kept once.
        RecordLists::AddOnce(rigidStage, Math::RoundToInt(share * static_cast<float>(hisStage)));
    }
}

void CalcEquipDrop::OnDayChange() {
    const DateTime now = DateTime::Now();
    // When the clock has been set back, the count stays until the stored time has passed.
    if (now <= lastRefreshTime || TimeUtil::CheckIsSameDay(now, lastRefreshTime)) return;
    lastRefreshTime = now;
    dailyDropCount = 0;
}

void CalcEquipDrop::OnRevive(int hisStage, int reviveNum) {
    // Lets the stages of the new run pay again, from the lowest up.
    lastDropStage = 0;
    UpdateEquipStage(hisStage, reviveNum);
}

bool CalcEquipDrop::StageDropAble(int stage) const { return RecordLists::Contains(rigidStage, stage); }

int CalcEquipDrop::OnMonsterDropEquip(int stage, int floor, int monIdx) {
    const Calculation& calc = Calculation::I();
    const CalcUtil& tuning = CalcUtil::I();
    if (stage > calc.Stage.historyStage || calc.ReviveNum() == 0) {
        const bool drops =
            !calc.Stage.isEndless && calc.CheckFuncOpen(FuncType::Equip) && RandomLogic::Random(tuning.EquipChance);
        return drops ? RandDropEquip() : 0;
    }
    // The index counts from 0: with 5 monsters to a floor, index 4 on floor 1 brings the sure
    // drop.
    return floor == 1 && monIdx + 1 == tuning.FloorMonsterNum ? DropEquipAtStage(stage) : 0;
}

int CalcEquipDrop::DropEquipAtStage(int stage) {
    // After a drop at stage 50, no stage up to 50 pays until OnRevive. Chance drops do not use up
    // the daily limit.
    if (stage <= lastDropStage || dailyDropCount >= CalcUtil::I().EquipDropLimitPerDay || !StageDropAble(stage))
        return 0;
    ++dailyDropCount;
    lastDropStage = stage;
    return RandDropEquip();
}

int CalcEquipDrop::RandDropEquip() {
    AddToCounter(totalDropCount, 1);
    // Drawn before the intervals are updated, since the guarantees are read from them.
    const int quality = DrawQuality();
    AddDropInterval(quality);
    return DropByQuality(quality);
}

// The best quality comes first, in the guarantees and in the draw. The first row takes what the others leave.
int CalcEquipDrop::DrawQuality() {
    if (QualityList().empty()) return 0;
    for (const TableEquipQuality& row : QualityList() | std::views::reverse) {
        // With a guarantee of 10, ten drops without this quality make the eleventh certain.
        if (row.DropGuaranteed > 0 && dropInterval[row.Quality] >= row.DropGuaranteed) return row.Quality;
    }

    const float roll = Util::RandomFloatSimple(0, 1);
    float sum = 0;
    for (const TableEquipQuality& row : QualityList() | std::views::reverse) {
        // Chances add up from the best down: with 0.05 and then 0.2, a roll of 0.1 misses the
        // first and falls under 0.25, so the second is drawn.
        sum += row.DropChance + DropChanceBonus(row.Quality);
        if (roll < sum) return row.Quality;
    }
    return QualityList().front().Quality;
}

int CalcEquipDrop::DropByQuality(int quality) {
    const auto kinds =
        DataCache::GetTableDataList<TableEquipment>([&](const TableEquipment& row) { return row.Quality == quality; });
    return kinds.empty() ? 0 : kinds[Util::RandomInt(0, static_cast<int>(kinds.size()))]->ID;
}

void CalcEquipDrop::AddDropInterval(int quality) {
    for (auto& [guaranteed, drops] : dropInterval) drops = guaranteed == quality ? 0 : AddToCounter(drops, 1);
}
