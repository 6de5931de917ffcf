/*
 * Declares the page that the main panel shows for the Bag tab. It keeps raw pointers to its item
 * and diamond skill cells, and has one handler for each of three results: using an item, unlocking
 * a skill and upgrading one. A change of language goes through the full Refresh, while a tip event
 * only calls RefreshTip.
 */
#pragma once

#include <any>
#include <vector>

#include "ui/main/IMainUITabPage.h"

class DiamondSkillCell;
class ItemCell;

// The bag tab: the way to the talents, the boosts, and the diamond skills if the tables have any.
class ItemNode : public IMainUITabPage {
public:
    MainUITabType PageType() const override { return MainUITabType::Bag; }
    MainUIInnerPage InnerPageType() const override;

    void OnHide() override;
    void ShowUp(const JumpToShopInfo*) override;
    void HideDown() override;
    void UpdatePerSecond() override;
    void HideGuideArrows() override;
    void OnLanguageChange() override { Refresh(); }
    void OnTipEventChange(const UITipParam&) override { RefreshTip(); }

protected:
    void OnConstruct() override;

private:
    void BindCells();
    void Refresh();
    void RefreshTip();
    void RefreshGuideArrow();
    void OnSelfTabChange();

    void OnUseItem(const std::any& result);
    void OnUnlockSkill(const std::any& result);
    void OnUpgradeSkill(const std::any& result);
    // The member pointer names the DiamondSkillCell method for the occasion, so one routine can
    // serve results that differ in their celebration.
    void OnSkillResult(const std::any& result, void (DiamondSkillCell::*celebrate)());

    std::vector<ItemCell*> itemCellList;
    std::vector<DiamondSkillCell*> diamondSkillList;
    bool isUp = false;
};
