#pragma once

#include "app/ui/PopWindow.h"
#include "contracts/GameEnums.h"

class BtnVideo;

struct FairyVideoPopParam {
    int fairyIndex = 0;
    FairyRewardInfo rewardInfo{};
};

// A fairy's offer of a larger gift for a video. She waits for a yes or a no.
class FairyVideoPop : public PopWindow {
public:
    bool TouchBack() override { return false; }

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;

private:
    void OnClickGiveUp() { Answer(FairyRecieveType::GiveUp); }
    void Answer(FairyRecieveType answer);

    BtnVideo* btnVideo = nullptr;
    FairyVideoPopParam param;
};
