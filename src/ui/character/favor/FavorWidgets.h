#pragma once

#include "contracts/ModelRecords.h"
#include "engine/gui/Button.h"

class CalcHeroFavor;

// Five hearts of two favour levels each.
class Node_Hearts : public gui::Component {
public:
    static constexpr int LevelsPerHeart = 2;

    void SetLevel(int level);
    // The beat of the heart that holds that level.
    gui::Transition* PlayHeartAnim(int level);
};

class ProgressBar_Favorability : public gui::ProgressBar {
public:
    void SetProgress(const HeroFavorLvInfo& progress);
    engine::Tween TweemToProgress(int end, int max);
    void PlayBarLight();
};

// The bubble in which a companion says what it thinks of a meal.
class PopLike : public gui::Component {
public:
    // An ordinary meal gets no comment.
    void Show(HeroLikeFoodStatus status);
    void Stop();
};

// The banner with a companion's damage from favour. While it is pressed it tells what the next full heart brings.
class Node_DPSFlag : public gui::Component {
public:
    void SetInfo(int heroId, int favorLv);
    void HideTips();

private:
    void OnConstruct() override;
    void ShowTips();

    int nowLv = 0;
};

// The coloured ground of a food, here and among rewards.
class FoodQuality : public gui::Component {
public:
    void SetQuality(int lv);
};

class Node_ItemFood : public gui::Button {
public:
    // Null is an empty slot.
    void SetInfo(const UserFoodInfo* info);
};

// Where a companion's favour stands; level 0 without a record.
HeroFavorLvInfo FavorProgress(int heroId);
