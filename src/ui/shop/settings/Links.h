#pragma once

#include <string_view>

// The web and mail addresses of the settings. A build may be shipped without them.
class Links {
public:
    // False for an empty address, and for a placeholder in the reserved domain ".example".
    static bool IsSetUp(std::string_view address);
    // In the browser. For an address that is not set up it says so, and returns false.
    static bool Open(std::string_view url);
};
