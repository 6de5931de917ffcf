#pragma once

#include "contracts/Port.h"

// The actions that the rules start by themselves.
class ActionPort : public Port<ActionPort> {
public:
};
