#pragma once

#include <string>

#include "core/BigNumber.h"
#include "engine/gui/Button.h"

class ICalcCharacterBase;

// The share of the way from the damage milestone that a character has reached to the next; 1 past the last.
float MilestoneProgress(const ICalcCharacterBase& character);

// A button that buys something for gold: what it does, the price, and what that brings.
class BtnLevel : public gui::Button {
public:
    // Held down, a button that buys levels goes on buying.
    static constexpr gui::LongPress Repeat{.delay = 0.5f, .repeat = 0.2f};

    enum class State { Hire, Upgrade, Max, Skill, Evolve, Reborn };

    void Offer(State state, const std::string& action, const BigNumber& cost, bool able, const std::string& note = {});
    void ShowMax();

    State CurState() const;
    bool Locked() const { return !Touchable(); }
};

// A row of someone who is levelled with gold: it has a bar towards the next milestone, and cheers on passing one.
class LevelRow : public gui::Component {
public:
    void RefreshDPSBonus(const ICalcCharacterBase& character, int upLvs);
    void PlayUpgradeAni();
};
