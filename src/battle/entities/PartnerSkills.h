#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/BattleFwd.h"
#include "battle/map/MapConfig.h"
#include "core/BigNumber.h"
#include "model/features/suits/CalcSuitSkill.h"

// One performance of a suit skill. It starts in a frozen scene with its companion hidden, and hands the scene back at
// a moment of its own; until it is over it has the first say in what the companion does.
class BasePartnerSkill : public engine::Owner {
public:
    // Null for the skill that only changes a shot.
    static std::unique_ptr<BasePartnerSkill> Create(PartnerEntity& partner, const CalcSuitSkill& skill);

    BasePartnerSkill(PartnerEntity& partner, const CalcSuitSkill& skill) : partner(partner), suitSkill(skill) {}

    virtual void Start();
    virtual void Update(float /*dt*/) {}
    virtual bool IsOver() const { return performed; }
    // Whether the companion may walk and attack meanwhile.
    virtual bool CanMove() const { return performed; }
    virtual std::string_view SkillAnimateName() const { return MapConfig::AniPartnerSkill; }

    // Each answers true when it has done this in the companion's place.
    virtual bool Attack() { return false; }
    virtual bool OnAnimationEvent(const std::string& /*event*/) { return false; }
    // The animation that the companion plays in place of that loop.
    virtual std::string_view LoopFor(std::string_view usual) const { return usual; }

    virtual void OnStartAnimationEnd();

protected:
    // A multiple of what all the companions deal in a second.
    BigNumber SkillDamage() const;
    void Unfreeze(bool visible = true);

    PartnerEntity& partner;
    const CalcSuitSkill suitSkill;
    bool performed = false;  // its opening animation has ended
};
