/*
 * Defines the popups that explain the player, a companion, an active skill and the diamond skills,
 * and registers them together with the widgets they hold. Each is filled when shown, from the live
 * model and the parameter it was opened with, so nothing is kept between openings. The two with
 * lists empty them into the pool and build them again. A companion or skill id unknown to the
 * model closes the popup before anything is written.
 */
#include "app/Screen.h"
#include "config/CalcUtil.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/characters/CalcHero.h"
#include "model/characters/CalcPlayer.h"
#include "model/features/skills/CalcActiveSkill.h"
#include "tables/HeroTables.h"
#include "ui/character/CharacterScreens.h"
#include "ui/character/info/HeroStats.h"
#include "ui/character/info/HeroWidgets.h"
#include "ui/character/info/InfoParams.h"
#include "ui/character/profile/AccountInfoNode.h"

namespace {

// The player's account, record and bonuses.
class HeroInfoPop : public PopWindow {
    void OnShown() override {
        auto* list = Child<gui::List>("list_desc");
        // Rows from the last opening go back to the pool first, otherwise the new ones would be
        // added below them.
        list->RemoveChildrenToPool();
        for (const StatGroup& group : CollectHeroStats()) {
            list->AddItemFromPool<gui::Label>(gui::List::Kind(1, gui::List::Named(group.titleKey)),
                                              "ui://03_main/TitleDesc")
                ->SetTitleKey(group.titleKey);
            // Each group starts its stripes afresh, so the first line under a title is always
            // striped.
            bool striped = true;
            for (const StatLine& line : group.lines) {
                auto* item = list->AddItemFromPool<gui::Label>(gui::List::Named(line.key));
                item->SetTitleKey(line.key);
                item->Child<gui::Text>("txt_num")->SetText(line.value);
                // The exchange hands over the present value and flips it for the next line: 1, 0,
                // 1 and so on.
                item->GetController("striped")->SetIndex(std::exchange(striped, !striped));
            }
        }
        list->ScrollToStart();
        Child<ProgressBar_DPSBonus>("milestone")->SetHeroLv(Calculation::I().Player);
        // The account node is told of showing and hiding by hand, so this call and the one in
        // OnHideEnd belong together.
        Child<AccountInfoNode>("account")->OnShow();
    }

    void OnHideEnd() override { Child<AccountInfoNode>("account")->OnHide(); }
};

// A companion, and all that its levels will bring. Opened with its id.
class FriendInfoPop : public PopWindow {
    // The passive-skill rows that describe the two steps.
    static constexpr int EvolveSkillId = 60000, RebornSkillId = 69999;

    void OnShown() override {
        const CalcHero* hero = Calculation::I().GetHeroInfo(ParamOr<int>());
        if (!hero) return CloseSelf();
        Child<FriendCell>("friend_cell")->UpdateHeroInfo(*hero);
        Child<ProgressBar_DPSBonus>("milestone")->SetHeroLv(*hero);

        const CalcUtil& rules = CalcUtil::I();
        auto* list = Child<gui::List>("list");
        // The skill id also names the pooled row, and the two steps use their own row ids for it.
        const auto addLine = [list](int skillId) { return list->AddItemFromPool<FriendSkillCell>(skillId); };
        list->RemoveChildrenToPool();
        bool evolved = false;
        for (const HeroSkillUnlockInfo& skill : hero->skills) {
            // Puts the evolution line before the first skill that needs at least the evolution
            // level. If that level were 50 and the skills needed 10, 40, 60 and 80, it would stand
            // before 60. This relies on the skills coming in rising order of level. The flag is
            // flipped when the level test passes, so the line is added once at most.
            if (skill.requireLv >= rules.HeroEvolveLevel && !std::exchange(evolved, true))
                addLine(EvolveSkillId)->UpdateInfoBySkillId(EvolveSkillId, rules.HeroEvolveLevel);
            addLine(skill.skillId)->UpdateInfo(*hero, skill);
        }
        // The rebirth closes the list, and is left out once the companion has been reborn as often
        // as the rules allow.
        if (hero->rebornLevel < rules.HeroMaxReborn)
            addLine(RebornSkillId)->UpdateInfoBySkillId(RebornSkillId, rules.HeroRebornLevel);
        list->ScrollToStart();
    }
};

class SkillInfoPop : public PopWindow {
    void OnShown() override {
        const CalcActiveSkill* skill = Calculation::I().GetActiveSkillInfo(ParamOr<SkillInfoPopParam>().skillId);
        if (!skill) return CloseSelf();
        const TableActiveSkill& row = *skill->cfg;
        Child<gui::Image>("icon")->SetSource(row.Icon);
        Write("txt_name", row.Name());
        // A locked skill shows the level it requires instead of its own.
        Write("txt_lv", skill->IsUnlocked() ? BLocalization::Local("Level", skill->currentLevel)
                                            : BLocalization::Local("03_main_hero_needLevel", skill->cfgRequireLv));
        Write("txt_desc", UICommonFunc::FormatSkillDescribe(*skill, row));
        Write("txt_desc2", row.Desc2(Figure(*skill, skill->skillValue)));
        // The duration means something for a buff alone. Its text is set in any case, but stays
        // hidden for other skills.
        Child("time")->SetVisible(skill->IsBuff());
        Child<gui::Label>("time")->SetTitle(NumberFormatter::ConvertTimeToString(skill->activeTime));
        Child<gui::Label>("cd")->SetTitle(NumberFormatter::ConvertTimeToString(CalcUtil::I().ActiveSkillCD));
        Child<gui::Label>("mp")->SetTitle(NumberFormatter::MinifyFormat(skill->mpCost));
        ShowNextLevel(*skill);
    }

