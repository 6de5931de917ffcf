#pragma once

#include "app/widgets/TimerNodeController.h"
#include "contracts/BattleParams.h"
#include "engine/gui/Button.h"

class CalcActiveSkill;

// Casts one active skill, and shows its cost, or how long it has yet to run or cool down.
class GameSkillItem : public gui::Button {
public:
    void OnShow(const CalcActiveSkill& shown);
    const CalcActiveSkill& Skill() const { return *skill; }

    void UpdateSkillInfo();
    void CheckSkillMp();
    // Its icon flies in from that point of the screen.
    void ShowFairyEffect(gui::Vec2 from, gui::Component* skillParent) const;
    void Update();

protected:
    void OnConstruct() override;

private:
    enum Page { Locked, Ready, Using, CoolingDown, ShortOfMana };

    bool NeedUpdateMP() const;
    Page ReadyPage() const;
    void OnClickItem();
    void HideBuffEffect() const;

    const CalcActiveSkill* skill = nullptr;
    gui::Controller* stateCtr = nullptr;
    gui::ProgressBar* progress = nullptr;
    TimerNodeController TimerCtr;
};

// The mana bar.
class SkilEnergyProgress : public gui::ProgressBar {
public:
    // Takes the model's values at once.
    void OnShown();
    void OnMpChange(const GameMpInfo& mpInfo);
    void OnLanguageChange();

    // Sends sparks of mana into the bar from that point of the screen.
    void AddUIMPEffect(gui::Vec2 from, int count);
    // The same from a monster on the map.
    void AddMPEffect(gui::Vec2 mapPoint, int count);

private:
    static constexpr std::string_view Lang_MpRecover = "04_game_MpRecover";

    void DisplayInfo(const GameMpInfo& mpInfo);
    double Percent() const;

    GameMpInfo shown;
};
