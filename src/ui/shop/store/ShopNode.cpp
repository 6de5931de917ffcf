/*
 * Fills the shop tab from the goods tables and keeps it in step with purchases, stage changes and
 * tab switches. SetInfo rebuilds the first page's list from nothing, packs first and then diamond
 * cells, and also keeps the cells in two typed vectors, through which updates, purchases and jumps
 * find them. ShowUp subscribes to the events that lead back to SetInfo; HideDown drops them, and
 * OnHide empties the list as well. A purchase of diamonds takes two steps: OnBuyGoods redraws the
 * cell and remembers it, and OnRewardSeen plays its stamp later.
 */
#include "ui/shop/store/ShopNode.h"

#include <algorithm>
#include <utility>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/tips/TipMgr.h"
#include "app/ui/OnSuccess.h"
#include "app/ui/Prices.h"
#include "contracts/DebugPort.h"
#include "contracts/GameEvent.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/shop/CalcDiamondShop.h"
#include "model/features/shop/CalcLimitGoods.h"
#include "model/features/shop/ShopLogic.h"
#include "tables/Tables.h"
#include "ui/shop/store/DiamondBoxes.h"
#include "ui/shop/store/DiamondShop.h"
#include "ui/shop/store/GiftPacks.h"

namespace {

// Searches by the value of one member. The result is null when no cell matches, so callers must
// test it; among several matches the first in list order wins.
template <class Cell, class Value>
Cell* FindCell(const std::vector<Cell*>& cells, Value Cell::*field, Value value) {
    const auto found = std::ranges::find(cells, value, field);
    return found == cells.end() ? nullptr : *found;
}

}  // namespace

void ShopCell::OnConstruct() {
    // The id is read at the press, not here, so a pooled cell that SetInfo has since given another
    // product buys the new one.
    OnClick(this, [this] { ActionUtil::BuyGoods(CurProductId); });
}

void ShopCell::SetInfo(int productId) {
    CurProductId = productId;
    const auto isThis = [productId](const auto& row) { return row.ProductId == productId; };
    // A product needs a row in both tables: the diamond row gives the icon, amount and tag, the
    // goods row the price and the GoodsId to which rights refer. Without either, nothing below is
    // drawn.
    const auto* diamonds = DataCache::GetTableData<TableGoodsDiamond>(isThis);
    const auto* goods = DataCache::GetTableData<TableGoods>(isThis);
    if (!diamonds || !goods) return;

    Child<gui::Image>("icon_goods")->SetSource(diamonds->Icon);
    Child<gui::Label>("label_diamond")->SetTitle(std::to_string(diamonds->Diamond));
    Child<gui::Label>("label_price")->SetTitle(Prices::Money(goods->Price));
    // Either flag brings up the tagged page, index 1. When both are set, the text for MostPopular
    // wins.
    GetController("state")->SetIndex(diamonds->MostPopular || diamonds->BestValue);
    Child<gui::Text>("txt_tag")->SetKey(diamonds->MostPopular ? "06_shop_ShopCell_mostPopular"
                                                              : "06_shop_ShopCell_bestOffer");

    // The cell may come from the pool, and OnBuyGoods fills it a second time, so the lines and the
    // right type of the previous fill must go before the loop adds new ones.
    Child<gui::List>("list")->RemoveChildrenToPool();
    CuRightType = VipRightType::None;
    bool unlocked = false;
    for (const TableVipRight& right : DataCache::GetTable<TableVipRight>()) {
        if (right.BelongGoodsId != goods->GoodsId) continue;
        CuRightType = Utils::GetEnum<VipRightType>(right.RightType);
        // One unlocked right is enough to show the whole cell as bought: results of false, true,
        // false leave this true.
        unlocked |= Calculation::I().IsVipRightUnlocked(right.RightId);
        AddRightLine(right.Describe(), false);
        if (CuRightType == VipRightType::UnlockSkill)
            AddRightLine(BLocalization::Local("VipRight_Describe_skill"), true);
    }
    Child("goods_node")->SetVisible(CuRightType != VipRightType::None);
    SetBoughtState(unlocked);
}

void ShopCell::AddRightLine(const std::string& text, bool highlighted) {
    auto* line = Child<gui::List>("list")->AddItemFromPool<gui::Label>(gui::List::Named(text));
    line->SetTitle(text);
    line->GetController("color")->SetIndex(highlighted);
}

// Cells 0, 1, 2, 3 get the looks 0, 1, 0, 1.
void ShopCell::SetShowState(int index) { GetController("look")->SetIndex(index % 2); }

void ShopCell::SetBoughtState(bool isHas) { GetController("bought")->SetIndex(isHas); }

void ShopCell::PlayAni() {
    if (GetController("bought")->Index() == 1) return;
    SetBoughtState(true);
    GetTransition("t0")->Play();
}

void ShopNode::OnConstruct() {
    typeCtr = GetController("type");
    typeCtr->OnChanged(this, &ShopNode::OnTabChange);
    listPay = Child<gui::List>("list_pay");
    listDiamond = Child<gui::List>("list_diamond");
    diamondNode = Child<ShopDiamondNode>("offers");
    boxNode = Child<ShopBoxNode>("boxes");
}

