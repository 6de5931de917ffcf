/*
 * Shows effects over the battle in two ways. Numbers, coins and drops go straight to BattleHud;
 * scene effects and trails are created through Add, kept in _effects and updated here until they
 * report that they are over. Scene effects hang on one of two roots, depending on whether they
 * scroll with the map. Clear empties both the overlay and the list.
 */
#include "battle/effects/EffectCtr.h"

#include "battle/BattleHud.h"
#include "battle/director/DPSCtr.h"
#include "battle/director/EnemyCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/effects/Bullets.h"
#include "battle/effects/FireBallEffect.h"
#include "battle/effects/TrailEffect.h"
#include "battle/map/FloorCtr.h"
#include "battle/map/MapScene.h"
#include "model/Calculation.h"
#include "playerdata/PlayerUtil.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"

EffectCtr::EffectCtr(MapScene& map)
    : _moveRoot(map.EffectRoot),
      _singleRoot(MapUtil::CreateObject(nullptr, "EffectObject", {0, 0, MapConfig::ItemLayerOrder})) {
    // The overlay counts in pixels and the other way up: a map at y = 2 moves it by -2 times
    // PixelsPerUnit.
    map.onGameMapMoved.Connect(this, [this](float y) { BattleHud::I().SetOverlayY(-y * engine::PixelsPerUnit); });
}

void EffectCtr::Clear() {
    BattleHud::I().ClearOverlay();
    _effects.clear();
}

void EffectCtr::Update(float dt) {
    // Finished effects go at the start of the next frame, which ends any reference to them that
    // Play or AddCannon gave out.
    std::erase_if(_effects, [](const auto& effect) { return effect->IsOver(); });
    // By index: a star that kills a monster may set off a bomb.
    for (size_t i = 0, count = _effects.size(); i < count; ++i) _effects[i]->Update(dt);
    BattleHud::I().UpdateOverlay(dt);
}

