/*
 * Turns the food given to one hero into experience, a level and a damage bonus. SumExp is the
 * source of the rest: CalcLvData derives the level and its bar from it, and UpdateBonus then reads
 * the bonus for that level, so the two must run in this order. Feeding also reveals the hero's
 * taste for that food. The rest of the model is told only when a level is gained.
 */
#include "model/features/favor/CalcHeroFavor.h"

#include "model/Calculation.h"
#include "model/features/Lists.h"
#include "tables/Tables.h"

namespace {

const TableFavor* LevelRow(int lv) { return DataCache::GetById<TableFavor>(lv); }

const TableHeroFavor* TastesOf(int heroId) { return DataCache::GetById<TableHeroFavor>(heroId); }

}  // namespace

CalcHeroFavor::CalcHeroFavor(int heroId) : CalcHeroFavor(HeroFavorInfo{.HeroId = heroId}) {}

CalcHeroFavor::CalcHeroFavor(const HeroFavorInfo& info)
    : HeroId(info.HeroId), SumExp(info.SumExp), UnLockLikes(info.UnlockLikes), UnLockHates(info.UnlockHates) {
    // The result of UpdateBonus is ignored here: building a record, as on loading, announces
    // nothing.
    CalcLvData();
    UpdateBonus();
}

int CalcHeroFavor::FavorMaxLv() {
    int highest = 1;
    for (const auto& row : DataCache::GetTable<TableFavor>()) highest = std::max(highest, row.FavorLevel);
    return highest;
}

// Each level's row holds the cost of the step into it. If level 2 costs 10 and level 3 costs 20,
// then 25 experience pays the 10 and leaves 15, giving level 2 with a bar of 15 out of 20.
HeroFavorLvInfo CalcHeroFavor::ParseExpToLv(int exp) {
    int lv = 1;
    for (; const auto* next = LevelRow(lv + 1); ++lv) {
        if (exp < next->FavorEXP) return {lv, exp, next->FavorEXP};
        exp -= next->FavorEXP;
    }
    // The top level shows a full bar.
    return {lv, GetMaxExpByLv(lv), GetMaxExpByLv(lv)};
}

int CalcHeroFavor::GetMaxExpByLv(int lv) {
    const auto* row = LevelRow(lv);
    return row ? row->FavorEXP : 0;
}

void CalcHeroFavor::UseFood(int foodId, int foodNum) {
    // The taste is revealed even when the food brings no experience, as a hated one does.
    UnLockLikeOrHate(foodId);
    AddFavorXP(foodNum * GetFoodXP(foodId));
}

void CalcHeroFavor::AddFavorXP(int amount) {
    const int before = FavorLv;
    SumExp += amount;
    CalcLvData();
    // Experience within a level moves only the bar, which no listener is told of.
    if (FavorLv <= before) return;
    // Neighbouring levels may share a bonus, so this call depends on a real change, while the
    // total level changes with every gain.
    if (UpdateBonus()) Calculation::I().OnFavorChange(HeroId);
    Calculation::I().OnTotalFavorLevelChange();
}

void CalcHeroFavor::UnLockLikeHate() {
    const auto* tastes = TastesOf(HeroId);
    if (!tastes) return;
    for (int food : {tastes->GiftLove1, tastes->GiftLove2, tastes->GiftLove3, tastes->GiftHate}) UnLockLikeOrHate(food);
}

void CalcHeroFavor::UnLockLikeOrHate(int foodId) {
    const auto taste = GetLikeStatus(foodId);
    // Neutral foods are not recorded, so to the player they look the same as untried ones.
    if (taste != HeroLikeFoodStatus::None)
        AddOnce(taste == HeroLikeFoodStatus::Like ? UnLockLikes : UnLockHates, foodId);
}

int CalcHeroFavor::GetFoodXP(int foodId) const {
    const auto* food = DataCache::GetById<TableFood>(foodId);
    const auto* quality = food ? DataCache::GetById<TableFoodQuality>(food->Quality) : nullptr;
    const auto taste = GetLikeStatus(foodId);
    // A hated food gives nothing, and neither does one whose food or quality row is missing.
    if (!quality || taste == HeroLikeFoodStatus::Hate) return 0;
    // A liked food earns one point more for each piece: at a quality worth 3, five pieces give 20
    // instead of 15.
    return quality->GiftFavorEXP + (taste == HeroLikeFoodStatus::Like ? 1 : 0);
}

HeroLikeFoodStatus CalcHeroFavor::GetLikeStatus(int foodId) const {
    const auto* tastes = TastesOf(HeroId);
    if (!tastes) return HeroLikeFoodStatus::None;
    if (foodId == tastes->GiftLove1 || foodId == tastes->GiftLove2 || foodId == tastes->GiftLove3) {
        return HeroLikeFoodStatus::Like;
    }
    return foodId == tastes->GiftHate ? HeroLikeFoodStatus::Hate : HeroLikeFoodStatus::None;
}

HeroLikeFoodStatus CalcHeroFavor::GetUnLockStatus(int foodId) const {
    if (Contains(UnLockLikes, foodId)) return HeroLikeFoodStatus::Like;
    return Contains(UnLockHates, foodId) ? HeroLikeFoodStatus::Hate : HeroLikeFoodStatus::None;
}

std::vector<HeroFavorLvInfo> CalcHeroFavor::ReverLevelUp(int expNum) const {
    // With the costs 10 and 20 for levels 2 and 3, a sum of 25 and a last gain of 20 give level 1
    // at 5 of 10, then level 2 at 15 of 20. The lower bound keeps a gain larger than the sum from
    // going below zero.
    return {ParseExpToLv(std::max(0, SumExp - expNum)), ParseExpToLv(SumExp)};
}

void CalcHeroFavor::CalcLvData() {
    const HeroFavorLvInfo info = ParseExpToLv(SumExp);
    FavorLv = info.lv;
    CurrentLvProgress = info.process;
    CurrentLvMax = info.max;
}

bool CalcHeroFavor::UpdateBonus() {
    const auto* row = LevelRow(FavorLv);
    // Returns whether the bonus changed. A level without a row keeps the previous bonus.
    if (!row || row->EffectBonus == CurrentBonus) return false;
    CurrentBonus = row->EffectBonus;
    return true;
}
