/*
 * Plays the animations of an entity's figure. Requests end in PlayOnSkeleton, which records
 * whether the animation loops, and that flag decides whether the skeleton's signals are passed on
 * as Complete and Event. The hero's figure adds a second skeleton for the legs, a node that lifts
 * both halves together, and a list of sword flashes that UpdateOffsetY prunes.
 */
#include "battle/entities/SpineComps.h"

#include "battle/entities/HeroEntity.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float FramesPerSecond = 30;
// Behind every figure on the floor.
constexpr float ShadeDepth = 10;

}  // namespace

BaseSpineComp::BaseSpineComp(engine::Node* parent, std::string_view res)
    : _root(MapUtil::CreateObject(parent, res)),
      _shade(_root->Add<engine::Sprite>("shade", engine::LoadPicture(MapConfig::SpineShade))),
      skeleton(_root->Add<engine::Skeleton>(res)),
      rootLife(_root->Life()) {
    _shade->position.z = ShadeDepth;
    skeleton->completed.Connect(this, [this](const std::string& animation) {
        if (!_loop) Complete.Emit(animation);
    });
    skeleton->eventFired.Connect(this, [this](const std::string& animation, const std::string& event) {
        if (!_loop) Event.Emit(animation, event);
    });
}

BaseSpineComp::~BaseSpineComp() {
    // The root may have gone before this object does, so the lease is asked before the pointer is
    // used.
    if (rootLife.Valid()) _root->Destroy();
}

void BaseSpineComp::Show(engine::Node* parent) {
    if (_root->Parent() != parent) _root->SetParent(parent);
    _root->SetActive(true);
    _shade->SetActive(true);
    skeleton->color = {};
}

void BaseSpineComp::Hide() {
    // With the flag cleared, the same loop starts anew at the next Play instead of being taken for
    // one still running.
    _loop = false;
    skeleton->Stop();
    skeleton->EndActivity();
    _root->SetActive(false);
}

void BaseSpineComp::PlayOnSkeleton(std::string_view name, bool loop, int frame) {
    if (loop && _loop && skeleton->AnimationName() == name) return;
    _loop = loop;
    // Cuts short the report of the animation it replaces, whose end must not be taken for the new one's.
    skeleton->EndActivity();
    // Frame 15 starts half a second in.
    skeleton->Play(name, loop, static_cast<float>(frame) / FramesPerSecond);
}

void BaseSpineComp::SetScale(float scale) {
    // The sign of x holds the direction, so a mirrored figure stays mirrored: x = -1 scaled to 2
    // becomes -2.
    _root->scale = {std::copysign(scale, _root->scale.x), scale};
    SetShadeScale(shadeScale);
}

void BaseSpineComp::SetShadeScale(float scale) {
    shadeScale = scale;
    // Divides out the root's scale: a shadow of 4 under a root of 2 gets a local scale of 2. It
    // uses y because x may be negative.
    _shade->scale = engine::Vec2{scale, scale} / _root->scale.y;
}

// The size comes from y, so setting the same direction twice does not flip the figure back.
void BaseSpineComp::SetDirection(Direction dir) { _root->scale.x = -MapUtil::Sign(dir) * _root->scale.y; }

void SingleSpine::PlayFixedFrame(std::string_view name, int frame) {
    PlayOnSkeleton(name, false, frame);
    SetTimeScale(0);
}

MainHeroSpine::MainHeroSpine(engine::Node* parent, std::string_view res, const HeroEntity& hero)
    : BaseSpineComp(parent, res),
      hero(hero),
      _heroRoot(_root->Add("spine_root")),
      _leg(_heroRoot->Add<engine::Skeleton>(res)) {
    // After the legs, so in front of them.
    skeleton->SetParent(_heroRoot);
}

void MainHeroSpine::Hide() {
    BaseSpineComp::Hide();
    _leg->Stop();
    _effects.clear();
}

void MainHeroSpine::PlayFixedFrame(std::string_view name, int frame) {
    PlayHalves(name, false, frame);
    SetTimeScale(0);
}

void MainHeroSpine::SetTimeScale(float scale) { skeleton->timeScale = _leg->timeScale = scale; }

// Standing or walking, he holds his sword the same way.
void MainHeroSpine::PlayHalves(std::string_view name, bool loop, int frame) {
    if (hero.State == HeroState::SkillAttack) _effects.clear();
    // Both names give the same upper loop, so it runs on unbroken when he stops or sets off; only
    // the legs change.
    PlayOnSkeleton(name == MapConfig::AniIdle || name == MapConfig::AniMove ? "run_up" : name, loop, frame);
    _leg->SetActive(hero.State != HeroState::Dead);
    LegPlay(hero.Moving);
}

void MainHeroSpine::LegPlay(bool running) {
    const std::string_view name = running ? "run_down" : "idle_down";
    if (_leg->AnimationName() != name) _leg->Play(name, true);
}

void MainHeroSpine::PlayAtk(std::string_view name, int order) {
    SpineEffect& flash = _effects.emplace_back(_root, MapConfig::AtkEffectSpineRes);
    flash.SetTimeScale(TimeScale());
    // Lower depths lie nearer the viewer: order 1 gives -2 and order 2 gives -3, so later strokes
    // cover earlier ones.
    flash.SetPosition({0, 0, order > 0 ? -static_cast<float>(order + 1) : 0});
    flash.Play(name);
}

void MainHeroSpine::UpdateOffsetY(float dt, bool walking) {
    _effects.remove_if([](const SpineEffect& flash) { return flash.IsOver(); });
    float& height = _heroRoot->position.y;
    // The clamp lands exactly on either end, which is what turns the speed round below. Standing
    // still drops him to the ground at once.
    height = walking ? std::clamp(height + MoveSpeed * dt, 0.f, MapConfig::HeroOffsetY) : 0;
    if (height <= 0) MoveSpeed = MapConfig::HeroOffsetSpeed;
    if (height >= MapConfig::HeroOffsetY) MoveSpeed = -MapConfig::HeroOffsetSpeed;
}
