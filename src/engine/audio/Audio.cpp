/*
 * Turns resource paths into files and passes play requests to the attached device, if there is
 * one. The state the game asked for is kept here, so queries and return values work without a
 * device. Each pause has its own flag, and ApplyPauses combines them for the device after every
 * change.
 */
#include "engine/audio/Audio.h"

#include "engine/ResourceCache.h"
#include "engine/base/Global.h"

namespace engine {

std::optional<std::filesystem::path> FindSound(std::string_view path) {
    // Only hits are remembered; a path without a clip is searched for again at each call.
    auto& known = Global<ResourceCache<std::filesystem::path>>();
    if (const auto* file = known.Find(path)) return *file;
    const auto file = FindContentFile(path, {".ogg", ".wav"});
    if (file) known.Add(path, std::make_unique<std::filesystem::path>(*file));
    return file;
}

Audio& Audio::I() { return Global<Audio>(); }

bool Audio::PlayMusic(std::string_view path, bool loop) {
    const auto file = FindSound(path);
    if (!file) {
        // An unknown path also ends the track that was playing.
        StopMusic();
        return false;
    }
    music = path;
    musicPaused = false;
    if (device) {
        // The volume may have been set before a device was attached, so it is passed on before the
        // track starts.
        device->SetMusicVolume(musicVolume);
        device->PlayMusic(*file, loop);
    }
    // A new track lifts PauseMusic but not a suspension, so the device is told again after the
    // start.
    ApplyPauses();
    return true;
}

void Audio::StopMusic() {
    music.clear();
    if (device) device->StopMusic();
}

void Audio::SetMusicVolume(float volume) {
    musicVolume = volume;
    if (device) device->SetMusicVolume(volume);
}

void Audio::PauseMusic() { SetPause(musicPaused, true); }
void Audio::ResumeMusic() { SetPause(musicPaused, false); }
void Audio::PauseSounds() { SetPause(soundsPaused, true); }
void Audio::ResumeSounds() { SetPause(soundsPaused, false); }
void Audio::SetSuspended(bool value) { SetPause(suspended, value); }

bool Audio::PlaySound(std::string_view path, float volume) {
    // While paused, the effect is dropped before Play and soundStarted is not emitted.
    return !soundsPaused && Play(path, volume, SoundGroup::Effects);
}

bool Audio::PlayInterfaceSound(std::string_view path, float volume) {
    return Play(path, volume * interfaceVolume, SoundGroup::Interface);
}

bool Audio::Play(std::string_view path, float volume, SoundGroup group) {
    const auto file = FindSound(path);
    if (!file) return false;
    if (device && volume > 0 && !suspended) device->PlaySound(*file, volume, group);
    // Emitted for any clip that exists, even with no device, at volume 0 or while suspended.
    soundStarted.Emit(path, volume);
    return true;
}

void Audio::SetPause(bool& reason, bool value) {
    reason = value;
    ApplyPauses();
}

void Audio::ApplyPauses() {
    if (!device) return;
    // Either reason is enough: music paused by the game stays paused when a suspension ends.
    device->SetMusicPaused(musicPaused || suspended);
    device->SetEffectsPaused(soundsPaused || suspended);
}

}  // namespace engine
