/*
 * Lists the gift codes from the table, records which were redeemed and reads their rewards; an
 * unknown code or unreadable reward gives an empty list.
 */
#include "model/features/account/CalcSetting.h"

#include "model/features/Lists.h"
#include "model/features/shop/ShopLogic.h"
#include "tables/Tables.h"

void CalcSetting::SetData(const std::vector<int>& receivedCodes) {
    ReceivedCodeList = receivedCodes;
    ExchangeCodeList.clear();
    // Bound by reference, because the stored pointers must lead to the table's rows.
    for (const auto& row : DataCache::GetTable<TableExchangeCode>()) ExchangeCodeList.push_back(&row);
}

bool CalcSetting::ReceiveCodeGift(int id) { return AddOnce(ReceivedCodeList, id); }

std::vector<RewardInfo> CalcSetting::GetRewardList(int cfgId) const {
    const auto* code = DataCache::GetById<TableExchangeCode>(cfgId);
    if (!code) return {};
    const auto reward = ShopLogic::ReadRewardSlot(code->RewardType1, code->ItemData1);
    if (!reward) return {};
    return {*reward};
}
