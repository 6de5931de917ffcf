/*
 * Runs the shop of changing diamond offers and the window that confirms a purchase.
 * ShopDiamondNode copies the offers from Calculation into its cells whenever a shop event arrives,
 * while its Update keeps the timer and the look of prices current. A clicked cell reads its offer
 * afresh and opens ConfirmPurchasePop, which also serves the egg packs. That window checks the
 * diamonds, sends the request and closes.
 */
#include "ui/shop/store/DiamondShop.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/Prices.h"
#include "config/CalcUtil.h"
#include "core/NumberFormatter.h"
#include "core/TimeUtil.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "tables/Tables.h"
#include "ui/character/equip/EquipTexts.h"
#include "ui/shop/rewards/RewardTile.h"

namespace {

// The number of an equipment offer is its level.
std::string AmountOf(const DiamondShopItemInfo& offer) {
    return offer.itemType == RewardType::EquipLevel ? EquipTexts::Level(offer.itemNum) : Format("X{0}", offer.itemNum);
}

// An offer without a table row is priced 0.
int PriceOf(const DiamondShopItemInfo& offer) {
    const auto* row = DataCache::GetById<TableShopDiamondItem>(offer.cfgId);
    return row ? row->Price : 0;
}

}  // namespace

void DiamondShopCell::OnConstruct() { OnClick(this, &DiamondShopCell::OpenConfirmPurchasePop); }

void DiamondShopCell::SetInfo(const DiamondShopItemInfo& info, int curIndex) {
    // The place in the list is what a click looks the offer up by, and what the purchase is sent
    // with.
    _curIndex = curIndex;
    const RewardLook look = RewardLook::Of(info.itemType, info.itemId);
    auto* tile = Child<RewardTile>("icon_reward");
    tile->Show(look);
    tile->SetTitle(AmountOf(info));
    SetTitle(look.name);
    GetController("bought")->SetIndex(info.bought);
    _bought = info.bought;
    _price = PriceOf(info);
    Child<gui::Label>("btn_num")->SetTitle(info.bought ? BLocalization::Local("06_shop_DiamondShopCell_bought2")
                                                       : std::to_string(_price));
    // Comes last because it reads _bought and _price, which are set above.
    RefreshPrice();
}

// Page 2 is bought, page 1 too dear, page 0 affordable. Bought wins, so a sold offer never looks
// too dear, however few diamonds are left.
void DiamondShopCell::RefreshPrice() { GetController("price")->SetIndex(_bought ? 2 : !Prices::Affords(_price)); }

void DiamondShopCell::OpenConfirmPurchasePop() {
    // The offer is read again at the click, so one bought since the cell was drawn is still caught
    // below.
    const DiamondShopItemInfo* offer = Calculation::I().GetDiamondShopItemByIndex(_curIndex);
    if (!offer) return;
    if (offer->bought) return UIManager::I().ShowTip(BLocalization::Local("06_shop_DiamondShopCell_bought"));
    UIManager::I().ShowUI(UIId::ConfirmPurchasePop,
                          ConfirmPurchasePopParam{offer->itemType, offer->cfgId, *offer, _curIndex});
}

void ShopDiamondNode::OnConstruct() {
    // The order found here is the order of the offers: cell i shows offer i.
    _diamondShopCellList = FindAll<DiamondShopCell>("cell");
    Child("btn_refresh")->OnClick(this, &ShopDiamondNode::OnRefreshList);
}

void ShopDiamondNode::OnShow() {
    // This only subscribes; the cells are filled when OnUpdateShopItem runs. OnHide ends the
    // listening.
    for (std::string_view event : {UIEvent::UpdateShopItem, UIEvent::UpdateShopFreshPrice, UserEvent::FreshDiamondShop,
                                   UserEvent::DiamondShopBuyItem}) {
        Listen(event, &ShopDiamondNode::OnUpdateShopItem);
    }
}

// The diamonds on display roll, so the prices are judged again on every frame.
void ShopDiamondNode::Update() {
    RefreshTimer();
    for (DiamondShopCell* cell : _diamondShopCellList) cell->RefreshPrice();
    GetController("price")->SetIndex(!Prices::Affords(Calculation::I().GetShopFreshPrice()));
}

