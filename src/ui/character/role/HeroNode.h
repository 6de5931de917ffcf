#pragma once

#include "ui/character/role/IRoleNodeChild.h"
#include "ui/character/role/LevelWidgets.h"

namespace gui {
class List;
class ScrollPane;
}  // namespace gui

// The player's own row: portrait, tap damage and the level-up button.
class HeroCell : public LevelRow {
public:
    void RefreshHeroInfo(const BigNumber& gold);
    void ChangeHeadPortrait();
    void SetTipsState();

    BtnLevel* BtnUpgrade = nullptr;

private:
    void OnConstruct() override;
    void Upgrade();

    int curAddLevel = 1;
};

class ReviveCell : public gui::Component {
public:
    void UpdateReviveInfo();

    gui::Button* BtnRevive = nullptr;

private:
    void OnConstruct() override;
};

// One active skill. It rises a level at a time, whatever the level step.
class HeroSkillNode : public gui::Component {
public:
    void UpdateSkillInfo(int skillId, const BigNumber& gold);
    void RefreshBtnStatus(const BigNumber& gold);
    int SkillId() const { return curSkillId; }

private:
    void OnConstruct() override;
    void OnClickBtn();

    BtnLevel* button = nullptr;
    int curSkillId = 0;
};

// The player's page of the role tab: the hero, the revive and the active skills.
class HeroNode : public IRoleNodeChild {
public:
    void OnCashChange(const BigNumber& gold) override;
    void OnHeroUpgrade(int heroId) override;
    void OnDamageChange() override;
    void OnSkillUnlock(int heroId, int skillId) override;
    void OnFuncOpen(FuncType function) override;
    void RefreshList() override;
    void RefreshGuideArrow() override;
    void HideGuideArrows() override;

    void SetDefaultList();
    void OnSkillUpgrade(int skillId);
    void OnStageChange() { reviveCell->UpdateReviveInfo(); }
    void CheckHeadPortraitTip() { heroCell->SetTipsState(); }
    void ChangeHeroHeadPortrait() { heroCell->ChangeHeadPortrait(); }

private:
    void OnConstruct() override;
    void RefreshFuncOpenStatus();
    void CelebrateSkill(int skillId, std::string_view transition);

    gui::ScrollPane* list = nullptr;
    HeroCell* heroCell = nullptr;
    ReviveCell* reviveCell = nullptr;
    gui::List* activeSkills = nullptr;
};
