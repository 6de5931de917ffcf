#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

class SoundCard : public AudioDevice {
public:
    // An open card mixes silence dozens of times a second, so a minimised game lets go of it.
    virtual void Release() = 0;
    // The music is back where it was, and paused.
    virtual void Reclaim() = 0;
};

// Null when the machine has none.
std::unique_ptr<SoundCard> OpenSoundCard();

}  // namespace engine
