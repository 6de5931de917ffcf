#pragma once

#include "app/ui/PopWindow.h"

// A question with one or two buttons. It answers true for OK, and false however else it closes.
class CommonDialog : public PopWindow {
    void OnInit() override;
    void OnShown() override;
};
