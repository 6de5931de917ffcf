/*
 * Runs the suit-skill preview as a loop of timed steps. OnShown has PreviewNode stage the suit and
 * subscribes to the events that the little fight raises. Update advances UIEntityMgr and, every
 * MaxWaitTime seconds, starts the next step for the skill in hand. What follows within a step is
 * driven by events: the handlers turn ends of actions, hits and spine events into calls on
 * PreviewNode or UIEntityMgr.
 */
#include "ui/character/suits/PreviewSuitSkillPop.h"

#include <array>

#include "app/Screen.h"
#include "battle/entities/BaseEntity.h"
#include "battle/map/MapConfig.h"
#include "battle/uifights/UIEntityMgr.h"
#include "config/CalcUtil.h"
#include "ui/character/suits/PreviewNode.h"

using namespace PreviewCast;

namespace {

constexpr std::array<std::string_view, 3> buffColours{"green", "red", "yellow"};
constexpr std::array<std::string_view, 3> stoneAttacks{"atk2", "atk3", "atk4"};

// The first attack-speed entry in the table decides; without one the factor is 1, which leaves the
// speed unchanged.
float BuffedAttackSpeed() {
    for (const SuitSkillExtraBuffStruct& buff : CalcUtil::I().SuitExtraBuffs) {
        if (static_cast<BonusType>(buff.type) == BonusType::AttackSpeed) return static_cast<float>(buff.value);
    }
    return 1;
}

}  // namespace

void PreviewSuitSkillPop::OnInit() { _previewNode = Child<PreviewNode>("preview"); }

void PreviewSuitSkillPop::OnShown() {
    _curPlayIndex = 0;
    _curBuffIndex = 0;
    // Starting with a full timer makes the first Update play the skill at once instead of after
    // 8.3 seconds.
    _timer = MaxWaitTime;
    // Without a parameter, the suit shown last time is kept.
    _chooseSuitId = ParamOr(_chooseSuitId);
    _suitSkillType = _previewNode->SetInfo(_chooseSuitId);

    Listen(UIEvent::SuitSkillGrowUp, [this] { _previewNode->GrowUp(); });
    Listen(UIEvent::SuitSkillSlowDown, [this] { _previewNode->SlowDown(); });
    Listen(UIEvent::SuitSkillMonk, [this] { _previewNode->MonkMonster(); });
    Listen(UIEvent::SuitSkillFriendActionEnd, &PreviewSuitSkillPop::OnSuitSkillFriendActionEnd);
    Listen(UIEvent::SuitSkillHurt, &PreviewSuitSkillPop::OnSuitSkillHurt);
    Listen(UIEvent::SuitSkillEvent, &PreviewSuitSkillPop::OnSuitSkillEvent);
    Listen(UIEvent::UIParentEntityAtkEnd, &PreviewSuitSkillPop::PlayStoneAtk);
}

// The stage is cleared once the window has finished hiding, not when it starts to.
void PreviewSuitSkillPop::OnHideEnd() { _previewNode->OnHide(); }

void PreviewSuitSkillPop::Update(float dt) {
    UIEntityMgr::I().Update(dt);
    _timer += dt;
    if (_timer < MaxWaitTime) return;
    _timer = 0;
    PlayOrChangeSuitSkill();
    // Counted after the step has played, so the first step sees 0.
    ++_curPlayIndex;
}

void PreviewSuitSkillPop::PlayOrChangeSuitSkill() {
    switch (_suitSkillType) {
        case SuitSkillType::None: return;
        // Even steps cast the skill and odd ones take the grass away, so grass shown in one step
        // is gone by the next.
        case SuitSkillType::Gress: return _curPlayIndex % 2 == 0 ? PlaySkill() : _previewNode->ShowGrass(false);
        case SuitSkillType::BulkUp: return ChangeStoneSize();
        // It has no move of its own: every third shot is the skill.
        case SuitSkillType::FireGun: return UIEntityMgr::I().PlaySkill(Hero, _suitSkillType, false);
        // Step 0 is the companion's own skill. Later steps call on the helper, until the straight
        // ball sets the count back to 0: companion, helper, companion again.
        case SuitSkillType::DarkMaster:
            return _curPlayIndex <= 0 ? PlaySkill() : UIEntityMgr::I().PlaySkill(Helper, _suitSkillType, true);
        default: return PlaySkill();
    }
}