    void ShowNextLevel(const CalcActiveSkill& skill) {
        // Index 1 stands for having no next level to offer, either because the skill is at its
        // maximum or because it is still locked. The texts below are written all the same.
        GetController("nextCtr")->SetIndex(skill.IsSkillMaxLv() || !skill.IsUnlocked());
        const int level = skill.currentLevel;
        // What is shown is the difference between two levels and not the new total: 30 at this
        // level and 36 at the next gives 6. The mana cost is worked out in the same way.
        const BigNumber gain = skill.GetSkillValueAtLevel(level + 1) - skill.GetSkillValueAtLevel(level);
        const double mana = skill.GetMpCostAtLevel(level + 1) - skill.GetMpCostAtLevel(level);
        Write("txt_next_dps", BLocalization::Local(GainKey(skill.skillType), Figure(skill, gain)));
        Write("txt_next_mp", BLocalization::Local("ActiveSkill_Desc2_MpCost", NumberFormatter::MinifyFormat(mana)));
    }

    // Skill types not named here are described as damage.
    static std::string_view GainKey(ActiveSkillType type) {
        if (type == ActiveSkillType::GoldHand) return "ActiveSkill_Desc2_TapGold";
        return type == ActiveSkillType::CritChance ? "ActiveSkill_Desc2_Chance" : "ActiveSkill_Desc2_Damage";
    }

    // Critical chance is held as a fraction, so 0.15 becomes 15. No percent sign is added, which
    // leaves that to the localized text around it.
    static std::string Figure(const CalcActiveSkill& skill, const BigNumber& value) {
        return (skill.skillType == ActiveSkillType::CritChance ? value * 100 : value).MinifyFormat();
    }

    void Write(std::string_view child, const std::string& text) { Child<gui::Text>(child)->SetText(text); }
};

// It says the same of every diamond skill, and its package says all of that.
class DiamondSkillInfoPop : public PopWindow {};

}  // namespace

// The classes above are local to this file, so other code reaches them through these
// registrations: windows by their UIId, components by package and name.
void RegisterHeroInfoScreens() {
    FGUIConfig::AddWindow<HeroInfoPop>(UIId::HeroInfoPop, "03_main", "HeroInfoPop");
    FGUIConfig::AddWindow<FriendInfoPop>(UIId::FriendInfoPop, "03_main", "FriendInfoPop");
    FGUIConfig::AddWindow<SkillInfoPop>(UIId::SkillInfoPop, "03_main", "SkillInfoPop");
    FGUIConfig::AddWindow<DiamondSkillInfoPop>(UIId::DiamondSkillInfoPop, "03_main", "DiamondSkillInfoPop");
    FGUIConfig::AddComp<FriendCell>("03_main", "FriendCell");
    FGUIConfig::AddComp<FriendSkillCell>("03_main", "FriendSkillCell");
    FGUIConfig::AddComp<ProgressBar_DPSBonus>("03_main", "ProgressBar_DPSBonus");
}
