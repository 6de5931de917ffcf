/*
 * Shows the VIP rights in a list that folds, with one cell for each right. A cell's caption
 * decides whether it is visible, and RefreshList gathers from the cells whether the player owns
 * anything at all. The button depends on that result: it folds or unfolds the list, or goes to the
 * shop.
 */
#include "ui/main/frame/BtnVipRight.h"

#include "app/Screen.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/bonus/CalcAllBonus.h"
#include "playerdata/PlayerUtil.h"
#include "ui/main/HudCommon.h"

namespace {

// Empty for a right that the player does not own.
std::string Caption(VipRightType right) {
    const VipBonus& vip = Calculation::I().CurrentBonus.BonusByVip;
    // A factor of 1 or less changes nothing for the player and gives no caption, which hides the
    // cell: 1.5 becomes "x1.5", 1 becomes "".
    const auto times = [](double factor) { return factor > 1 ? Format("x{0:0.##}", factor) : ""; };
    switch (right) {
        case VipRightType::NoAds: return PlayerUtil::I().NoAds() ? BLocalization::Local("NoAds") : "";
        case VipRightType::DamageAll: return times(vip.damageAll);
        case VipRightType::GoldAll: return times(vip.goldAll);
        case VipRightType::GoldOffLine: return times(vip.goldOffLine);
        case VipRightType::FairyDiamond: return times(vip.fairyDiamond);
        default: return "";
    }
}

}  // namespace

void VipCell::RefreshValue() {
    const std::string caption = Caption(Utils::GetEnum<VipRightType>(data));
    SetTitle(caption);
    SetVisible(!caption.empty());
}

void BtnVipRight::OnConstruct() { Child("btn")->OnClick(this, &BtnVipRight::OnClickButton); }

void BtnVipRight::OnShown() {
    RefreshList();
    SetSelectedState(false);
    Listen(UserEvent::BuyGoods, &BtnVipRight::RefreshList);
}

void BtnVipRight::RefreshList() {
    // Starts from false on each refresh, since the loop can only turn it to true.
    ownsRight = false;
    for (auto* cell : FindAll<VipCell>("vip")) {
        cell->RefreshValue();
        ownsRight |= cell->Visible();
    }
    GetController("state")->SetIndex(Calculation::I().HasCharged());
}

void BtnVipRight::OnClickButton() {
    if (!ownsRight) return hud::JumpToShop(ShopGoodsType::Diamond);
    SetSelectedState(GetController("select_state")->Index() == 0);
}

void BtnVipRight::SetSelectedState(bool unfolded) {
    GetController("select_state")->SetIndex(unfolded);
    // Ends the earlier countdown before a new one starts, so a list that was folded and opened
    // again gets its full time.
    folding.Stop();
    if (unfolded) folding = engine::After(this, CoolDownTime, [this] { SetSelectedState(false); });
}
