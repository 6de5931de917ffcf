/*
 * Shows a loss in two steps: ShowProgress cuts the front bar at once, and Update lets the bar
 * behind it slide down to the same length.
 */
#include "battle/entities/EntityProgress.h"

#include "battle/map/MapUtil.h"

namespace {

// It shrinks towards its left end.
engine::Sprite* AddBar(engine::Node* root, std::string_view picture) {
    auto* bar = root->Add<engine::Sprite>("bar", engine::LoadPicture(picture));
    bar->pivot.x = 0;
    bar->position.x = -bar->PixelSize().x * MapConfig::HalfPixelScale;
    return bar;
}

}  // namespace

EntityProgress::EntityProgress(engine::Node* parent)
    : _root(MapUtil::CreateObject(parent, "progress", {0, -0.1f, -1})) {
    AddBar(_root, MapConfig::EntityProgressBarBg);
    _barEffect = AddBar(_root, MapConfig::EntityProgressBarEffect);
    _bar = AddBar(_root, MapConfig::EntityProgressBar);
    Hide();
}

void EntityProgress::ShowProgress(double percent) {
    _root->SetActive(true);
    // A maximum of zero can make the share NaN, which is drawn as a full bar.
    _bar->scale.x = std::isnan(percent) ? 1 : static_cast<float>(std::clamp(percent, 0.0, 1.0));
}

void EntityProgress::Update(float dt) {
    if (!_root->Active()) return;
    _barEffect->scale.x = std::max(_barEffect->scale.x - MapConfig::HpAnimateSpeed * dt, _bar->scale.x);
    // Waits for the trailing bar, so a deadly loss is still seen running out.
    if (_barEffect->scale.x <= 0) Hide();
}

void EntityProgress::Hide() {
    _root->SetActive(false);
    // The next showing starts its trail from full length.
    _barEffect->scale.x = 1;
}
