#pragma once

#include "playerdata/IUserComp.h"

// The player's settings, and the gift codes already used.
class CompSetting : public UserComp<CompSetting> {
public:
    static constexpr std::string_view Key = "CompSetting";

    int CurMusicIndex = 0;
    int CurSoundIndex = 0;
    bool upToTenPower = false;  // upgrades end on a round level
    std::vector<float> VolumeList;
    std::vector<int> ReceivedCodeList;
    RECORD_FIELDS(CurMusicIndex, CurSoundIndex, upToTenPower, VolumeList, ReceivedCodeList)

    // One step up or down, wrapping round.
    void ChangeVolume(bool isMusic, bool isAdd);
    int GetIndex(bool isMusic) const { return isMusic ? CurMusicIndex : CurSoundIndex; }
    float GetVolume(int curIndex) const;

    void SwitchLevelToTenPower() { upToTenPower = !upToTenPower; }
    const std::vector<int>& GetReceivedCodeList() const { return ReceivedCodeList; }
    void ReceiveCodeReward(int id) { RecordLists::AddOnce(ReceivedCodeList, id); }

    void FreshOnLogin() override;

private:
    void FillDefaults() override;
    void AfterLoad() override;
    int ValidIndex(int index) const;
};
