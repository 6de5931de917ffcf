/*
 * Checks that music, effects and interface sounds obey the stored switches and the default
 * volumes. The fixture registers two clips with a table that maps music types to them, and notes
 * the volume of each sound that starts. The tests act through MusicLogic, BGMControllor and
 * AudioMgr and read the result from engine::Audio.
 */
#include "core/AudioMgr.h"
#include "core/BStorage.h"
#include "engine/ResourceCache.h"
#include "engine/audio/Audio.h"
#include "engine/frame/FrameDriver.h"
#include "tables/MusicLogic.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

namespace {

class Sound : public testing::Test, public engine::Owner {
protected:
    Sound() {
        for (const char* clip : {"theme", "ding"})
            engine::Global<engine::ResourceCache<std::filesystem::path>>().Add(
                clip, std::make_unique<std::filesystem::path>(clip));
        DataCache::SetTableJson<TableMusic>(
            R"({"list":[{"MusicType":"BGM","ResPath":"theme"},{"MusicType":"Upgrade","ResPath":"ding"}]})");
        audio.soundStarted.Connect(this, [this](std::string_view, float volume) { volumes.push_back(volume); });
    }

    bool MusicHeard() {
        // A clip may still be loading when it is asked for, so frames pass before the question.
        engine::StepFrames(0.1f);
        return audio.MusicPlaying();
    }

    engine::Audio& audio = engine::Audio::I();
    std::vector<float> volumes;
};

}  // namespace

TEST_F(Sound, MusicThatWasOffAtStartUpBeginsWhenSwitchedOn) {
    BStorage::I().setInt(AudioMgr::MusicKey, 0);
    MusicLogic::PlayMusicBgm(MusicType::BGM);
    EXPECT_FALSE(MusicHeard());
    BGMControllor::ChangeMusicState();
    EXPECT_TRUE(MusicHeard());
    EXPECT_EQ(BStorage::I().getInt(AudioMgr::MusicKey), 1);
}

TEST_F(Sound, MusicSwitchedOffWhileLoadingStaysSilentEvenAfterAVideo) {
    MusicLogic::PlayMusicBgm(MusicType::BGM);
    BGMControllor::ChangeMusicState();
    AudioMgr::I().ResumeBGM();
    EXPECT_FALSE(MusicHeard());
    BGMControllor::ChangeMusicState();
    // Asked without stepping a frame: the clip had its time to load in MusicHeard above, so
    // switching on must be heard at once.
    EXPECT_TRUE(audio.MusicPlaying());
}

TEST_F(Sound, ResumingCancelsAFade) {
    MusicLogic::SetDefaultVolume(0.8f, 1);
    MusicLogic::PlayMusicBgm(MusicType::BGM);
    AudioMgr::I().PauseBGM(3);
    // A step of 0.1 is far from the end of a fade of 3, so the music still plays, only quieter.
    EXPECT_TRUE(MusicHeard());
    EXPECT_LT(audio.MusicVolume(), 0.8f);
    AudioMgr::I().ResumeBGM();
    engine::StepFrames(1);
    EXPECT_TRUE(MusicHeard());
    EXPECT_EQ(audio.MusicVolume(), 0.8f);
}

TEST_F(Sound, EffectsAndInterfaceSoundsFollowTheStoredSwitch) {
    BStorage::I().setInt(AudioMgr::SoundKey, 0);
    MusicLogic::SetDefaultVolume(1, 0.5f);
    MusicLogic::PlayMusicBountd(MusicType::Upgrade);
    EXPECT_EQ(audio.InterfaceVolume(), 0);

    BGMControllor::ChangeSoundState();
    MusicLogic::PlayMusicBountd(MusicType::Upgrade);
    MusicLogic::PlayMusicBountd(MusicType::AtkBoss);
    // One volume for three calls: the first came while sound was off, and the table has no row for
    // AtkBoss.
    EXPECT_EQ(volumes, std::vector{0.5f});
    EXPECT_EQ(audio.InterfaceVolume(), 0.5f);
}
