#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

// The machine's sound output; null when it has none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace engine
