#pragma once

#include "app/ui/UIManagerBase.h"
#include "engine/gui/Transition.h"

// The flash that covers a leap to a later stage.
class ChangeMapEffect : public UIWindow {
protected:
    void OnShown() override {
        // It belongs to the battle, so it stays under whatever the player is reading.
        SetSortingOrder(UIManagerBase::UISortOrderNormal);
        GetTransition("t0")->Play(this, &ChangeMapEffect::CloseSelf);
    }
};
