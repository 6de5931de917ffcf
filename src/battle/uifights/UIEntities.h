#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Owner.h"
#include "engine/math/Geometry.h"
#include "tables/TableEnums.h"

namespace engine {
class Skeleton;
}
namespace gui {
class Component;
}
class SpineView;

// A figure of a fight that is only for show. It stands in a window's SpineView, and leaves it empty when it goes.
class UIBaseEntity : public engine::Owner {
public:
    UIBaseEntity(SpineView* parent, std::string_view res, float scale);
    UIBaseEntity(const UIBaseEntity&) = delete;
    ~UIBaseEntity() override;

    // A looping animation reports neither its events nor its end.
    void Play(std::string_view name, bool loop);
    void Idle();
    void Reset();
    void ClearTracks();
    void ChangeDirection();
    void ChangeVisible(bool isShow);
    void ChangeSpineAniTimeScale(float timeScale);

    // Null once the view has gone, or for a figure without a skeleton.
    engine::Skeleton* Skeleton() const;

protected:
    virtual void OnAnimationEnd(const std::string& /*name*/) {}
    virtual void OnAnimationEvent(const std::string& /*aniName*/, const std::string& /*evtName*/) {}

private:
    engine::Weak<SpineView> view;
    engine::Vec2 zoom;
    bool _loop = false;
};

// A companion, who attacks by itself until it is told to walk, to stop or to use its suit skill.
class UIPartnerEntity : public UIBaseEntity {
public:
    struct Shot {
        std::string res;
        engine::Vec2 from, to;
        engine::Weak<gui::Component> parentNode;
        BulletDirType dirType = BulletDirType::None;
    };

    UIPartnerEntity(SpineView* parent, std::string_view res, float scale);

    void Update(float dt);
    void PlaySkill(SuitSkillType type, bool playSkill);
    void PlaySpine(std::string_view name, bool loop);
    void StopAtk();
    void ResetTimerAndState();

    std::optional<Shot> ShootData;  // none for a melee fighter
    bool isPlayAction = false;      // cheers in place of attacking
    int normalAtkCount = 0;

private:
    enum class State { Idle, Move, Attack };

    static constexpr float AtkCD = 0.8f;
    static constexpr int FireGunVolley = 3;

    void OnAnimationEnd(const std::string& name) override;
    void OnAnimationEvent(const std::string& aniName, const std::string& evtName) override;
    void OnSkillEvent(const std::string& aniName, const std::string& evtName);
    void Rest();

    State state = State::Idle;
    bool atkAnimateEnd = true;
    float atkCDTimer = 0;
    SuitSkillType curSuitSkillType = SuitSkillType::None;
};

class UIEnemyEntity : public UIBaseEntity {
public:
    UIEnemyEntity(SpineView* parent, std::string_view res, float scale);

    void BeAttack();

private:
    void OnAnimationEnd(const std::string& name) override;
};

// One half of the player's hero. The upper half chains its five strokes without a pause.
class UIHeroEntity : public UIBaseEntity {
public:
    // Where a window puts the blade light among its effects.
    static constexpr int BladeLightIndex = 4;

    UIHeroEntity(SpineView* parent, std::string_view res, float scale, bool isTop);

private:
    void Attack();
    void OnAnimationEnd(const std::string& name) override;

    size_t curAtkIndex = 0;
};

// An effect. An ordinary one hides when its animation ends; a skill's stays unless that animation is its last.
class UIOtherEntity : public UIBaseEntity {
public:
    UIOtherEntity(SpineView* parent, std::string_view res, float scale, bool isSkill)
        : UIBaseEntity(parent, res, scale), _isSkill(isSkill) {}

    void PlaySpine(std::string_view spineName, SuitSkillType type, bool loop);

private:
    void OnAnimationEnd(const std::string& name) override;
    void OnAnimationEvent(const std::string& aniName, const std::string& evtName) override;

    SuitSkillType _suitSkillType = SuitSkillType::None;
    bool _isSkill;
};
