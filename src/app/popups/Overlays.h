#pragma once

#include "app/ui/UIWindow.h"

// Waits for the server. Opened without a message, it gives up after a while.
class NetLoading : public UIWindow {
    void OnShown() override { waited = 0; }
    void Update(float dt) override;

    float waited = 0;
};

enum class ShadeNodeType { ShowAni, HideAni };

// Covers a change of screen: it fades from dark, and closes.
class ShadeNode : public UIWindow {
public:
    void Play(ShadeNodeType type);

private:
    void OnShown() override { Play(ParamOr(ShadeNodeType::ShowAni)); }
};
