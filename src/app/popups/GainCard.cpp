/*
 * Turns a DataMsgInfo into the icon, name, description and color that a notice shows. GainCard::Of
 * switches on the kind and hands the id or amount to a small builder, which looks the thing up in
 * the player's model or the tables. A failed lookup gives an empty optional rather than a
 * half-filled card; CommonPop then closes and EquipRewardCell hides itself, so callers must test
 * the result.
 */
#include "app/popups/GainCard.h"

#include "app/ui/ArtifactTexts.h"
#include "app/ui/UICommonFunc.h"
#include "config/ResUtil.h"
#include "model/Calculation.h"
#include "model/artifacts/CalcArtifact.h"
#include "model/equip/CalcEquip.h"
#include "model/features/activity/CalcActivityLuckyBag.h"
#include "model/features/talents/CalcTalent.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

using Card = std::optional<GainCard>;

std::string Times(BigNumber amount) { return " x" + amount.MinifyFormat(); }

Card Cash(const std::string& icon, std::string_view nameKey, BigNumber amount) {
    return GainCard{icon, BLocalization::Local(nameKey) + Times(amount)};
}

Card Artifact(int id) {
    const CalcArtifact* artifact = Calculation::I().GetArtifact(id);
    if (!artifact) return {};
    const TableArtifact& row = *artifact->tableCfg;
    // The level passed on is at least 1: an artifact at level 0 gets the texts of level 1, one at
    // level 7 those of level 7.
    const auto [damage, special] = ArtifactTexts::Of(*artifact, BigNumber::Max(artifact->currentLevel, 1));
    return GainCard{row.Icon, row.Name(), damage + "<br>" + special, row.Quality};
}

// The amount of an item that starts by itself is its seconds.
Card Item(int id, BigNumber amount, bool forced) {
    const CalcItem* item = Calculation::I().GetItem(id);
    const auto* row = DataCache::GetById<TableItem>(id);
    if (!item || !row) return {};
    // For an amount of 30, a forced item keeps its bare name and passes 30 to the description;
    // otherwise the name gains the count and the description gets 0.
    return GainCard{row->Icon, row->Name() + (forced ? "" : Times(amount.Round())),
                    UICommonFunc::FormatItemDescribe(*item, *row, forced ? amount.ToInt() : 0)};
}

Card DiamondSkill(int id) {
    const CalcTalent* talent = Calculation::I().GetTalent(id);
    if (!talent) return {};
    const TableTalent& row = *talent->cfg;
    return GainCard{row.Icon, row.Name(), UICommonFunc::FormatDiamondSkillDesc(*talent, row.Desc())};
}

Card Equip(int identity) {
    const CalcEquip* piece = Calculation::I().GetEquip(identity);
    if (!piece) return {};
    const TableEquipment& row = *piece->cfgEquip;
    // Quality 1 becomes color 0 and other values pass unchanged, so 3 stays 3. EquipRewardCell
    // numbers its own color pages differently, as Quality - 1.
    return GainCard{row.Icon, row.Name(), BLocalization::Local("13_equip_lv", piece->level),
                    row.Quality == 1 ? 0 : row.Quality};
}

Card ActivityCoin(BigNumber amount) {
    // The cast gives null both when no activity is current and when it is of another type, so
    // either case yields no card.
    const auto* activity = dynamic_cast<const CalcActivityLuckyBag*>(Calculation::I().GetCurrentActivity());
    if (!activity || !activity->cfgLuckyBag) return {};
    return GainCard{activity->GetActivityCoinIcon(), activity->cfgLuckyBag->ActivityCashName() + Times(amount)};
}

Card OpenedFunction(int function) {
    // The table holds the function type as text, so the number is turned into its enum name before
    // comparing.
    const auto* row = DataCache::GetTableData<TableOpenFunc>([&](const TableOpenFunc& candidate) {
        return candidate.FuncType == engine::EnumName(static_cast<FuncType>(function));
    });
    // The opened function's text goes in as the card's name; the description stays empty.
    return row ? Card({row->PopIcon, row->PopDesc()}) : std::nullopt;
}

template <class Row>
Card OfRow(int id, auto describe) {
    // describe runs only on a row that was found, so the lambdas passed in can use it without a
    // check.
    const Row* row = DataCache::GetById<Row>(id);
    return row ? Card(describe(*row)) : std::nullopt;
}

}  // namespace

Card GainCard::Of(const DataMsgInfo& gain) {
    const auto& res = ResUtil::I();
    // What the id means depends on the kind: a table id for food, a piece's identity for
    // equipment, a FuncType number for an opened function. The cash kinds ignore it.
    const int id = gain.propId;
    const BigNumber amount = gain.rewardCount;
    switch (gain.proType) {
        case PropertyType::Diamond: return Cash(res.DiamondRes, "Diamond", amount);
        case PropertyType::Gold: return Cash(res.GoldRes, "Gold", amount);
        case PropertyType::EquipCoin: return Cash(res.EquipCashRes, "EquipCoin", amount);
        case PropertyType::TalentPoint: return Cash(res.TalentPointIcon, "TalentPoint", amount.Round());
        case PropertyType::ArtifactPoint:
            return Cash(res.ArtifactPointRes, res.ArtifactPointLanguageKey, amount.Round());
        case PropertyType::ActivityCoin: return ActivityCoin(amount);
        // The pets that hatched have their own window; a bundle's page counts the eggs.
        case PropertyType::PetEgg: return Cash(res.EggRes, res.EggLanguageKey, amount);
        case PropertyType::GetNewArtifact: return Artifact(id);
        case PropertyType::Item: return Item(id, amount, false);
        case PropertyType::ForceItem: return Item(id, amount, true);
        case PropertyType::DiamondSkill: return DiamondSkill(id);
        case PropertyType::Equip: return Equip(id);
        case PropertyType::FuncOpen: return OpenedFunction(id);
        case PropertyType::Pet:
            return OfRow<TablePet>(id, [](const auto& row) { return GainCard{row.Icon, row.Name(), row.Desc()}; });
        case PropertyType::Food:
            return OfRow<TableFood>(id, [&](const auto& row) {
                return GainCard{row.Icon, row.Name() + Times(amount.Round())};
            });
        case PropertyType::HeadPortrait:
            return OfRow<TableHeadPortrait>(id, [](const auto& row) {
                return GainCard{row.Icon, BLocalization::Local("head_name_new")};
            });
        default: return {};
    }
}
