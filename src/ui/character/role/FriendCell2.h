#pragma once

#include "ui/character/role/LevelWidgets.h"

class CalcHero;

// A companion's one button: it hires, levels, buys the next skill, evolves or gives a rebirth, whichever is due.
class BtnFriendUpgrade : public BtnLevel {
public:
    void RefreshBtnState(const CalcHero& hero, const BigNumber& gold);

private:
    void OnConstruct() override;
    void RefreshByLevelCost(const CalcHero& hero, const BigNumber& gold);
    void OnClickBtn();

    int curFriendId = 0, curAddLevel = 0, unlockSkillId = 0;
};

// A companion's row on the party page.
class FriendCell2 : public LevelRow {
public:
    void SetHero(const CalcHero& shown);

    // `upLvs` are the levels just gained, which may have passed a milestone.
    void RefreshProperty(int upLvs = 0);
    void RefreshDps();
    void RefreshWithGoldChange(const BigNumber& gold) { BtnUpgrade->RefreshBtnState(*hero, gold); }

    void PlayEvolveAni();
    // Flashes the row and shows the skill's words on `tip`, which the page holds, beside this row.
    void PlaySKillTip(int skillId, gui::Component& tip);

    BtnFriendUpgrade* BtnUpgrade = nullptr;

private:
    void OnConstruct() override;
    void RefreshLevelInfo();
    void RefreshSkillList();
    void StopAllAni();

    const CalcHero* hero = nullptr;
};
