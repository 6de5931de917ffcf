/*
 * Holds the behaviour of the suit skills, one class for each kind, and the Create that picks among
 * them. PartnerEntity owns the object: it calls Start, passes on time and animation events, and
 * drops it once IsOver() is true. Unfreeze tells GameMgr that the scene may go on, and each skill
 * chooses its own moment for it. Damage travels in the partner's ShootData, so an attack must have
 * been begun before a skill is created; some skills read that record, or the current target, as
 * soon as they are built or started.
 */
#include "battle/entities/PartnerSkills.h"

#include <utility>

#include "battle/director/EnemyCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/director/HeroCtr.h"
#include "battle/effects/EffectCtr.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/entities/PartnerEntity.h"
#include "battle/map/FloorCtr.h"
#include "config/CalcUtil.h"
#include "engine/time/Timer.h"
#include "model/Calculation.h"
#include "model/features/suits/CalcSuitSkillAll.h"
#include "tables/EquipTables.h"

namespace {

GameMgr& Game() { return GameMgr::I(); }

// One arrow through every monster on the target's floor.
class ArrowPartnerSkill : public BasePartnerSkill {
public:
    using BasePartnerSkill::BasePartnerSkill;

    bool OnAnimationEvent(const std::string& event) override {
        // True means the event is dealt with, so PartnerEntity does not hand it to FollowerEntity
        // and no ordinary shot is fired beside the skill.
        if (event != MapConfig::SpineEventDamage) return true;
        Unfreeze();
        // ShootData still holds the figure of the ordinary attack, so it is replaced before the
        // floor is struck.
        partner.ShootData->damage = SkillDamage();
        Game().AttckFloorEnemy(*partner.ShootData);
        return true;
    }
};

// Grass under the target's feet.
class GrassPartnerSkill : public BasePartnerSkill {
public:
    using BasePartnerSkill::BasePartnerSkill;

    bool OnAnimationEvent(const std::string& event) override {
        if (event != MapConfig::SpineEventBuff) return true;
        const BullectParam& aim = *partner.ShootData;
        // The monster is looked up by id because it may be gone by now; the grass is laid at the
        // aimed spot either way.
        if (EnemyEntity* monster = Game().EnemyCtr.GetEnemyById(aim.toTargetId)) {
            monster->FaceToHero();
            monster->AddSuitSkill(DeBuffSkillType::Gress);
        }
        const TableSuitSkill& row = *suitSkill.skillCfg;
        Game().FloorCtr.AddGrass(aim.to, aim.toFloorId, aim.toTargetId, row.SkillTime, row.SkillValue);
        Unfreeze();
        return true;
    }
};

// Leaps out of sight, and comes down on the target as a cannonball.
class CannonPartnerSkill : public BasePartnerSkill {
public:
    using BasePartnerSkill::BasePartnerSkill;

    void OnStartAnimationEnd() override {
        state = CannonState::WaitDown;
        // The base version is not called: he stays hidden until Return shows him, and the skill is
        // not over when the leap is.
        Unfreeze(false);
    }

    void Update(float dt) override {
        // The timer runs only in WaitDown, since the first test cuts the rest off. With a PreTime
        // of 0.5 and frames of 0.2 it falls to 0.3, 0.1 and -0.1, so he comes down on the third.
        if (state != CannonState::WaitDown || (_timer -= dt) > 0) return;
        state = CannonState::Down;
        partner.SkillAtk(SkillDamage());
        // The first target may have fallen meanwhile: the blast goes where the damage does.
        const EnemyEntity* target = Game().EnemyCtr.Target;
        SpineEffect& cannon = Game().EffectCtr.AddCannon(target ? target->Position() : downPos);
        cannon.SetTimeScale(Game().WorldSpeed);
        cannon.SpineEvent.Connect(this, [this](const std::string&, const std::string& event) {
            if (event == MapConfig::SpineEventDamage) Game().Attack(*partner.ShootData);
        });
        cannon.Complete.Connect(this, &CannonPartnerSkill::Return);
    }

    // His own animation deals no damage here; the blow comes from the cannon's event, connected
    // above.
    bool OnAnimationEvent(const std::string&) override { return true; }
    bool CanMove() const override { return false; }
    bool IsOver() const override { return state == CannonState::Finish; }

private:
    enum class CannonState { Up, WaitDown, Down, Finish };

    void Return() {
        state = CannonState::Finish;
        const EnemyEntity* target = Game().EnemyCtr.Target;
        // If the target he leapt at is no longer the current one, the spot may be far from the
        // party, so HeroCtr places him anew.
        if (!target || target->Identity() != targetId) Game().HeroCtr.PartnerReborn(partner);
        partner.State = PartnerState::Idle;
        partner.SetVisible(true);
        partner.effectComp.ShowComeEffect();
    }

