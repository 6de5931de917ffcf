#include <cstdio>
#include <iostream>
#include <string>

#include "tools/playtest/Script.h"

namespace playtest {

namespace {

// Lets whoever runs the script change the world around the game (stop its server, say) at a known moment: it tells
// the longest frame since the last pause, names the pause, and waits for a line on the standard input.
void Pause(Session& session, Words& words) {
    const std::string name = words.Word();
    Report("longest_frame_ms", session.TakeLongestFrame());
    Report("pause", name);
    std::fflush(stdout);
    std::string line;
    if (!std::getline(std::cin, line)) throw std::runtime_error("nobody let the game go on");
}

const Register<Command> pause({"pause", "NAME", Pause});

}  // namespace

}  // namespace playtest
