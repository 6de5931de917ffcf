/*
 * Draws a companion and the skill's starting effect in the interface at his place in the battle,
 * on two spine views that OnShow places and fills and OnHide empties.
 */
#include "ui/character/PlaySkillNode.h"

#include "app/widgets/SpineView.h"
#include "battle/director/GameMgr.h"
#include "battle/entities/PartnerEntity.h"
#include "battle/map/MapScene.h"

void PlaySkillNode::OnConstruct() {
    targetNode = Child<SpineView>("spine");
    effectNode = Child<SpineView>("effect");
}

void PlaySkillNode::OnShow(const PartnerRef& partner) {
    if (!partner) return;
    // Clears what an earlier skill left, the growth controller included. It also turns touch off,
    // so SetTouchable(true) has to come after it.
    OnHide();
    SetTouchable(true);
    SetAlpha(1);

    // Figures are drawn facing left.
    const float mirror = -partner->Facing();
    // With Facing() 1 and a scale of 1.5 the zoom is (-1.5, 1.5) times PixelsPerUnit: x is
    // mirrored, y is not.
    const auto place = [&](SpineView* view, float offsetY) {
        const engine::Vec2 world = partner->Position() + engine::Vec2{0, GameMgr::I().Map.Position().y + offsetY};
        view->SetPosition(MapUtil::ConvertWorldToUI(world));
        view->SetZoom(engine::Vec2{mirror, 1} * partner->Param().Scale * engine::PixelsPerUnit);
    };
    place(targetNode, 0);
    place(effectNode, partner->Param().RootY);
    effectNode->Show(MapConfig::SkillStartSpineRes, "animation");

    if (partner->SuitType() == SuitSkillType::BulkUp) {
        targetNode->Show(partner->SpineRes, {});
        partnerCtr.emplace(targetNode, mirror * partner->InitScale).GrowUp();
    } else {
        // In step with the hidden companion, whose animation decides when the scene goes on.
        targetNode->Show(partner->SpineRes, partner->GetSkillAnimate(), false)->timeScale = partner->TimeScale();
    }
}

void PlaySkillNode::OnHide() {
    SetTouchable(false);
    // The controller was built on targetNode, so it goes before the view is cleared.
    partnerCtr.reset();
    targetNode->Clear();
    effectNode->Clear();
}
