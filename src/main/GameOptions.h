#pragma once

#include <filesystem>
#include <functional>
#include <string>

// How one run of the game is set up.
struct GameOptions {
    std::filesystem::path dataFolder{};
    std::string serverUrl{};              // empty: the game keeps a server of its own
    std::filesystem::path cloudFolder{};  // empty: in the data folder
    // What makes it a development build.
    std::function<void()> installTools{};
    // A simulation opens no other program, and lets no frame depend on the speed of the machine.
    bool simulated = false;
};
