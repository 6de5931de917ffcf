#pragma once

#include "config/Constants.h"

#include <string>
#include <vector>

// How rewarded videos are loaded.
struct SDKConfig : Constants<SDKConfig> {
    static constexpr std::string_view Section = "SDKConfig";

    float LoadMaxTime = 6;                    // seconds a video load may take before it counts as failed (timed out)
    int ReloadMaxCount = 5;                   // retries after a failed load
    float ReloadSpace = 30;                   // seconds between two retries
    std::vector<std::string> AndroidVideoId;  // rewarded-video unit ids, one video slot each
    std::vector<std::string> IOSVideoId;      // unused

    RECORD_FIELDS(LoadMaxTime, ReloadMaxCount, ReloadSpace, AndroidVideoId, IOSVideoId)
};
