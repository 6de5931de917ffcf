#include "engine/backend/Mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/backend/Sdl.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int effectChannels = 16, interfaceChannels = 4;

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

class Mixer : public AudioDevice {
public:
    Mixer() : open(audio.Running() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        if (!open) return;
        Mix_AllocateChannels(effectChannels + interfaceChannels);
        Mix_GroupChannels(0, effectChannels - 1, static_cast<int>(SoundGroup::Effects));
        Mix_GroupChannels(effectChannels, effectChannels + interfaceChannels - 1,
                          static_cast<int>(SoundGroup::Interface));
    }

    ~Mixer() override {
        music.reset();
        clips.clear();
        if (open) Mix_CloseAudio();
    }

    bool Open() const { return open; }

    void PlayMusic(const std::filesystem::path& file, bool loop) override {
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music || Mix_PlayMusic(music.get(), loop ? -1 : 0) != 0) Complain(file);
    }
    void StopMusic() override { music.reset(); }
    void SetMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

    void PlaySound(const std::filesystem::path& file, float volume, SoundGroup group) override {
        const auto [place, isNew] = clips.try_emplace(file);
        auto& [chunk, quietUntil] = place->second;
        if (isNew) chunk.reset(Mix_LoadWAV(file.c_str()));
        if (isNew && !chunk) Complain(file);

        // Copies that start together would only add up to one very loud sound.
        constexpr Uint64 shortestGapMs = 40;
        if (!chunk || SDL_GetTicks64() < quietUntil) return;
        quietUntil = SDL_GetTicks64() + shortestGapMs;

        int channel = Mix_GroupAvailable(static_cast<int>(group));
        if (channel < 0) channel = Mix_GroupOldest(static_cast<int>(group));
        if (channel < 0) return;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, chunk.get(), 0);
    }

    void SetEffectsPaused(bool paused) override {
        for (int channel = 0; channel < effectChannels; ++channel) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }

private:
    struct Clip {
        Handle<Mix_Chunk*, Mix_FreeChunk> chunk;
        Uint64 quietUntil = 0;
    };

    static void Complain(const std::filesystem::path& file) {
        LogError("cannot play {}: {}", file.string(), Mix_GetError());
    }

    SdlSubsystem audio{SDL_INIT_AUDIO};
    bool open;
    Handle<Mix_Music*, Mix_FreeMusic> music;
    std::map<std::filesystem::path, Clip> clips;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    auto mixer = std::make_unique<Mixer>();
    if (mixer->Open()) return mixer;
    LogInfo("playing without sound: {}", Mix_GetError());
    return nullptr;
}

}  // namespace engine
