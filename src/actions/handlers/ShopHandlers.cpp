/*
 * Carries out what is bought in the shop and grants it. The diamond purchases run their checks
 * first, then take the price through PayDiamonds, and change the model, the save and the player's
 * rewards only once that has succeeded, so a refusal leaves nothing half done. A money purchase
 * comes in as a finished payment result; its goods row then leads to the diamonds or package to
 * grant and to the VIP rights that belong to it.
 */
#include "actions/handlers/ShopHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "config/CalcUtil.h"
#include "config/UserDefault.h"
#include "contracts/UIParams.h"
#include "contracts/UiPort.h"
#include "core/BLog.h"
#include "core/Utils.h"
#include "model/features/items/CalcItemAll.h"
#include "model/features/shop/CalcDiamondShop.h"
#include "model/features/shop/ShopLogic.h"
#include "model/features/suits/CalcSuit.h"
#include "playerdata/comps/CompDiamondShop.h"
#include "playerdata/comps/CompItem.h"
#include "playerdata/comps/CompShop.h"
#include "tables/EquipTables.h"
#include "tables/ShopTables.h"

using namespace action;

namespace {

// True for a known suit piece that is not active in any hero suit. A suit that does not list the
// piece gives a null lookup, which counts as not active there, so the other suits still decide.
bool IsSuitPieceToBuy(int equipId) {
    const auto* row = DataCache::GetById<TableEquipment>(equipId);
    return row && row->IsSuit && std::ranges::none_of(Model().HeroSuits(), [&](const CalcSuit* suit) {
               const auto* piece = RecordLists::FindBy(suit->equipList, &SuitEquipActiveInfo::equipId, equipId);
               return piece && piece->isActive;
           });
}

// The productId is looked up in the table that matches the type. A missing row or another type
// grants nothing here, and the caller still goes on to the VIP rights of the goods.
void GrantGoods(ShopGoodsType type, int productId) {
    if (type == ShopGoodsType::Diamond) {
        if (const auto* pile = DataCache::GetById<TableGoodsDiamond>(productId))
            ActionCommonFunc::GainReward(RewardType::Diamond, 0, pile->Diamond);
    } else if (type == ShopGoodsType::Package) {
        const auto* pack = DataCache::GetById<TableGoodsPackage>(productId);
        if (!pack) return;
        ActionCommonFunc::GainRewards(ShopLogic::GetGoodsRewards(pack->ItemPackage));
    }
}

// The save decides first: when CompShop does not accept the right, the function stops, so bonus,
// reward and portrait are not applied for it.
void UnlockRight(const TableVipRight& right) {
    if (!Saved<CompShop>().UnlockRight(right.RightId)) return;
    BLog::Log("解锁特权：{0} ({1})", right.RightType, right.RightValue);

    const auto type = Utils::GetEnum<VipRightType>(right.RightType);
    // RightValue is text whose meaning depends on the type. Text that is not a number gives id 0,
    // which matters only to the skill and item branches; the bonus update receives the raw text.
    const int id = Strings::ParseInt(right.RightValue).value_or(0);
    Model().UpdateBonusByVipRight(right.RightId, type, right.RightValue);
    if (type == VipRightType::NoAds) {
        PlayerUtil::I().SetNoAds(true);
    } else if (type == VipRightType::UnlockSkill) {
        ActionCommonFunc::GainReward(RewardType::DiamondSkill, id, 0);
    } else if (type == VipRightType::UnlockItem) {
        Model().Items.UnlockItem(id);
        Saved<CompItem>().UnlockItem(id);
        Raise(UserEvent::UpdateItemState, S2CUpdateItemState{{}, id});
    }
    // Reached by every newly unlocked right, including types that have no branch above.
    ActionUtil::AddHeadPortrait(UserDefault::I().VipHeadId);
}

}  // namespace

// The price comes from the table row behind the cell, while the reward comes from the cell itself.
bool ActionDiamondShopBuy::TakeAction(const MessageData& request) {
    const int index = request.itemIndex;
    const DiamondShopItemInfo* cell = Model().Shop.GetShopItem(index);
    // An unknown index, a cell already bought and a cfgId without a row all end as a null row, so
    // one test refuses them before any diamonds are taken.
    const auto* row = cell && !cell->bought ? DataCache::GetById<TableShopDiamondItem>(cell->cfgId) : nullptr;
    if (!row) return Refuse(UserEvent::DiamondShopBuyItem);
    if (!PayDiamonds(row->Price)) return Refuse(UserEvent::DiamondShopBuyItem, ErrorCode::DiamondLimit);

    // The cell pointer is still read by the save and the reward below, so this call has to leave
    // the cell in place.
    Model().BuyDiamondShopItem(index);
    PlayerUtil::I().UpdateDiamondShopItem(index, *cell);
    ActionCommonFunc::GainReward(cell->itemType, cell->itemId, cell->itemNum);
    return Answer(UserEvent::DiamondShopBuyItem, S2CDiamondShopBuyItem{{}, index});
}

bool ActionDiamondShopFresh::TakeAction() {
    if (!PayDiamonds(Model().GetShopFreshPrice())) return Refuse(UserEvent::FreshDiamondShop, ErrorCode::DiamondLimit);

    Model().ReRandDiamondShopItem();
    // Taken by reference after the reroll, so the count, times and item list written to the save
    // are the new ones.
    const CalcDiamondShop& shop = Model().Shop;
    PlayerUtil::I().UpdateDiamondShopDailyFresh(shop.dailyFreshCount, shop.dailyFreshTime);
    PlayerUtil::I().UpdateDiamondShopItemList(shop.lastFreshTime, shop.ItemList());
    return Answer(UserEvent::FreshDiamondShop);
}

