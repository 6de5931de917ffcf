#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"

namespace engine {

// Interface sounds have a volume of their own and are never held by PauseSounds.
enum class SoundGroup { Effects, Interface };

// What makes the noise. There is none in headless runs or on a machine without a sound card.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void PlayMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicPaused(bool paused) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlaySound(const std::filesystem::path& file, float volume, SoundGroup group) = 0;
    virtual void SetEffectsPaused(bool paused) = 0;
};

// The file of a clip, if the resource path has one.
std::optional<std::filesystem::path> FindSound(std::string_view path);

// One music track and any number of overlapping sounds, by resource path. Volumes run from 0 to 1. A path without a
// clip plays nothing and returns false.
class Audio {
public:
    static Audio& I();

    bool PlayMusic(std::string_view path, bool loop = true);
    void StopMusic();
    // A pause keeps the position.
    void PauseMusic();
    void ResumeMusic();
    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float volume);
    bool MusicPlaying() const { return !music.empty() && !musicPaused; }

    bool PlaySound(std::string_view path, float volume = 1);
    // Holds every effect that is sounding; new ones are dropped until ResumeSounds.
    void PauseSounds();
    void ResumeSounds();

    bool PlayInterfaceSound(std::string_view path, float volume = 1);
    float InterfaceVolume() const { return interfaceVolume; }
    void SetInterfaceVolume(float volume) { interfaceVolume = volume; }

    // The path and volume of each sound that starts, heard or not.
    Signal<std::string_view, float> soundStarted;

    // For the frame driver. While suspended all is silent, without forgetting what the game asked for.
    void Attach(AudioDevice* output) { device = output; }
    void SetSuspended(bool value);

private:
    bool Play(std::string_view path, float volume, SoundGroup group);
    void SetPause(bool& reason, bool value);
    void ApplyPauses();

    AudioDevice* device = nullptr;
    std::string music;
    float musicVolume = 1, interfaceVolume = 1;
    bool musicPaused = false, soundsPaused = false, suspended = false;
};

}  // namespace engine
