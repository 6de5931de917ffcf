/*
 * Keeps the floors of the current stage, listed from top to bottom, with the mask, door and dark
 * walls that belong to them. GenerateFloor builds the stage from SceneData; later OnNextLayerRep
 * refreshes floors by id or appends new ones below, while Update recycles the topmost once it has
 * left the screen. A floor is placed from the one above it, so a change of height must be handed
 * down in order. The boss's floor is also remembered on its own, because it limits how far the map
 * moves and where stars fall. The records of the party's members are kept up to date here as well.
 */
#include "battle/map/FloorCtr.h"

#include <algorithm>
#include <utility>

#include "battle/BattleHud.h"
#include "battle/director/EnemyCtr.h"
#include "battle/director/GameEventCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/director/HeroCtr.h"
#include "battle/effects/EffectCtr.h"
#include "battle/effects/FireBallEffect.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/entities/EntityFactory.h"
#include "battle/map/MapScene.h"
#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "core/Util.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/Calculation.h"
#include "model/features/activity/CalcActivity.h"
#include "model/stage/StageLogic.h"
#include "online/services/GPGameCenter.h"
#include "tables/MusicLogic.h"
#include "tables/StageTables.h"

namespace {

constexpr char LeaderboardId[] = "best_stage";
constexpr int DarkStoreys = 3;
constexpr float ArrivalDoorX = 1 - MapUtil::ScreenHalfW;

}  // namespace

FloorCtr::FloorCtr(MapScene& map)
    : _map(map), mask(map.Root->Add<engine::Mask>("floor_mask")), depths(map.BgRoot->Add("depths")) {
    mask->SetActive(false);
    for (int storey = 0; storey < DarkStoreys; ++storey) {
        auto* wall = depths->Add<engine::Sprite>("wall");
        // The centres lie 1, 3 and 5 half-heights below the node, so the walls stack without gaps.
        wall->position.y = -MapUtil::LayerHarfH * static_cast<float>(2 * storey + 1);
        // The brightness falls from 0.7 to 0.35 to about 0.23. Alpha is put back to 1 so that the
        // walls darken without turning transparent.
        wall->color = (engine::White * (0.7f / static_cast<float>(storey + 1))).WithAlpha(1);
    }
}

void FloorCtr::Clear() {
    EndActivity();
    // The list is emptied first, so no lookup made during recycling can find a floor that is
    // already given back.
    for (MapFloor* floor : std::exchange(_list, {})) factory.Recycle(floor);
    BossFloor = nullptr;
    _waitRefreshBossY = false;
    _doorEffect.reset();
    DisableMask();
    depths->SetActive(false);
}

void FloorCtr::Update(float dt) {
    // At most one floor leaves in an update, and only from the top.
    if (!_list.empty() && !_list.front()->InScene(_map.Position().y)) {
        OnFloorRemove(_list.front());
        _list.pop_front();
    }
    for (MapFloor* floor : _list) floor->Update(dt);
    if (_doorLight && GameMgr::I().HeroCtr.CheckMaskOver(doorFloorId, ArrivalDoorX + 0.2f)) EndArrival();
}

void FloorCtr::OnFloorRemove(MapFloor* floor) {
    // A recycled floor may be handed out again, so the pointer must not outlive its place in the
    // list.
    if (floor == BossFloor) BossFloor = nullptr;
    if (floor->FloorId == doorFloorId) {
        if (_doorLight) EndArrival();
        _doorEffect.reset();
    }
    factory.Recycle(floor);
}

// ---- Building

void FloorCtr::GenerateFloor() {
    CheckMapRes(SceneData.StageParam.ThemeId);
    Generate();
}

void FloorCtr::CheckMapRes(int themeId) {
    _res.UpdateThemeRes(themeId);
    GameMgr::I().GameEventCtr.PostAchieveType(GameAchieveType::UnlockTheme, themeId);
    GPGameCenter::I().PostScore(LeaderboardId, Calculation::I().HistoryStage());
}

void FloorCtr::Generate() {
    GameMgr& game = GameMgr::I();
    const int partyFloorId = SceneData.StageParam.CurLayer;
    for (const GameLayerParam& layer : SceneData.StageParam.Layers) {
        MapFloor& floor = AppendFloor(layer);
        // The party comes in on the floor above its first fight.
        if (layer.Id == partyFloorId - 1) {
            game.HeroCtr.GenerateHero(floor, SceneData.Heros);
            CheckSkipLayer(floor);
        }
        game.EnemyCtr.GenerateEnemys(floor, layer);
        if (floor.IsBoss) BossFloor = &floor;
    }
    PlaceDepths();
    const MapFloor* first = GetFloor(partyFloorId);
    if (!first) return;
    // The party walks in where the map will hold it for every later floor, clear of the top bar, and the map follows
    // it down the stair to the first fight.
    const MapFloor* entry = GetFloor(partyFloorId - 1);
    // The distance between the ground's present height and FocusY; a time of 0 covers it at once.
    _map.MoveBy((entry ? entry : first)->GroundY() + _map.Position().y - MapScene::FocusY, 0);
    // A boss's hall has its own resting place, which overrides the one just set.
    if (first == BossFloor) ResetBossLayerPosition(*first, 0);
    game.HeroCtr.MoveToFloor(*first);
}

