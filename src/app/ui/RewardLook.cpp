/*
 * Turns a reward's type and id into the icon, name and, for some kinds, quality that a window
 * shows. RewardLook::Of is one switch: kinds backed by a table go through OfRow, which reads the
 * row with that id, while currencies and random rewards pair a picture from ResUtil with a
 * localised name. A type without a case yields an empty look.
 */
#include "app/ui/RewardLook.h"

#include "config/ResUtil.h"
#include "core/BLocalization.h"
#include "model/Calculation.h"
#include "model/features/activity/CalcActivity.h"
#include "model/features/activity/CalcActivityLuckyBag.h"
#include "tables/Tables.h"

namespace {

template <class Row>
RewardLook OfRow(int id) {
    const Row* row = DataCache::GetById<Row>(id);
    if (!row) return {};
    RewardLook look{row->Icon, row->Name()};
    // Branches for other row types are dropped at compile time, so a table without Quality or
    // IsSuit still fits here.
    if constexpr (std::is_same_v<Row, TableEquipment>) {
        look.quality = row->Quality;
        look.suit = row->IsSuit;
    }
    if constexpr (std::is_same_v<Row, TableFood>) look.quality = row->Quality;
    return look;
}

RewardLook OfActivityCoin() {
    const CalcActivity& activity = Calculation::I().Activity;
    // The cast gives null for any other kind of activity; the name then stays empty, while the
    // icon still comes from the activity.
    const auto* fair = dynamic_cast<const CalcActivityLuckyBag*>(activity.GetRuningActivity());
    return {activity.GetActivityCoinIcon(), fair && fair->cfgLuckyBag ? fair->cfgLuckyBag->ActivityCashName() : ""};
}

}  // namespace

RewardLook RewardLook::Of(RewardType type, int id) {
    using enum RewardType;
    const ResUtil& res = ResUtil::I();
    const auto text = [](std::string_view key) { return BLocalization::Local(key); };
    switch (type) {
        case Item: return OfRow<TableItem>(id);
        case Equip:
        case EquipLevel: return OfRow<TableEquipment>(id);
        case Pet: return OfRow<TablePet>(id);
        case Food: return OfRow<TableFood>(id);
        case DiamondSkill: return OfRow<TableTalent>(id);
        case HeadPortrait: return OfRow<TableHeadPortrait>(id);
        case ActivityCoin: return OfActivityCoin();
        case Diamond: return {res.DiamondRes2, text(res.DiamondLanguageKey)};
        case ArtifactPoint:
        case ArtifactPointCount: return {res.ArtifactPointRes, text(res.ArtifactPointLanguageKey)};
        case EquipCoin: return {res.EquipCashRes, text(res.EquipCoinLanguageKey)};
        case PetEgg: return {res.EggRes, text(res.EggLanguageKey)};
        case TalentPoint: return {res.TalentPointIcon, text("TalentPoint")};
        case ItemRand: return {res.RandItemRes, text("06_shop_BoxReward_item")};
        case EquipRandom: return {res.CommonEquipRes, text("06_shop_BoxReward_equipRandom")};
        case EquipQuality:
            // The third value lands in quality: an id of 3 reads the key ending in equipType3 and
            // sets quality to 3.
            return {res.CommonEquipRes, text(Format("06_shop_GiftPackPopRewardCell_equipType{0}", id)), id};
        case FoodQuality: return {res.FavorGiftRes, text(Format("06_shop_BoxReward_foodQuality{0}", id)), id};
        default: return {};
    }
}
