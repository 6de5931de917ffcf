#pragma once

#include "app/ui/Listening.h"
#include "engine/gui/Component.h"

// The player's name, portrait and guild, at the top of the statistics window.
class AccountInfoNode : public Listening<gui::Component> {
public:
    void OnShow();
    void OnHide() { StopListening(); }

private:
    void OnConstruct() override;
    void OnRefreshAccountInfo();
    void RefreshTips();
    void RefreshGuild();
    void OnOpenPop();
    void OpenGuildPop();
};
