/*
 * Lets the player feed a companion and then plays the result. FoodPop lists the owned foods, sends
 * the chosen one, and on a successful answer rebuilds itself and opens FeedSuccPop with the
 * experience gained. FeedSuccPop runs two independent chains, one for the bar and one for the
 * hearts, from the old level to the new, and each sets its own flag when done. A tap closes the
 * window only when both flags are set; before that it jumps both chains to their end.
 */
#include <algorithm>

#include "app/Screen.h"
#include "app/ui/OnSuccess.h"
#include "app/widgets/GuideArrowManager.h"
#include "app/widgets/SpineView.h"
#include "model/Calculation.h"
#include "model/features/favor/CalcHeroFavor.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"
#include "ui/character/CharacterScreens.h"
#include "ui/character/favor/FavorWidgets.h"
#include "ui/character/favor/HandbookPop.h"

namespace {

// The larder: the player picks a food and gives it to one companion.
class FoodPop : public PopWindow {
    // The list is padded to this many slots, so 5 foods give 7 empty ones, while 15 foods give 15
    // slots.
    static constexpr size_t LeastSlots = 12;

    void OnInit() override {
        _list = Child<gui::List>("list_gift");
        _list->OnItemClick(this, &FoodPop::UpdateSelectInfo);
        AddButtonEvent("btn_presented", &FoodPop::OnClickPresent);
    }

    void OnShown() override {
        _curHeroId = ParamOr<FoodPopParam>().heroId;
        const auto* hero = DataCache::GetById<TableHero>(_curHeroId);
        // Leaves before anything is filled or listened for when the companion is unknown.
        if (!hero) return CloseSelf();
        Child<SpineView>("guest")->Show(hero->HeroSpine);
        Child<gui::Text>("txt_guest")->SetText(hero->Name());
        SetInfo(0);
        _list->ScrollToStart();
        Listen(UserEvent::UseFood, OnSuccess<S2CUseFood>([this](const S2CUseFood& meal) { OnFed(meal.foodId); }));
    }

    void OnHideEnd() override { GuideArrowManager::I().HideArrowByRootNode(this); }

    // Rebuilds the list from the model and selects the given place. The foods are replaced here,
    // so a pointer from FoodAt must not be kept across this call.
    void SetInfo(int selected) {
        foods = Calculation::I().GetUserFoodsByHero(_curHeroId);
        std::erase_if(foods, [](const UserFoodInfo& food) { return food.FoodNum <= 0; });
        // The negated quality puts the best foods first, and equal ones go by rising id: quality 3
        // with id 7 comes before quality 2 with id 1.
        std::ranges::sort(foods, {}, [](const UserFoodInfo& food) { return std::pair(-food.Quality, food.FoodId); });
        _list->Fill<Node_ItemFood>(
            std::max(LeastSlots, foods.size()),
            [this](int i) {
                // A filled slot is keyed by its food and a padding slot by its place, marked as
                // another kind so that the two sorts of key stay apart.
                const auto at = static_cast<size_t>(i);
                return at < foods.size() ? foods[at].FoodId : gui::List::Kind(1, i);
            },
            [this](Node_ItemFood& slot, int i) { slot.SetInfo(FoodAt(i)); });
        _list->SetSelectedIndex(selected);
        // The details are refreshed even if the selected place is the same, because a different
        // food, or none, may now stand there.
        UpdateSelectInfo();

        const HeroFavorLvInfo progress = FavorProgress(_curHeroId);
        Child<Node_Hearts>("node_hearts")->SetLevel(progress.lv);
        Child<ProgressBar_Favorability>("progress_favor")->SetProgress(progress);
        GuideArrowManager::I().RefreshArrow(GuideArrowType::Pop_Food_BtnUse, Child("btn_presented"), nullptr,
                                            GuideArrowDir::Up, this);
    }

    // Null for a padding slot and for a selection of -1, so callers need only one test for nothing
    // chosen.
    const UserFoodInfo* FoodAt(int slot) const {
        return slot >= 0 && slot < std::ssize(foods) ? &foods[slot] : nullptr;
    }

