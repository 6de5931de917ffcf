#pragma once

#include "engine/gui/Component.h"

class CalcDiamondSkill;

// The way into the talent trees.
class TalentCell : public gui::Component {
public:
    void SetTips(bool on);

protected:
    void OnConstruct() override;

private:
    void OnShowTalentPop();
};

// One diamond skill, with the one action that fits its state.
class DiamondSkillCell : public gui::Component {
public:
    void Bind(const CalcDiamondSkill& shown);
    int CurDiamondSkillId() const;

    void RefreshBtnStatus();
    // Reports a new skill as seen.
    void OnHide();
    void PlayUnlockAni();
    void PlayUpgradeAni();

protected:
    void OnConstruct() override;

private:
    enum BtnState { Locked, DiamondLimit, UnlockAble, UpgradeAble, LevelMax };

    void ShowButton(BtnState state, const std::string& title);
    void RefreshUnlockButton(int diamonds);
    void OnClickBtn();
    void Unlock();
    void OnClickIcon();

    const CalcDiamondSkill* skill = nullptr;
};
