#pragma once

#include "engine/gui/Component.h"
#include "tables/TableEnums.h"

class BtnVideo;
class CalcItem;

// One boost in the bag: used from stock, for diamonds or for a video.
class ItemCell : public gui::Component {
public:
    // How long the ring of a running item takes to go round. A VIP's extensions do not stretch it.
    static int RingSeconds(const CalcItem& item);

    void Bind(const CalcItem& shown);
    int CurItemId() const;
    ItemType CurItemType() const;
    BtnVideo* VideoButton() const { return btnVideo; }

    void OnShow();
    void OnHide();
    void RefreshItemStatus();
    // The countdown, once a second.
    void Update();
    void PlayUseAni();
    // The tutorial's video is free.
    void SetGuidingStatus(bool guiding);

protected:
    void OnConstruct() override;

private:
    void RefreshDescription();
    void RefreshDiamondBtnStatus();
    void RefreshVideoBtnStatus();
    void RefreshEffect();
    void OnClickBtnUse();
    void OnShowTips();
    double AdCoolDown() const;

    const CalcItem* item = nullptr;
    BtnVideo* btnVideo = nullptr;
};
