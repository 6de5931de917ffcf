/*
 * Gathers the player's figures into titled groups of label keys and finished text. One helper
 * builds each group from the record, the model or the bonus totals, and CollectHeroStats puts them
 * in display order. Labels are found by numbered keys, so the order of the values inside a helper
 * decides which label each one gets. Zeros are weeded out at the very end, by their text, once all
 * keys have been given out.
 */
#include "ui/character/info/HeroStats.h"

#include <algorithm>

#include "app/ui/UICommonFunc.h"
#include "core/Math.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "model/features/pets/CalcPetAll.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompBase.h"
#include "playerdata/comps/CompRecord.h"
#include "tables/HeroTables.h"
#include "ui/character/CharacterText.h"

namespace {

using Lines = std::vector<StatLine>;

std::string Key(std::string_view name) { return "03_main_HeroInfoPop_" + std::string(name); }

// The test is on the formatted text and not on the number, so a small value that rounds to "0%" is
// dropped as well. A new prefix or suffix needs its zero form added to this list.
bool ShowsZero(const StatLine& line) {
    constexpr std::string_view zeros[] = {"0", "+0", "-0", "x0", "0%", "+0%", "-0%", "x0%"};
    return std::ranges::find(zeros, line.value) != std::end(zeros);
}

BigNumber ShownBonus(BonusType type) { return Calculation::I().GetShowingBonus(type); }

std::string BonusText(BonusType type, const BigNumber& value, std::string_view left, std::string_view right = {}) {
    return UICommonFunc::FormatValueWithSymbol(value, left, right, UICommonFunc::GetBonusValueRoundNum(type));
}

// The lines of a group are its key followed by 1, 2, 3 and on, one for each type in order.
Lines Bonuses(std::string_view group, std::initializer_list<BonusType> types, std::string_view left,
              std::string_view right = {}) {
    // The number comes from the lines already present, so the first is 1. Putting a type in the
    // middle of a caller's list shifts the label of each one after it; new types belong at the
    // end, together with a new key.
    Lines lines;
    for (BonusType type : types)
        lines.push_back(
            {Key(group) + std::to_string(lines.size() + 1), BonusText(type, ShownBonus(type), left, right)});
    return lines;
}

std::string PerMinute() { return "/" + BLocalization::Local("Minute"); }
std::string PerHour() { return "/" + BLocalization::Local("Hour"); }

// The array below is matched to the keys gameData1 to gameData14 purely by position: the stage is
// 1, the gold is 2, the day number is 13 and the play time is 14.
Lines Lifetime() {
    using enum RecordGameDataType;
    const CompRecord& record = *PlayerUtil::I().GetComp<CompRecord>();
    const auto count = [&](RecordGameDataType type) { return std::to_string(record.GetAppointCount(type)); };
    const std::string values[] = {
        std::to_string(Calculation::I().HistoryStage()),
        WholeFigure(record.GetAllGold()),
        count(ClickCount),
        count(KilledEnemyCount),
        count(KilledBossCount),
        count(KilledBoxCount),
        count(KilledMpCount),
        count(KilledJumpCount),
        count(CritCount),
        std::to_string(Calculation::I().ReviveNum()),
        count(ArtifactCount),
        count(ClickFairyCount),
        std::to_string(PlayerUtil::I().GetComp<CompBase>()->GetDayNum()),
        NumberFormatter::ConvertTimeToString(static_cast<double>(record.GetAppointCount(AllGameTime))),
    };
    Lines lines;
    for (const std::string& value : values)
        lines.push_back({Key("gameData" + std::to_string(lines.size() + 1)), value});
    return lines;
}

// The mana maximum is rounded before it is formatted, while the recovery keeps its fraction and
// gains a "per minute" ending.
Lines Current() {
    using enum BonusType;
    return {{Key("curData1"), std::to_string(Math::ToInt(Calculation::I().Heros.GetHeroTotalLevels()))},
            {Key("curData2"), BonusText(MpMax, ShownBonus(MpMax).Round(), "")},
            {Key("curData3"), BonusText(MpRecover, ShownBonus(MpRecover), "", PerMinute())}};
}

Lines Output() {
    const Calculation& model = Calculation::I();
    return {{Key("dpsData1"), WholeFigure(model.CurrentPlayerDamage())},
            {Key("dpsData2"), WholeFigure(model.CurrentHeroTotalDps())},
            {Key("dpsData3"), model.Pet.CurrentPetDamageValue.MinifyFormat()}};
}

Lines Skills() {
    Lines lines;
    const auto& skills = Calculation::I().Skills.GetSkillList();
    // The key takes its number from the skill's place in the full list, not from the lines shown.
    // If the third skill alone is unlocked, its line is still skillData3.
    for (size_t i = 0; i < skills.size(); ++i) {
        const CalcActiveSkill* skill = skills[i];
        if (!skill->IsUnlocked()) continue;
        // Critical chance is added as a percentage, and the other skills multiply, hence "+" for
        // one and "x" for the rest.
        const bool chance = skill->skillType == ActiveSkillType::CritChance;
        lines.push_back({Key("skillData" + std::to_string(i + 1)),
                         chance ? "+" + skill->skillValue.ToPercent() : "x" + skill->skillValue.MinifyFormat()});
    }
    return lines;
}

Lines Damage() {
    using enum BonusType;
    const Calculation& model = Calculation::I();
    // These nine types take hurtData1 to hurtData9. The lines after them carry their numbers by
    // hand, so a tenth type here would clash with hurtData10.
    Lines lines = Bonuses("hurtData",
                          {DamageAll, TapDamage, PlayerCritDamage, HeroDamage, WarriorDamage, ArcherDamage,
                           MagicianDamage, DamageMinion, DamageBoss},
                          "x");
    // Kept out of the group above because it is written as "+…%" and not as a multiplier.
    lines.push_back({Key("hurtData10"), BonusText(TapDamageFromDPS, ShownBonus(TapDamageFromDPS), "+", "%")});

    // A bonus that is not above zero counts as 1, so that the pets' own increase still shows. With
    // an increase of 3, a bonus of 0 gives 3 and a bonus of 2 gives 6.
    const BigNumber pet = ShownBonus(PetDamage);
    lines.push_back(
        {Key("hurtData11"), BonusText(PetDamage, (pet > 0 ? pet : BigNumber(1)) * model.Pet.TotalDamageIncrease, "x")});
    // The line appears when the bonus per rebirth is above 1. The count is taken as at least 1, so
    // 1.5 gives 1.5 before the first revival and 6 after four.
    if (const BigNumber perRevive = ShownBonus(DamageFromReviveNum); perRevive > 1)
        lines.push_back({Key("hurtData12"), "x" + (perRevive * std::max(1, model.ReviveNum())).MinifyFormat()});
    return lines;
}

Lines Others() {
    using enum BonusType;
    // For the bonuses written as an added percentage. The last of them, the move speed, uses a
    // full key of its own without the prefix that Key puts on.
    const auto share = [](BonusType type) { return BonusText(type, ShownBonus(type), "+", "%"); };
    return {{Key("otherData1"), "+" + NumberFormatter::ConvertTimeToString(ShownBonus(BossTime).ToDouble())},
            {Key("otherData2"), share(MpReturn)},
            {Key("otherData3"), BonusText(OfflineFloorSpeed, ShownBonus(OfflineFloorSpeed).Round(), "+", PerHour())},
            {Key("otherData4"), BonusText(OfflineFloorMax, ShownBonus(OfflineFloorMax).Round(), "+")},
            {Key("otherData5"), share(HeroSkillEffect)},
            {"BonusType_Desc_MoveSpeed", share(MoveSpeed)}};
}

}  // namespace

