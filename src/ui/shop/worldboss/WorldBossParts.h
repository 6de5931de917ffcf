#pragma once

#include "engine/gui/Button.h"

class CalcWorldActivityData;
struct TableHeroSpecialSkill;
struct TableWorldBossReward;

// The event's boss in its arena, under its name and hit points.
class WorldBossBar : public gui::Component {
public:
    // Until the server's record is heard, the hit points are not known.
    void OnShow(CalcWorldActivityData& activity, bool heard);

private:
    void OnConstruct() override;
};

class WorldBossSpecialSkill : public gui::Button {
public:
    const TableHeroSpecialSkill* cfg = nullptr;
};

// What the bosses can do. A skill explains itself for as long as it is held.
class WorldBossDesc : public gui::Component {
public:
    void OnShow();

private:
    void Explain(gui::Event& press);
    void HideTip();
};

// One reward for the number of bosses killed. Its title in the package is the number that it needs.
class WorldBossRewardBtn : public gui::Button {
public:
    void OnShow(const CalcWorldActivityData& activity, int rewardIndex);

private:
    enum State { Waiting, Claimable, Taken };

    void OnConstruct() override { OnClick(this, &WorldBossRewardBtn::OnClickSelf); }
    void OnClickSelf();

    const TableWorldBossReward* rewardCfg = nullptr;
};

class WorldBossRewardNode : public gui::Component {
public:
    void OnShow(const CalcWorldActivityData& activity);

private:
    static constexpr int SumItemCount = 8;
};