    void UpdateSelectInfo() {
        const UserFoodInfo* food = FoodAt(_list->SelectedIndex());
        GetController("info_status")->SetIndex(food != nullptr);
        // Tells an empty larder apart from one in which nothing is selected.
        Child<gui::Text>("txt_hint")->SetKey(foods.empty() ? "03_main_FoodPop_none" : "03_main_FoodPop_unselectTips");
        if (!food) return;
        const int exp = DataCache::GetById<TableFoodQuality>(food->Quality)->GiftFavorEXP;
        auto* line = Child<gui::Label>("giftInfo");
        line->SetIcon(food->Icon);
        line->SetTitle(BLocalization::Local("03_main_FoodPop_worth", food->Name, exp));
    }

    void OnClickPresent() {
        if (const UserFoodInfo* food = FoodAt(_list->SelectedIndex()))
            ActionUtil::UseFood(_curHeroId, food->FoodId);
        else
            UIManager::I().ShowTip(BLocalization::Local("03_main_FoodPop_unselectTips"));
    }

    void OnFed(int foodId) {
        // The place stays selected, not the food: when the last of a food is eaten, the next one
        // moves up into the selection.
        SetInfo(_list->SelectedIndex());
        const CalcHeroFavor* favor = Calculation::I().GetFavorInfo(_curHeroId);
        // Without a favour record the gain is passed as 0.
        UIManager::I().ShowUI(UIId::FeedSuccPop,
                              FeedSuccPopParam{_curHeroId, foodId, favor ? favor->GetFoodXP(foodId) : 0});
    }

    gui::List* _list = nullptr;
    std::vector<UserFoodInfo> foods;
    int _curHeroId = 0;
};

// A companion takes a meal or a favour reward. The first tap hurries the bar and the hearts along, the next closes it.
class FeedSuccPop : public UIWindow {
    void OnInit() override {
        node_Hearts = Child<Node_Hearts>("node_hearts");
        progressbar = Child<ProgressBar_Favorability>("progressbar");
        likeFlag = Child<PopLike>("like");
        _spine = Child<SpineView>("spine_holder");
        _spine->completed.Connect(this, [this](const std::string& name) {
            // Any other animation leads into the looping idle; the test keeps idle from restarting
            // itself.
            if (name != "idle") _spine->Play("idle", true);
        });
        AddButtonEvent("bg", &FeedSuccPop::OnTap);
    }

    void OnShown() override {
        const auto meal = ParamOr<FeedSuccPopParam>();
        const auto* hero = DataCache::GetById<TableHero>(meal.heroId);
        const CalcHeroFavor* favor = Calculation::I().GetFavorInfo(meal.heroId);
        if (!hero || !favor) return CloseSelf();

        const HeroLikeFoodStatus taste = favor->GetLikeStatus(meal.foodId);
        const bool hated = taste == HeroLikeFoodStatus::Hate;
        // A hated meal goes straight to idle, and any other plays the action first.
        _spine->Show(hero->HeroSpine, hated ? "idle" : "action", hated);
        _spine->SetOffset({0, -hero->SpinePos});
        likeFlag->Show(taste);
        Child<gui::Label>("name")->SetTitle(hero->Name());
        Child<gui::Text>("txt_gain")->SetText(BLocalization::Local("03_main_FeedSuccPop_gain", meal.expNum));
        GetTransition("showpop")->Play();

        // The first entry is where the animation starts and the last is where it ends. The target
        // and both flags must be set before the chains start, since either chain can finish at
        // once when there is nothing to play.
        const auto levels = favor->ReverLevelUp(meal.expNum);
        targetLv = levels.back();
        IsProgressAnimEnd = IsHeartsAnimEnd = false;
        PlayProgressAnim(levels.front().lv, levels.front().process);
        PlayHeartAnim(levels.front().lv);
    }

