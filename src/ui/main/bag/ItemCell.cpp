/*
 * Shows one boost of the bag and asks for its use, either at a press or after a watched video.
 * Bind must come first, because the item pointer is read unchecked; OnShow and OnHide then frame
 * the time on screen. RefreshItemStatus draws the whole cell from the item, while Update moves
 * just the countdown of a running video item. Both ways of using it end in OnClickBtnUse, which
 * sends the request and changes nothing in the cell: the new state appears at the next refresh.
 */
#include "ui/main/bag/ItemCell.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/BtnVideo.h"
#include "app/widgets/SpineView.h"
#include "config/GameConfig.h"
#include "core/NumberFormatter.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/items/CalcItem.h"
#include "tables/Tables.h"

namespace {

// How long the tutorial lends the damage boost.
int GuideVideoTime() {
    const auto* step =
        DataCache::GetTableData<TableGuide>([](const TableGuide& row) { return row.GuideStep == "Video"; });
    // Gives 0 if the row is missing, has no extra values or starts with one that is not a number.
    return step && !step->ExtraValue.empty() ? Strings::ParseInt(step->ExtraValue[0]).value_or(0) : 0;
}

}  // namespace

int ItemCell::RingSeconds(const CalcItem& item) {
    const auto* right =
        DataCache::GetTableData<TableVipRight>([](const TableVipRight& row) { return row.RightType == "UnlockItem"; });
    // With the VIP right the ring keeps to the table's time, however far activeTime has been
    // extended. Without it the item's own activeTime counts, so a shortened trial still gets a
    // full round.
    return right && Calculation::I().IsVipRightUnlocked(right->RightId) ? item.tableCfg->ActiveTime : item.activeTime;
}

void ItemCell::OnConstruct() {
    Child("btn_use")->OnClick(this, &ItemCell::OnClickBtnUse);
    btnVideo = Child<BtnVideo>("btn_video");
    btnVideo->WatchPosition = "Item";
    // A watched video ends in the same request as a press on btn_use.
    btnVideo->OnWatchSucceedCallBack = [this] { OnClickBtnUse(); };
    btnVideo->OnNotPlayAdCallBack = [this] { OnShowTips(); };
}

void ItemCell::Bind(const CalcItem& shown) {
    item = &shown;
    name = item->tableCfg->ItemType;
    Child<gui::Image>("icon_item")->SetSource(item->tableCfg->Icon);
}

int ItemCell::CurItemId() const { return item->itemId; }

ItemType ItemCell::CurItemType() const { return item->itemType; }

void ItemCell::OnShow() {
    btnVideo->OnShown();
    RefreshItemStatus();
}

void ItemCell::OnHide() {
    btnVideo->OnHide();
    Child<SpineView>("node")->Clear();
}

void ItemCell::RefreshItemStatus() {
    // Two kinds of item are hidden: one that comes with a VIP right not yet owned, and a revive
    // that would bring no reward now.
    const bool unowned = item->isLocked && item->acquireType == AcquireType::VipRight;
    const bool pointless = item->itemType == ItemType::Revive && Calculation::I().CurrentReviveReward() <= 0;
    SetVisible(!unowned && !pointless);
    // A hidden cell is not drawn any further. The refresh that makes it visible again goes on to
    // set everything below.
    if (!Visible()) return;

    Child<gui::Text>("txt_name")->SetText(item->tableCfg->Name());
    RefreshDescription();
    // Whatever is not bought with diamonds uses the video button, including an item unlocked by a
    // VIP right.
    const bool forVideo = item->acquireType != AcquireType::Diamond;
    GetController("btn_type")->SetIndex(forVideo);
    GetController("btn_color")->SetIndex(item->isActive && item->Extends());
    GetController("tips")->SetIndex(forVideo && !item->isActive);
    forVideo ? RefreshVideoBtnStatus() : RefreshDiamondBtnStatus();
    RefreshEffect();
}

