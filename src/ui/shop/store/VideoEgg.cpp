/*
 * Shows on a video button whether the next free egg can be had. No state is kept here: readiness
 * and remaining time are read afresh from the shop model and the clock on every call.
 */
#include "ui/shop/store/VideoEgg.h"

#include "app/Screen.h"
#include "app/widgets/BtnVideo.h"
#include "config/CalcUtil.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/features/shop/CalcDiamondShop.h"

namespace {

TimeSpan Wait() { return Calculation::I().Shop.NextEggTime() - DateTime::Now(); }

}  // namespace

bool VideoEgg::Ready() { return Calculation::I().Shop.EggAble(); }

std::string VideoEgg::TimeLeft() { return NumberFormatter::ConvertTimeToHoursMinuteSeconds(Wait()); }

void VideoEgg::SetUpButton(BtnVideo& button, std::function<void()> onWatched) {
    button.WatchPosition = "ShopPetAd";
    button.OnWatchSucceedCallBack = std::move(onWatched);
    // The time is formatted when the tip is shown, not when the button is set up.
    button.OnNotPlayAdCallBack = [] { UIManager::I().ShowTip(BLocalization::Local("06_shop_pet_cd", TimeLeft())); };
}

void VideoEgg::UpdateButton(BtnVideo& button) {
    const bool ready = Ready();
    button.IsPlayAd = ready;
    button.SetShining(ready);
    button.GetController("cd")->SetIndex(!ready);
    // The share of the wait still to go: with 900 of 3600 seconds left it is 0.25, and the icon is
    // filled to 0.75.
    const double waiting = ready ? 0 : Wait().TotalSeconds() / CalcUtil::I().ShopDailyVideoEggTimeInterval;
    button.Child<gui::Image>("icon")->SetFillAmount(static_cast<float>(1 - waiting));
    if (ready)
        button.OnLanguageChange();
    else
        button.SetTitle(TimeLeft());
}
