#include "battle/map/MapResource.h"

#include "engine/base/Log.h"
#include "engine/draw/Picture.h"
#include "tables/DataCache.h"
#include "tables/StageTables.h"

// Loads a scene's pictures only when the scene changes. An unknown theme leaves the current ones
// in place.
void MapResource::UpdateThemeRes(int themeId) {
    const auto* theme = DataCache::GetById<TableTheme>(themeId);
    if (!theme) return engine::LogError("There is no theme {}", themeId);
    if (sceneId == theme->Scene) return;
    // Read before sceneId is overwritten: the first scene loaded does not count as new, a later
    // change does.
    IsNewScene = sceneId.has_value();
    sceneId = theme->Scene;

    const auto load = [path = "game/" + std::to_string(theme->Scene) + "/"](const std::string& name) {
        return engine::LoadPicture(path + name);
    };
    Floor = load("floor");
    Stair = load("stair_1");
    BossStair = load("stair_2");
    BossLayerSprite = load("layer_boss");
    // File names count from 1, so floor 7 takes Layers[2], which is layer_3.
    for (size_t i = 0; i < Layers.size(); ++i) Layers[i] = load("layer_" + std::to_string(i + 1));
}

// Plays two animations of one skeleton, the second a step nearer than HeroLayerOrder, at -81.
void WorldSceneCtr::Show() {
    const auto loop = [this](std::optional<SpineEffect>& layer, std::string_view animation, float depth) {
        layer.emplace(root, MapConfig::WorldSceneSpineRes);
        layer->SetPosition({0, 2.3f, depth});
        layer->Play(animation, true);
    };
    loop(_bgSpine, "animation", 0);
    loop(_frontSpine, "animation1", MapConfig::HeroLayerOrder - 1);
}

void WorldSceneCtr::Clear() {
    _bgSpine.reset();
    _frontSpine.reset();
}
