#pragma once

#include <string>
#include <string_view>

#include "engine/gui/Types.h"
#include "tools/playtest/Session.h"

namespace playtest {

// Why the widget cannot be pressed; empty if it can.
std::string Obstacle(gui::Widget* widget);

// A real press at the centre of the widget at "Window/child/child", after scrolling it into view. Waits a little for
// the widget to appear and be uncovered, as a player would, and throws std::runtime_error if it does not.
void PressWidget(Session& session, std::string_view path, double seconds = 0);

}  // namespace playtest
