#pragma once

#include <string>

#include "contracts/DebugType.h"
#include "contracts/Port.h"

// The development build's switches. The release game leaves it unwired, so every switch is off.
class DebugPort : public Port<DebugPort> {
public:
    virtual bool CheckDebug(DebugType) { return false; }
    // Runs a developer command. False where there are none.
    virtual bool RunGM(GmType, const std::string& /*extra*/) { return false; }
};
