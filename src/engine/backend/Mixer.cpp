/*
 * Plays music and sounds through SDL_mixer, and can give up the audio device and take it back
 * later. Release closes the device but keeps the track and its position; Reclaim reopens it and
 * restarts that track, paused. Clips are loaded at first use and kept until the device closes. The
 * open flag guards the paths that load or play anything.
 */
#include "engine/backend/Mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/backend/Sdl.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int effectChannels = 16, interfaceChannels = 4;

// Maps 0 to 1 onto the mixer's 0 to 128, clamping first: 0.5 gives 64 and 1.5 gives 128.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

class Mixer : public SoundCard {
public:
    ~Mixer() override { Close(); }

    bool Open() {
        open = audio.Running() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (!open) return false;
        Mix_AllocateChannels(effectChannels + interfaceChannels);
        // Channels 0 to 15 serve effects and 16 to 19 the interface, so a burst of effects cannot
        // take the interface's channels.
        Mix_GroupChannels(0, effectChannels - 1, static_cast<int>(SoundGroup::Effects));
        Mix_GroupChannels(effectChannels, effectChannels + interfaceChannels - 1,
                          static_cast<int>(SoundGroup::Interface));
        return true;
    }

    void Release() override {
        if (!open) return;
        // A track that has run out is forgotten, or Reclaim would play it again.
        if (!Mix_PlayingMusic()) track.reset();
        // The position has to be read before Close frees the music.
        if (track) track->position = Mix_GetMusicPosition(music.get());
        Close();
    }

    void Reclaim() override {
        if (!Open()) return;
        // The track has to start before it can be paused; at volume 0 that moment is not heard. It
        // then stays paused until SetMusicPaused(false).
        Mix_VolumeMusic(0);
        if (track) StartTrack();
        Mix_PauseMusic();
        Mix_VolumeMusic(musicVolume);
    }

    void PlayMusic(const std::filesystem::path& file, bool loop) override {
        // Remembered even while the device is closed, so that Reclaim can start it.
        track = {file, loop};
        if (open) StartTrack();
    }
    void StopMusic() override {
        track.reset();
        // Freeing the music also stops it.
        music.reset();
    }
    void SetMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(musicVolume = MixerVolume(volume)); }

    void PlaySound(const std::filesystem::path& file, float volume, SoundGroup group) override {
        if (!open) return;
        const auto [place, isNew] = clips.try_emplace(file);
        auto& [chunk, quietUntil] = place->second;
        // A clip that fails to load stays in the map with a null chunk, so it is reported once and
        // not loaded again until Close empties the map.
        if (isNew) chunk.reset(Mix_LoadWAV(file.c_str()));
        if (isNew && !chunk) Complain(file);

        // Copies that start together would only add up to one very loud sound.
        constexpr Uint64 shortestGapMs = 40;
        // The gap is kept per file: after a start at 1000 ms, a copy at 1020 is dropped and one at
        // 1040 plays.
        if (!chunk || SDL_GetTicks64() < quietUntil) return;
        quietUntil = SDL_GetTicks64() + shortestGapMs;

        int channel = Mix_GroupAvailable(static_cast<int>(group));
        // With the group full, its longest-playing sound gives way to the new one.
        if (channel < 0) channel = Mix_GroupOldest(static_cast<int>(group));
        if (channel < 0) return;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, chunk.get(), 0);
    }

    void SetEffectsPaused(bool paused) override {
        if (!open) return;
        for (int channel = 0; channel < effectChannels; ++channel) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }

private:
    struct Clip {
        Handle<Mix_Chunk*, Mix_FreeChunk> chunk;
        Uint64 quietUntil = 0;
    };

    struct Track {
        std::filesystem::path file;
        bool loop = false;
        double position = 0;
    };

    void StartTrack() {
        music.reset(Mix_LoadMUS(track->file.c_str()));
        // -1 repeats without end, 0 plays once.
        if (!music || Mix_PlayMusic(music.get(), track->loop ? -1 : 0) != 0) return Complain(track->file);
        // Zero means a fresh start. A negative value, which SDL_mixer gives when it cannot tell
        // the position, also plays from the beginning.
        if (track->position > 0) Mix_SetMusicPosition(track->position);
    }

    void Close() {
        // Music and chunks must be freed while the mixer is still open. Clearing the flag below
        // lets the destructor call Close again after Release.
        music.reset();
        clips.clear();
        if (std::exchange(open, false)) Mix_CloseAudio();
    }

    static void Complain(const std::filesystem::path& file) {
        LogError("cannot play {}: {}", file.string(), Mix_GetError());
    }

    // Declared first so that it is destroyed last, after the mixer has been closed and the other
    // members are gone.
    SdlSubsystem audio{SDL_INIT_AUDIO};
    bool open = false;
    int musicVolume = MIX_MAX_VOLUME;
    std::optional<Track> track;
    Handle<Mix_Music*, Mix_FreeMusic> music;
    std::map<std::filesystem::path, Clip> clips;
};

}  // namespace

// Returns null when the device cannot be opened; the game then runs without sound.
std::unique_ptr<SoundCard> OpenSoundCard() {
    auto mixer = std::make_unique<Mixer>();
    if (mixer->Open()) return mixer;
    LogInfo("playing without sound: {}", Mix_GetError());
    return nullptr;
}

}  // namespace engine