MainUIInnerPage ShopNode::InnerPageType() const {
    return typeCtr->Index() == 1 ? MainUIInnerPage::Shop_2 : MainUIInnerPage::Shop_1;
}

// OnShow leaves isShowing false, so Update does nothing until this call. Every subscription made
// here lasts until HideDown.
void ShopNode::ShowUp(const JumpToShopInfo* jump) {
    isShowing = true;
    // Each of these events can change which packs are on offer, and each rebuilds the entire list.
    for (std::string_view event :
         {UIEvent::GiftPackChange, UIEvent::ActivityChange, UIEvent::UpdateLimitGoods, UserEvent::DayChange}) {
        Listen(event, &ShopNode::SetInfo);
    }
    Listen(UserEvent::BuyGoods, OnSuccess<S2CBuyGoods>([this](auto& bought) { OnBuyGoods(bought); }));
    Listen(UIEvent::HideCommonPop, &ShopNode::OnRewardSeen);
    Listen(UIEvent::BagJumpToShop, &ShopNode::OnJumpToShop);
    Listen(GameEvent::StageChange, &ShopNode::OnStageChange);
    Listen(GameEvent::OpenFunc, [this] {
        SetInfo();
        RefreshFuncOpenStatus();
    });
    Calculation::I().AddCashChangeListener(CashType::Diamond, this, Child<gui::Text>("label_diamond/title"));

    diamondNode->OnShow();
    // Doubles as the first fill: it builds the pay list, the offers and the boxes.
    OnLanguageChange();
    RefreshFuncOpenStatus();
    RefreshShopTip();
    // Comes last because JumpTarget searches the vectors that SetInfo has just filled. Before
    // that, there would be no cell to scroll to.
    if (jump) OnJumpToShop(*jump);
}

// Stops updates and events but leaves the cells in place; only OnHide goes on to empty the list.
void ShopNode::HideDown() {
    isShowing = false;
    StopListening();
    diamondNode->OnHide();
}

void ShopNode::OnHide() {
    HideDown();
    ClearGoods();
    // Set silently, since OnTabChange is registered on this controller and would announce a page
    // change for a tab that is being closed.
    typeCtr->SetIndexSilently(0);
}

void ShopNode::Update(float) {
    if (!isShowing) return;
    for (ShopGiftPackFrame* frame : shopGiftPackList) frame->Update();
    diamondNode->Update();
    boxNode->Update();
}

void ShopNode::OnLanguageChange() {
    SetInfo();
    diamondNode->OnUpdateShopItem();
    boxNode->SetInfo();
}

// The vectors and boughtCell point to cells that the list owns and may hand out again for another
// product, so all of them are forgotten together with the return to the pool. A stamp still
// waiting for its reward to be seen is dropped too.
void ShopNode::ClearGoods() {
    listPay->RemoveChildrenToPool();
    shopCellList.clear();
    shopGiftPackList.clear();
    boughtCell = nullptr;
}

void ShopNode::SetInfo() {
    ClearGoods();
    CheckGiftPackToShow();
    for (const TableGoods& goods : DataCache::GetTable<TableGoods>()) {
        if (Utils::GetEnum<ShopGoodsType>(goods.ShopGoodsType) != ShopGoodsType::Diamond) continue;
        auto* cell = listPay->AddItemFromPool<ShopCell>(gui::List::Kind(1, goods.ProductId));
        cell->SetInfo(goods.ProductId);
        // The size before the push is the cell's own index among the diamond cells: 0 for the
        // first, 1 for the second. Packs above do not count, so the first diamond cell has the
        // same look however many there are.
        cell->SetShowState(static_cast<int>(shopCellList.size()));
        shopCellList.push_back(cell);
    }
}

void ShopNode::CheckGiftPackToShow() {
    ShopGoodsStruct goods = ShopLogic::GetShopGoodsStruct();
    std::vector<const TableGoodsPackage*> packs;
    for (auto shelf : {ActivityGoodsType::MostPopular, ActivityGoodsType::GameEvent, ActivityGoodsType::Special}) {
        std::ranges::copy(goods.packageDic[shelf], std::back_inserter(packs));
    }
    // Stable, so packs of equal Order keep the sequence of the shelves above. Orders 2
    // (MostPopular), 2 (GameEvent) and 1 (Special) give Special, MostPopular, GameEvent.
    std::ranges::stable_sort(packs, {}, &TableGoodsPackage::Order);

    const bool showAll = DebugPort::I().CheckDebug(DebugType::OpenAllShop);
    for (const TableGoodsPackage* pack : packs) {
        const GoodsInfo* started = Calculation::I().LimitGoods.GetStartActivityLimitGoods(pack->Id);
        // A pack must have been started and its start time reached. The debug switch skips both
        // tests, so `started` may still be null after this line.
        if (!showAll && (!started || started->startTime > DateTime::Now())) continue;
        auto* frame =
            listPay->AddItemFromPool<ShopGiftPackFrame>(gui::List::Kind(2, pack->Id), "ui://06_shop/ShopGiftPackFrame");
        frame->UpdateInfo(*pack);
        shopGiftPackList.push_back(frame);
    }
}

