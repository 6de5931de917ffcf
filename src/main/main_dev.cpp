/*
 * Launches the game with a callback that installs the debug tools.
 */
#include "debug/DebugTools.h"
#include "main/Launch.h"

int main(int argc, char** argv) {
    return Launch(argc, argv, [] { InstallDebugTools(); });
}
