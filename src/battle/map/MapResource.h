#pragma once

#include <array>
#include <optional>

#include "battle/BattleFwd.h"
#include "battle/effects/SpineEffect.h"
#include "battle/map/MapConfig.h"

namespace engine {
struct Picture;
}

// The pictures of one scene. Several themes may share a scene.
class MapResource {
public:
    void UpdateThemeRes(int themeId);
    // The walls repeat down the tower.
    const engine::Picture* Wall(int floorId) const { return Layers[std::abs(floorId) % MapConfig::LayerCount]; }

    const engine::Picture* Floor = nullptr;
    const engine::Picture* Stair = nullptr;
    const engine::Picture* BossStair = nullptr;
    const engine::Picture* BossLayerSprite = nullptr;
    std::array<const engine::Picture*, MapConfig::LayerCount> Layers{};
    bool IsNewScene = false;  // until the floors have announced it

private:
    std::optional<int> sceneId;
};

// The arena's backdrop, behind the fighters and in front of them.
class WorldSceneCtr {
public:
    explicit WorldSceneCtr(engine::Node* root) : root(root) {}

    void Show();
    void Clear();

private:
    engine::Node* root;
    std::optional<SpineEffect> _bgSpine, _frontSpine;
};
