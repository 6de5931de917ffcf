#pragma once

#include <string>

// What CommonDialog is opened with. Its answer is a bool: true for OK.
struct DialogParam {
    std::string title;    // carried, but the dialog always shows its own
    std::string content;  // a text key, or a text
    bool singleBtn = false;
};
