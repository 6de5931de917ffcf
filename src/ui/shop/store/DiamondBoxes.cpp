/*
 * Sells the diamond boxes. ShopBoxNode hands each table row to a numbered cell and updates those
 * cells; a click opens DiamondBoxDetailPop with the box's ID, and the window looks the row up
 * again, lists its rewards and sends the purchase. One box is paid for with a video rather than
 * diamonds, and VideoEgg says for both cell and window whether it is ready. The answer to a
 * purchase comes back as the ShopBox event.
 */
#include "ui/shop/store/DiamondBoxes.h"

#include <algorithm>

#include "actions/ActionCommonFunc.h"
#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/Prices.h"
#include "app/widgets/BtnVideo.h"
#include "core/Utils.h"
#include "tables/Tables.h"
#include "ui/shop/rewards/RewardTile.h"
#include "ui/shop/store/VideoEgg.h"

namespace {

// Null is allowed and counts as not for video, since cells and window start without a row.
bool IsForVideo(const TableShopDiamondBox* box) { return box && box->Type == "Video"; }

}  // namespace

void DiamondBoxCell::OnConstruct() {
    OnClick(this, [this] {
        if (_cfgInfo) UIManager::I().ShowUI(UIId::DiamondBoxDetailPop, DiamondBoxDetailPopParam{_cfgInfo->ID});
    });
}

void DiamondBoxCell::SetInfo(const TableShopDiamondBox& box) {
    // The cell keeps the row's address, so the table has to outlive it.
    _cfgInfo = &box;
    SetTitle(box.Name());
    Child<gui::Image>("icon_goods")->SetSource(box.Icon);
    Child<gui::Label>("label_diamond")->SetTitle(std::to_string(box.Price));
    // Page 0 is the box for a video, page 1 the one for diamonds.
    GetController("cell_type")->SetIndex(!IsForVideo(&box));
}

void DiamondBoxCell::OnUpdate() {
    const bool ready = VideoEgg::Ready();
    GetController("redtips")->SetIndex(IsForVideo(_cfgInfo) && ready);
    // The box names the wait, as its window does, instead of offering a video that would be refused.
    if (IsForVideo(_cfgInfo)) {
        GetController("cd")->SetIndex(!ready);
        auto* bottom = Child<gui::Label>("txt_bottom");
        if (ready)
            bottom->SetTitleKey("WatchVideo");
        else
            bottom->SetTitle(VideoEgg::TimeLeft());
    }
    // Marks a price the player can't afford; a box for a video is never marked.
    GetController("price")->SetIndex(_cfgInfo && !IsForVideo(_cfgInfo) && !Prices::Affords(_cfgInfo->Price));
}

void ShopBoxNode::SetInfo() {
    // Emptied first, so that a second call does not list the cells twice.
    _diamondBoxCellList.clear();
    int number = 0;
    for (const TableShopDiamondBox& box : DataCache::GetTable<TableShopDiamondBox>()) {
        // The number moves on even when a child is missing, so rows and cells keep their pairing:
        // without "n2", the third row still goes to "n3".
        auto* cell = Find<DiamondBoxCell>(Format("n{0}", ++number));
        if (!cell) continue;
        cell->SetInfo(box);
        _diamondBoxCellList.push_back(cell);
    }
}

void ShopBoxNode::Update() {
    for (DiamondBoxCell* cell : _diamondBoxCellList) cell->OnUpdate();
}

void ShopDetailInfoCell::SetInfo(const TableShopDiamondBoxReward& reward) {
    const auto type = Utils::GetEnum<RewardType>(reward.RewardType);
    const RewardLook look = RewardLook::Of(type, reward.RewardId);
    // For artifact points the table's count is not the amount shown; the amount is worked out from
    // it.
    const std::string amount = type == RewardType::ArtifactPoint
                                   ? ActionCommonFunc::GetRewardArtifactPointNum(reward.RewardCount).MinifyFormat(3)
                                   : std::to_string(reward.RewardCount);
    Child<RewardTile>("label_reward")->Show(look);
    Child<gui::Text>("txt_desc")->SetText(type == RewardType::Item ? look.name : reward.Name());
    Child<gui::Text>("txt_num")->SetText("x" + amount);
}

void DiamondBoxDetailPop::OnInit() {
    btnVideo = RegisterComp<BtnVideo>("btn_video");
    // Both buttons end in OnClickBtn, which picks the request by box and not by button.
    VideoEgg::SetUpButton(*btnVideo, [this] { OnClickBtn(); });
    AddButtonEvent("btn_buy", &DiamondBoxDetailPop::OnClickBtn);
}

void DiamondBoxDetailPop::OnShown() {
    _cfgInfo = DataCache::GetById<TableShopDiamondBox>(ParamOr<DiamondBoxDetailPopParam>().CfgId);
    // Leaves before SetInfo, which reads the row unchecked, and before listening for purchases.
    if (!_cfgInfo) return CloseSelf();
    SetInfo();
    Listen(UserEvent::ShopBox, &DiamondBoxDetailPop::OnBuyResp);
}

void DiamondBoxDetailPop::SetInfo() {
    Child<gui::Image>("icon_item")->SetSource(_cfgInfo->Icon);
    Child<gui::Text>("txt_name")->SetText(_cfgInfo->Name());
    Child<gui::Button>("btn_buy")->SetTitle(std::to_string(_cfgInfo->Price));
    GetController("cost_type")->SetIndex(!IsForVideo(_cfgInfo));

    auto rewards = DataCache::GetAllById<TableShopDiamondBoxReward>(_cfgInfo->ID);
    // Stable, so rewards with the same ShowIndex keep the order they came in: indexes 2, 1, 1
    // become the two 1s in their old order, then the 2.
    std::ranges::stable_sort(rewards, {}, &TableShopDiamondBoxReward::ShowIndex);
    auto* list = Child<gui::List>("list");
    // Both callbacks index the sorted rewards, so the sort has to come before.
    list->Fill<ShopDetailInfoCell>(
        rewards.size(), [&](int i) { return gui::List::Kind(rewards[i]->RewardId, rewards[i]->ShowIndex); },
        [&](auto& cell, int i) { cell.SetInfo(*rewards[i]); });
    list->ScrollToStart();
}

void DiamondBoxDetailPop::Update(float) {
    if (IsForVideo(_cfgInfo)) VideoEgg::UpdateButton(*btnVideo);
}

void DiamondBoxDetailPop::OnClickBtn() {
    // The choice goes by ID, not by Type: the box with VideoEgg::BoxId is requested as a shop egg,
    // the others as diamond boxes.
    if (_cfgInfo->ID == VideoEgg::BoxId)
        ActionUtil::BuyShopEgg(_cfgInfo->ID);
    else
        ActionUtil::BuyDiamondBox(_cfgInfo->ID);
}

void DiamondBoxDetailPop::OnBuyResp(const std::any& payload) {
    const auto answer = ActionUtil::NetObjToClient<S2CDiamondShopBox>(payload);
    // Only a shortage of diamonds is answered here; a payload that yields no answer is ignored.
    if (answer && answer->result == ErrorCode::DiamondLimit) Prices::ShowTooFewDiamonds();
}
