#pragma once

#include "contracts/Port.h"

// The development build's switches. The release game leaves it unwired, so every switch is off.
class DebugPort : public Port<DebugPort> {
public:
};
