/*
 * Rolls a text by interpolating on each tween step, writing endNum itself at the end to avoid
 * rounding.
 */
#include "app/widgets/NumScroll.h"

#include "engine/gui/Text.h"

engine::Tween NumScroll::StartNumRoll(gui::Text* gText, BigNumber startNum, BigNumber endNum, float time) {
    return engine::Animate(gText, time, [=](float fraction) {
        gText->SetText((fraction < 1 ? startNum + (endNum - startNum) * double{fraction} : endNum).MinifyFormat());
    });
}