MapFloor& FloorCtr::AppendFloor(const GameLayerParam& layer) {
    // Taken before the new floor joins the list, or the floor would be placed below itself.
    const MapFloor* above = _list.empty() ? nullptr : _list.back();
    MapFloor& floor = *_list.emplace_back(factory.Create(_map));
    if (!above) floor.SetY(MapUtil::LayerPosY());
    floor.RefreshFloor(_res, layer, above);
    return floor;
}

void FloorCtr::OnNextLayerRep(const GameStageParam& data) {
    // Must be compared before the stage data is overwritten. A ThemeId of zero or less counts as
    // no change.
    const bool newTheme = data.ThemeId > 0 && data.ThemeId != SceneData.StageParam.ThemeId;
    SceneData.StageParam = data;
    if (newTheme) {
        CheckMapRes(data.ThemeId);
        BEventMgr::I().dispatchEvent(GameEvent::UIUpdateMap);
    }
    // The layers must come from top to bottom, as a new one is appended below the last.
    for (const GameLayerParam& layer : data.Layers) UpdateFloorData(layer);
    PlaceDepths();
}

void FloorCtr::PlaceDepths() {
    depths->SetActive(!_list.empty());
    if (_list.empty()) return;
    const MapFloor& last = *_list.back();
    // The node sits on the lower edge of the last floor, so this has to run again whenever that
    // floor moves or another takes its place.
    depths->position.y = last.PosY() - last.HalfHeight();
    int floorId = last.FloorId;
    // Below a last floor 12 the walls take the pictures of 13, 14 and 15.
    for (const auto& wall : depths->Children()) static_cast<engine::Sprite&>(*wall).picture = _res.Wall(++floorId);
}

void FloorCtr::UpdateFloorData(const GameLayerParam& layer) {
    GameMgr& game = GameMgr::I();
    MapFloor* floor = GetFloor(layer.Id);
    if (floor) {
        const bool wasBoss = floor->IsBoss;
        floor->RefreshFloor(_res, layer, GetFloor(layer.Id - 1));
        // Only a change between hall and ordinary floor alters the height, so only then do the
        // floors below need moving.
        if (floor->IsBoss != wasBoss) UpdateNormalLayers(layer.Id);
    } else {
        floor = &AppendFloor(layer);
    }
    game.EnemyCtr.GenerateEnemys(*floor, layer);

    if (!floor->IsBoss) return;
    BossFloor = floor;
    // With the party on floor 7 this holds for a boss on 8; one further down gets no warning yet.
    if (layer.Id == game.CurFloorId + 1) {
        BattleHud::I().ShowBossWarning(floor->PosY());
        ResetBossLayerPosition(*floor, 0.5f);
    }
}

// The hall is taller than the floor it replaces.
void FloorCtr::UpdateNormalLayers(int bossFloorId) {
    // Goes downwards, since each floor is placed from the one just moved, and stops at the first
    // id not in the list.
    for (int id = bossFloorId + 1; MapFloor* floor = GetFloor(id); ++id) {
        floor->UpdatePosition(GetFloor(id - 1));
        GameMgr::I().EnemyCtr.UpdateEnemyPosition(*floor);
    }
}

void FloorCtr::OnUIInit() {
    if (_waitRefreshBossY && BossFloor) ResetBossLayerPosition(*BossFloor, 0);

    // The floors hang from the top bar, whose place was not known when they were built.
    GameMgr& game = GameMgr::I();
    // True while the party is still at its first fight, one floor below where it came in.
    const bool untouched = !_list.empty() && game.CurFloorId == game.HeroInitLayer + 1;
    if (untouched && std::abs(_list.front()->PosY() - MapUtil::LayerPosY()) > MapConfig::PixelScale) {
        game.HeroCtr.Clear();
        game.EnemyCtr.Clear();
        Clear();
        // Not GenerateFloor: the theme is already loaded, and the score need not be posted a
        // second time.
        Generate();
    }
}