    CannonState state = CannonState::Up;
    float _timer = suitSkill.skillCfg->PreTime;
    // Both this and downPos are taken as the skill is built, while the target still stands;
    // neither ShootData nor Target may be null then.
    int targetId = partner.ShootData->toTargetId;
    engine::Vec2 downPos = Game().EnemyCtr.Target->Position();
};

// A great orb. A target that the monk has thrown up is caged in the air for it.
class DarkMasterPartnerSKill : public BasePartnerSkill {
public:
    using BasePartnerSkill::BasePartnerSkill;

    void Start() override {
        EnemyEntity& target = *Game().EnemyCtr.Target;
        // This has to be settled before the base Start, which asks SkillAnimateName() for the
        // animation: false picks skill1, true picks skill2.
        caged = target.IsFlying();
        if (caged) target.BeAttackByDarkMaster();
        BasePartnerSkill::Start();
    }

    bool OnAnimationEvent(const std::string& event) override {
        if (event != MapConfig::SpineEventBullet) return true;
        Unfreeze();
        // A reference, so these writes change the partner's own record; the copy for the bullet is
        // taken only after the last of them.
        BullectParam& orb = *partner.ShootData;
        orb.damage = SkillDamage();
        orb.scale = partner.Scale();
        orb.resType = BulletResType::Spine;
        orb.res = MapConfig::Hero2BulletSpineRes;
        orb.atkRes = MapConfig::Hero2SkillSpineRes;
        orb.atkResAnimate = EffectAnimations[caged];
        // On the ground the orb sets out 1.5 above his position; against a caged target the
        // starting point of the shot is kept.
        if (!caged) orb.from.y = partner.Position().y + 1.5f;
        // A record of its own, which his next ordinary shot cannot overwrite while the orb is in the air.
        Game().BulletCtr.AddBullet(std::make_shared<BullectParam>(orb));
        return true;
    }

    std::string_view SkillAnimateName() const override { return AtkSkills[caged]; }

private:
    // On the ground, and caged.
    static constexpr std::string_view AtkSkills[] = {"skill1", "skill2"},
                                      EffectAnimations[] = {"animation", "animation2"};

    bool caged = false;
};

// An uppercut that throws the target into the air.
class MonkPartnerSkill : public BasePartnerSkill {
public:
    using BasePartnerSkill::BasePartnerSkill;

    void Start() override {
        BasePartnerSkill::Start();
        // The scene is released by the clock and not by an event: after 1.5 seconds at a
        // WorldSpeed of 1, after 0.75 at 2.
        engine::After(this, HideTime / Game().WorldSpeed, [this] { Unfreeze(); });
    }

    bool OnAnimationEvent(const std::string& event) override {
        EnemyEntity* target = Game().EnemyCtr.GetEnemyById(partner.ShootData->toTargetId);
        // The uppercut is lost if the target has died or vanished before the fist lands.
        if (event != MapConfig::SpineEventDamage || !target || !target->Alive()) return true;
        partner.ShootData->damage = SkillDamage();
        target->BeAttackByMonk(partner);
        return true;
    }

private:
    static constexpr float HideTime = 1.5f;
};

// Takes another form for a while, and lends the whole party a bonus.
class SpritePartnerSkill : public BasePartnerSkill {
public:
    using BasePartnerSkill::BasePartnerSkill;

    void Update(float dt) override {
        _timer -= dt;
        // The rules draw the bonus a moment after the skill has begun.
        const CalcSuitSkill* running = Calculation::I().SuitSkill.GetSkill(suitSkill.skillId);
        // The shown flag is set only once the bonus is active, so the check repeats until then and
        // the buff is added a single time.
        if (running && running->skillBuff.isActive && !std::exchange(shown, true))
            Game().HeroCtr.AddSpriteBuff(running->skillBuff.bonusType);
    }

    // The time runs from the very start, so a short SkillTime could be up before the change is
    // performed; both conditions keep him from being cut off in the middle of it.
    bool IsOver() const override { return performed && _timer <= 0; }

    bool OnAnimationEvent(const std::string& event) override {
        // During the change other events are swallowed. Afterwards they are passed on, so that his
        // attacks in the new form work as ordinary ones do.
        if (event != MapConfig::SpineEventBuff) return !performed;
        Unfreeze();
        return true;
    }

    bool Attack() override {
        // No damage is given, so the blow keeps its ordinary figure; only the animation differs.
        partner.SkillAtk();
        partner.Play("skill1_atk1");
        return true;
    }

