#include "engine/base/Global.h"

#include <vector>

namespace engine {

namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

}  // namespace

void detail::OnReset(void (*destroy)()) { Destroyers().push_back(destroy); }

void ResetGlobals() {
    // A destructor may make a global anew, which then joins the end of the list.
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace engine
