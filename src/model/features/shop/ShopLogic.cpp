/*
 * Reads what gift packs contain and decides which of them are on show. GetShopGoodsStruct goes
 * through the package table, drops sold packs, asks CheckActivityGoodsActive about the rest and
 * sorts them by shelf. The answers combine table rows with the player's state in Calculation, and
 * nothing is kept between calls.
 */
#include "model/features/shop/ShopLogic.h"

#include <tuple>

#include "config/GameConfig.h"
#include "contracts/DebugPort.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/DeviceClock.h"
#include "model/features/Lists.h"
#include "model/features/activity/ICalcActivityData.h"
#include "model/features/shop/CalcLimitGoods.h"
#include "tables/Tables.h"

namespace {

// A reward that names a row, as long as that row exists.
template <class Row>
std::optional<RewardInfo> NamedReward(RewardType type, const std::vector<int>& data, int usualNum = 1) {
    // The caller makes sure that data is not empty. Its first number is the row's id and the
    // second, if there is one, the amount: {12, 3} gives three of row 12, and {12} gives usualNum.
    if (!DataCache::GetById<Row>(data[0])) return std::nullopt;
    return RewardInfo{.type = type, .value = data[0], .num = AtOr(data, 1, usualNum)};
}

ActivityStartType StartTypeOf(const TableGoodsPackage& cfg) { return Utils::GetEnum<ActivityStartType>(cfg.StartType); }

bool BelongsToActivity(const TableGoodsPackage& cfg, int activityId) {
    return StartTypeOf(cfg) == ActivityStartType::Activity && cfg.StartValue == std::to_string(activityId);
}

// A start that still lies ahead does not hide a pack.
bool IsStartedAndRunning(const TableGoodsPackage& cfg) {
    const auto* pack = Calculation::I().LimitGoods.GetStartActivityLimitGoods(cfg.Id);
    // endTime is a length in seconds counted from the player's own start of the pack: 86400 keeps
    // it for one day.
    return pack && Utils::SecondsFromNow(pack->startTime) < cfg.endTime;
}

}  // namespace

void ShopGoodsStruct::AddActivityGoods(const TableGoodsPackage& cfg) {
    // The shelf is created with its first pack. It holds pointers to table rows and does not own
    // them.
    packageDic[Utils::GetEnum<ActivityGoodsType>(cfg.packageType)].push_back(&cfg);
}

std::vector<RewardInfo> ShopLogic::GetGoodsRewards(int id) {
    const auto* row = DataCache::GetById<TableGoodsRewardItems>(id);
    if (!row) return {};
    std::vector<RewardInfo> rewards;
    // The tuples hold references, so seven sets of columns run through one loop without copies.
    // Slots that give no reward are skipped, so a reward's place in the result need not match its
    // slot number. The description is fetched only for slots that count.
    for (const auto& [type, data, desc] : {std::tie(row->RewardType1, row->ItemData1, row->Desc1),
                                           std::tie(row->RewardType2, row->ItemData2, row->Desc2),
                                           std::tie(row->RewardType3, row->ItemData3, row->Desc3),
                                           std::tie(row->RewardType4, row->ItemData4, row->Desc4),
                                           std::tie(row->RewardType5, row->ItemData5, row->Desc5),
                                           std::tie(row->RewardType6, row->ItemData6, row->Desc6),
                                           std::tie(row->RewardType7, row->ItemData7, row->Desc7)}) {
        if (auto reward = ReadRewardSlot(type, data)) rewards.emplace_back(*reward).desc = desc();
    }
    return rewards;
}

std::optional<RewardInfo> ShopLogic::ReadRewardSlot(std::string_view typeName, const std::vector<int>& data) {
    if (data.empty()) return std::nullopt;
    switch (const auto type = Utils::GetEnum<RewardType>(typeName)) {
        case RewardType::Item: return NamedReward<TableItem>(type, data);
        case RewardType::Equip: return NamedReward<TableEquipment>(type, data);
        case RewardType::EquipLevel: return NamedReward<TableEquipment>(type, data, 0);  // its number is the level
        case RewardType::EquipQuality: return NamedReward<TableEquipQuality>(type, data);
        case RewardType::DiamondSkill: return NamedReward<TableTalent>(type, data);
        case RewardType::Pet: return NamedReward<TablePet>(type, data);
        case RewardType::Diamond:
        case RewardType::EquipCoin:
        case RewardType::ActivityCoin:
        case RewardType::PetEgg:
            // These types name no row: the first number is the amount itself, and 0 means an empty
            // slot.
            if (data[0] == 0) return std::nullopt;
            return RewardInfo{.type = type, .num = data[0]};
        default: return std::nullopt;
    }
}

std::vector<const TableGoodsPackage*> ShopLogic::GetActivityGifts(int activityId) {
    // Lists the activity's packs whether or not they are sold or running.
    return DataCache::GetTableDataList<TableGoodsPackage>(
        [activityId](const TableGoodsPackage& cfg) { return BelongsToActivity(cfg, activityId); });
}

bool ShopLogic::CheckActivityGoodsActive(const TableGoodsPackage& cfg) {
    auto& calc = Calculation::I();
    if (GameConfig::I().OpenAllGoods) return true;
    // A pack with a predecessor stays hidden until that one is bought, even if it has no time
    // limit.
    if (cfg.PreId > 0 && !calc.IsProductBought(cfg.PreId)) return false;
    // Without a length the pack is always on, whatever its start type says.
    if (cfg.endTime <= 0) return true;

    switch (StartTypeOf(cfg)) {
        case ActivityStartType::Date: {
            const double age = Utils::SecondsFromNow(DateTime::Parse(cfg.startTime));
            // Here the time runs from the date in the table, the same for all players. The lower
            // bound keeps a pack hidden until that date, when its age is still negative.
            return age >= 0 && age < cfg.endTime;
        }
        case ActivityStartType::Activity: {
            const auto* activity = calc.GetCurrentActivity();
            // The pack must belong to the activity that runs now; a started pack of another
            // activity does not show.
            return activity && BelongsToActivity(cfg, activity->activityId) && IsStartedAndRunning(cfg);
        }
        case ActivityStartType::Guide:
            // StartValue must first match a function in the table before it is read as a FuncType.
            // The function must then be open and the pack's own time still running.
            return DataCache::GetTableData<TableOpenFunc>(
                       [&](const auto& func) { return func.FuncType == cfg.StartValue; }) &&
                   calc.CheckFuncOpen(Utils::GetEnum<FuncType>(cfg.StartValue)) && IsStartedAndRunning(cfg);
        case ActivityStartType::Default:
        case ActivityStartType::Tier: return IsStartedAndRunning(cfg);
        case ActivityStartType::None: break;
    }
    return false;
}

ShopGoodsStruct ShopLogic::GetShopGoodsStruct() {
    auto& calc = Calculation::I();
    const bool showAll = DebugPort::I().CheckDebug(DebugType::OpenAllShop);
    ShopGoodsStruct goods;
    for (const auto& cfg : DataCache::GetTable<TableGoodsPackage>()) {
        // A looping pack goes by the sold mark, which is cleared with each new period, so it can
        // be sold again. Other packs go by the record of purchases.
        const bool sold = cfg.Loop ? calc.LimitGoods.IsGoodsSold(cfg.Id) : calc.IsProductBought(cfg.Id);
        // The debug switch shows sold and inactive packs as well.
        if (showAll || (!sold && CheckActivityGoodsActive(cfg))) goods.AddActivityGoods(cfg);
    }
    return goods;
}
