/*
 * Keeps the animated effects attached to one figure in a map with at most one entry for a kind.
 * Get makes or reuses the entry; Loop then starts a repeating animation, while Once starts a
 * single pass whose end removes the entry. The public calls choose the kind, skeleton, animation,
 * depth and one of two root nodes. Both roots hang under the figure and inherit its scale, so
 * ResetRootInfo and OnRootChangedDicrection have to be called when its size or facing changes.
 */
#include "battle/effects/EntityEffectComp.h"

#include "battle/map/MapUtil.h"

namespace {

// Effects are drawn in front of their figure; at this depth, just behind it.
constexpr float InFront = -2, Behind = 3;

}  // namespace

EntityEffectComp::EntityEffectComp(engine::Node* figure)
    : _root(MapUtil::CreateObject(figure, "effect", {0, 0, InFront})),
      _fixedRoot(MapUtil::CreateObject(figure, "fixed_effect", {0, 0, InFront})) {}

// The roots are children of the figure, so dividing by its scale cancels it: for a figure at 2 and
// an effect scale of 1, the root gets 0.5 and is drawn at 2 * 0.5 = 1. figureScale must not be
// zero.
void EntityEffectComp::ResetRootInfo(float figureScale, float scale, float y) {
    _root->scale = engine::Vec2{scale, scale} / figureScale;
    _root->position.y = y;
    // Keeps the sign that the last turn gave to x. Writing a plain 1 here would mirror the effects
    // of a figure that is already turned.
    _fixedRoot->scale = engine::Vec2{std::copysign(1.f, _fixedRoot->scale.x), 1} / figureScale;
}

void EntityEffectComp::OnRootChangedDicrection(float figureScaleX) {
    // Takes the sign of the figure's own x scale, so that the product is positive and the effect
    // reads the same way round: -2 * -0.5 = 1.
    _fixedRoot->scale.x = std::copysign(_fixedRoot->scale.x, figureScaleX);
}

SpineEffect& EntityEffectComp::Get(Kind kind, engine::Node* parent, std::string_view res, float depth) {
    // When the kind is already there, try_emplace ignores parent and res: the first skeleton
    // stays, and only its depth is set again. The reference holds until this entry is erased, as a
    // map doesn't move its other entries.
    SpineEffect& effect = effects.try_emplace(kind, parent, res).first->second;
    effect.SetPosition({0, 0, depth});
    return effect;
}

SpineEffect& EntityEffectComp::Loop(Kind kind, engine::Node* parent, std::string_view res, std::string_view name,
                                    float depth) {
    SpineEffect& effect = Get(kind, parent, res, depth);
    effect.Play(name, true);
    return effect;
}

SpineEffect& EntityEffectComp::Once(Kind kind, engine::Node* parent, std::string_view res, std::string_view name,
                                    float depth) {
    SpineEffect& effect = Get(kind, parent, res, depth);
    // The effect leaves the map from within its own signal, so the reference that Once returns is
    // good only until the animation ends.
    effect.Complete.Connect(this, [this, kind] { effects.erase(kind); });
    effect.Play(name);
    return effect;
}

void EntityEffectComp::FadeAway(Kind kind) {
    // Taking the entry out frees the kind at once, so a new effect can start while the old one
    // fades. The extracted effect is destroyed at the end of this statement, but its skeleton
    // fades on; erase would make it vanish immediately. A kind that isn't shown gives an empty
    // entry and nothing happens.
    if (const auto entry = effects.extract(kind)) entry.mapped().FadeAway();
}

void EntityEffectComp::AddEffect(ActiveSkillType type, bool playFinal) {
    if (type == ActiveSkillType::HeroDamage) Loop(Kind::Dps, _root, MapConfig::PartnerDPSSPineRes, "herodps", Behind);
    if (type == ActiveSkillType::CritChance) Loop(Kind::Fire, _fixedRoot, MapConfig::SkillFireSpineRes, "fire", Behind);
    if (type != ActiveSkillType::TapDamage) return;

    // Depths add up along the nodes: the root's -2 and this 2.005 leave 0.005, a hair behind the
    // figure and nearer to it than Behind, which ends at 1.
    SpineEffect& wings = Get(Kind::Wing, _root, MapConfig::SkillWingSpineRes, 0.005f - InFront);
    // Complete is silent for a loop, so this runs after wing1 and not again once wing2 repeats.
    // With playFinal, wing2 loops from the start.
    wings.Complete.Connect(&wings, [&wings] { wings.Play("wing2", true); });
    wings.Play(playFinal ? "wing2" : "wing1", playFinal);
}

