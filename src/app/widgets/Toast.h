#pragma once

#include <string>

// The device's brief message, over the whole game. A new one takes the place of the last.
class Toast {
public:
    static void Show(const std::string& text);
};