    // Plays one level and goes on from the tween's completion. From level 2 to level 4 with 10
    // points, it fills the bars of levels 2 and 3, then runs level 4 from 0 to 10 and lights the
    // bar. If the last level has no progress to show, it ends without the light.
    void PlayProgressAnim(int lv, int process) {
        const int max = CalcHeroFavor::GetMaxExpByLv(lv + 1);
        const bool levelUp = lv < targetLv.lv;
        if (!levelUp && process >= targetLv.process) return EndProgressAnim();

        progressbar->SetProgress({lv, process, max});
        progressTweener = progressbar->TweemToProgress(levelUp ? max : targetLv.process, max);
        progressTweener.OnComplete([this, lv, levelUp] {
            if (levelUp) return PlayProgressAnim(lv + 1, 0);
            progressbar->PlayBarLight();
            EndProgressAnim();
        });
    }

    // Reached by the finished chain and by a tap, so both leave the bar on the exact target.
    void EndProgressAnim() {
        progressbar->SetProgress(targetLv);
        IsProgressAnimEnd = true;
    }

    void PlayHeartAnim(int lv) {
        // The flag also stops a chain that was cut short: a heart's beat still playing after the
        // tap calls back here and must not go on to the next level.
        if (IsHeartsAnimEnd || lv >= targetLv.lv) return EndHeartAnim();
        // From level 2 to level 4 this shows and beats level 3, then level 4, and the following
        // call ends the chain.
        node_Hearts->SetLevel(lv + 1);
        node_Hearts->PlayHeartAnim(lv + 1)->Then(this, [this, lv] { PlayHeartAnim(lv + 1); });
    }

    void EndHeartAnim() {
        node_Hearts->SetLevel(targetLv.lv);
        IsHeartsAnimEnd = true;
    }

    void OnTap() {
        if (IsProgressAnimEnd && IsHeartsAnimEnd) return OnClosePop();
        // The tween is killed before the end state is set, so that it can't move the bar away from
        // the target or start another level.
        progressTweener.Kill();
        likeFlag->Stop();
        EndProgressAnim();
        EndHeartAnim();
    }

    void OnClosePop() {
        // Further taps during the closing transition must not start it again.
        if (!Leaving()) GoBy(GetTransition("hidepop"), false);
    }

    void OnHideEnd() override {
        // The completion step uses this window, so the tween must not outlive its showing.
        progressTweener.Kill();
        _spine->Clear();
    }

    Node_Hearts* node_Hearts = nullptr;
    ProgressBar_Favorability* progressbar = nullptr;
    PopLike* likeFlag = nullptr;
    SpineView* _spine = nullptr;
    engine::Tween progressTweener;
    HeroFavorLvInfo targetLv;
    // Both start as finished, so a tap before any animation has begun simply closes the window.
    bool IsProgressAnimEnd = true, IsHeartsAnimEnd = true;
};

}  // namespace

// FoodPop and FeedSuccPop are local to this source, so they are registered here and opened
// elsewhere by their id. The component entries tie the widget classes to their designs in the
// package.
void RegisterFavorScreens() {
    FGUIConfig::AddWindow<HandbookPop>(UIId::HandbookPop, "03_main", "HandbookPop");
    FGUIConfig::AddWindow<FoodPop>(UIId::FoodPop, "03_main", "FoodPop");
    FGUIConfig::AddNotice<FeedSuccPop>(UIId::FeedSuccPop, "03_main", "FeedSuccPop");
    FGUIConfig::AddComp<HandbookInfo>("03_main", "HandbookInfo");
    FGUIConfig::AddComp<Node_Hearts>("03_main", "Node_Hearts");
    FGUIConfig::AddComp<ProgressBar_Favorability>("03_main", "ProgressBar_Favorability");
    FGUIConfig::AddComp<PopLike>("03_main", "PopLike");
    FGUIConfig::AddComp<Node_DPSFlag>("03_main", "Node_DPSFlag");
    FGUIConfig::AddComp<FoodQuality>("03_main", "FoodQuality");
    FGUIConfig::AddComp<Node_ItemFood>("03_main", "Node_ItemFood");
}
