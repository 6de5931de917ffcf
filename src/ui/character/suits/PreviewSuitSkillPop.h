#pragma once

#include "app/ui/PopWindow.h"
#include "contracts/UIParams.h"
#include "tables/TableEnums.h"

class PreviewNode;

// A little fight, on a loop, that shows what a companion's suit skill does. Opened with the suit's id.
class PreviewSuitSkillPop : public PopWindow {
private:
    static constexpr float MaxWaitTime = 8.3f;  // seconds from one use of the skill to the next

    void OnInit() override;
    void OnShown() override;
    void Update(float dt) override;
    void OnHideEnd() override;

    void PlayOrChangeSuitSkill();
    void PlaySkill();
    void ChangeStoneSize();
    void PlayStoneAtk();
    void ShowNextBuff();
    void OnSuitSkillFriendActionEnd();
    void OnSuitSkillHurt(const PreviewSuitSkillHurtParam& hit);
    void OnSuitSkillEvent(const std::string& text);

    PreviewNode* _previewNode = nullptr;
    SuitSkillType _suitSkillType = SuitSkillType::None;
    int _chooseSuitId = 0;
    float _timer = 0;
    int _curPlayIndex = 0;  // steps of the loop
    size_t _curBuffIndex = 0, _curAtkIndex = 0;
};
