/*
 * Drives the animated figures of a window's show fight from their own animation callbacks. Play
 * records whether the animation loops, and the view's signals reach the virtual handlers only when
 * it does not. Those handlers start the next animation, call UIEntityMgr to hurt enemies, shoot or
 * play effects, and report hits as events. Partners also need Update for their attack timer; the
 * other figures run on callbacks and direct calls.
 */
#include "battle/uifights/UIEntities.h"

#include "app/widgets/SpineView.h"
#include "battle/map/MapConfig.h"
#include "battle/uifights/UIEntityMgr.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "engine/gui/Component.h"

namespace {

constexpr int FirstEnemy = 0;

void ReportSkillEvent(const std::string& aniName, const std::string& evtName) {
    BEventMgr::I().dispatchEvent(UIEvent::SuitSkillEvent, aniName + " " + evtName);
}

}  // namespace

UIBaseEntity::UIBaseEntity(SpineView* parent, std::string_view res, float scale)
    : view(parent), zoom(engine::Vec2{scale, scale} * engine::PixelsPerUnit) {
    parent->SetVisible(true);
    parent->SetZoom(zoom);
    parent->Show(res, {});
    parent->completed.Connect(this, [this](const std::string& name) {
        if (!_loop) OnAnimationEnd(name);
    });
    parent->eventFired.Connect(this, [this](const std::string& event) {
        if (!_loop) OnAnimationEvent(std::string(Skeleton()->AnimationName()), event);
    });
}

UIBaseEntity::~UIBaseEntity() {
    // The view can outlast the figure, so a changed speed is undone before the view is emptied.
    ChangeSpineAniTimeScale(1);
    if (view) view->Clear();
}

engine::Skeleton* UIBaseEntity::Skeleton() const { return view ? view->Skeleton() : nullptr; }

void UIBaseEntity::Play(std::string_view name, bool loop) {
    // Both signal handlers read this flag, so it is set before the view starts the animation.
    _loop = loop;
    if (Skeleton()) view->Play(name, loop);
}

void UIBaseEntity::Idle() { Play(MapConfig::AniIdle, true); }

void UIBaseEntity::Reset() {
    if (auto* skeleton = Skeleton()) skeleton->SetToSetupPose();
}

void UIBaseEntity::ClearTracks() {
    if (auto* skeleton = Skeleton()) skeleton->Stop();
}

void UIBaseEntity::ChangeDirection() {
    zoom.x = -zoom.x;
    if (view) view->SetZoom(zoom);
}

void UIBaseEntity::ChangeVisible(bool isShow) {
    if (view) view->SetVisible(isShow);
}

void UIBaseEntity::ChangeSpineAniTimeScale(float timeScale) {
    if (auto* skeleton = Skeleton()) skeleton->timeScale = timeScale;
}

UIPartnerEntity::UIPartnerEntity(SpineView* parent, std::string_view res, float scale)
    : UIBaseEntity(parent, res, scale) {
    Idle();
}

void UIPartnerEntity::Update(float dt) {
    // The timer runs on below zero during a long stroke. As it restarts when a stroke begins,
    // strokes start 0.8 seconds apart, or once a longer one has ended and Rest has run.
    atkCDTimer -= dt;
    if (atkCDTimer > 0 || !atkAnimateEnd || state != State::Idle) return;

    state = State::Attack;
    atkAnimateEnd = false;
    atkCDTimer = AtkCD;
    // The cheer loops and so reports no end: atkAnimateEnd stays false and nothing more starts
    // here until Rest runs, as through ResetTimerAndState.
    if (isPlayAction) return Play("action", true);

    // With FireGun, counts 0, 1 and 2 give strokes; at 3 he goes into the looping idle, which
    // holds him until ResetTimerAndState. The count has to be reset separately for a new volley.
    if (curSuitSkillType == SuitSkillType::FireGun && normalAtkCount >= FireGunVolley)
        Idle();
    else
        Play(MapConfig::HeroAniAtk1, false);
    ++normalAtkCount;
}

void UIPartnerEntity::PlaySkill(SuitSkillType type, bool playSkill) {
    // Attack bars Update from starting a normal stroke, even when no animation is played here. The
    // end of the skill animation does not lift it; ResetTimerAndState does.
    state = State::Attack;
    curSuitSkillType = type;
    if (playSkill) Play(MapConfig::AniPartnerSkill, false);
}

void UIPartnerEntity::PlaySpine(std::string_view name, bool loop) {
    if (name == MapConfig::AniMove) state = State::Move;
    if (name == MapConfig::AniIdle) state = State::Idle;
    Play(name, loop);
}

void UIPartnerEntity::StopAtk() {
    state = State::Attack;
    Idle();
}

void UIPartnerEntity::ResetTimerAndState() {
    atkCDTimer = AtkCD;
    Rest();
}

void UIPartnerEntity::Rest() {
    atkAnimateEnd = true;
    state = State::Idle;
    Idle();
}

void UIPartnerEntity::OnAnimationEnd(const std::string& name) {
    if (name == MapConfig::HeroAniAtk1 || name == MapConfig::AniIdle) {
        Rest();
    } else if (name == MapConfig::AniPartnerSkill) {
        BEventMgr::I().dispatchEvent(UIEvent::SuitSkillFriendActionEnd);
    } else if (name == "atk2" || name == "atk3" || name == "atk4") {
        UIEntityMgr::ReportHit(HurtSource::SuitSkillAtk);
        BEventMgr::I().dispatchEvent(UIEvent::UIParentEntityAtkEnd);
    }
}

