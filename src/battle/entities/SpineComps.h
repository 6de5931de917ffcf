#pragma once

#include <list>
#include <string>
#include <string_view>

#include "battle/effects/SpineEffect.h"
#include "battle/map/MapUtil.h"

class HeroEntity;

// The body of an entity: its root in the scene, its shadow and its skeleton. Figures are drawn facing left.
class BaseSpineComp : public engine::Owner {
public:
    BaseSpineComp(engine::Node* parent, std::string_view res);
    ~BaseSpineComp() override;

    virtual void Show(engine::Node* parent);
    virtual void Hide();

    // A loop that is already playing carries on; anything else starts anew.
    virtual void Play(std::string_view name, bool loop) = 0;
    // Holds the figure at that thirtieth of a second, until its time scale is set again.
    virtual void PlayFixedFrame(std::string_view name, int frame) = 0;
    virtual void SetTimeScale(float scale) { skeleton->timeScale = scale; }
    float TimeScale() const { return skeleton->timeScale; }

    // The shadow keeps its size.
    void SetScale(float scale);
    void SetShadeScale(float scale);
    void SetDirection(Direction dir);

    engine::Node* Root() const { return _root; }
    engine::Node* Shade() const { return _shade; }
    engine::Skeleton* Skeleton() const { return skeleton; }

    // Both are silent while it loops.
    SpineAnimateEnd Complete;
    SpineAnimateEvent Event;

protected:
    void PlayOnSkeleton(std::string_view name, bool loop, int frame = 0);

    engine::Node* _root;
    engine::Node* _shade;
    engine::Skeleton* skeleton;

private:
    engine::Lease rootLife;
    float shadeScale = 1;
    bool _loop = false;
};

// Everybody but the hero.
class SingleSpine : public BaseSpineComp {
public:
    using BaseSpineComp::BaseSpineComp;

    void Play(std::string_view name, bool loop) override { PlayOnSkeleton(name, loop); }
    void PlayFixedFrame(std::string_view name, int frame) override;
};

// The hero is two copies of one skeleton, so that his legs keep walking while his sword arm answers the taps.
class MainHeroSpine : public BaseSpineComp {
public:
    MainHeroSpine(engine::Node* parent, std::string_view res, const HeroEntity& hero);

    void Hide() override;
    void Play(std::string_view name, bool loop) override { PlayHalves(name, loop, 0); }
    void PlayFixedFrame(std::string_view name, int frame) override;
    void SetTimeScale(float scale) override;

    void LegPlay(bool running);
    // The flash of one sword stroke.
    void PlayAtk(std::string_view name, int order);
    // Bobs him up and down while he walks.
    void UpdateOffsetY(float dt, bool walking);

private:
    void PlayHalves(std::string_view name, bool loop, int frame);

    const HeroEntity& hero;
    engine::Node* _heroRoot;
    engine::Skeleton* _leg;
    std::list<SpineEffect> _effects;
    float MoveSpeed = MapConfig::HeroOffsetSpeed;
};
