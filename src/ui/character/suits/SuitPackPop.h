#pragma once

#include <vector>

#include "app/ui/PopWindow.h"
#include "engine/gui/Button.h"
#include "engine/gui/List.h"

struct TableEquipment;

// One piece of the suit on offer. Held down, it tells what it would give.
class SuitPackCell : public gui::Button {
public:
    void SetInfo(int id, bool isActive);
    int EquipId() const;

private:
    void OnConstruct() override;
    void OnShowTips();
    void OnHideTips();

    const TableEquipment* cfgEquip = nullptr;
};

// Whose suit it is and what it does.
class SuitPackInfo : public gui::Component {
public:
    void SetInfo(int suitId);

private:
    void OnConstruct() override;

    int curSuitId = 0;
};

// The timed offer of the pieces that a companion's suit still lacks.
class SuitPackPop : public PopWindow {
private:
    void OnInit() override;
    void OnShown() override;
    void UpdatePerSecond() override;
    void UpdateDiamond();
    void UpdateListEquip();
    void RefreshSelectedInfo();
    void OnClickBuy();
    void OnBuySuitPack(const std::any& payload);
    std::vector<int> Selection() const;

    gui::List* list_equip = nullptr;
};