void UIPartnerEntity::OnAnimationEvent(const std::string& aniName, const std::string& evtName) {
    auto& fight = UIEntityMgr::I();
    const bool inSkill = aniName == MapConfig::AniPartnerSkill;
    const bool darkMaster = curSuitSkillType == SuitSkillType::DarkMaster;

    if (evtName == MapConfig::SpineEventDamage) fight.HurtEnemy(FirstEnemy);
    if (evtName == MapConfig::SpineEventBullet && ShootData && ShootData->parentNode) {
        const auto& [res, from, to, parentNode, dirType] = *ShootData;
        // During DarkMaster's skill animation a straight shot is held back and OnSkillEvent
        // reports the event instead; a Beizer shot flies regardless.
        if (dirType == BulletDirType::Beizer)
            fight.ParabolaShoot(res, from, to, parentNode.Get());
        else if (!(inSkill && darkMaster))
            fight.Shoot(res, from, to, parentNode.Get());
    }

    // A shooter's hit is reported when his bullet arrives, so only a partner without ShootData
    // reports it from the stroke, once for each event whatever its name.
    if (inSkill)
        OnSkillEvent(aniName, evtName);
    else if (aniName == MapConfig::HeroAniAtk1 && !ShootData)
        UIEntityMgr::ReportHit(HurtSource::PartnerAtk);
    else if (aniName == "skill2" && darkMaster)
        ReportSkillEvent(aniName, evtName);
}

void UIPartnerEntity::OnSkillEvent(const std::string& aniName, const std::string& evtName) {
    auto& fight = UIEntityMgr::I();
    switch (curSuitSkillType) {
        case SuitSkillType::Gress: return;
        case SuitSkillType::DarkMaster: return ReportSkillEvent(aniName, evtName);
        // No report here: UIOtherEntity reports the JumpUp hit from the effect's own damage event.
        case SuitSkillType::JumpUp: return fight.HurtEnemy(FirstEnemy);
        case SuitSkillType::ExtraBuff: return fight.HurtEnemy(UIEntityMgr::All);
        case SuitSkillType::Monk: BEventMgr::I().dispatchEvent(UIEvent::SuitSkillMonk); [[fallthrough]];
        default: fight.HurtEnemy(UIEntityMgr::All); UIEntityMgr::ReportHit(HurtSource::SuitSkillAtk);
    }
}

UIEnemyEntity::UIEnemyEntity(SpineView* parent, std::string_view res, float scale) : UIBaseEntity(parent, res, scale) {
    Idle();
}

void UIEnemyEntity::BeAttack() { Play(MapConfig::AniBeAttack, false); }

void UIEnemyEntity::OnAnimationEnd(const std::string& name) {
    if (name == MapConfig::AniBeAttack) Idle();
}

UIHeroEntity::UIHeroEntity(SpineView* parent, std::string_view res, float scale, bool isTop)
    : UIBaseEntity(parent, res, scale) {
    if (isTop)
        Attack();
    else
        Play("idle_down", true);
}

void UIHeroEntity::Attack() {
    const std::string_view stroke = MapConfig::HeroAtkActions[curAtkIndex].name;
    curAtkIndex = (curAtkIndex + 1) % MapConfig::HeroAtkActions.size();
    Play(stroke, false);
    UIEntityMgr::I().PlayOtherSpine(BladeLightIndex, stroke, SuitSkillType::None, false);
}

void UIHeroEntity::OnAnimationEnd(const std::string&) {
    // Starting the next stroke from the end of the last makes the chain endless. The lower half
    // loops idle_down, which reports no end, so the two halves do not report a hit twice.
    Attack();
    UIEntityMgr::ReportHit(HurtSource::HeroAtk);
}

void UIOtherEntity::PlaySpine(std::string_view spineName, SuitSkillType type, bool loop) {
    _suitSkillType = type;
    Play(spineName, loop);
    ChangeVisible(true);
}

void UIOtherEntity::OnAnimationEvent(const std::string&, const std::string& evtName) {
    if (evtName == MapConfig::SpineEventDamage && _suitSkillType == SuitSkillType::JumpUp)
        UIEntityMgr::ReportHit(HurtSource::SuitSkillAtk);
}

void UIOtherEntity::OnAnimationEnd(const std::string& name) {
    constexpr int LandingEffect = 2;
    auto& fight = UIEntityMgr::I();
    const bool skillOver = name == "animation" || name == "animation2";

    if (auto* skeleton = Skeleton()) skeleton->PoseAt(name);
    if (!_isSkill || skillOver || name == "come") ChangeVisible(false);
    if (!_isSkill) return;

    // This ending frees the companions whom PlaySkill or StopAtk had held in Attack.
    if (name == "caodi_idle") fight.ResetHeroTimerAndState(UIEntityMgr::All);
    if (skillOver && _suitSkillType == SuitSkillType::JumpUp) {
        // Hiding came first, so the landing effect ends up visible even if it is this very figure,
        // and the end of "come" hides it without getting here again. The companions' stroke is
        // played once so that its end calls Rest and they resume attacking.
        fight.PlayOtherSpine(LandingEffect, "come", SuitSkillType::JumpUp, false);
        fight.PlayParentSpine(MapConfig::HeroAniAtk1, false);
    }
}
