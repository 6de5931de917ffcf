#pragma once

#include <map>

#include "battle/effects/SpineEffect.h"
#include "tables/TableEnums.h"

// The effects that one figure wears, at most one of each kind. Showing a kind again restarts it.
class EntityEffectComp : public engine::Owner {
public:
    explicit EntityEffectComp(engine::Node* figure);

    // Effects keep their own size whatever the figure's; `scale` and `y` fit them to an unusual body.
    void ResetRootInfo(float figureScale, float scale = 1, float y = 0);
    void OnRootChangedDicrection(float figureScaleX);
    void Recycle() { effects.clear(); }

    // The player's skills. `playFinal` skips the casting, for a skill that is already running.
    void AddEffect(ActiveSkillType type, bool playFinal);
    void HideEffect(ActiveSkillType type);
    // Afflictions of a monster.
    void AddEffect(DiamondSkillType type, engine::Vec2 pos, float scale);
    void HideEffect(DiamondSkillType type);

    // Suit skills
    void PlaySkillStartEffect();
    void HideSkillStartEffect() { effects.erase(Kind::SkillStart); }
    void PlaySkillEndEffect();
    void PlayCoinEffect();
    void PlayLaoLongEffect(float scale);
    void HideLaoLongEffect() { effects.erase(Kind::Cage); }
    void AddSpriteBuff(BonusType buff);
    void RemoveSpriteBuff() { effects.erase(Kind::SpriteBuff); }

    // The world boss's hold
    void AddBeAtkEffect(std::string_view res);
    void RemoveBeAtkEffect() { effects.erase(Kind::Control); }

    void ShowComeEffect();
    void ShowPetInitEffect();
    void ShowAlertEffect();
    void ShowMpRecover();
    void ShowBossEffect();
    void ShowRunAwayEffect();
    void PlayDoorLightEffect();

private:
    // clang-format off
    enum class Kind {
        Wing, Dps, Fire, Lightning, Poison, SkillStart, SkillEnd, Coin, Cage, SpriteBuff, Control,
        Come, PetInit, Alert, MpRecover, Boss, RunAway, DoorLight
    };
    // clang-format on

    SpineEffect& Get(Kind kind, engine::Node* parent, std::string_view res, float depth);
    SpineEffect& Loop(Kind kind, engine::Node* parent, std::string_view res, std::string_view name, float depth = 0);
    SpineEffect& Once(Kind kind, engine::Node* parent, std::string_view res, std::string_view name, float depth = 0);
    void FadeAway(Kind kind);

    engine::Node* _root;       // turns with the figure
    engine::Node* _fixedRoot;  // is never mirrored
    std::map<Kind, SpineEffect> effects;
};
