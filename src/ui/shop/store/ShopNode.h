#pragma once

#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/List.h"
#include "ui/main/IMainUITabPage.h"

struct S2CBuyGoods;
class ShopBoxNode;
class ShopDiamondNode;
class ShopGiftPackFrame;

// Diamonds for money, and the rights that come with them.
class ShopCell : public gui::Button {
public:
    void SetInfo(int productId);
    // Neighbours differ in colour.
    void SetShowState(int index);
    // Stamps it as bought, unless it is already.
    void PlayAni();

    int CurProductId = 0;
    VipRightType CuRightType = VipRightType::None;  // the last one listed

private:
    void OnConstruct() override;
    void SetBoughtState(bool isHas);
    void AddRightLine(const std::string& text, bool highlighted);
};

// The shop tab: packs and diamonds on its first page, what diamonds buy on its second.
class ShopNode : public IMainUITabPage {
public:
    MainUITabType PageType() const override { return MainUITabType::Shop; }
    MainUIInnerPage InnerPageType() const override;

    void OnShow() override { isShowing = false; }
    void OnHide() override;
    void ShowUp(const JumpToShopInfo* jump) override;
    void HideDown() override;
    void Update(float dt) override;
    void OnLanguageChange() override;
    void OnTipEventChange(const UITipParam&) override { RefreshShopTip(); }

private:
    void OnConstruct() override;

    void SetInfo();
    void ClearGoods();
    void CheckGiftPackToShow();
    void RefreshShopTip();
    void RefreshFuncOpenStatus();

    void OnTabChange();
    void OnJumpToShop(const JumpToShopInfo& info);
    gui::Widget* JumpTarget(const JumpToShopInfo& info) const;
    void OnBuyGoods(const S2CBuyGoods& bought);
    void OnRewardSeen();
    void OnStageChange();

    gui::Controller* typeCtr = nullptr;
    gui::List* listPay = nullptr;
    gui::List* listDiamond = nullptr;
    ShopDiamondNode* diamondNode = nullptr;
    ShopBoxNode* boxNode = nullptr;

    std::vector<ShopCell*> shopCellList;
    std::vector<ShopGiftPackFrame*> shopGiftPackList;
    ShopCell* boughtCell = nullptr;  // stamped once the reward has been seen
    bool isShowing = false;
};
