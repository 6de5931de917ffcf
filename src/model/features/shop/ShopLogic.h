#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "contracts/RewardRecords.h"
#include "tables/TableEnums.h"

struct TableGoodsPackage;

// The gift packs on offer, shelf by shelf.
struct ShopGoodsStruct {
    void AddActivityGoods(const TableGoodsPackage& cfg);

    std::map<ActivityGoodsType, std::vector<const TableGoodsPackage*>> packageDic;
};

// What the gift packs hold and which of them the shop shows. It reads the tables when asked, so it needs no setting up.
class ShopLogic {
public:
    // The contents of a pack, by its ItemPackage.
    static std::vector<RewardInfo> GetGoodsRewards(int id);
    // One reward slot of a pack or a gift code; nothing when it is empty or names something that does not exist.
    static std::optional<RewardInfo> ReadRewardSlot(std::string_view typeName, const std::vector<int>& data);

    static std::vector<const TableGoodsPackage*> GetActivityGifts(int activityId);
    static bool CheckActivityGoodsActive(const TableGoodsPackage& cfg);
    static ShopGoodsStruct GetShopGoodsStruct();
};
