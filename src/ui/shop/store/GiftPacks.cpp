/*
 * Shows gift packs sold for money, as a frame in the shop and as a window with the full list of
 * rewards. Both take their texts and price from TableGoodsPackage and their rewards from
 * ShopLogic, and buy by the pack's Id. GiftPackCountdown serves the frame and the window's label;
 * when the frame's time runs out, it dispatches GiftPackChange.
 */
#include "ui/shop/store/GiftPacks.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/Prices.h"
#include "config/GameConfig.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/shop/CalcLimitGoods.h"
#include "model/features/shop/ShopLogic.h"
#include "tables/Tables.h"
#include "ui/shop/rewards/RewardTile.h"

namespace {

// The strip has the children "cell1" to "cell3".
constexpr size_t stripCells = 3;

DateTime StartOf(const TableGoodsPackage& pack) {
    // A pack bound to a date starts at the table's time, the others when they were started for
    // this player. One not started yet counts from now and so shows its full time: an endTime of
    // 3600 leaves one hour.
    if (Utils::GetEnum<ActivityStartType>(pack.StartType) == ActivityStartType::Date)
        return DateTime::Parse(pack.startTime);
    const GoodsInfo* started = Calculation::I().LimitGoods.GetStartActivityLimitGoods(pack.Id);
    return started ? started->startTime : DateTime::Now();
}

}  // namespace

void GiftPackCountdown::SetTimer(gui::Component& host, const TableGoodsPackage& pack) {
    TimerCtr = TimerNodeController(host.Child<gui::Text>("txt_timer"), TimerNodeEndType::Hide);
    if (pack.countDown > 0) TimerCtr.SetEndTime(StartOf(pack).AddSeconds(pack.endTime));
    // One that is over from the start must not report it, or the shop would rebuild its list for ever.
    shown = host.GetController("timer");
    shown->SetIndex(!TimerCtr.IsOver());
}

bool GiftPackCountdown::Update() {
    // Asked before the timer moves, so the end is reported by one call only: the one in which it
    // runs out. Later calls leave here.
    if (TimerCtr.IsOver()) return false;
    TimerCtr.Update();
    // With OpenAllGoods the end is not reported and the timer's page stays as it is.
    if (!TimerCtr.IsOver() || GameConfig::I().OpenAllGoods) return false;
    shown->SetIndex(0);
    return true;
}

void GiftPackRewardList::UpdateInfo(const TableGoodsPackage& pack) {
    const std::vector<RewardInfo> rewards = ShopLogic::GetGoodsRewards(pack.ItemPackage);
    // The page is the number of rewards less one, held between 0 and 3: one reward gives 0, three
    // give 2, and five give 3, the page for more than the strip can hold. The cast comes before
    // the subtraction, so that no rewards give -1, raised to 0, and not a huge unsigned number.
    GetController("num")->SetIndex(std::clamp<int>(static_cast<int>(rewards.size()) - 1, 0, stripCells));
    for (size_t i = 0; i < std::min(rewards.size(), stripCells); ++i) {
        auto* cell = Child<RewardTile>(Format("cell{0}", i + 1));
        cell->Show(RewardLook::Of(rewards[i].type, rewards[i].value));
        cell->SetTitle(Format("X{0}", rewards[i].num));
    }
}

void ShopGiftPackFrame::OnConstruct() {
    // The handlers read CurProductId at the click, so they are set once and follow whichever pack
    // UpdateInfo put in.
    Child("btn_buy")->OnClick(this, [this] { ActionUtil::BuyGoods(CurProductId); });
    for (const char* part : {"btn_tips", "label_gift", "reward"}) {
        Child(part)->OnClick(this, [this] { UIManager::I().ShowUI(UIId::GiftPackPop, CurProductId); });
    }
}

void ShopGiftPackFrame::UpdateInfo(const TableGoodsPackage& pack) {
    CurProductId = pack.Id;
    Child<gui::Image>("label_gift")->SetSource(pack.Icon);
    Child<gui::Text>("txt_name")->SetText(pack.Name());
    Child<gui::Text>("txt_desc")->SetText(pack.discountDesc());
    Child<GiftPackRewardList>("reward")->UpdateInfo(pack);
    Child<gui::Button>("btn_buy")->SetTitle(Prices::Money(pack.realPrice));
    countdown.SetTimer(*this, pack);
}

void ShopGiftPackFrame::Update() {
    // True comes once per countdown, so the event is not repeated on every frame.
    if (countdown.Update()) BEventMgr::I().dispatchEvent(UIEvent::GiftPackChange);
}

void GiftPackLabel::SetInfo(const TableGoodsPackage& pack) {
    SetIcon(pack.Icon);
    SetTitle(pack.discountDesc());
    countdown.SetTimer(*this, pack);
}

void GiftPackPopRewardCell::SetInfo(const RewardInfo& reward) {
    const RewardLook look = RewardLook::Of(reward.type, reward.value);
    const std::string desc = UICommonFunc::TextOf(reward.desc);
    Child<RewardTile>("icon_item")->Show(look);
    Child<gui::Text>("txt_name")->SetText(look.name);
    // A description that only repeats the name is left empty.
    Child<gui::Text>("txt_desc")->SetText(desc == look.name ? "" : desc);
    Child<gui::Text>("txt_num")->SetText(Format("X{0}", reward.num));
}

void GiftPackPop::OnInit() {
    label = Child<GiftPackLabel>("label_icon");
    AddButtonEvent("btn_buy", [this] {
        // Reads the Id that OnShown stored last, and closes without waiting for the outcome.
        ActionUtil::BuyGoods(_curGoodsId);
        CloseSelf();
    });
}

void GiftPackPop::OnShown() {
    // The param is the bare Id, as ShopGiftPackFrame passes it.
    const auto* pack = DataCache::GetById<TableGoodsPackage>(ParamOr<int>());
    if (!pack) return;
    _curGoodsId = pack->Id;
    label->SetInfo(*pack);
    Child<gui::Label>("frame")->SetTitle(pack->Name());
    Child<gui::Text>("txt_desc")->SetText(pack->Desc1());
    Child<gui::Button>("btn_buy")->SetTitle(Prices::Money(pack->realPrice));

    const std::vector<RewardInfo> rewards = ShopLogic::GetGoodsRewards(pack->ItemPackage);
    auto* list = Child<gui::List>("list_reward");
    list->Fill<GiftPackPopRewardCell>(
        rewards.size(), [&](int i) { return gui::List::Kind(static_cast<int>(rewards[i].type), rewards[i].value); },
        [&](auto& cell, int i) { cell.SetInfo(rewards[i]); });
    // Dragging is allowed only when the rewards overflow the list, which is known only after it
    // has been filled.
    list->SetTouchScroll(list->MaxScroll() > 0);
    list->ScrollToStart();
}
