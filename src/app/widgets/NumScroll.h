#pragma once

#include "core/BigNumber.h"
#include "engine/time/Tween.h"

namespace gui {
class Text;
}

// Rolls the number in a text from one value to another.
class NumScroll {
public:
    // It ends on exactly endNum. Kill the tween before writing anything else into the text.
    static engine::Tween StartNumRoll(gui::Text* gText, BigNumber startNum, BigNumber endNum, float time);
};