// The groups stand here in the order in which they are shown.
std::vector<StatGroup> CollectHeroStats() {
    using enum BonusType;
    std::vector<StatGroup> groups = {
        {Key("desc1"), Lifetime()},
        {Key("curData"), Current()},
        {Key("dpsData"), Output()},
        {Key("skillData"), Skills()},
        {Key("hurtData"), Damage()},
        {Key("goldData"),
         Bonuses("goldData", {GoldAll, GoldBoss, GoldBoxReward, FairyMulti, GoldMinion, GoldOffLine}, "x")},
        {Key("chanceData"), Bonuses("chanceData",
                                    {PlayerCritChance, GoldBoxChance, Gold10xChance, FairyChance, SkipStageChance,
                                     MpMonsterChance, MpSuck, MultiGoldBoxChance},
                                    "+", "%")},
        {Key("reduceData"), Bonuses("reduceData", {HPMinion, HPBoss, AllUpgradeCost, HeroUpgradeCost}, "-", "%")},
        {Key("otherData"), Others()},
    };
    // Lines go first, since a group can become empty through this step. The keys are already
    // fixed, so dropping goldData2 leaves goldData3 with its own label.
    for (StatGroup& group : groups) std::erase_if(group.lines, ShowsZero);
    // HeroInfoPop writes a title for each group it receives, so an empty one would leave a bare
    // heading.
    std::erase_if(groups, [](const StatGroup& group) { return group.lines.empty(); });
    return groups;
}