void EntityEffectComp::HideEffect(ActiveSkillType type) {
    if (type == ActiveSkillType::TapDamage) FadeAway(Kind::Wing);
    if (type == ActiveSkillType::HeroDamage) FadeAway(Kind::Dps);
    if (type == ActiveSkillType::CritChance) FadeAway(Kind::Fire);
}

void EntityEffectComp::AddEffect(DiamondSkillType type, engine::Vec2 pos, float scale) {
    if (type != DiamondSkillType::Palsy && type != DiamondSkillType::Envenom) return;
    SpineEffect& effect = type == DiamondSkillType::Palsy
                              ? Loop(Kind::Lightning, _fixedRoot, MapConfig::LightSpineRes, "lighting")
                              : Once(Kind::Poison, _fixedRoot, MapConfig::PoisonSpineRes, "poison");
    // Has to follow Loop or Once, since Get puts the effect back at the origin.
    effect.SetPosition(pos);
    effect.SetScale({scale, scale});
}

void EntityEffectComp::HideEffect(DiamondSkillType type) {
    // Poison needs no case here, because it plays once and removes itself.
    if (type == DiamondSkillType::Palsy) effects.erase(Kind::Lightning);
}

void EntityEffectComp::PlaySkillStartEffect() {
    Loop(Kind::SkillStart, _root, MapConfig::SkillStartSpineRes, "animation", Behind);
}

void EntityEffectComp::PlaySkillEndEffect() { Once(Kind::SkillEnd, _root, MapConfig::SkillEndSpineRes, "over"); }

void EntityEffectComp::PlayCoinEffect() { Once(Kind::Coin, _root, MapConfig::CoinSpineRes, "animation"); }

void EntityEffectComp::PlayLaoLongEffect(float scale) {
    Loop(Kind::Cage, _root, MapConfig::Hero2FixedSpineRes, "animation").SetScale({scale, scale});
}

void EntityEffectComp::AddSpriteBuff(BonusType buff) {
    // All colours share one kind, so a new buff restarts the same skeleton in its own colour. A
    // bonus without a colour changes nothing, and a buff already shown plays on.
    const std::string_view colour = buff == BonusType::AttackSpeed ? "green"
                                    : buff == BonusType::GoldAll   ? "yellow"
                                    : buff == BonusType::DamageAll ? "red"
                                                                   : "";
    if (!colour.empty()) Loop(Kind::SpriteBuff, _root, MapConfig::SpriteBuffRes, colour);
}

void EntityEffectComp::AddBeAtkEffect(std::string_view res) {
    if (!res.empty()) Loop(Kind::Control, _root, res, "skill2");
}

void EntityEffectComp::ShowComeEffect() { Once(Kind::Come, _root, MapConfig::PartnerComeSpineRes, "come"); }

void EntityEffectComp::ShowPetInitEffect() { Once(Kind::PetInit, _fixedRoot, MapConfig::PetInitSPineRes, "animation"); }

void EntityEffectComp::ShowAlertEffect() { Once(Kind::Alert, _root, MapConfig::HeroAlertSpineRes, "animation"); }

void EntityEffectComp::ShowMpRecover() { Once(Kind::MpRecover, _fixedRoot, MapConfig::MpRecoverSpineRes, "mana"); }

// This and the run-away effect loop with no hide call of their own; they last until Recycle
// empties the map.
void EntityEffectComp::ShowBossEffect() { Loop(Kind::Boss, _fixedRoot, MapConfig::BigBossSpineRes, "boss_effect"); }

void EntityEffectComp::ShowRunAwayEffect() { Loop(Kind::RunAway, _root, MapConfig::BossRunAwaySpineRes, "runaway"); }

void EntityEffectComp::PlayDoorLightEffect() {
    Once(Kind::DoorLight, _fixedRoot, MapConfig::DoorLightSpineRes, "open0", -11);
}
