#pragma once

#include <vector>

#include "engine/gui/List.h"
#include "ui/main/IMainUITabPage.h"

class EquipCell;
class EquipInfoNode;
class EquipTypeNode;

// The equipment tab: the bag's pieces for one position at a time, in rows, with at most one detail row among them.
class EquipNode : public IMainUITabPage {
public:
    static MainUIInnerPage InnerPageOf(int position);

    MainUITabType PageType() const override { return MainUITabType::Equip; }
    MainUIInnerPage InnerPageType() const override { return InnerPageOf(_curPosition); }

    void OnHide() override;
    void ShowUp(const JumpToShopInfo*) override;
    void HideDown() override;
    void OnLanguageChange() override { RefreshEquipList(); }
    void OnTipEventChange(const UITipParam&) override;
    void HideGuideArrows() override;

private:
    void OnConstruct() override;
    void AddEvent();

    // The list
    void SetDefaultEquipList();
    void RefreshEquipList();
    void RefreshLabelInfo();
    void LookCurrentPageEquips();
    EquipCell* GetEquipCell(int identityId) const;
    EquipCell* WornCell() const;

    // The detail row
    void ShowEquipInfo(int rowIdx, int uniqueId, bool playAni);
    void SetEquipInfoNode(int rowIdx, int uniqueId, bool playAni);
    void RemoveEquipInfoNode();
    void OpenFirstEquipInfoNode();
    void SelectOnly(int identityId);

    void OnChangeEquipType(int position);
    void EquipPutOn();
    void OnUnlockEquip(int identityId);
    void UpdateEquipment(int identityId);
    void RefreshGuideArrow();
    void PointAtFirstCell();

    gui::List* _list = nullptr;
    EquipTypeNode* _equipTypeNode = nullptr;
    EquipInfoNode* _infoNode = nullptr;
    std::vector<EquipCell*> cells;  // those in use, in the order of the list
    int _curPosition = 1;
};
