#pragma once

#include <optional>
#include <string>
#include <string_view>

// Content is addressed by resource path: folders joined with '/', no extension. Each kind has its own lookup, which
// finds nothing at a path that holds another kind.
#include "engine/audio/Audio.h"
#include "engine/draw/Picture.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// A table, a text file or a piece of markup: the path's .json, .txt or .xml. Read anew at every call.
std::optional<std::string> FindText(std::string_view path);

}  // namespace engine
