#pragma once

#include <string_view>

// The web addresses of the settings. A build may be shipped without them (GameConfig::IsSetUp).
class Links {
public:
    // In the browser. For an address that is not set up it says so, and returns false.
    static bool Open(std::string_view url);
};
