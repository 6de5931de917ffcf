/*
 * Keeps a video button's look in step with loading and runs the video on a press. A showing, an
 * SDK event, the guiding flag and a finished video can all lead to UpdateButtonStatus, which works
 * out the state anew and sets touch, shine, controller page and title from it. A press passes the
 * owner's callbacks, then the manager takes over the video and OnVedioResult hears how it ended.
 */
#include "app/widgets/BtnVideo.h"

#include "app/ui/UIManager.h"
#include "contracts/SDKEvent.h"
#include "engine/gui/Controller.h"
#include "engine/gui/package/Value.h"
#include "online/ads/AdMgr.h"

void BtnVideo::OnConstruct() { OnClick(this, &BtnVideo::OnTouchButton); }

// The package's title must come back after "Free" or the spinner.
bool BtnVideo::SetAttribute(std::string_view key, const gui::Value& value) {
    if (key == "title") titleWhenAble = value.IsTextKey() ? LocalTitle(value.text) : LocalTitle();
    return Button::SetAttribute(key, value);
}

void BtnVideo::OnShown() {
    AdMgr::I().PreloadVideo();
    for (std::string_view event : {SDKEvent::VideoLoadSuccess, SDKEvent::VideoLoadFailed, SDKEvent::OnNetChanged}) {
        Listen(event, &BtnVideo::OnSdkEvent);
    }
    UpdateButtonStatus();
}

void BtnVideo::OnSdkEvent() {
    if (eventAble) UpdateButtonStatus();
}

void BtnVideo::OnHide() {
    StopListening();
    SetShining(false);
    IsPlayAd = true;
}

void BtnVideo::SetIsGuiding(bool value) {
    isGuiding = value;
    UpdateButtonStatus();
}

void BtnVideo::EnableEvent(bool status) {
    eventAble = status;
    UpdateButtonStatus();
}

// Without a network, or after a failed load, it stays pressable: the house advertisement stands in.
void BtnVideo::UpdateButtonStatus() {
    using enum ButtonVideoStateType;
    const bool loading =
        eventAble && SDKMgr::I().NetAvailable() && AdMgr::I().GetVideoState() == VideoLoadState::Loading;
    // Free wins over Loading, so a guiding button stays pressable while a video loads. The value
    // is also the controller's page, Free being 4, so the enum's order must match the package.
    currentState = isGuiding ? Free : loading ? Loading : Able;
    SetTouchable(currentState != Loading);
    SetShining(Touchable());
    GetController("adstate")->SetIndex(static_cast<int>(currentState));
    OnLanguageChange();
}

void BtnVideo::OnLanguageChange() {
    // With no text key set, an Able button keeps the title it has.
    if (titleWhenAble || currentState != ButtonVideoStateType::Able) SetTitle(GetCurrentString());
}

std::string BtnVideo::GetCurrentString() const {
    switch (currentState) {
        case ButtonVideoStateType::Loading: return {};
        case ButtonVideoStateType::NoNet: return BLocalization::Local("NetError");
        case ButtonVideoStateType::Free: return BLocalization::Local("Free");
        default: return titleWhenAble.Text();
    }
}

void BtnVideo::OnTouchButton() {
    if (!IsPlayAd) {
        if (OnNotPlayAdCallBack) OnNotPlayAdCallBack();
        return;
    }
    if (OnClickWatchCallBack && !OnClickWatchCallBack()) return;
    const UIWindow* window = UIWindow::Of(this);
    // Holds the button weakly: a result that comes after the button is destroyed is dropped.
    UIManager::I().ShowVideo(
        [button = engine::Weak(this)](bool watched) {
            if (button) button->OnVedioResult(watched);
        },
        WatchPosition.empty() && window ? window->uiName() : WatchPosition, isGuiding);
}

void BtnVideo::OnVedioResult(bool watched) {
    UpdateButtonStatus();
    // Calls a copy, so a handler may replace or clear its own member without destroying the
    // function that is running.
    if (const auto tell = watched ? OnWatchSucceedCallBack : OnWatchFailCallBack) tell();
    if (!watched) UIManager::I().ShowTip(BLocalization::Local("VideoPlayFailed"));
}
