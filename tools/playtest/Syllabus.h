#pragma once

#include <set>

#include "contracts/GuideTypes.h"
#include "engine/base/Owner.h"

namespace playtest {

// What the game had a reason to teach and to open, as a run goes on: a step once the game would show its pointers,
// whether or not the player got there first, or once it was over; a function once its condition held. A run asks
// only for what was due.
class Syllabus : public engine::Owner {
public:
    Syllabus();

    // Looks at the game as it stands; once a second is enough.
    void Note();

    bool StepDue(GuideType step) const { return dueSteps.contains(step); }
    bool FunctionDue(FuncType function) const { return dueFunctions.contains(function); }

private:
    std::set<GuideType> dueSteps;
    std::set<FuncType> dueFunctions;
};

}  // namespace playtest
