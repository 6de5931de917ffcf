#pragma once

#include <functional>
#include <string>

#include "app/ui/IUICompBase.h"
#include "app/widgets/LocalTitle.h"
#include "engine/gui/Button.h"

enum class ButtonVideoStateType { Able, Loading, NoVideo, NoNet, Free };

// A button that plays a rewarded video. Register it with its window, or call OnShown and OnHide from its owner's.
class BtnVideo : public UIComp<gui::Button> {
public:
    // False cancels the press.
    std::function<bool()> OnClickWatchCallBack;
    std::function<void()> OnWatchSucceedCallBack, OnWatchFailCallBack;
    // What a press does in place of the video while IsPlayAd is false.
    std::function<void()> OnNotPlayAdCallBack;
    // True again at each showing.
    bool IsPlayAd = true;
    // The place's name for analytics; the window's unless it is set.
    std::string WatchPosition;

    // The title while a video can be watched.
    template <class... Args>
    void SetLocalTitle(std::string_view languageKey, Args... args) {
        titleWhenAble = LocalTitle(languageKey, args...);
        OnLanguageChange();
    }
    // The tutorial's video is free.
    bool IsGuiding() const { return isGuiding; }
    void SetIsGuiding(bool value);
    // Whether it follows the loading of videos.
    void EnableEvent(bool status);
    void UpdateButtonStatus();

    void OnShown() override;
    void OnHide() override;
    void OnLanguageChange() override;

protected:
    void OnConstruct() override;
    bool SetAttribute(std::string_view key, const gui::Value& value) override;

private:
    std::string GetCurrentString() const;
    void OnSdkEvent();
    void OnTouchButton();
    void OnVedioResult(bool watched);

    LocalTitle titleWhenAble;
    ButtonVideoStateType currentState = ButtonVideoStateType::Able;
    bool eventAble = true;
    bool isGuiding = false;
};