void ShopDiamondNode::OnUpdateShopItem() {
    const std::vector<DiamondShopItemInfo> offers = Calculation::I().GetDiamondShopItemList();
    // The cells are filled only when there is exactly one for each offer, which keeps the index
    // below in range. With five offers for six cells, they keep what they showed, while the
    // refresh price and the timer are still updated.
    if (offers.size() == _diamondShopCellList.size()) {
        for (int i = 0; i < std::ssize(offers); ++i) _diamondShopCellList[i]->SetInfo(offers[i], i);
    }
    Child<gui::Button>("btn_refresh")->SetTitle(std::to_string(Calculation::I().GetShopFreshPrice()));
    RefreshTimer();
}

void ShopDiamondNode::RefreshTimer() {
    // The next restock is counted from the last one. With ShopItemFreshHour at 4, offers fetched
    // at 10:00 run until 14:00.
    const DateTime next = Calculation::I().GetDiamondShopLastRefreshTime().AddHours(CalcUtil::I().ShopItemFreshHour);
    const std::string left = NumberFormatter::ConvertTimeToString(TimeUtil::GetDiffSeconds(next));
    Child<gui::Text>("txt_timer")->SetText(BLocalization::Local("06_shop_ShopDiamondNode_timer", left));
}

void ShopDiamondNode::OnRefreshList() {
    // Without enough diamonds, nothing is requested and the restock animation does not play.
    if (!Prices::CheckDiamonds(Calculation::I().GetShopFreshPrice())) return;
    ActionUtil::FreshDiamondShopItem();
    // Plays at once, without waiting for the answer; the new offers arrive through the events
    // listened to in OnShow.
    GetTransition("restock")->Play();
}

void ConfirmPurchasePop::OnInit() { AddButtonEvent("btn_buy", &ConfirmPurchasePop::OnBuyItem); }

void ConfirmPurchasePop::OnShown() {
    _param = ParamOr(_param);
    // The type decides how the rest of the param is read: for eggs CfgId is a row of TableShopEgg,
    // otherwise ItemInfo holds the offer.
    if (_param.Type == RewardType::PetEgg) {
        // Eggs are bought by their ID, so a restock does not concern them and this branch need not
        // listen for one.
        ShowEggs();
    } else {
        ShowOffer();
        // An offer is bought by its place, where another will stand after a restock.
        Listen(UIEvent::UpdateShopItem, [this] { CloseSelf(); });
    }
    // Either branch above sets _needCash, so the title has to wait for them.
    Child<gui::Button>("btn_buy")->SetTitle(std::to_string(_needCash));
}

void ConfirmPurchasePop::ShowEggs() {
    const auto* eggs = DataCache::GetById<TableShopEgg>(_param.CfgId);
    if (!eggs) return CloseSelf();
    _needCash = eggs->Price;
    const RewardLook look = RewardLook::Of(RewardType::PetEgg);
    // The picture comes from the pack's own row, the name below from the general look of a pet
    // egg.
    Child<RewardTile>("label_reward")->Show({.icon = eggs->Icon});
    Child<gui::Text>("txt_name")->SetText(look.name);
    Child<gui::Text>("txt_num")->SetText(Format("X{0}", eggs->EggNum));
    Child<gui::Text>("txt_desc")->SetText(BLocalization::Local("06_shop_ConfirmPurchasePop_desc", eggs->EggNum));
}

void ConfirmPurchasePop::ShowOffer() {
    const DiamondShopItemInfo& offer = _param.ItemInfo;
    _needCash = PriceOf(offer);
    const RewardLook look = RewardLook::Of(offer.itemType, offer.itemId);
    Child<RewardTile>("label_reward")->Show(look);
    Child<gui::Text>("txt_name")->SetText(look.name);
    Child<gui::Text>("txt_num")->SetText(AmountOf(offer));
    // Only equipment has a description, its main property at the level offered. For other rewards
    // the text is emptied, so nothing stays from an offer shown before.
    const auto* piece =
        offer.itemType == RewardType::EquipLevel ? DataCache::GetById<TableEquipment>(offer.itemId) : nullptr;
    Child<gui::Text>("txt_desc")->SetText(piece ? EquipTexts::MainProperty(*piece, offer.itemNum) : "");
}

void ConfirmPurchasePop::OnBuyItem() {
    // With too few diamonds the window stays open and nothing is sent.
    if (!Prices::CheckDiamonds(_needCash)) return;
    if (_param.Type == RewardType::PetEgg)
        ActionUtil::BuyShopEgg(_param.CfgId);
    else
        ActionUtil::BuyDiamondShopItem(_param.Index);
    // Closes as soon as the request is sent; the shop learns the result from its own events.
    CloseSelf();
}
