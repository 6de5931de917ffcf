/*
 * Decides which gift packs go on offer and records purchases. Each refresh hands OfferPacks one
 * start rule and a function that returns a start time, or nothing while the pack is not due. Due
 * packs are appended to limitActiviyGoods, which all the refreshes share, so they can run again at
 * each login and day change.
 */
#include "playerdata/comps/CompShop.h"

#include "config/UserDefault.h"
#include "contracts/ActionPort.h"
#include "core/Format.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/account/CalcBase.h"
#include "model/features/activity/ICalcActivityData.h"
#include "tables/DataCache.h"
#include "tables/ShopTables.h"

namespace {

using StartTime = std::optional<DateTime>;

// Offers the packs of one start rule that are not on offer yet and for which `startOf` names a time.
template <class StartOf>
void OfferPacks(CompShop& shop, ActivityStartType rule, StartOf startOf) {
    const std::string_view ruleName = engine::EnumName(rule);
    for (const auto& pack : DataCache::GetTable<TableGoodsPackage>()) {
        // A pack already in the list is left alone, so a later refresh does not restart its time.
        if (pack.StartType != ruleName || shop.GetStartActivityLimitGoods(pack.Id)) continue;
        if (const StartTime start = startOf(pack))
            shop.limitActiviyGoods.push_back({.itemId = pack.Id, .startTime = *start});
    }
}

// `start` is evaluated before the call even when `due` is false, so it must be computable either
// way.
StartTime If(bool due, DateTime start) { return due ? StartTime(start) : std::nullopt; }

}  // namespace

void CompShop::BuyProduct(int productId) {
    Bought = true;
    boughtProducts.push_back(productId);
}

void CompShop::UpdateLimitActivityGoods(const std::vector<GoodsInfo>& list) {
    for (const GoodsInfo& pack : list) {
        // The whole entry is overwritten, start time included.
        if (GoodsInfo* saved = GetStartActivityLimitGoods(pack.itemId)) *saved = pack;
    }
}

void CompShop::FefreshDefaultGoods() {
    OfferPacks(*this, ActivityStartType::Default,
               [](const TableGoodsPackage& pack) { return If(pack.endTime > 0, DateTime::Now()); });
    OfferPacks(*this, ActivityStartType::Date, [](const TableGoodsPackage& pack) {
        // The date is not compared with the clock, so a pack can enter the list before its start.
        return pack.endTime > 0 ? DateTime::TryParse(pack.startTime) : std::nullopt;
    });
}

void CompShop::RefreshStageGoods() {
    const auto& model = Calculation::I();
    OfferPacks(*this, ActivityStartType::Tier, [&](const TableGoodsPackage& pack) {
        // The revive count must match exactly while the stage may be higher: Extra {2, 50} is due
        // at revive 2 from stage 50 on, but not at revive 3. The size test comes first because it
        // guards both indexes.
        const bool reached =
            pack.Extra.size() >= 2 && model.ReviveNum() == pack.Extra[0] && model.CurrentStage() >= pack.Extra[1];
        return If(reached && !RecordLists::Contains(boughtProducts, pack.Id), DateTime::Now());
    });
}

void CompShop::RefreshActivityGoods() {
    const ICalcActivityData* activity = Calculation::I().GetCurrentActivity();
    if (!activity) return;
    OfferPacks(*this, ActivityStartType::Activity, [&](const TableGoodsPackage& pack) {
        const bool belongs = Strings::ParseInt(pack.StartValue) == activity->activityId;
        // The start is the activity's own opening, however late the player logs in.
        return If(belongs && !RecordLists::Contains(boughtProducts, pack.Id), activity->cfgOpenTime);
    });
}

void CompShop::RefreshGuideGoods() {
    OfferPacks(*this, ActivityStartType::Guide, [](const TableGoodsPackage& pack) {
        const bool open = Calculation::I().CheckFuncOpen(Utils::GetEnum<FuncType>(pack.StartValue));
        // The start lies showNeedDays after the refresh that first finds the feature open.
        return If(open, DateTime::Now().AddDays(pack.showNeedDays));
    });
}

void CompShop::RefreshInfo() {
    FefreshDefaultGoods();
    RefreshStageGoods();
    RefreshActivityGoods();
    RefreshGuideGoods();
}

void CompShop::FreshOnLogin() {
    RefreshInfo();
    const int vipHead = UserDefault::I().VipHeadId;
    // Any unlocked right entitles the player to the VIP portrait, which is added only when it is
    // not held yet.
    if (!unlockedRights.empty() && !Calculation::I().BaseInfo.GetHeadPortraitInfo(vipHead))
        ActionPort::I().AddHeadPortrait(vipHead);
}
