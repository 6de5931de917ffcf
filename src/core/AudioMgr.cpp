/*
 * Plays one music track at a time through an asynchronous load, and sound effects directly, both
 * gated by switches kept in BStorage. AudioControl drives the music channel, AudioMgr adds the
 * switches and volumes, and BGMControllor remembers which track is wanted, so that a request made
 * while music is off can still be met later.
 */
#include "core/AudioMgr.h"

#include "core/BStorage.h"
#include "core/ResMgr.h"
#include "engine/audio/Audio.h"

using engine::Audio;

namespace {

// A fade lasts this long; the duration given to Pause or Stop only decides whether there is one.
constexpr float FadeSeconds = 0.5f;

// Without a stored value the switch is on, and the value is written back so that the key exists
// from then on. Zero or less means off.
bool ReadSwitch(std::string_view key) {
    const int stored = BStorage::I().getInt(key, 1);
    BStorage::I().setInt(key, stored);
    return stored > 0;
}

// `wanted` is the last track requested, `current` the last one handed to AudioMgr. They differ
// after a request made while music is off.
struct Tracks {
    bool isPlaying = false;
    std::string current;
    std::string wanted;
};

Tracks& State() { return engine::Global<Tracks>(); }

}  // namespace

void AudioControl::SetVolume(float value) {
    volume = value;
    Audio::I().SetMusicVolume(volume);
}

void AudioControl::PlayAsync(std::string_view audioPath, bool isLoop) {
    paused = false;
    engine::StartRoutine(
        this, ResMgr::I().LoadAssetAsync<AudioClip>(std::string(audioPath), [this, isLoop](const AudioClip* clip) {
            if (!clip) return;
            // A fade may have left the channel at 0, so the volume is restored before playing.
            Audio::I().SetMusicVolume(volume);
            Audio::I().PlayMusic(clip->path, isLoop);
            // A pause may arrive during loading. The clip is still started and then paused, so
            // that Resume has something to continue.
            if (paused) Audio::I().PauseMusic();
        }));
}

void AudioControl::Pause(float duration) {
    FadeOut(duration, [this] {
        paused = true;
        Audio::I().PauseMusic();
    });
}

void AudioControl::Stop(float duration) {
    FadeOut(duration, [this] {
        // Drops a load still under way, which would otherwise start its music after the stop.
        engine::StopRoutines(this);
        Audio::I().StopMusic();
    });
}

void AudioControl::Resume() {
    fade.Kill();
    paused = false;
    Audio::I().SetMusicVolume(volume);
    Audio::I().ResumeMusic();
}

void AudioControl::FadeOut(float duration, std::function<void()> then) {
    // An older fade must end first, or two would drive the volume at once.
    fade.Kill();
    if (duration <= 0) return then();
    fade = engine::TweenValue(this, Audio::I().MusicVolume(), 0, FadeSeconds,
                              [](float level) { Audio::I().SetMusicVolume(level); })
               .SetUnscaled()
               .OnComplete(std::move(then));
}

void AudioMgr::Init() {
    bgmOn = ReadSwitch(MusicKey);
    soundOn = ReadSwitch(SoundKey);
    ApplyInterfaceVolume();
}

void AudioMgr::SetBgmSwitch(bool on) {
    bgmOn = on;
    BStorage::I().setInt(MusicKey, on);
    // `bgmOn` has to be set by now, because ResumeBGM does nothing while it is false.
    on ? ResumeBGM() : PauseBGM(0);
}

void AudioMgr::SetSoundSwitch(bool on) {
    soundOn = on;
    BStorage::I().setInt(SoundKey, on);
    on ? Audio::I().ResumeSounds() : Audio::I().PauseSounds();
    ApplyInterfaceVolume();
}

void AudioMgr::SetSoundVolume(float volume) {
    soundVolume = volume;
    ApplyInterfaceVolume();
}

void AudioMgr::ApplyInterfaceVolume() const { Audio::I().SetInterfaceVolume(soundOn ? soundVolume : 0); }

void AudioMgr::PlayBGM(std::string_view bgmPath, bool isLoop) {
    if (!bgmOn) return;
    // A duration of 0 stops at once, so the old load and fade are gone before the new load begins.
    bgmCtrl.Stop(0);
    bgmCtrl.PlayAsync(bgmPath, isLoop);
}

void AudioMgr::ResumeBGM() {
    if (bgmOn) bgmCtrl.Resume();
}

void AudioMgr::PlaySound(std::string_view audioPath) {
    if (soundOn) Audio::I().PlaySound(audioPath, soundVolume);
}

void BGMControllor::Play(std::string_view path) {
    Tracks& tracks = State();
    // Recorded before the switch is checked: a track asked for with music off is kept for
    // ChangeMusicState.
    if (!path.empty()) tracks.wanted = path;
    if (!MusicState() || (tracks.isPlaying && tracks.current == tracks.wanted)) return;
    tracks.isPlaying = true;
    tracks.current = tracks.wanted;
    AudioMgr::I().PlayBGM(tracks.current, true);
}

void BGMControllor::ChangeMusicState() {
    const bool on = !MusicState();
    AudioMgr::I().SetBgmSwitch(on);
    // SetBgmSwitch has already resumed the old track. Only a different request needs Play: if "a"
    // was paused and "b" asked for meanwhile, "b" starts here; otherwise "a" goes on.
    if (on && CurrentBGM() != DefaultBGM()) Play();
    State().isPlaying = on;
}

void BGMControllor::ChangeSoundState() { AudioMgr::I().SetSoundSwitch(!SoundState()); }

bool BGMControllor::IsPlaying() { return State().isPlaying; }
const std::string& BGMControllor::CurrentBGM() { return State().current; }
const std::string& BGMControllor::DefaultBGM() { return State().wanted; }
