#pragma once

#include <optional>

#include "app/ui/UIWindow.h"
#include "core/DateTime.h"

// Our own advertisement, for when no video is to be had: a short film, then a card with a link. Its answer is a bool,
// true once the film has had its time.
class InternalAdUI : public UIWindow {
public:
    // The film cannot be left before its time; the end card is left as its close button leaves it.
    bool TouchBack() override;

private:
    void OnInit() override;
    void OnShown() override;
    void Update(float dt) override;
    void OnHideEnd() override;

    void PlayInternalAd();
    void ShowProgress();
    double SecondsLeft() const;
    void OnAppResume();
    void OnClickOk();
    void Leave(std::string_view analyticsEvent);

    gui::Controller* stateCtr = nullptr;
    DateTime clickTime;
    double played = 0;
    std::optional<float> heldScale;  // the world's time scale while the world waits
};
