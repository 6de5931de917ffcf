#pragma once

#include "core/Singleton.h"
#include "engine/time/Tween.h"

#include <string>
#include <string_view>

// The music channel.
class AudioControl : public engine::Owner {
public:
    float Volume() const { return volume; }
    void SetVolume(float value);

    // Plays once the clip has loaded; nothing plays if there is none.
    void PlayAsync(std::string_view audioPath, bool isLoop);
    // With a positive duration the music fades out first.
    void Pause(float duration);
    void Stop(float duration);
    void Resume();
    bool Paused() const { return paused; }

private:
    void FadeOut(float duration, std::function<void()> then);

    float volume = 1;
    bool paused = false;
    engine::Tween fade;
};

// Music, sound effects, their volumes, and the two switches that the preferences remember.
class AudioMgr : public BMonoSingleton<AudioMgr> {
public:
    static constexpr std::string_view MusicKey = "local_music";
    static constexpr std::string_view SoundKey = "local_sound";

    void Init() override;

    bool BgmSwitch() const { return bgmOn; }
    void SetBgmSwitch(bool on);
    bool SoundSwitch() const { return soundOn; }
    void SetSoundSwitch(bool on);

    float BgmVolume() const { return bgmCtrl.Volume(); }
    void SetBgmVolume(float volume) { bgmCtrl.SetVolume(volume); }
    float SoundVolume() const { return soundVolume; }
    void SetSoundVolume(float volume);

    void PlayBGM(std::string_view bgmPath, bool isLoop);
    void PauseBGM(float duration = 0) { bgmCtrl.Pause(duration); }
    bool BgmPaused() const { return bgmCtrl.Paused(); }
    void ResumeBGM();
    void PlaySound(std::string_view audioPath);

private:
    void ApplyInterfaceVolume() const;

    AudioControl bgmCtrl;
    bool bgmOn = true;
    bool soundOn = true;
    float soundVolume = 1;
};

// The background music and the switches, as the settings window sees them.
class BGMControllor {
public:
    static bool MusicState() { return AudioMgr::I().BgmSwitch(); }
    static bool SoundState() { return AudioMgr::I().SoundSwitch(); }
    static void ChangeMusicState();
    static void ChangeSoundState();

    // Loops a track, unless it is playing already. Without a path: DefaultBGM.
    static void Play(std::string_view path = {});
    static bool IsPlaying();
    static const std::string& CurrentBGM();
    // The track last asked for, which is what starts when the music is switched on.
    static const std::string& DefaultBGM();
};
