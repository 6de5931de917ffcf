/*
 * Swells a holder through the configured growth steps, one tween after another, keeping the sign
 * of its x scale so that its facing holds.
 */
#include "battle/uifights/UIPartnerSkillCtr.h"

#include <cmath>

#include "config/CalcUtil.h"
#include "engine/gui/Image.h"

void UIPartnerSkillCtr::GrowUp() {
    // Ends a growth still running, so that two sequences do not both set the zoom.
    Clear();
    const engine::Vec2 natural = engine::Vec2{initScaleX, std::abs(initScaleX)} * engine::PixelsPerUnit;
    const auto resize = [this, natural](float scale) { holder->SetZoom(natural * scale); };

    engine::Sequence steps(this);
    float from = 1;
    for (const StoneScaleStruct& step : CalcUtil::I().StoneGrowUpAct) {
        const float to = std::abs(step.scaleTo);
        steps.AppendInterval(step.delay);
        steps.Append(engine::TweenValue(this, from, to, step.duration, resize).SetEase(engine::Ease::OutQuad));
        // Steps to 1.2 and 1.5 thus run from 1 to 1.2, then from 1.2 to 1.5, without a jump.
        from = to;
    }
}
