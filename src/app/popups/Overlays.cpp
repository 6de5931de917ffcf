/*
 * NetLoading sums dt and closes at 10 if opened without a parameter; ShadeNode closes after
 * showAni, or immediately for HideAni.
 */
#include "app/popups/Overlays.h"

#include "engine/gui/Transition.h"

void NetLoading::Update(float dt) {
    constexpr float patience = 10;
    waited += dt;
    if (waited >= patience && !initParam.has_value()) CloseSelf();
}

void ShadeNode::Play(ShadeNodeType type) {
    if (type == ShadeNodeType::HideAni) return CloseSelf();
    GetTransition("showAni")->Play(this, &ShadeNode::CloseSelf);
}
