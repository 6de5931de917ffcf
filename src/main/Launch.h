#pragma once

#include <functional>

// Reads the command line and runs the game in a window. Returns the program's exit status.
int Launch(int argc, char** argv, std::function<void()> installTools = {});
