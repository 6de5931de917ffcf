#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/effects/EntityEffectComp.h"
#include "battle/entities/SpineComps.h"
#include "battle/map/MapFloor.h"
#include "contracts/BattleParams.h"

enum class EntityType { None, Hero, Enemy, Partner, Goblin, Pet };

// A figure in the scene. The factory makes it and takes it back; its timers and tweens end when it is recycled.
class BaseEntity : public engine::Owner {
public:
    BaseEntity(::EntityType type, std::string_view res, std::unique_ptr<BaseSpineComp> body);
    BaseEntity(const BaseEntity&) = delete;

    void Show(engine::Node* parent, int floorId, float scale);
    virtual void Recycle();
    virtual void Update(float dt) = 0;

    // ---- Place, in map coordinates
    engine::Vec2 Position() const { return position; }
    void SetPosition(engine::Vec2 to);
    // Follows the map to a new origin.
    virtual void ShiftY(float by) { SetPosition(position + engine::Vec2{0, by}); }
    void SetSpineOrder(int order) { SpineNode()->position.z = MapConfig::PixelScale * static_cast<float>(order); }
    void SetDicrection(Direction dir);
    // -1 when it faces left, else 1.
    float Facing() const { return MapUtil::Sign(CurDirection); }
    void Face(const BaseEntity& other);
    bool InScene(float margin) const { return std::abs(position.x) < MapUtil::ScreenHalfW + margin; }

    // ---- Looks
    virtual void Idle() { Play(MapConfig::AniIdle, true); }
    void Play(std::string_view name, bool loop = false) { spineComp->Play(name, loop); }
    float TimeScale() const { return spineComp->TimeScale(); }
    void SetTimeScale(float scale) { spineComp->SetTimeScale(scale); }
    float Scale() const { return SpineNode()->scale.y; }
    void SetScale(float scale) { spineComp->SetScale(scale); }
    // A hidden figure plays on, and keeps its place.
    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    virtual void SetShadeVisible(bool visible) { spineComp->Shade()->SetActive(visible); }
    void SetShadeScale(float scale) { spineComp->SetShadeScale(scale); }
    engine::Node* SpineNode() const { return spineComp->Root(); }
    engine::Skeleton* Skeleton() const { return spineComp->Skeleton(); }
    void PlayEffect(ActiveSkillType type, bool playFinal) { effectComp.AddEffect(type, playFinal); }
    void HideEffect(ActiveSkillType type) { effectComp.HideEffect(type); }

    // ---- Doors
    // Whether it has come out of the door at `posX`, which gives it back its shadow.
    bool CheckMaskOver(int floorId, float posX);
    virtual void FadeOutToDoor() {}

    // ---- Hits
    engine::Vec2 ShowDamagePosition() const { return position + engine::Vec2{0, 0.5f}; }
    // A box of its skeleton, in the world.
    engine::Rect BoundingBox(const engine::Rect& box) const;

    const ::EntityType EntityType;
    const std::string SpineRes;
    float InitScale = 1;
    int FloorId = 0;
    Direction CurDirection = Direction::Left;
    bool CrossDoorEffect = false;  // it has walked into a door
    std::shared_ptr<BullectParam> ShootData;

protected:
    std::unique_ptr<BaseSpineComp> spineComp;

public:
    EntityEffectComp effectComp;

protected:
    virtual void OnAnimationEnd(const std::string& /*name*/) {}
    virtual void OnAnimationEvent(const std::string& /*event*/) {}
    virtual void OnDirectionChanged() {}
    // After every step.
    virtual void SetMoveStatus() { Play(MapConfig::AniMove, true); }

    void StepTo(engine::Vec2 to);
    void MoveByX(float x) { StepTo({position.x + x, position.y}); }
    // Walks the way it faces, but not past `limitX`. True once it is there.
    bool Approach(float step, float limitX);
    engine::Tween FadeTo(float alpha, float seconds);

    // Fills ShootData for the next hit: a skill's when it comes with its damage. False when a plain hit has no target.
    bool SetDamageInfo(const GameHeroParam& data, std::optional<BigNumber> skillDamage = {});
    engine::Vec2 ShootPosition();

private:
    BigNumber GetDamage(const GameHeroParam& data, bool crit, const EnemyEntity& target) const;

    engine::Vec2 position;
    std::optional<engine::Vec2> bonePos;
    engine::Tween fade;
    bool _visible = true;
};

// An entity that goes down the stairs.
class WalkingEntity : public BaseEntity {
public:
    using BaseEntity::BaseEntity;

    void Recycle() override;
    void ShiftY(float by) override;
    const std::vector<FloorPath>& Paths() const { return paths; }
    bool PathOver() const { return paths.empty(); }

    bool OnStair = false;

protected:
    // The offsets raise its feet on ordinary floors and in a boss's hall.
    void PushPath(const MapFloor& floor, float offsetY, float bossOffsetY);
    // True when that was the last step.
    bool UpdatePath(float step);

    std::vector<FloorPath> paths;
};
