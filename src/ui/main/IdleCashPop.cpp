/*
 * Shows the gold earned while away, offers to double it for a video, and pays it out. Collecting
 * and hiding both lead to ReceiveReward, where a flag lets only the first call through. A finished
 * video changes the label and notes that it was watched, and that note goes to ActionUtil with the
 * payment.
 */
#include "ui/main/IdleCashPop.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/BtnVideo.h"
#include "app/widgets/FlyEffect.h"
#include "app/widgets/NumScroll.h"
#include "online/services/Analytics.h"
#include "ui/main/HudCommon.h"

namespace {

constexpr std::string_view GoldPath = "ui://01_common/coin";
constexpr int mostFlyingCoins = 10;

void Log(IdleCashLogType step) { FireBaseSDK::I().LogIdleCash(step); }

bool OnClickAdBtn() {
    Log(IdleCashLogType::ClickAd);
    return true;
}

void OnAdFailed() { Log(IdleCashLogType::AdFailed); }

}  // namespace

void IdleCashPop::OnInit() {
    ClickOtherToClose = false;
    AddButtonEvent("btn_collect", &IdleCashPop::OnClickCollect);

    auto* btnVideo = RegisterComp<BtnVideo>("btn_video");
    btnVideo->OnClickWatchCallBack = OnClickAdBtn;
    btnVideo->OnWatchSucceedCallBack = [this] { OnWarchSuc(); };
    btnVideo->OnWatchFailCallBack = OnAdFailed;
}

void IdleCashPop::OnShown() {
    Log(IdleCashLogType::Show);
    isWatchAd = false;
    UpdateInfo(ParamOr<IdleCashPopParam>());
}

void IdleCashPop::UpdateInfo(const IdleCashPopParam& info) {
    gold = info.incomeInfo.goldNum;
    isReceiveReward = false;
    rolling.Kill();
    GetTransition("t1")->Finish();
    GetController("state")->SetPage("offer");

    const int stages = info.incomeInfo.stageNum;
    Child<gui::Text>("txt_desc")
        ->SetText(BLocalization::Local(stages > 0 ? "03_main_IdleCashPop_desc1" : "03_main_IdleCashPop_desc0", stages));
    Child<gui::Text>("label_cash")->SetText(hud::Short(gold));
    Child<gui::Text>("txt_double")->SetText("");
}

void IdleCashPop::OnWarchSuc() {
    // Noted before the animation starts, so that a window closed halfway through is still paid as
    // watched.
    isWatchAd = true;
    GetController("state")->SetPage("doubled");
    Child<gui::Text>("txt_double")->SetText("x2");
    // Only the label is doubled: with 500 gold it rolls from 500 to 1000, while the field stays at
    // 500.
    GetTransition("t1")->Play(
        this, [this] { rolling = NumScroll::StartNumRoll(Child<gui::Text>("label_cash"), gold, gold * 2, 0.5f); });
    Log(IdleCashLogType::AdSuccess);
}

void IdleCashPop::OnClickCollect() {
    ReceiveReward();
    CloseSelf();
}

void IdleCashPop::OnHideEnd() {
    ReceiveReward();
    Log(IdleCashLogType::Hide);
}

void IdleCashPop::ReceiveReward() {
    // The exchange sets the flag and returns its old value. After a press on collect, OnHideEnd
    // calls this again, gets true and leaves without a second payment.
    if (std::exchange(isReceiveReward, true)) return;
    // One coin flies for each piece of gold, up to ten: 3 gold sends 3 coins, 5000 sends 10.
    FlyEffect::Play({.url = std::string(GoldPath),
                     .toPos = UIManager::I().GoldUIPosition,
                     .count = std::min(gold.ToInt(), mostFlyingCoins),
                     .distance = 300});

    Log(IdleCashLogType::Reward);
    if (!isWatchAd) Log(IdleCashLogType::ClickNormal);
    Log(isWatchAd ? IdleCashLogType::AdReward : IdleCashLogType::NormalReward);
    ActionUtil::RecieveIdleCash(isWatchAd);
}