void PreviewSuitSkillPop::PlaySkill() {
    UIEntityMgr::I().PlaySkill(Hero, _suitSkillType, true);
    UIEntityMgr::I().PlayOtherSpine(Flash, "animation", _suitSkillType, false);
}

// Even steps grow the companion and restart the round of blows; odd steps shrink it and land a
// hit. Both go out as events, which the listeners from OnShown turn into GrowUp and SlowDown.
void PreviewSuitSkillPop::ChangeStoneSize() {
    UIEntityMgr::I().PlayParentSpine(MapConfig::AniIdle, true);
    UIEntityMgr::I().PlayOtherSpine(Flash, "animation", _suitSkillType, false);
    if (_curPlayIndex % 2 == 0) {
        _curAtkIndex = 0;
        BEventMgr::I().dispatchEvent(UIEvent::SuitSkillGrowUp);
    } else {
        BEventMgr::I().dispatchEvent(UIEvent::SuitSkillSlowDown);
        _previewNode->CreateHurt(Target, HurtSource::SuitSkillAtk);
    }
}

// Each of these blows asks for the next as it ends.
void PreviewSuitSkillPop::PlayStoneAtk() {
    if (_suitSkillType == SuitSkillType::BulkUp)
        UIEntityMgr::I().PlayParentSpine(stoneAttacks[_curAtkIndex++ % stoneAttacks.size()], false);
}

// Each call moves on one colour: green, red, yellow, then green again. Only green speeds up the
// attacks, and the other two set the speed back to 1, so the boost lasts for one colour.
void PreviewSuitSkillPop::ShowNextBuff() {
    const std::string_view colour = buffColours[_curBuffIndex++ % buffColours.size()];
    for (const int effect : Buffs) UIEntityMgr::I().PlayOtherSpine(effect, colour, _suitSkillType, true);
    for (const auto side : {EntityType::Hero, EntityType::Partner})
        UIEntityMgr::I().ChangeSpineAniTimeScale(colour == "green" ? BuffedAttackSpeed() : 1, side);
}

void PreviewSuitSkillPop::OnSuitSkillFriendActionEnd() {
    switch (_suitSkillType) {
        case SuitSkillType::SuperArrow:
        case SuitSkillType::Monk: break;
        case SuitSkillType::Gress: _previewNode->ShowGrass(true); break;
        case SuitSkillType::ExtraBuff: ShowNextBuff(); break;
        case SuitSkillType::JumpUp:
            // The wait starts afresh when the jump ends, so the next one comes a full 8.3 seconds
            // after that.
            _timer = 0;
            return UIEntityMgr::I().PlayOtherSpine(Cannon, "animation", _suitSkillType, false);
        default: return;
    }
    // Reached only by the cases that break; the jump and the remaining skills return without this
    // reset.
    UIEntityMgr::I().ResetHeroTimerAndState(UIEntityMgr::All);
}

void PreviewSuitSkillPop::OnSuitSkillHurt(const PreviewSuitSkillHurtParam& hit) {
    // The super arrow's skill shot hurts all three monsters. Its ordinary shots, and every hit of
    // the other skills, hurt only the first.
    const bool pierces = _suitSkillType == SuitSkillType::SuperArrow && hit.HurtSource == HurtSource::SuitSkillAtk;
    for (int i = 0; i < (pierces ? PreviewNode::MonsterCount : 1); ++i) _previewNode->CreateHurt(i, hit.HurtSource);
}

// Only the dark master's show reports these: "ANIMATION EVENT".
void PreviewSuitSkillPop::OnSuitSkillEvent(const std::string& text) {
    // The ending names the event and the beginning names the animation it came from. Damage lifts
    // the monster, whatever the animation; a bullet becomes the falling ball if it came from the
    // partner skill, and the straight one otherwise.
    if (text.ends_with(MapConfig::SpineEventDamage)) return _previewNode->MonkMonster();
    if (!text.ends_with(MapConfig::SpineEventBullet)) return;
    if (text.starts_with(MapConfig::AniPartnerSkill)) return _previewNode->BlackBallAtk();
    _previewNode->StraightBlackBallAtk();
    // The show is complete, so the next step begins again with the companion's own skill.
    _curPlayIndex = 0;
}
