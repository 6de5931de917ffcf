#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/gui/Types.h"

// Looking at the interface from outside, for play scripts, tools and tests.
namespace gui {

// "Window/child/child" from `top`. Of several widgets with one name the one on show counts; a number is a list's item
// or a component's child. Null if there is none.
Widget* Locate(Widget& top, std::string_view path);

// visible, enabled, grayed, text, title, icon, selected, value, count, x, y, w, h, or a controller's name, as text.
std::optional<std::string> PropertyOf(Widget& widget, std::string_view property);

// What is on show, a widget a line, with its place on the screen.
std::string DescribeTree(Widget& top);

// Makes every item of the package, turns to every page and plays every transition, so that each mistake is logged.
void ExercisePackage(std::string_view name);

}  // namespace gui
