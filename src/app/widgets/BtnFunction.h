#pragma once

#include "app/ui/IUICompBase.h"
#include "engine/gui/Button.h"
#include "engine/gui/Controller.h"

// A feature or an offer in the main screen's left column.
class BtnFunction : public UIComp<gui::Button> {
public:
    void SetTips(bool redDot) { GetController("tips")->SetIndex(redDot); }
    // Dark, gold, purple, red, blue, green.
    void SetColorIndex(int index) { GetController("color")->SetIndex(index); }

    bool IsClick = false;  // pressed since it was set up
    int CurId = 0;         // the row it stands for
};
