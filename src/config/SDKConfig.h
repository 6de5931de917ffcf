#pragma once

#include "config/Constants.h"

#include <string>
#include <vector>

// How rewarded videos are loaded.
struct SDKConfig : Constants<SDKConfig> {
    static constexpr std::string_view Section = "SDKConfig";

    float LoadMaxTime = 6;  // seconds
    int ReloadMaxCount = 5;
    float ReloadSpace = 30;                   // seconds between retries
    std::vector<std::string> AndroidVideoId;  // one slot for each
    std::vector<std::string> IOSVideoId;      // unused

    RECORD_FIELDS(LoadMaxTime, ReloadMaxCount, ReloadSpace, AndroidVideoId, IOSVideoId)
};