// There are two ways to earn a pack: a Video pack uses up one of the daily chances, and any other
// pack costs its price, with a price of 0 passing without payment.
bool ActionDiamondShopEgg::TakeAction(const MessageData& request) {
    const auto* pack = DataCache::GetById<TableShopEgg>(request.eggPackId);
    if (!pack) return Refuse(UserEvent::ShopEgg);
    if (Utils::GetEnum<AcquireType>(pack->Type) == AcquireType::Video) {
        const CalcDiamondShop& shop = Model().Shop;
        if (!shop.EggAble()) return Refuse(UserEvent::ShopEgg);
        Model().RecieveDiamondShopVideoEgg();
        // The shop is a reference, so this stores the count and time as the line above left them.
        PlayerUtil::I().UpdateDiamondShopDailyEgg(shop.dailyEggCount, shop.dailyEggTime);
    } else if (pack->Price > 0 && !PayDiamonds(pack->Price)) {
        return Refuse(UserEvent::ShopEgg, ErrorCode::DiamondLimit);
    }

    // Cleared before adding, so that rewards collected earlier do not mix with the eggs of this
    // pack.
    ActionCommonFunc::ResetTempRewardList();
    ActionCommonFunc::AddReward(RewardType::PetEgg, 0, pack->EggNum);
    UiPort::I().ShowUI(UIId::CommonRewardPop, CommonRewardPopParam{pack->ID});
    return Answer(UserEvent::ShopEgg, S2CDiamondShopEgg{{}, pack->ID});
}

bool ActionDiamondShopBox::TakeAction(const MessageData& request) {
    const auto* box = DataCache::GetById<TableShopDiamondBox>(request.boxId);
    auto rewards = DataCache::GetAllById<TableShopDiamondBoxReward>(request.boxId);
    // A box without reward rows is refused here, ahead of the payment, so diamonds are not spent
    // on an empty box.
    if (!box || rewards.empty()) return Refuse(UserEvent::ShopBox);
    if (box->Price > 0 && !PayDiamonds(box->Price)) return Refuse(UserEvent::ShopBox, ErrorCode::DiamondLimit);

    // Rewards are granted and shown by rising ShowIndex, and equal ones keep their table order: 2,
    // 1, 2 becomes 1, 2, 2 with the two 2s as they were.
    std::ranges::stable_sort(rewards, {}, &TableShopDiamondBoxReward::ShowIndex);
    ActionCommonFunc::ResetTempRewardList();
    for (const auto* row : rewards)
        ActionCommonFunc::AddReward(Utils::GetEnum<RewardType>(row->RewardType), row->RewardId, row->RewardCount);
    // The rows are moved into the popup, so this must come after the loop that grants them.
    UiPort::I().ShowUI(UIId::CommonRewardPop, CommonRewardPopParam{box->ID, std::move(rewards)});
    return Answer(UserEvent::ShopBox, S2CDiamondShopBox{{}, box->ID});
}

bool ActionBuySuitPack::TakeAction(const MessageData& request) {
    const auto& ids = request.equipIds;
    // The pack is all or nothing: one id that cannot be bought refuses the whole request before
    // payment.
    if (!std::ranges::all_of(ids, IsSuitPieceToBuy)) return Refuse(UserEvent::BuySuitPack);
    // A flat price per piece: three pieces at 100 cost 300.
    const double price = static_cast<double>(ids.size()) * CalcUtil::I().SuitPackPrice;
    if (price > 0 && !PayDiamonds(price)) return Refuse(UserEvent::BuySuitPack, ErrorCode::DiamondLimit);

    for (int id : ids) ActionCommonFunc::GainReward(RewardType::EquipMaxLevel, id, 0);
    return Answer(UserEvent::BuySuitPack, S2CBuySuitPack{{}, ids});
}

bool ActionChangeShopTab::TakeAction() {
    Saved<CompDiamondShop>().ChangeShopNodeTab();
    Model().Shop.SetShopIsClickTab(true);
    return true;
}

bool ActionShopBuyGoodsResult::TakeAction(const MessageData& request) {
    // Matched on the ProductId column, whereas the rights further down are found by GoodsId.
    const auto* goods = DataCache::GetById<TableGoods, &TableGoods::ProductId>(request.payId);
    // A failed payment and an unknown product take the same way out, and the request's message is
    // passed on with PayBack.
    if (!request.succeed || !goods) {
        ActionUtil::SendMessage(UserEvent::PayBack, ActionMessageBase{ErrorCode::Error, request.errMsg});
        return false;
    }

    S2CBuyGoods result{{}, goods->ProductId, {}, Utils::GetEnum<ShopGoodsType>(goods->ShopGoodsType)};
    Saved<CompShop>().BuyProduct(goods->ProductId);
    Model().OnShopBuy(goods->ProductId);
    GrantGoods(result.type, goods->ProductId);
    for (const auto* right : DataCache::GetAllById<TableVipRight, &TableVipRight::BelongGoodsId>(goods->GoodsId)) {
        UnlockRight(*right);
        result.unlockRightThisTime.push_back(right->RightId);
    }
    // What cost money must not wait for the next batch.
    PlayerUtil::I().Save(true);
    return Answer(UserEvent::BuyGoods, result);
}