void ShopNode::RefreshShopTip() {
    Child<gui::Button>("tab_diamond")
        ->GetController("tips")
        ->SetIndex(TipMgr::I().InnerShowTip(MainUIInnerPage::Shop_2));
}

void ShopNode::RefreshFuncOpenStatus() {
    const Calculation& calc = Calculation::I();
    Child("list_type")->SetVisible(calc.CheckFuncOpen(FuncType::ShopTab));
    diamondNode->SetVisible(calc.CheckFuncOpen(FuncType::RandomShop));
    boxNode->SetVisible(calc.CheckFuncOpen(FuncType::PetShop));
}

void ShopNode::OnTabChange() {
    using enum MainUIInnerPage;
    const MainUIInnerPage entered = InnerPageType();
    // There are just two pages, so the one being left is the other one. Its hide event goes out
    // before the show event of the page entered.
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageHide, entered == Shop_2 ? Shop_1 : Shop_2);
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageShow, entered);

    // The very first visit starts at the top, so that the offers are seen as well as the waiting egg.
    const bool eggWaits = TipMgr::I().GetInnerPageTipCount(Shop_2) > 0 && boxNode->Visible();
    // A box node hidden by RefreshFuncOpenStatus does not count as waiting, since there would be
    // nothing to see at the end of the scroll.
    if (entered == Shop_2 && eggWaits && Calculation::I().Shop.IsClickShopTab) listDiamond->ScrollToView(boxNode);
    ActionUtil::ChangeShopNodeTab();
}

void ShopNode::OnJumpToShop(const JumpToShopInfo& info) {
    // Any other value of JumpTabIndex leaves the present tab as it is.
    if (info.JumpTabIndex == MainUIInnerPage::Shop_1) typeCtr->SetIndexSilently(0);
    if (info.JumpTabIndex == MainUIInnerPage::Shop_2) typeCtr->SetIndexSilently(1);
    if (gui::Widget* target = JumpTarget(info)) listPay->ScrollToView(target, false, true);
}

gui::Widget* ShopNode::JumpTarget(const JumpToShopInfo& info) const {
    if (info.ShopGoodsType == ShopGoodsType::Package)
        return FindCell(shopGiftPackList, &ShopGiftPackFrame::CurProductId, info.CfgId);
    if (info.ShopGoodsType != ShopGoodsType::Diamond || shopCellList.empty()) return nullptr;
    // Without a positive CfgId the jump goes to the first diamond cell. With one, the number
    // itself is not compared: the cell is found by its right, so CfgId 5 leads to the first cell
    // whose CuRightType equals info.VipRightType, or to null.
    return info.CfgId <= 0 ? shopCellList.front() : FindCell(shopCellList, &ShopCell::CuRightType, info.VipRightType);
}

void ShopNode::OnBuyGoods(const S2CBuyGoods& bought) {
    if (auto* frame = FindCell(shopGiftPackList, &ShopGiftPackFrame::CurProductId, bought.productId)) {
        // The frame must leave the vector along with the list, or Update would go on driving a
        // pooled frame.
        listPay->RemoveChildToPool(frame);
        std::erase(shopGiftPackList, frame);
    }
    // Null when the product has no diamond cell, as with a pack; OnRewardSeen then does nothing.
    boughtCell = FindCell(shopCellList, &ShopCell::CurProductId, bought.productId);
    if (boughtCell) boughtCell->SetInfo(bought.productId);
}

void ShopNode::OnRewardSeen() {
    // The pointer is cleared as it is taken, so the closing of a later, unrelated pop does not
    // play the stamp again.
    if (ShopCell* cell = std::exchange(boughtCell, nullptr)) cell->PlayAni();
}

// Rebuilds the list only if reaching this stage has earned a pack that is not in it yet. Without
// that last test an earned pack would cause a rebuild at every stage change.
void ShopNode::OnStageChange() {
    const Calculation& calc = Calculation::I();
    const auto isEarned = [&](const TableGoodsPackage& pack) {
        if (Utils::GetEnum<ActivityStartType>(pack.StartType) != ActivityStartType::Tier) return false;
        const GoodsInfo* started = calc.LimitGoods.GetStartActivityLimitGoods(pack.Id);
        // Extra is read as revive number, then stage: {2, 15} needs a ReviveNum of exactly 2 and a
        // stage of 15 or more. The size is tested first, so a shorter Extra means not earned
        // instead of a read past its end.
        return started && !started->sell && !calc.IsProductBought(pack.Id) && pack.Extra.size() >= 2 &&
               pack.Extra[0] == calc.ReviveNum() && calc.CurrentStage() >= pack.Extra[1] &&
               !FindCell(shopGiftPackList, &ShopGiftPackFrame::CurProductId, pack.Id);
    };
    if (std::ranges::any_of(DataCache::GetTable<TableGoodsPackage>(), isEarned)) SetInfo();
}
