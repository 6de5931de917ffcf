#pragma once

#include "app/ui/PopWindow.h"
#include "app/widgets/TimerNodeController.h"
#include "engine/gui/Label.h"

struct TableGoodsPackage;

// The time left to buy a pack: the text "txt_timer" of a component, on page 1 of its controller "timer".
class GiftPackCountdown {
public:
    void SetTimer(gui::Component& host, const TableGoodsPackage& pack);
    // True once, when the time runs out.
    bool Update();

private:
    TimerNodeController TimerCtr;
    gui::Controller* shown = nullptr;
};

// A pack's first three rewards.
class GiftPackRewardList : public gui::Component {
public:
    void UpdateInfo(const TableGoodsPackage& pack);
};

// A pack in the shop's list.
class ShopGiftPackFrame : public gui::Component {
public:
    void UpdateInfo(const TableGoodsPackage& pack);
    void Update();

    int CurProductId = 0;

private:
    void OnConstruct() override;

    GiftPackCountdown countdown;
};

// A pack's picture, with its discount and its countdown.
class GiftPackLabel : public gui::Label {
public:
    void SetInfo(const TableGoodsPackage& pack);
    void Update() { countdown.Update(); }

private:
    GiftPackCountdown countdown;
};

class GiftPackPopRewardCell : public gui::Component {
public:
    void SetInfo(const RewardInfo& reward);
};

// All that a pack holds. Opened with the pack's id.
class GiftPackPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void UpdatePerSecond() override { label->Update(); }

    GiftPackLabel* label = nullptr;
    int _curGoodsId = 0;
};
