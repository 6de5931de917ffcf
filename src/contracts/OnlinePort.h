#pragma once

#include "contracts/Port.h"

// What the rules and the actions ask of the server and the platform's services.
class OnlinePort : public Port<OnlinePort> {
public:
};
