#pragma once

#include <string_view>

#include "core/BigNumber.h"
#include "engine/gui/Button.h"
#include "tables/TableEnums.h"

class CalcTalent;

class Btn_UnlockTalent : public gui::Button {
public:
    void SetPoint(int points);
    // In place of a price: the key of a text that says where the talent is to be had.
    void SetDesc(std::string_view key);
};

// Raises a special talent by one level, once the player has come far enough.
class Btn_SpecialUp : public gui::Button {
public:
    void SetProgress(std::string_view titleKey, BigNumber now, BigNumber max, ConditionType condition);
};

// What the two panels under the tree have in common: the selected talent, and the buttons that plan for it.
class TalentDetail : public gui::Component {
protected:
    void OnConstruct() override;
    // Null for an unknown talent. `color` is the tree's, in hex.
    const CalcTalent* ShowTalent(int id, std::string_view color);
    void ShowLevel(const CalcTalent& talent, int level, bool withNext, std::string_view color);
    static bool IsReachable(const CalcTalent& talent);
    void PlanLevel();

    Btn_UnlockTalent* btn_unlock = nullptr;
    gui::Controller* ctr_status = nullptr;
    int talentId = 0;
};

class Node_Talent : public TalentDetail {
public:
    void SetInfo(int id, std::string_view color);

private:
    void OnConstruct() override;
    void ShowUnlock(const CalcTalent& talent);
    void OnClickUnlock();
};

// For the talents that are switched on and off. Only their unlocking is planned: further levels are applied at once.
class Node_TalentSpecial : public TalentDetail {
public:
    void SetInfo(int id, bool hasCache, std::string_view color);

private:
    void OnConstruct() override;
    void ShowProgress(const CalcTalent& talent);
};
