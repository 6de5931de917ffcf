#pragma once

#include <string>

#include "engine/gui/Label.h"
#include "tables/TableEnums.h"

class CalcActivityLuckyBag;
struct ActivityRecievedRewardInfo;
struct TableLuckyBugReward;

// Null while no such activity is on.
const CalcActivityLuckyBag* CurrentLuckyBag();

// One stop of the track: its prize, the bags it needs, and the branch that leads to it.
class LuckyBagRewardItem : public gui::Label {
public:
    void SetCurInfo(const TableLuckyBugReward& row, const CalcActivityLuckyBag& activity);

private:
    void OnConstruct() override;
    // Sets the prize's picture, and gives its description.
    std::string ShowPrize(const ActivityRecievedRewardInfo* received);
    // Gives its name.
    std::string ShowLook(RewardType type, int id);
    std::string ShowRandomEquipment(const ActivityRecievedRewardInfo* received);
    // A prize that can be taken beats until it is taken.
    void PlayAni(bool claimable);
    bool Claimable() const;
    void ShowChangeTipState(bool show);
    void OnClickLabel();

    const TableLuckyBugReward* _cfgReward = nullptr;
};

// The bag tab: a bar that fills with the bags collected, past seven prizes.
class LuckyBagNode2 : public gui::Component {
public:
    void RefreshInfo(const CalcActivityLuckyBag& activity);

private:
    void RefreshItemList(const CalcActivityLuckyBag& activity);
    void RefreshProgress(const CalcActivityLuckyBag& activity);
};
