#pragma once

#include "tables/TableEnums.h"

// How the game asks for music and sounds: by what they mean. A type without a row in TableMusic is silent.
class MusicLogic {
public:
    static void PlayMusicBgm(MusicType type);
    static void PlayMusicBountd(MusicType type);

    // Volumes run from 0 to 1.
    static void SetDefaultVolume(float musicVolume, float soundVolume);
    static void ChangeVolume(float volume, bool isMusic);
};
