#pragma once

#include "app/ui/PopWindow.h"

// The window of the player's own guild: its chat, members and technologies. It opens on the page it was left on.
class SociatyMainPop : public PopWindow {
public:
    static void OpenChat();

private:
    void OnInit() override;
    void OnShown() override;
    void OnTabChange();
    void OpenSettings();

    gui::Controller* tab = nullptr;
};
