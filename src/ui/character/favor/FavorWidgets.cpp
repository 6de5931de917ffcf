/*
 * Draws a companion's favour: hearts, progress bar, taste bubble, damage flag and food slots.
 * FavorProgress reads the model into a small record that the screens pass to the bar and the
 * hearts. The hearts and the flag share LevelsPerHeart, so the tip about the next heart matches
 * the hearts drawn. The bar and the hearts hand back their running animations, which lets a caller
 * chain or stop them.
 */
#include "ui/character/favor/FavorWidgets.h"

#include <algorithm>

#include "app/Screen.h"
#include "app/widgets/SpineView.h"
#include "model/Calculation.h"
#include "model/characters/CalcHero.h"
#include "model/features/favor/CalcHeroFavor.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"

HeroFavorLvInfo FavorProgress(int heroId) {
    const CalcHeroFavor* favor = Calculation::I().GetFavorInfo(heroId);
    if (!favor) return {};
    // The maximum is what the next level asks for, hence the level plus one.
    return {favor->FavorLv, favor->CurrentLvProgress, CalcHeroFavor::GetMaxExpByLv(favor->FavorLv + 1)};
}

// Each heart takes up to two levels and passes on the rest: level 5 sets the five hearts to 2, 2,
// 1, 0 and 0. The clamp is needed because the remainder goes below zero after the last filled
// heart.
void Node_Hearts::SetLevel(int level) {
    for (gui::Component* heart : FindAll<gui::Component>("heart")) {
        heart->GetController("progress")->SetIndex(std::clamp(level, 0, LevelsPerHeart));
        level -= LevelsPerHeart;
    }
}

gui::Transition* Node_Hearts::PlayHeartAnim(int level) {
    const auto hearts = FindAll<gui::Component>("heart");
    // Levels 1 and 2 give index 0, and level 5 gives 2, the third heart. The clamp holds levels
    // beyond the last heart to that heart.
    const auto index = std::clamp<ptrdiff_t>((level - 1) / LevelsPerHeart, 0, std::ssize(hearts) - 1);
    gui::Transition* beat = hearts[index]->GetTransition("t0");
    beat->Play();
    return beat;
}

void ProgressBar_Favorability::SetProgress(const HeroFavorLvInfo& progress) {
    const bool top = progress.lv >= CalcHeroFavor::FavorMaxLv();
    // At the top level the bar is full whatever the progress. The lower bound of 1 avoids a
    // division by zero.
    SetValue(top ? 100 : progress.process * 100.0 / std::max(1, progress.max));
    SetTitle(top ? BLocalization::Local("Max") : ::Format("{0}/{1}", progress.process, progress.max));
}

// The title shows the end value at once while only the bar moves. The tween is returned so that
// the caller can add a completion step or kill it.
engine::Tween ProgressBar_Favorability::TweemToProgress(int end, int max) {
    SetTitle(::Format("{0}/{1}", end, max));
    return TweenValue(end * 100.0 / std::max(1, max), 0.2f);
}

void ProgressBar_Favorability::PlayBarLight() { GetTransition("lightbar")->Play(); }

void PopLike::Show(HeroLikeFoodStatus status) {
    // Cuts off a bubble that is still playing, so a meal without a comment also hides the previous
    // one.
    Stop();
    if (status == HeroLikeFoodStatus::None) return;
    GetController("like_status")->SetIndex(status == HeroLikeFoodStatus::Like);
    SetVisible(true);
    GetTransition("show")->Play(this, &PopLike::Stop);
}

void PopLike::Stop() {
    GetTransition("show")->Stop();
    SetVisible(false);
}

void Node_DPSFlag::OnConstruct() {
    OnTouchBegin(this, &Node_DPSFlag::ShowTips);
    OnTouchEnd(this, &Node_DPSFlag::HideTips);
}

void Node_DPSFlag::SetInfo(int heroId, int favorLv) {
    nowLv = favorLv;
    Child<SpineView>("spine_holder")->Show("animate/favor/skeleton", "animation");
    const BigNumber bonus = Calculation::I().GetHeroInfo(heroId)->GetFavorBonus();
    Child<gui::Text>("txt_dps")->SetText("x" + bonus.MinifyFormat());
    // Before the first heart the favour gives nothing, and a flag of x1 would read as a bonus.
    SetVisible(bonus > 1);
    HideTips();
}

void Node_DPSFlag::ShowTips() {
    // At level 3 this gives 2 hearts and looks up level 4; at level 4 it gives 3 hearts and level
    // 6. The row is capped at the top level, where no tip is shown.
    const int hearts = nowLv / Node_Hearts::LevelsPerHeart + 1;
    const int topLv = CalcHeroFavor::FavorMaxLv();
    const auto* next = DataCache::GetById<TableFavor>(std::min(hearts * Node_Hearts::LevelsPerHeart, topLv));
    if (nowLv >= topLv || !next) return;
    Child<gui::Text>("tips_dps/txt_heart")->SetText(Format("x{0}", hearts));
    Child<gui::Text>("tips_dps/txt_dps")->SetText(BLocalization::Local("03_main_HandBookCell_DPS", next->EffectBonus));
    GetController("tips_status")->SetIndex(1);
}

void Node_DPSFlag::HideTips() { GetController("tips_status")->SetIndex(0); }

void FoodQuality::SetQuality(int lv) { GetController("quality_lv")->SetIndex(lv - 1); }

void Node_ItemFood::SetInfo(const UserFoodInfo* info) {
    GetController("open_status")->SetIndex(info != nullptr);
    // An empty slot only switches its page; the icon and texts of an earlier food stay set beneath
    // it.
    if (!info) return;
    SetIcon(info->Icon);
    SetTitle(Format("x{0}", info->FoodNum));
    Child<FoodQuality>("quality")->SetQuality(info->Quality);
    GetController("like_status")->SetIndex(static_cast<int>(info->HeroLike));
}
