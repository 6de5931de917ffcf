#pragma once

#include "engine/gui/Label.h"

class CalcHero;
class ICalcCharacterBase;
class SpineView;
struct HeroSkillUnlockInfo;

// A companion's card. The figure shows off its next move at every tap.
class FriendCell : public gui::Component {
public:
    void UpdateHeroInfo(const CalcHero& hero);

private:
    void OnConstruct() override;
    void UpdateSpineState();

    SpineView* spine = nullptr;
    size_t curAniIndex = 0;
};

// A line of a companion's road ahead: a passive skill, the evolution or the rebirth.
class FriendSkillCell : public gui::Component {
public:
    void UpdateInfo(const CalcHero& hero, const HeroSkillUnlockInfo& info);
    void UpdateInfoBySkillId(int skillId, int requireLv);

private:
    enum class Kind { Locked, Bought, Step };

    void Show(Kind kind, int skillId, int requireLv, const std::string& desc);
};

// The way to a character's next damage milestone, and what that will bring.
class ProgressBar_DPSBonus : public gui::Component {
public:
    void SetHeroLv(const ICalcCharacterBase& character);
};
