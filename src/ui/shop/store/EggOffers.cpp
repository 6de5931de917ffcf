/*
 * Offers eggs for diamonds or for a video, as a list of cells or as a single card. Each OnShow
 * takes rows from TableShopEgg and keeps their addresses, which the later updates and clicks read.
 * Diamond purchases go through ConfirmPurchasePop; those for a video depend on VideoEgg being
 * ready and send the request directly.
 */
#include "ui/shop/store/EggOffers.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/BtnVideo.h"
#include "tables/Tables.h"
#include "ui/shop/store/VideoEgg.h"

namespace {

bool IsForVideo(const TableShopEgg& row) { return row.Type == "Video"; }

}  // namespace

void ShopPetCell::OnConstruct() { OnClick(this, &ShopPetCell::OnClickCell); }

void ShopPetCell::OnShow(const TableShopEgg& row) {
    // Must be set before Update or a click, as both read it unchecked.
    cfg = &row;
    SetIcon(row.Icon);
    SetTitle(Format("x{0}", row.EggNum));
    GetController("type")->SetIndex(!IsForVideo(row));
    Child<gui::Label>("info_label")->SetTitle(std::to_string(row.Price));
    // Shows a running wait at once rather than on the next frame.
    Update();
}

void ShopPetCell::Update() {
    // Only the row for a video can wait; a row with a price never shows the timer.
    const bool waiting = IsForVideo(*cfg) && !VideoEgg::Ready();
    GetController("cd")->SetIndex(waiting);
    if (waiting) Child<gui::Text>("txt_timer")->SetText(VideoEgg::TimeLeft());
}

void ShopPetCell::OnClickCell() {
    if (!IsForVideo(*cfg)) {
        UIManager::I().ShowUI(UIId::ConfirmPurchasePop,
                              ConfirmPurchasePopParam{.Type = RewardType::PetEgg, .CfgId = cfg->ID});
    } else if (VideoEgg::Ready()) {
        // The ID is copied into the callback, so it does not depend on what the cell shows when
        // the video ends. A video not watched to its end buys nothing. During the wait, a click
        // does nothing.
        const auto onEnd = [id = cfg->ID](bool watched) {
            if (watched) ActionUtil::BuyShopEgg(id);
        };
        UIManager::I().ShowVideo(onEnd, "ShopPetVideo");
    }
}

void ShopPetNode::OnShow() {
    const auto& rows = DataCache::GetTable<TableShopEgg>();
    // Cells take the address of their row, so rows must refer to the table itself and not to a
    // copy.
    Child<gui::List>("list")->Fill<ShopPetCell>(
        rows.size(), [&](int i) { return rows[i].ID; }, [&](auto& cell, int i) { cell.OnShow(rows[i]); });
}

void ShopPetNode::Update() {
    const auto* list = Child<gui::List>("list");
    for (int i = 0; i < list->ItemCount(); ++i) list->ItemAt<ShopPetCell>(i)->Update();
}

void ShopPetAdCell::OnConstruct() {
    btnVideo = Child<BtnVideo>("btn_video");
    VideoEgg::SetUpButton(*btnVideo, [this] { OnClickCell(); });
}

void ShopPetAdCell::OnShow() {
    // Without a row for a video the card hides and the rest of the setup is skipped.
    _cfg = DataCache::GetTableData<TableShopEgg>(IsForVideo);
    SetVisible(_cfg != nullptr);
    if (!_cfg) return;
    btnVideo->OnShown();
    SetIcon(_cfg->Icon);
    SetTitle(Format("x{0}", _cfg->EggNum));
    // The description holds a number and is put together in one place, for showing and for a
    // change of language alike.
    OnLanguageChange();
}

void ShopPetAdCell::OnHide() { btnVideo->OnHide(); }

void ShopPetAdCell::Update() { VideoEgg::UpdateButton(*btnVideo); }

void ShopPetAdCell::OnLanguageChange() {
    if (!_cfg) return;
    Child<gui::Text>("txt_desc")->SetText(BLocalization::Local("06_shop_ShopPetAdCell_txtDesc", _cfg->EggNum));
}

void ShopPetAdCell::OnClickCell() {
    // Unlike ShopPetCell, this starts no video itself: it is the callback handed to
    // VideoEgg::SetUpButton, and it goes straight to the purchase.
    if (_cfg && VideoEgg::Ready()) ActionUtil::BuyShopEgg(_cfg->ID);
}
