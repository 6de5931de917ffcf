#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/GuideTypes.h"
#include "engine/gui/Types.h"

class GuideArrow;

namespace playtest {

// What a tutorial pointer hides, as the player sees it now: each text of its target's window that its picture covers,
// as "covers \"Takes 10m\"", each other control, as "covers PATH", and "points at nothing" where no target is shown
// at its tip. Empty where it stands beside its target, clear of everything else.
std::vector<std::string> PointerFaults(const GuideArrow& arrow);

// Looks at pointers frame after frame, as a player reads them: each only once its window has grown in and its target
// stands where it stood the frame before.
class PointerWatch {
public:
    // Its faults, or nothing while it moves.
    std::vector<std::string> Look(const GuideArrow& arrow);
    // How many looks found it standing still.
    int Judged() const { return judged; }

private:
    std::map<GuideArrowType, gui::Vec2> targets;
    int judged = 0;
};

}  // namespace playtest
