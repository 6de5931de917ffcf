#pragma once

#include "contracts/Port.h"

// What the floors below them ask of the windows.
class UiPort : public Port<UiPort> {
public:
};
