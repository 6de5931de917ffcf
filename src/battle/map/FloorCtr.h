#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/map/MapFloor.h"
#include "battle/map/MapResource.h"

namespace engine {
class Mask;
}
struct FireBallParam;

// The floors that exist just now, from the top down, and the door through which the party arrived.
class FloorCtr : public IModelCtr {
public:
    explicit FloorCtr(MapScene& map);

    // Keeps SceneData: the party comes back from the arena as it left.
    void Clear() override;
    void Update(float dt) override;

    // ---- Building
    // From SceneData: the floors, their monsters and the party.
    void GenerateFloor();
    void OnNextLayerRep(const GameStageParam& data);
    void OnUIInit();
    // Names a scene that the party has just entered, over that floor or, below 0, over the one with that index.
    void PlayStageAction(int floorId, int index);
    void ShiftY(float by);

    MapFloor* GetFloor(int floorId) const;
    int MapMaxLayer() const { return SceneData.StageParam.MaxFloorCount; }
    // The height at which a drop from that point of the map lands.
    float GetClickFloorPosY(engine::Vec2 pos) const;

    // ---- The boss's hall, which parks on top of the hero panel
    void ResetBossLayerPosition(const MapFloor& floor, float time);
    void ClearBossLayer() { BossFloor = nullptr; }
    bool CanMove(float y) const;
    // The last boss of a scene. It makes an entrance and dies in slow motion, the first time round.
    bool IsBigBoss() const;
    bool ShowCrazy() const;

    // ---- Doors
    // Hides whoever stands on that floor beyond the door, on the given side of it.
    void EnableMask(const MapFloor& floor, float doorX, Direction side);

    // ---- Skills
    void AddIceBuff(const DiamondSkillParam& buff);
    std::vector<FireBallParam> GetFireParams(const DiamondSkillParam& param) const;
    void AddGrass(engine::Vec2 pos, int floorId, int monsterId, int time, float skillValue);
    GrassEffect* GetGrass(const EnemyEntity& enemy) const;
    void OnEnemyDead(const EnemyEntity& enemy);

    // ---- The party's records, for the next map
    void UpdateHeroProperty(const std::vector<GameHeroParam>& params);
    void InsertHero(const GameHeroParam& hero);
    void RemoveHero(int heroId);

    GameSceneParam SceneData;
    MapFloor* BossFloor = nullptr;
    int SkipDoorId = 0;  // the door of an activity, through which the party also comes home

private:
    void CheckMapRes(int themeId);
    void Generate();
    MapFloor& AppendFloor(const GameLayerParam& layer);
    void UpdateFloorData(const GameLayerParam& layer);
    void UpdateNormalLayers(int bossFloorId);
    void PlaceDepths();
    void OnFloorRemove(MapFloor* floor);
    void CheckSkipLayer(const MapFloor& floor);
    void EndArrival();
    void DisableMask();
    bool RefreshProperty(const GameHeroParam& param);
    static float PropertyY();

    MapScene& _map;
    MapResource _res;
    FloorFactory factory;
    std::deque<MapFloor*> _list;
    bool _waitRefreshBossY = false;
    engine::Mask* mask;
    engine::Node* depths;  // unlit storeys under the last floor, so that the tower never shows an end
    std::optional<SpineEffect> _doorEffect, _doorLight;
    int doorFloorId = 0;
};