void FloorCtr::PlayStageAction(int floorId, int index) {
    // Reading the flag also clears it, so the action shows once for each new scene.
    if (!std::exchange(_res.IsNewScene, false)) return;
    // The last scene's monsters will not be needed for a long time.
    EntityFactory::I().DestoryPool(EntityType::Enemy);
    // A negative floorId means that the floor is chosen by its index instead.
    const auto floor = std::ranges::find_if(_list, [=](const MapFloor* each) {
        return floorId < 0 ? each->FloorIndex == index : each->FloorId == floorId;
    });
    if (floor != _list.end()) BattleHud::I().ShowStageAction((*floor)->PosY());
}

void FloorCtr::ShiftY(float by) {
    for (MapFloor* floor : _list) floor->SetY(floor->PosY() + by);
    mask->position.y += by;
    PlaceDepths();
}

MapFloor* FloorCtr::GetFloor(int floorId) const {
    const auto found = std::ranges::find(_list, floorId, &MapFloor::FloorId);
    return found == _list.end() ? nullptr : *found;
}

float FloorCtr::GetClickFloorPosY(engine::Vec2 pos) const {
    for (const MapFloor* floor : _list) {
        if (floor->CheckClick(pos.y + 0.4f)) return floor->DropY() + 0.1f;
    }
    // A tap that hits no floor goes to the lowest one, and with no floors it keeps its own height.
    return _list.empty() ? pos.y : _list.back()->DropY();
}

// ---- The boss's hall

float FloorCtr::PropertyY() { return MapUtil::BossLayerHalfH + BattleHud::I().PropertyUIPosY() - 0.2f; }

void FloorCtr::ResetBossLayerPosition(const MapFloor& floor, float time) {
    // The resting place depends on the HUD's layout. Until that is ready, the move is left to
    // OnUIInit.
    _waitRefreshBossY = !BattleHud::I().UIInitSuccess();
    if (!_waitRefreshBossY) _map.MoveBy(floor.PosY() + _map.Position().y - PropertyY(), time);
}

bool FloorCtr::CanMove(float y) const {
    // Once the party is below the boss, or there is none, the map is free. Otherwise the hall may
    // not rise above its resting place: with the hall at -20 and PropertyY at 2, y may go up to
    // 22. The small margin absorbs rounding.
    return !BossFloor || BossFloor->FloorId < GameMgr::I().CurFloorId || BossFloor->PosY() + y - PropertyY() <= 0.001f;
}

bool FloorCtr::IsBigBoss() const {
    const TableTheme* here = StageLogic::GetStageThemeConfig(SceneData.StageParam.CurStage);
    const TableTheme* next = StageLogic::GetStageThemeConfig(SceneData.StageParam.CurStage + 1);
    // The last stage before the scenery changes. Without a row for the next stage the answer is
    // false.
    return here && next && here->Scene != next->Scene;
}

bool FloorCtr::ShowCrazy() const {
    const GameStageParam& stage = SceneData.StageParam;
    if (stage.IsActivity || GameMgr::I().WorldState != WorldBattleState::None) return true;
    // Going through a stage below the best one reached does not show it again.
    return stage.CurStage >= Calculation::I().HistoryStage() && IsBigBoss();
}

// ---- Doors

void FloorCtr::CheckSkipLayer(const MapFloor& floor) {
    if (SceneData.SkipType <= SkipStageType::OffLine) return;

    // The id serves once and is then forgotten, except in an activity, which sets it again from
    // its own data.
    int doorId = std::exchange(SkipDoorId, 0);
    if (SceneData.StageParam.IsActivity) doorId = SkipDoorId = Calculation::I().Activity.GetActivityDoorId();
    // With no particular door asked for, the configured default stands in.
    if (doorId <= 0) doorId = CalcUtil::I().SkipStageMonster;
    const TableMonster* row = StageLogic::GetMonsterConfig(doorId);
    if (!row) return engine::LogError("传送怪配置错误！！！ id = {}", doorId);

    const auto open = [&](std::optional<SpineEffect>& part, std::string_view res, float depth) {
        part.emplace(_map.EnemyRoot, res);
        part->SetPosition({ArrivalDoorX, floor.GroundY(), depth});
        part->Play("open0", true);
    };
    open(_doorEffect, row->Res, 0);
    open(_doorLight, MapConfig::DoorLightSpineRes, -11);
    doorFloorId = floor.FloorId;
    EnableMask(floor, ArrivalDoorX, Direction::Left);
    GameMgr::I().HeroCtr.SetShadeVisible(false);
}

void FloorCtr::EndArrival() {
    DisableMask();
    GameMgr::I().HeroCtr.SetShadeVisible(true);
}

void FloorCtr::DisableMask() {
    _doorLight.reset();
    mask->SetActive(false);
}

