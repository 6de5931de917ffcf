#pragma once

#include "app/ui/PopWindow.h"
#include "engine/gui/Button.h"

// One of the pedlar's offers.
class DiamondShopCell : public gui::Button {
public:
    void SetInfo(const DiamondShopItemInfo& info, int curIndex);
    // A price that the diamonds on display do not cover looks it.
    void RefreshPrice();

private:
    void OnConstruct() override;
    void OpenConfirmPurchasePop();

    int _curIndex = -1;
    int _price = 0;
    bool _bought = false;
};

// The six random offers for diamonds, the time to the next six, and the button that fetches them at once.
class ShopDiamondNode : public Listening<gui::Component> {
public:
    void OnShow();
    void OnHide() { StopListening(); }
    void Update();
    void OnUpdateShopItem();

private:
    void OnConstruct() override;
    void RefreshTimer();
    void OnRefreshList();

    std::vector<DiamondShopCell*> _diamondShopCellList;
};

// Asks before diamonds are spent on an offer or on eggs. Opened with a ConfirmPurchasePopParam.
class ConfirmPurchasePop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void ShowEggs();
    void ShowOffer();
    void OnBuyItem();

    ConfirmPurchasePopParam _param;
    int _needCash = 0;
};
