#pragma once

#include "app/ui/UIWindow.h"

// A window that pops up over a dark shade.
class PopWindow : public UIWindow {
public:
    // Whether a tap on the shade closes it.
    bool ClickOtherToClose = true;

protected:
    virtual void OnShowAnimationEnd() {}

    void DoShowAnimation() override;
    bool PlayHideAnimation() override;
    float HideSeconds() const override { return 0.15f; }
    // Its pop-out is over in a blink, and until then its shade still darkens the screen: a press there is on it.
    bool PassesPressesWhileGoing() const override { return false; }

private:
    void ClickShadeToHide();

    gui::Component* shade = nullptr;
    engine::Tween motion;
    bool _animateEnd = true;
};
