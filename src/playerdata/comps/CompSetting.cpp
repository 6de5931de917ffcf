/*
 * Keeps the two volume choices as indexes into one list of steps, repairs them after a load, and
 * hands the resulting volumes to MusicLogic at login.
 */
#include "playerdata/comps/CompSetting.h"

#include "tables/MusicLogic.h"

namespace {

constexpr int DefaultVolumeIndex = 3;

}  // namespace

void CompSetting::FillDefaults() {
    CurMusicIndex = CurSoundIndex = DefaultVolumeIndex;
    AfterLoad();
}

void CompSetting::AfterLoad() {
    // The list must be filled before ValidIndex runs, since that clamps against its size.
    if (VolumeList.empty()) VolumeList = {0, 0.1f, 0.3f, 0.5f, 0.7f, 1};
    CurMusicIndex = ValidIndex(CurMusicIndex);
    CurSoundIndex = ValidIndex(CurSoundIndex);
}

int CompSetting::ValidIndex(int index) const {
    const int steps = static_cast<int>(VolumeList.size());
    return index >= 0 && index < steps ? index : std::min(DefaultVolumeIndex, steps - 1);
}

void CompSetting::FreshOnLogin() { MusicLogic::SetDefaultVolume(GetVolume(CurMusicIndex), GetVolume(CurSoundIndex)); }

void CompSetting::ChangeVolume(bool isMusic, bool isAdd) {
    const int steps = static_cast<int>(VolumeList.size());
    int& index = isMusic ? CurMusicIndex : CurSoundIndex;
    // Adding steps - 1 goes one step back without turning negative: with 6 steps, down from 0
    // gives 5.
    index = (index + (isAdd ? 1 : steps - 1)) % steps;
}

float CompSetting::GetVolume(int curIndex) const { return VolumeList[ValidIndex(curIndex)]; }
