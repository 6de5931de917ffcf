#pragma once

#include <string>

#include "contracts/DebugType.h"

// The developer commands. One whose argument makes no sense does nothing.
struct ActionGM {
    struct MessageData {
        GmType cmd = GmType::None;
        std::string extra{};
    };

    static bool TakeAction(const MessageData& request);
};