    std::string_view LoopFor(std::string_view usual) const override {
        return usual == MapConfig::AniIdle ? "skill1_idle" : "skill1_run";
    }

private:
    bool shown = false;
    float _timer = static_cast<float>(suitSkill.skillCfg->SkillTime);
};

// Grows, pounds away for a while, and shrinks again.
class StonePartnerSkill : public BasePartnerSkill {
public:
    using BasePartnerSkill::BasePartnerSkill;

    // The base Start is not called, since growing takes the place of the opening animation. The
    // scene is therefore released when the growth ends, and the first blow follows at once.
    void Start() override {
        Resize(CalcUtil::I().StoneGrowUpAct, [this] {
            state = StoneState::GrowUp;
            Unfreeze();
            Attack();
        });
    }

    void Update(float dt) override {
        // The blow he has begun still lands.
        if (state != StoneState::GrowUp || (_timer -= dt) > 0 || partner.State == PartnerState::Attack) return;
        state = StoneState::Dowing;
        Resize(CalcUtil::I().StoneSlowDownAct, [this] { state = StoneState::Normal; });
    }

    bool Attack() override {
        constexpr std::string_view Blows[] = {"atk2", "atk3", "atk4"};
        partner.SkillAtk(SkillDamage());
        // The blows go round: atk2, atk3, atk4 and atk2 again.
        partner.Play(Blows[atkIndex++ % std::size(Blows)]);
        return true;
    }

    // While he grows or shrinks this holds back the follower's update, so he neither walks nor
    // attacks.
    bool CanMove() const override { return state == StoneState::GrowUp; }
    bool IsOver() const override { return state == StoneState::Normal; }

private:
    enum class StoneState { Growing, GrowUp, Dowing, Normal };

    void Resize(const std::vector<StoneScaleStruct>& steps, std::function<void()> then) {
        partner.Idle();
        engine::Sequence sequence(this);
        float from = partner.Scale();
        for (const StoneScaleStruct& step : steps) {
            // Only the size of scaleTo counts, measured against InitScale: with an InitScale of
            // 0.5, a scaleTo of -1.5 leads to 0.75.
            const float to = std::abs(step.scaleTo) * partner.InitScale;
            sequence.AppendInterval(step.delay)
                .Append(engine::TweenValue(this, std::exchange(from, to), to, step.duration,
                                           [this](float scale) { partner.SetScale(scale); }));
        }
        sequence.SetTimeScale(Game().WorldSpeed).OnComplete(std::move(then));
    }

    StoneState state = StoneState::Growing;
    float _timer = static_cast<float>(suitSkill.skillCfg->SkillTime);
    size_t atkIndex = 0;
};

}  // namespace

std::unique_ptr<BasePartnerSkill> BasePartnerSkill::Create(PartnerEntity& partner, const CalcSuitSkill& skill) {
    switch (skill.skillType) {
        case SuitSkillType::SuperArrow: return std::make_unique<ArrowPartnerSkill>(partner, skill);
        case SuitSkillType::Gress: return std::make_unique<GrassPartnerSkill>(partner, skill);
        case SuitSkillType::BulkUp: return std::make_unique<StonePartnerSkill>(partner, skill);
        case SuitSkillType::JumpUp: return std::make_unique<CannonPartnerSkill>(partner, skill);
        case SuitSkillType::ExtraBuff: return std::make_unique<SpritePartnerSkill>(partner, skill);
        case SuitSkillType::Monk: return std::make_unique<MonkPartnerSkill>(partner, skill);
        case SuitSkillType::DarkMaster: return std::make_unique<DarkMasterPartnerSKill>(partner, skill);
        // A kind without a class gives null, which OnSkillStart answers with an ordinary attack.
        default: return nullptr;
    }
}

void BasePartnerSkill::Start() { partner.Play(SkillAnimateName()); }

// However the animation went, the scene does not stay frozen past its end.
void BasePartnerSkill::OnStartAnimationEnd() {
    // Skills that last beyond their opening, such as the sprite's, read this to tell the opening
    // from what follows.
    performed = true;
    Unfreeze();
    partner.effectComp.PlaySkillEndEffect();
}

BigNumber BasePartnerSkill::SkillDamage() const {
    // SkillValue is a factor on the party's total: 200 with a value of 3 gives 600.
    return (Calculation::I().CurrentHeroTotalDps() * static_cast<double>(suitSkill.skillCfg->SkillValue)).Round();
}

void BasePartnerSkill::Unfreeze(bool visible) { Game().OnSkillPreEnd(partner, visible); }
