#pragma once

#include "app/ui/UIWindow.h"
#include "engine/gui/Transition.h"

// The flash that covers a leap to a later stage.
class ChangeMapEffect : public UIWindow {
protected:
    void OnShown() override { GetTransition("t0")->Play(this, &ChangeMapEffect::CloseSelf); }
};