void FloorCtr::EnableMask(const MapFloor& floor, float doorX, Direction side) {
    // There is one mask. The party may be at the way out before its last member has come in.
    _doorLight.reset();
    // Wide enough for the whole file, and low enough to spare those on the floor above.
    mask->size = {4 * MapUtil::ScreenHalfW, 2 * floor.HalfHeight()};
    // The near edge lies 0.25 beyond the door on the given side. For a door at 4, a width of 20
    // and a sign of -1, the centre is -6.25 and the edge 3.75.
    mask->position = {doorX + MapUtil::Sign(side) * (0.25f + mask->size.x / 2), floor.PosY() - 0.05f};
    mask->SetActive(true);
}

// ---- Skills

void FloorCtr::AddIceBuff(const DiamondSkillParam& buff) {
    MusicLogic::PlayMusicBountd(MusicType::IceTrigger);
    // A range of 3 from floor 5 covers 5, 6 and 7; zero or less still covers the first. Floors not
    // in the list are skipped.
    for (int id = buff.floorId; id < buff.floorId + std::max(buff.range, 1); ++id) {
        MapFloor* floor = GetFloor(id);
        if (!floor) continue;
        floor->AddIceEffect();
        GameMgr::I().EnemyCtr.AttackByIceBuff(id, buff.damage);
    }
}

// Stars fall on the party's floor and the next two, but never past the boss.
std::vector<FireBallParam> FloorCtr::GetFireParams(const DiamondSkillParam& param) const {
    constexpr int SlotsPerFloor = 5, Floors = 3;
    MusicLogic::PlayMusicBountd(MusicType::StarRainTrigger);
    const int first = GameMgr::I().CurFloorId;
    // From floor 7 with the boss on 8, two floors are open to the stars. If the boss's floor is
    // already above, the clamp still leaves the party's own.
    const int floors = BossFloor ? std::clamp(BossFloor->FloorId - first + 1, 1, Floors) : Floors;

    std::vector<FireBallParam> balls;
    for (int i = 0; i < param.range; ++i) {
        // One number picks both floor and column: 7 means the next floor down, column 2.
        const int slot = Util::RandomInt(0, floors * SlotsPerFloor);
        // A star aimed at a floor that is not there is dropped, so fewer than param.range may come
        // back.
        if (const MapFloor* floor = GetFloor(first + slot / SlotsPerFloor))
            balls.push_back(
                {floor->FloorId, MapUtil::GetFireBallPos(*floor, SlotsPerFloor, slot % SlotsPerFloor), param.damage});
    }
    return balls;
}

void FloorCtr::AddGrass(engine::Vec2 pos, int floorId, int monsterId, int time, float skillValue) {
    if (MapFloor* floor = GetFloor(floorId)) floor->AddGrass(pos, monsterId, time, skillValue);
}

GrassEffect* FloorCtr::GetGrass(const EnemyEntity& enemy) const {
    MapFloor* floor = GetFloor(enemy.FloorId);
    return floor ? floor->GetGrass(enemy.Identity()) : nullptr;
}

void FloorCtr::OnEnemyDead(const EnemyEntity& enemy) {
    MapFloor* floor = GetFloor(enemy.FloorId);
    // An enemy that is still alive changes nothing here.
    if (!floor || enemy.Alive()) return;
    if (enemy.Type() == MonsterType::Chest) floor->ClearSpecialEffect();
    // A boss that ran away was not beaten, so its grass does not flower.
    const bool fled = enemy.IsBoss() && GameMgr::I().BossState == BossState::RunAway;
    if (GrassEffect* grass = floor->GetGrass(enemy.Identity()); grass && !fled) grass->MakeFlower();
}

// ---- The party's records

bool FloorCtr::RefreshProperty(const GameHeroParam& param) {
    const auto member = std::ranges::find(SceneData.Heros, param.Id, &GameHeroParam::Id);
    // False tells InsertHero that this is a newcomer.
    if (member == SceneData.Heros.end()) return false;
    *member = param;
    return true;
}

void FloorCtr::UpdateHeroProperty(const std::vector<GameHeroParam>& params) {
    // Records of those outside the party are ignored; nobody joins this way.
    for (const GameHeroParam& param : params) RefreshProperty(param);
}

void FloorCtr::InsertHero(const GameHeroParam& hero) {
    // An empty party stays empty, and a known member is only refreshed, so no id is entered twice.
    if (SceneData.Heros.empty() || RefreshProperty(hero)) return;
    // There is room for one pet, so a new one takes the old one's place.
    if (hero.HeroType == HeroType::Pet)
        std::erase_if(SceneData.Heros, [](const GameHeroParam& member) { return member.HeroType == HeroType::Pet; });
    SceneData.Heros.push_back(hero);
}

void FloorCtr::RemoveHero(int heroId) {
    std::erase_if(SceneData.Heros, [=](const GameHeroParam& member) { return member.Id == heroId; });
}
