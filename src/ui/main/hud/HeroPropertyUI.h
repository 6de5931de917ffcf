#pragma once

#include <vector>

#include "app/ui/IUICompBase.h"
#include "contracts/BattleParams.h"
#include "engine/gui/Label.h"

class ClickSpineNode;
class GameSkillItem;
class SkilEnergyProgress;

// The panel's lines, in the package's order.
enum class AtkInfoType { MajorDamage, ReviveReward, HerosDamage, CurDPS };

// One of the party's numbers.
class AtkInfoItem : public gui::Label {
public:
    void RefreshText();

    AtkInfoType AtkType = AtkInfoType::MajorDamage;
};

// A wooden title board. It rattles when tapped, and now and then turns over.
class HeroInfoPanel : public gui::Label {
protected:
    void OnConstruct() override;

private:
    void OnTouchBtn();

    int CurCount = 0;
};

// The panel under the battle: the party's numbers, the mana and the skills. A tap on it is a tap on the battle.
class HeroPropertyUI : public UIComp<> {
public:
    void OnShown() override;
    void OnHide() override;
    void Update(float dt) override;
    void OnLanguageChange() override;

protected:
    void OnConstruct() override;

private:
    AtkInfoItem& Line(AtkInfoType type) const;
    void RefreshAll();
    void RefreshText();
    void OnRefreshHeroHead();
    void OnClickPanel(gui::Event& tap);

    void UpdateMp(const GameMpInfo& mpInfo);
    void UpdateSkill(const std::vector<int>& skillIds);
    void OnTapSuckMp(const TapSuckMpParam& tap);
    void OnSpecialMonsterKilled(const MonsterKilledParam& kill);
    void OnShowFairyRewardEffect(const FairyEffectParam& gift);

    SkilEnergyProgress* mpBar = nullptr;
    std::vector<GameSkillItem*> _skillItems;
    std::vector<ClickSpineNode*> tapFlashes;
    float dpsTimer = 0;
};
