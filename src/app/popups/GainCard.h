#pragma once

#include <optional>
#include <string>

#include "contracts/RewardRecords.h"

// What the gain notice says about a gain.
struct GainCard {
    // Nothing for a gain whose row is missing, or for a kind that has a window of its own.
    static std::optional<GainCard> Of(const DataMsgInfo& gain);

    std::string icon;
    std::string name;
    std::string description{};
    int color = 0;  // a quality
};
