#pragma once

#include <vector>

#include "app/ui/UIWindow.h"
#include "engine/gui/Label.h"

// One thing among the rewards of a page.
class RewardCell : public gui::Label {
public:
    virtual void SetInfo(IdNum reward, PropertyType type) = 0;
};

// A piece of equipment, a food, or any other thing of a bundle.
class EquipRewardCell : public RewardCell {
public:
    void SetInfo(IdNum reward, PropertyType type) override;
};

// A pet, and the levels that its new copies have added.
class PetRewardCell : public RewardCell {
public:
    void SetInfo(IdNum reward, PropertyType type) override;
};

// Shows the RewardList of a DataMsgInfo in its cells, or the lines of a bundle, a page at a time. A page stays three
// seconds, over a fuse that burns down meanwhile, or until a tap, which shows the next page or, on the last, closes.
class RewardPagesPop : public UIWindow {
    static constexpr int OpenTime = 3;

    void OnInit() override;
    void OnShown() override;
    void UpdatePerSecond() override;
    bool PlayHideAnimation() override;
    float HideSeconds() const override { return 0.3f; }
    // At a tap, or by itself when the page's time is up.
    void NextPage(bool byItself);
    bool HatchedOthers(size_t count) const;

    std::vector<RewardCell*> cells;
    std::vector<GainLine> things;
    size_t shownCount = 0;
    int secondsLeft = 0;
    engine::Tween fading;
};

// They differ in their packages' cells alone.
using EquipPop = RewardPagesPop;
using PetPop = RewardPagesPop;
