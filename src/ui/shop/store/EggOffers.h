#pragma once

#include "engine/gui/Button.h"

class BtnVideo;
struct TableShopEgg;

// Eggs by the handful, for any screen that wants to sell them. Their host calls OnShow, and Update every frame.

class ShopPetCell : public gui::Button {
public:
    void OnShow(const TableShopEgg& row);
    void Update();

private:
    void OnConstruct() override;
    void OnClickCell();

    const TableShopEgg* cfg = nullptr;
};

class ShopPetNode : public gui::Component {
public:
    void OnShow();
    void Update();
};

// The egg for a video, on a card of its own.
class ShopPetAdCell : public gui::Label {
public:
    void OnShow();
    void OnHide();
    void Update();
    void OnLanguageChange();

private:
    void OnConstruct() override;
    void OnClickCell();

    BtnVideo* btnVideo = nullptr;
    const TableShopEgg* _cfg = nullptr;
};
