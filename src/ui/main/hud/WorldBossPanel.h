#pragma once

#include "app/ui/IUICompBase.h"

namespace gui {
class Image;
}

// The hero's hit points in the arena. The percentage counts down with the trailing bar.
class HeroHpProgress : public gui::Component {
public:
    void OnShow() { SetFraction(1); }
    void SetFraction(float fraction);
    void Update(float dt);

protected:
    void OnConstruct() override;

private:
    void Trail(float to);

    gui::Image *hpImg = nullptr, *hpAnimateImg = nullptr;
    float needReduce = 0;
};

// Takes the place of the panels and tabs during the fight with the world boss. A tap on it strikes.
class WorldBossPanel : public UIComp<> {
public:
    void StartFight();
    void Update(float dt) override { hp->Update(dt); }

protected:
    void OnConstruct() override;

private:
    void OnHeroBeAttack();
    void AddList();

    HeroHpProgress* hp = nullptr;
};
