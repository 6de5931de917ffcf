#pragma once

#include <vector>

#include "app/tips/TipBase.h"

// Items that are free to use, and skills that are new.
class BagTip : public TipBase {
public:
    BagTip();
    bool HasTip() const override;

private:
    void UpdateTipCount() override;
    void ResetOldPage(MainUIInnerPage page) override { RemoveOldPage(page); }

    std::vector<int> _itemIds, _skillIds;
};

// Skills and companions that the gold at hand would buy, bounties that wait, and new portraits.
class RoleTip : public TipBase {
public:
    RoleTip();

private:
    void UpdateTipCount() override;
    int WantedCount() const;
    void OnCheckTabState(MainUIInnerPage page);
    void OnChangeWantedCount();
};

// New pieces for each slot, and suits that have grown.
class EquipTip : public TipBase {
public:
    EquipTip();

private:
    void UpdateTipCount() override;
};

// Eggs to hatch.
class PetTip : public TipBase {
public:
    PetTip();

private:
    void UpdateTipCount() override;
};

// The free egg.
class ShopTip : public TipBase {
public:
    ShopTip();
    bool HasTip() const override { return !OpendAnyPage() && TipBase::HasTip(); }

private:
    void UpdateTipCount() override;
    void ResetOldPage(MainUIInnerPage) override { ClearOldPage(); }
};
