#pragma once

#include <optional>

#include "battle/BattleFwd.h"
#include "battle/uifights/UIPartnerSkillCtr.h"
#include "engine/gui/Component.h"

class SpineView;

// While the battle holds its breath for a suit skill, this draws the companion over the shade, where he stood.
class PlaySkillNode : public gui::Component {
public:
    void OnShow(const PartnerRef& partner);
    void OnHide();

private:
    void OnConstruct() override;

    SpineView* targetNode = nullptr;
    SpineView* effectNode = nullptr;
    std::optional<UIPartnerSkillCtr> partnerCtr;
};
