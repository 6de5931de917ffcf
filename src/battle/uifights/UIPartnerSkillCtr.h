#pragma once

#include "engine/base/Owner.h"

namespace gui {
class Holder;
}

// Makes the stone companion swell in steps while his skill's banner shows.
class UIPartnerSkillCtr : public engine::Owner {
public:
    // The sign of `initScaleX` is the way he faces.
    UIPartnerSkillCtr(gui::Holder* holder, float initScaleX) : holder(holder), initScaleX(initScaleX) {}

    void GrowUp();
    void Clear() { EndActivity(); }

private:
    gui::Holder* holder;
    float initScaleX;
};
