#pragma once

#include <functional>
#include <string>

#include "app/ui/PopWindow.h"

// The guild's notices and questions. It is opened with a UIParam::SociatyTipsParam, and answers once it has hidden.
class SociatyTipsPop : public PopWindow {
public:
    // Texts, not keys.
    static void Tell(std::string notice);
    static void Ask(std::string question, std::function<void()> onYes);

private:
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;

    bool clickComfirm = false;
};
