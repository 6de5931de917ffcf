#pragma once

#include <any>
#include <vector>

#include "app/ui/IUICompBase.h"
#include "app/widgets/TimerNodeController.h"
#include "contracts/BattleParams.h"
#include "engine/gui/Button.h"

namespace gui {
class Image;
}
class CalcItem;

struct FairySkillCoolDownInfo;
struct FairySkillInfo;

// A running item, or a skill on loan from a fairy, with its countdown. Held down, it says what it does.
class ItemActiveIcon : public gui::Button {
public:
    void RefreshData(const CalcItem& item);
    void RefreshFairySkillData(const FairySkillInfo& skill);
    void OnTimeUpdate();

    int currentId = 0;

protected:
    void OnConstruct() override;

private:
    void Describe(std::string_view icon, std::string_view tipName, std::string_view tipText);

    TimerNodeController timerNode;
    gui::Image* imageMask = nullptr;
    DateTime periodStart;
    double periodSeconds = 0;
};

// The column of effects that are running, the newest on top.
class BuffList : public UIComp<> {
public:
    void OnShown() override;
    void Update(float dt) override;
    void OnLanguageChange() override { RefreshAll(); }

private:
    void RefreshAll();
    void UpdateItem(int itemId);
    void UpdateFairySkill(int skillId);
    void OnFairySkillChange(const FairySkillCoolDownInfo& skill);
    void OnUseItem(const std::any& result);
    void OnFairyReward(const FairyEffectParam& gift);

    ItemActiveIcon* FindItem(int id) const;
    ItemActiveIcon& AddItem(int id);
    void DeleteItem(int id);

    std::vector<ItemActiveIcon*> buffList;
};

// The streaks that cover the screen while the speed talent hurries the battle.
class FullEffectNode : public UIComp<> {
public:
    void OnShown() override;
    void OnHide() override;

private:
    void CheckSpeedUp();
    void OnSpeedUp();
    // Fades the streaks out.
    void RunAction();
    void Clear();

    engine::Tween _action;
};
