/*
 * Holds what the rows with a level share: the progress to the next milestone, the button that
 * offers levels, and the notice of a damage gain. The button keeps its state in its controller,
 * where Offer writes it and CurState reads it back.
 */
#include "ui/character/role/LevelWidgets.h"

#include "app/Screen.h"
#include "model/characters/ICalcCharacterBase.h"
#include "ui/character/CharacterText.h"

float MilestoneProgress(const ICalcCharacterBase& character) {
    const auto [reached, next] = character.GetCurrentLevelRatioRange();
    // Past the last milestone the bar stays full.
    if (!next) return 1;
    const int from = reached ? reached->level : 0;
    // Between milestones 25 and 50, level 30 gives 5 / 25 = 0.2; before the first one, counting
    // starts at 0.
    return static_cast<float>(character.currentLevel - from) / static_cast<float>(next->level - from);
}

void BtnLevel::Offer(State state, const std::string& action, const BigNumber& cost, bool able,
                     const std::string& note) {
    GetController("state")->SetIndex(static_cast<int>(state));
    GetController("gray_state")->SetIndex(able);
    // The mark is for a hire within reach; upgrades go without it.
    GetController("tips")->SetIndex(able && state == State::Hire);
    SetTouchable(able);
    SetTitle(action);
    Child<gui::Label>("label_cash")->SetTitle(cost == 0 ? BLocalization::Local("Free") : WholeFigure(cost));
    Child<gui::Text>("txt_num")->SetText(note);
}

void BtnLevel::ShowMax() { Offer(State::Max, BLocalization::Local("Max"), 0, false); }

BtnLevel::State BtnLevel::CurState() const { return static_cast<State>(GetController("state")->Index()); }

void LevelRow::RefreshDPSBonus(const ICalcCharacterBase& character, int upLvs) {
    Child<gui::ProgressBar>("milestone")->SetValue(MilestoneProgress(character) * 100);
    const int level = character.currentLevel;
    // A hire has no damage before it to multiply, whatever head start its first level gives.
    if (upLvs <= 0 || level - upLvs <= 0) return;

    const BigNumber gain = character.GetLevelRatio(level) / character.GetLevelRatio(level - upLvs);
    // A ratio going from 4 to 8 gives 2 and is announced; an unchanged one gives 1 and stays
    // silent.
    if (gain <= 1) return;
    Child<gui::Text>("txt_dpsup")->SetText(BLocalization::Local("03_main_hero_dpsUp", gain.MinifyFormat()));
    GetTransition("dpsup_show")->Play();
}

void LevelRow::PlayUpgradeAni() { GetTransition("t0")->Play(); }
