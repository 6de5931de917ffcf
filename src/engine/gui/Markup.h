#pragma once

#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace gui {

// Splits text at its colour, size, line-break and picture tags. Whatever is no such tag stays as it is written.
std::vector<engine::TextRun> ParseMarkup(std::string_view markup, const engine::TextStyle& base);

}  // namespace gui
