#pragma once

#include "core/BigNumber.h"
#include "engine/gui/Component.h"
#include "tables/TableEnums.h"

// One of the role tab's two pages. It keeps no state of the game and listens to nothing: RoleNode tells it all.
class IRoleNodeChild : public gui::Component {
public:
    // The displayed gold or the level step has changed, and with it what the buttons offer.
    virtual void OnCashChange(const BigNumber& gold) = 0;
    virtual void OnHeroUpgrade(int heroId) = 0;
    virtual void OnDamageChange() = 0;
    virtual void OnSkillUnlock(int heroId, int skillId) = 0;
    virtual void OnFuncOpen(FuncType function) = 0;

    // Redraws everything in place.
    virtual void RefreshList() = 0;
    virtual void RefreshGuideArrow() = 0;
    virtual void HideGuideArrows() = 0;
};
