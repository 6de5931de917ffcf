#pragma once

#include "app/ui/PopWindow.h"
#include "engine/gui/Button.h"

class BtnVideo;

struct TableShopDiamondBox;

class DiamondBoxCell : public gui::Button {
public:
    void SetInfo(const TableShopDiamondBox& box);
    void OnUpdate();

private:
    void OnConstruct() override;

    const TableShopDiamondBox* _cfgInfo = nullptr;
};

// The boxes: the table's rows, in the children "n1", "n2" and so on.
class ShopBoxNode : public gui::Component {
public:
    void SetInfo();
    void Update();

private:
    std::vector<DiamondBoxCell*> _diamondBoxCellList;
};

class ShopDetailInfoCell : public gui::Component {
public:
    void SetInfo(const TableShopDiamondBoxReward& reward);
};

// What a box holds, and the way to pay for it. Opened with a DiamondBoxDetailPopParam.
class DiamondBoxDetailPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void Update(float dt) override;
    void SetInfo();
    void OnClickBtn();
    void OnBuyResp(const std::any& payload);

    BtnVideo* btnVideo = nullptr;
    const TableShopDiamondBox* _cfgInfo = nullptr;
};