// The list holds pointers, so the returned reference survives later additions. It ends when the
// effect is over or at Clear.
template <class T, class... Args>
T& EffectCtr::Add(Args&&... args) {
    return static_cast<T&>(*_effects.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
}

// ---- The overlay

void EffectCtr::ShowDamage(engine::Vec2 pos, BigNumber value, HurtSource type, bool crit, bool worldBoss, bool isBoss) {
    // Less than one point shows nothing and is not counted either.
    if (value < 1) return;
    BattleHud::I().ShowDamage(pos, value, type, crit, isBoss);
    // Depends on the order of HurtSource: only the kinds listed before WorldBossAtk count towards
    // the damage per second. Critical hits below are recorded for every kind.
    if (type < HurtSource::WorldBossAtk) GameMgr::I().DPSCtr.AddDamage(value, worldBoss);
    if (!crit) return;
    PlayerUtil::I().RecordGameData(RecordGameDataType::CritCount);
    GameMgr::I().Map.Shake();
}

void EffectCtr::DropCoins(engine::Vec2 pos, DropGoldType dropType, BigNumber dropValue, MonsterType monType) {
    if (dropValue < 1) return;
    // The fairy's gold falls in a line, all other gold flies in a curve.
    if (dropType == DropGoldType::FairyGold || dropType == DropGoldType::FairyVideoGold) {
        BattleHud::I().DropCoinDownLine(pos, dropType, dropValue, monType);
    } else {
        BattleHud::I().DropCoinBeizer(pos, dropType, dropValue, monType);
    }
}

void EffectCtr::DropIcons(engine::Vec2 pos, MonsterType monType, const DropIconInfo& dropInfo) {
    BattleHud::I().OnMonsterDrop(pos, monType, dropInfo);
}

void EffectCtr::RemoveDropIcon(DropIconType type, int id) { BattleHud::I().ForceRemoveDropIcon(type, id); }

bool EffectCtr::CheckDropIconExist(DropIconType type) const { return BattleHud::I().CheckDropIconExist(type); }

// ---- The scene

SpineEffect& EffectCtr::Play(engine::Node* parent, std::string_view res, engine::Vec2 pos, std::string_view animation) {
    auto& effect = Add<SpineEffect>(parent, res);
    effect.SetPosition(pos);
    effect.Play(animation);
    return effect;
}

SpineEffect& EffectCtr::PlayHit(const BullectParam& param, std::string_view animation) {
    // Placed 0.7 below the point that was aimed at: a shot at height 2 bursts at 1.3. The
    // mirroring below is for shots that fly to the right.
    SpineEffect& hit = Play(_moveRoot, param.atkRes, param.to - engine::Vec2{0, 0.7f}, animation);
    if (param.from.x < param.to.x) hit.SetScale({-1, 1});
    return hit;
}

void EffectCtr::AddClickEffect(engine::Vec2 world) {
    // On the root that does not scroll, so the mark stays where the click was while the map moves.
    Play(_singleRoot, MapConfig::ClickSpineRes, world + engine::Vec2{0, 0.3f},
         Calculation::I().IsGoldHandAble() ? "click2" : "click");
}

void EffectCtr::AddPetAtkEffect(const BullectParam& param) { PlayHit(param, MapConfig::HeroAniAtk1); }

void EffectCtr::AddPartnerAtkEffect(const BullectParam& param) {
    PlayHit(param, param.atkResAnimate);
    // The wizard's orb bursts the cage.
    if (param.atkRes == MapConfig::Hero2SkillSpineRes) GameMgr::I().EnemyCtr.RemoveLaoLongEffect();
}

void EffectCtr::AddFireGunKillEffect(engine::Vec2 pos) { Play(_moveRoot, MapConfig::SplitSpineRes, pos, "animation"); }

void EffectCtr::AddBomb(engine::Vec2 pos, bool active) {
    Play(_moveRoot, MapConfig::BoomSpineRes, pos, active ? "boom" : "boom_hurt");
}

SpineEffect& EffectCtr::AddCannon(engine::Vec2 pos) {
    return Play(_moveRoot, MapConfig::CannonSpineRes, pos, "animation");
}

void EffectCtr::AddFireBall(const DiamondSkillParam& param) {
    // A skill without range makes no fireballs; otherwise there is one effect for each entry that
    // FloorCtr works out.
    if (param.range <= 0) return;
    for (const FireBallParam& ball : GameMgr::I().FloorCtr.GetFireParams(param)) Add<FireBallEffect>(_singleRoot, ball);
}

// ---- Trails

void EffectCtr::AddMPEffect(engine::Vec2 from, engine::Vec2 to, gui::Component* parent, int count) {
    // The sign flips before it is used, so the first trail gets -1. Three trails take -1, 1 and
    // -1, and the next call goes on with 1.
    for (int i = 0; i < count; ++i) Add<TrailEffect>(TrailEffect::Mp, *parent, from, to, mpSide *= -1);
}

void EffectCtr::AddSkillIconTrailEffect(int skillId, engine::Vec2 from, engine::Vec2 to, gui::Component* parent) {
    auto& trail = Add<TrailEffect>(TrailEffect::SkillIcon, *parent, from, to, skillSide *= -1);
    // The trail flies even if the table has no such skill, only without an icon.
    if (const auto* skill = DataCache::GetById<TableActiveSkill>(skillId)) trail.CarryIcon(skill->Icon);
}

void EffectCtr::AddIconTailEfffect(gui::Component* parent, DropIconType type, engine::Vec2 from, engine::Vec2 to,
                                   bool clickByUser) {
    // Only equipment that the player clicked is on top; the trail is given the opposite of this
    // flag.
    const bool onTop = type == DropIconType::Equip && clickByUser;
    Add<TrailEffect>(TrailEffect::Icon(type), *parent, from, to, iconSide *= -1, !onTop);
}

void EffectCtr::AddRebornTailEffect(engine::Vec2 from, engine::Vec2 to) {
    // Without a main window there is no trail, and the side does not change.
    if (gui::Component* main = BattleHud::I().MainContent())
        Add<TrailEffect>(TrailEffect::Reborn, *main, from, to, rebornSide *= -1);
}
