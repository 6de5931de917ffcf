#pragma once

#include <vector>

#include "contracts/RewardRecords.h"

struct TableExchangeCode;

// The gift codes, and which of them the player has redeemed.
class CalcSetting {
public:
    void SetData(const std::vector<int>& receivedCodes);
    void Reset() { *this = {}; }

    // False when the code was redeemed before.
    bool ReceiveCodeGift(int id);
    std::vector<RewardInfo> GetRewardList(int cfgId) const;

    std::vector<int> ReceivedCodeList;
    std::vector<const TableExchangeCode*> ExchangeCodeList;
};