void ItemCell::RefreshDiamondBtnStatus() {
    const auto show = [this](bool usable, std::string_view info, const std::string& title) {
        GetController("btn_state")->SetIndex(usable);
        Child<gui::Text>("txt_info")->SetKey(info);
        Child<gui::Button>("btn_use")->SetTitle(title);
    };
    const auto info = item->isActive && item->Extends() ? "03_main_ItemCell_useing" : "03_main_ItemCell_use";
    // The limit on use comes before stock, and stock before diamonds. With 3 in stock the button
    // is usable even with no diamonds; with none in stock and a cost of 20 it is refused at 19 and
    // usable at 20.
    if (item->IsMaxUsing()) {
        show(false, "03_main_ItemCell_firstRevive", BLocalization::Local("03_main_ItemCell_maxCount"));
    } else if (item->cfgStorageAble && item->itemCount > 0) {
        show(true, info, BLocalization::Local("03_main_ItemCell_surplus", item->itemCount));
    } else {
        show(Calculation::I().CurrentCacheDiamond().Round().ToInt() >= item->DiamondCost(), info,
             BLocalization::Local("03_main_ItemCell_diamondCount", item->DiamondCost()));
    }
}

void ItemCell::RefreshVideoBtnStatus() {
    auto* ring = btnVideo->Child<gui::Image>("ring");
    GetController("btn_video_state")->SetIndex(!item->isActive);
    // An idle item can be used at once. A running one waits until the cooldown, counted from its
    // activeStartTime, is over.
    btnVideo->IsPlayAd = !item->isActive || AdCoolDown() <= 0;
    if (!item->isActive) {
        ring->SetFillAmount(1);
        return btnVideo->SetLocalTitle("WatchVideo");
    }
    const double elapsed = Utils::SecondsFromNow(item->activeStartTime);
    // Ring and title may run on different lengths. With activeTime 180, a ring of 60 and 15
    // seconds gone, the ring stands at 0.75 and the title says 165 seconds.
    ring->SetFillAmount(static_cast<float>(1 - elapsed / RingSeconds(*item)));
    btnVideo->SetLocalTitle("03_main_ItemCell_running",
                            NumberFormatter::ConvertTimeToString(item->activeTime - elapsed));
}

// The sparkles follow the item's state, so a use that is refused starts none.
void ItemCell::RefreshEffect() {
    auto* sparkles = Child<SpineView>("node");
    // Sparkles that are already playing are left alone, or each refresh would start them over.
    if (!item->isActive) {
        sparkles->Clear();
    } else if (!sparkles->Skeleton()) {
        sparkles->Show(item->tableCfg->Spine, "animation");
    }
}

void ItemCell::Update() {
    // Diamond items show no countdown, so they need no work between refreshes.
    if (item->isActive && item->acquireType != AcquireType::Diamond) RefreshVideoBtnStatus();
}

// While the item runs it says how long this use lasts, beside its timer; otherwise how long the next one would, which
// the tutorial's trial shortens.
void ItemCell::RefreshDescription() {
    const int seconds = item->isActive && item->activeTime > 0 ? item->activeTime : item->UseSeconds();
    Child<gui::Text>("txt_desc")->SetText(UICommonFunc::FormatItemDescribe(*item, *item->tableCfg, seconds));
}

void ItemCell::SetGuidingStatus(bool guiding) {
    btnVideo->SetIsGuiding(guiding);
    // The tutorial changes how long the next use lasts, and the text names that time.
    RefreshDescription();
}

void ItemCell::OnClickBtnUse() { ActionUtil::UseItem(CurItemId()); }

void ItemCell::PlayUseAni() { GetTransition("t0")->Play(); }

double ItemCell::AdCoolDown() const {
    return UICommonFunc::GetAdCdTimeLeft(item->activeStartTime, GameConfig::I().IceWatchAdCd);
}

void ItemCell::OnShowTips() {
    // No tip appears for a run no longer than the tutorial's trial. With a trial of 30 seconds, an
    // activeTime of 30 stays silent and 31 shows the time left.
    if (item->activeTime <= GuideVideoTime()) return;
    UIManager::I().ShowTip(BLocalization::Local("TimeLeft", NumberFormatter::ConvertTimeToString(AdCoolDown())));
}
