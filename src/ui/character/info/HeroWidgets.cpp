/*
 * Fills the widgets of the character popups: a companion's card, a line for a skill or step, and a
 * bar toward the next damage milestone. Each is handed model data by its popup and writes it
 * straight to its children. Just the card keeps state, namely its figure and the move being shown.
 */
#include "ui/character/info/HeroWidgets.h"

#include "app/Screen.h"
#include "app/widgets/SpineView.h"
#include "battle/map/MapConfig.h"
#include "model/characters/CalcHero.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"
#include "ui/character/CharacterText.h"
#include "ui/character/role/LevelWidgets.h"

void FriendCell::OnConstruct() {
    spine = Child<SpineView>("spine_node");
    Child("btn_spine")->OnClick(this, &FriendCell::UpdateSpineState);
}

void FriendCell::UpdateHeroInfo(const CalcHero& hero) {
    const TableHero& row = *DataCache::GetById<TableHero>(hero.intId);
    // Starting again at 0 makes the first tap after a refresh play the second move.
    curAniIndex = 0;
    spine->Show(row.HeroSpine);
    spine->SetOffset({0, -row.SpinePos});
    // The pages count from 0 and the types from 1, so a type of value 1 selects page 0.
    GetController("type")->SetIndex(static_cast<int>(hero.heroType) - 1);
    UICommonFunc::RefreshFriendEvolveLevel(&hero, Child<gui::List>("starlist"));
    Child<gui::Text>("txt_name")->SetText(row.Name());
    Child<gui::Text>("txt_desc")->SetText(row.Desc());
    Child<gui::Text>("txt_lv")->SetText(hero.IsUnlocked() ? BLocalization::Local("03_main_hero_Lv", hero.currentLevel)
                                                          : BLocalization::Local("03_main_friend_forHire"));
    Child<gui::Label>("label_atk")->SetTitle(WholeFigure(hero.Dps()));
}

void FriendCell::UpdateSpineState() {
    constexpr std::string_view moves[] = {MapConfig::AniIdle, MapConfig::AniMove, MapConfig::HeroAniAtk1};
    // Goes round the three moves: 0, 1, 2 and back to 0.
    curAniIndex = (curAniIndex + 1) % std::size(moves);
    spine->Play(moves[curAniIndex], true);
}

void FriendSkillCell::UpdateInfo(const CalcHero& hero, const HeroSkillUnlockInfo& info) {
    const auto& row = *DataCache::GetById<TablePassiveSkill>(info.skillId);
    std::string value = PassiveSkillValue(row, info, info.skillValue);
    // A reborn companion that has yet to regain the skill sees its earlier value, an arrow and
    // then the value to come.
    if (!info.unlocked && hero.rebornLevel > 0)
        value = PassiveSkillValue(row, info, info.preEvoSkillValue) + " → " + value;
    Show(info.unlocked ? Kind::Bought : Kind::Locked, info.skillId, info.requireLv, value + row.Desc());
}

// For a step that is no skill of the companion: the level goes into the description as well as the
// level text.
void FriendSkillCell::UpdateInfoBySkillId(int skillId, int requireLv) {
    Show(Kind::Step, skillId, requireLv, DataCache::GetById<TablePassiveSkill>(skillId)->Desc(requireLv));
}

void FriendSkillCell::Show(Kind kind, int skillId, int requireLv, const std::string& desc) {
    const auto& row = *DataCache::GetById<TablePassiveSkill>(skillId);
    // The enum value is the page index (Locked 0, Bought 1, Step 2), so the order of Kind must
    // match the controller's pages.
    GetController("type")->SetIndex(static_cast<int>(kind));
    Child<gui::Image>("icon")->SetSource(row.Icon);
    Child<gui::Text>("txt_name")->SetText(row.Name());
    Child<gui::Text>("txt_desc")->SetText(desc);
    Child<gui::Text>("txt_lv")->SetText(BLocalization::Local("Level", requireLv));
}

void ProgressBar_DPSBonus::SetHeroLv(const ICalcCharacterBase& character) {
    const auto [reached, next] = character.GetCurrentLevelRatioRange();
    auto* bar = Child<gui::ProgressBar>("bar");
    bar->SetValue(MilestoneProgress(character) * 100);
    GetController("max")->SetIndex(!next);
    // Past the last milestone there is no next one to read, so the code below must not run.
    if (!next) return bar->SetTitleKey("Max");

    // Ratios are totals, so the gain is their quotient: from a ratio of 4 to one of 12 it shows
    // x3. Before the first milestone the next ratio is itself the gain.
    const BigNumber gain = reached ? next->ratio / reached->ratio : next->ratio;
    const char* key = character.IsPlayer() ? "03_main_HeroInfoPop_progressTips" : "03_main_FriendInfoPop_progressTips";
    bar->SetTitle(Format("{0}/{1}", character.currentLevel, next->level));
    Child<gui::Text>("txt_tips")->SetText(BLocalization::Local(key, next->level, "x" + gain.MinifyFormat()));
}
