#include "ui/shop/advert/InternalAdUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Screen.h"
#include "config/GameConfig.h"
#include "contracts/SDKEvent.h"
#include "core/NumberFormatter.h"
#include "engine/time/Time.h"
#include "online/services/Analytics.h"
#include "ui/shop/settings/Links.h"

void InternalAdUI::OnInit() {
    stateCtr = GetController("state");
    AddButtonEvent("end/btn_ok", &InternalAdUI::OnClickOk);
    AddButtonEvent("end/btn_close", [this] { Leave(RecordEvent::CloseMusicLink); });
}

// A real video takes the whole game away, so behind ours the world's clock stands still: the battle, the boss's
// countdown and every timer of the fight wait for the player to come back. The calendar runs on, as it would.
void InternalAdUI::OnShown() {
    if (engine::Time& time = engine::Time::I(); !heldScale) {
        heldScale = time.Scale();
        time.SetScale(0);
    }
    clickTime = DateTime::Now();
    played = 0;
    callBackData = false;
    Child("end/btn_ok")->SetVisible(GameConfig::IsSetUp(GameConfig::I().MUSIC_APP_URL));
    Listen(SDKEvent::OnAppResume, &InternalAdUI::OnAppResume);
    PlayInternalAd();
}

// To the rest of the game the film is an absence, like any other video.
void InternalAdUI::PlayInternalAd() {
    stateCtr->SetPage("film");
    GetTransition("play")->Play();
    FireBaseSDK::I().LogEvent(RecordEvent::AdMusicStart);
    SDKMgr::I().OnPause();
    ShowProgress();
}

void InternalAdUI::OnHideEnd() {
    if (heldScale) engine::Time::I().SetScale(*std::exchange(heldScale, std::nullopt));
}

// The window's own time is the unscaled one, since the world's is held.
void InternalAdUI::Update(float) {
    if (stateCtr->Page() != "film") return;
    played += engine::Time::I().UnscaledDelta();
    ShowProgress();
}

void InternalAdUI::ShowProgress() {
    const double left = SecondsLeft(), length = GameConfig::I().AdNeedTime;
    Child<gui::Text>("txt_left")
        ->SetText(BLocalization::Local("Advert_Left", NumberFormatter::ConvertTimeToString(std::ceil(left))));
    Child<gui::Image>("bar_left/bar")->SetFillAmount(static_cast<float>(1 - left / length));
    if (left > 0) return;

    stateCtr->SetPage("card");
    Child("end")->Animate("fade_in");
    SDKMgr::I().OnResume(length);
}

// Time away counts, and a clock that is put back does not hold the player here.
double InternalAdUI::SecondsLeft() const {
    return GameConfig::I().AdNeedTime - std::max(played, (DateTime::Now() - clickTime).TotalSeconds());
}

void InternalAdUI::OnAppResume() {
    const bool watched = SecondsLeft() <= 0;
    callBackData = watched;
    if (!watched) UIManager::I().ShowTip(BLocalization::Local("FinishAd"));
}

bool InternalAdUI::TouchBack() {
    if (stateCtr->Page() == "card") Leave(RecordEvent::CloseMusicLink);
    return false;
}

void InternalAdUI::OnClickOk() {
    Links::Open(GameConfig::I().MUSIC_APP_URL);
    Leave(RecordEvent::GoMusicLink);
}

void InternalAdUI::Leave(std::string_view analyticsEvent) {
    CloseSelf();
    FireBaseSDK::I().LogEvent(analyticsEvent);
}
