#pragma once

#include <vector>

#include "app/ui/PopWindow.h"

class Node_BaseTree;
class Tab_Talent;

// The three talent trees. Levels are planned first, then applied or thrown away.
class TalentPop : public PopWindow {
public:
    void OnLanguageChange() override { UpdateNodeTalent(); }

private:
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;

    void InitData();
    void StartOver();
    void RefreshPlan();
    void UpdateTalentPoint();
    void UpdateTabCache();
    void UpdateBtnCtr();
    void UpdateNodeTalent();
    void UpdateTabTips();
    void OnTalentCacheChange();

    void ClickApply();

    gui::Controller* types = nullptr;
    // Fire, ice and element, like the pages of `types`.
    std::vector<Tab_Talent*> tabs;
    std::vector<Node_BaseTree*> trees;
};

// Asks before all talents are reset for diamonds.
class TalentResetPop : public PopWindow {
public:
    void OnLanguageChange() override;

private:
    void OnInit() override;
    void OnShown() override { OnLanguageChange(); }
    void Confirm();
};

class TalentInfoPop : public PopWindow {
private:
    void OnInit() override { AddButtonEvent("btn_ok", &TalentInfoPop::CloseSelf); }
};
