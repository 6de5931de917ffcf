/*
 * Fills the bag page with boosts and diamond skills and keeps its cells, marks and guide arrows
 * current while it is up. ShowUp binds the cells, starts listening and draws; HideDown stops what
 * ShowUp started, and isUp tells the two states apart. General events redraw the cells, while the
 * replies to a use, an unlock or an upgrade also play an animation on the cell concerned. The page
 * of the controller cellType decides which inner tab is on show, and the guide arrows follow it.
 */
#include "ui/main/bag/ItemNode.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/tips/TipMgr.h"
#include "app/widgets/BtnVideo.h"
#include "app/widgets/GuideArrowManager.h"
#include "contracts/GameEvent.h"
#include "model/Calculation.h"
#include "model/features/items/CalcItemAll.h"
#include "model/features/skills/CalcDiamondSkillAll.h"

#include "tables/Tables.h"
#include "ui/main/HudCommon.h"
#include "ui/main/bag/DiamondSkillCell.h"
#include "ui/main/bag/ItemCell.h"

namespace {

// The values are the page numbers of cellType, so their order must match the controller's.
enum InnerTab { Tab_Item, Tab_DiamondSkill };

// A cell for each model, in the order that their rows ask for.
template <class Cell, class Model, class Row>
void FillCells(std::vector<Cell*>& cells, gui::List& list, std::vector<Model*> models, const Row* Model::*row) {
    // The list was passed by value, so sorting leaves the caller's order alone. Rows with equal
    // ShowIndex keep their order: 3, 1, 1 becomes the two ones as they stood, then the 3.
    std::ranges::stable_sort(models, {}, [row](const Model* model) { return (model->*row)->ShowIndex; });
    while (cells.size() < models.size()) cells.push_back(list.AddItemFromPool<Cell>((models[cells.size()]->*row)->ID));
    // Existing cells are bound again as well. A new model sorted to the front moves the later ones
    // along by a cell, so the key in the list has to change with the model.
    for (size_t i = 0; i < models.size(); ++i) {
        cells[i]->Bind(*models[i]);
        list.SetItemKey(*cells[i], (models[i]->*row)->ID);
    }
}

void OnTouchLabel() { hud::JumpToShop(ShopGoodsType::Diamond); }

}  // namespace

void ItemNode::OnConstruct() {
    GetController("cellType")->OnChanged(this, &ItemNode::OnSelfTabChange);
    Child("label_diamond")->OnClick(this, OnTouchLabel);
}

// Any page other than Tab_Item counts as the skill page.
MainUIInnerPage ItemNode::InnerPageType() const {
    return GetController("cellType")->Index() == Tab_Item ? MainUIInnerPage::Bag_Item : MainUIInnerPage::Bag_Skill;
}

void ItemNode::BindCells() {
    const auto& calc = Calculation::I();
    FillCells(itemCellList, *Child<gui::List>("list_item"), calc.Items.GetItemList(), &CalcItem::tableCfg);
    FillCells(diamondSkillList, *Child<gui::List>("list_skill"), calc.DiamondSkills.GetDiamondSkillList(),
              &CalcDiamondSkill::cfg);
    Child("tab_skill")->SetVisible(!diamondSkillList.empty());
}

void ItemNode::OnHide() {
    // The check keeps HideDown from running twice when the page has already gone down.
    if (isUp) HideDown();
    // The next opening starts with the boosts. The inner tab events of OnSelfTabChange are not
    // wanted while the page goes away.
    GetController("cellType")->SetIndexSilently(Tab_Item);
}

void ItemNode::ShowUp(const JumpToShopInfo*) {
    isUp = true;
    // Must come before the loops, here and in Refresh, since it makes the cells they run over.
    BindCells();
    for (ItemCell* cell : itemCellList) cell->OnShow();
    auto* txtDiamond = Child<gui::Label>("label_diamond")->TitleText();
    txtDiamond->SetText(hud::Short(Calculation::I().CurrentCacheDiamond()));
    // The text was set by hand just above; from here on the listener keeps it current. It is
    // registered under this node, and HideDown removes it by the same key.
    Calculation::I().AddCashChangeListener(CashType::Diamond, this, txtDiamond);

    // None of these events is read for its content; each simply redraws the cells.
    for (const auto event : {UserEvent::UpdateItemState, UserEvent::UpdateDiamond, UserEvent::DiamondSkillProgress,
                             UserEvent::ArtifactUnlock, UserEvent::ArtifactUpgrade, UserEvent::BuyGoods,
                             GameEvent::StageChange, GameEvent::UpdateItem, GameEvent::OpenFunc}) {
        Listen(event, &ItemNode::Refresh);
    }
    Listen(UserEvent::UseItem, &ItemNode::OnUseItem);
    Listen(UserEvent::DiamondSkillUnlock, &ItemNode::OnUnlockSkill);
    Listen(UserEvent::DiamondSkillUpgrade, &ItemNode::OnUpgradeSkill);
    Listen(GameEvent::GuideOpen, &ItemNode::RefreshGuideArrow);
    Listen(GameEvent::GuideFinish, &ItemNode::RefreshGuideArrow);

    Refresh();
    RefreshGuideArrow();
    RefreshTip();
}

// Hiding the skill cells is also what reports new skills as seen, so they must be hidden while
// still bound. Without the last two calls a page out of sight would go on reacting to changes.
void ItemNode::HideDown() {
    isUp = false;
    for (DiamondSkillCell* cell : diamondSkillList) cell->OnHide();
    for (ItemCell* cell : itemCellList) cell->OnHide();
    Calculation::I().RemoveCashChangeListener(this);
    StopListening();
}

void ItemNode::UpdatePerSecond() {
    // The tick may come while the page is down, when there is no countdown to show.
    if (!isUp) return;
    for (ItemCell* cell : itemCellList) cell->Update();
}

void ItemNode::Refresh() {
    // The talent cell and both titles appear together: without talents there is no second section
    // for a title to set apart.
    for (const auto part : {"title_talent", "talent", "title_item"}) {
        Child(part)->SetVisible(Calculation::I().CheckFuncOpen(FuncType::Talent));
    }
    for (ItemCell* cell : itemCellList) cell->RefreshItemStatus();
    for (DiamondSkillCell* cell : diamondSkillList) cell->RefreshBtnStatus();
}

void ItemNode::RefreshTip() {
    const auto mark = [this](std::string_view part, MainUIInnerPage page) {
        Child<gui::Component>(part)->GetController("tips")->SetIndex(TipMgr::I().InnerShowTip(page));
    };
    mark("tab_item", MainUIInnerPage::Bag_Item);
    mark("tab_skill", MainUIInnerPage::Bag_Skill);
    // The talent cell takes its mark from the same answer as the skill tab, but a press on it
    // clears its own mark alone.
    Child<TalentCell>("talent")->SetTips(TipMgr::I().InnerShowTip(MainUIInnerPage::Bag_Skill));
}

void ItemNode::RefreshGuideArrow() {
    auto& arrows = GuideArrowManager::I();
    const bool onItems = InnerPageType() == MainUIInnerPage::Bag_Item;
    // The arrow to the boosts' tab is needed only from the other tab; a null target stands for no
    // arrow.
    arrows.RefreshArrow(GuideArrowType::ToolTab_Item, onItems ? nullptr : Child("tab_item"));

    const bool teaching = onItems && Calculation::I().CheckGuideArrowAble(GuideArrowType::Item_Use);
    auto* list = Child<gui::List>("list_item");
    // The arrow points at a cell inside a scrolling list, so the list goes back to its start
    // first.
    if (teaching) list->ScrollToStart();
    for (ItemCell* cell : itemCellList) {
        if (cell->CurItemType() != ItemType::Damage) continue;
        // Called with false as well, which ends the guiding state once the lesson is over or the
        // other tab is open.
        cell->SetGuidingStatus(teaching);
        // From the side: above the first boost's button stands the diamond purse.
        arrows.RefreshArrow(GuideArrowType::Item_Use, teaching ? cell->VideoButton() : nullptr, list,
                            GuideArrowDir::Right);
    }
}

void ItemNode::HideGuideArrows() {
    GuideArrowManager::I().HideArrow(GuideArrowType::ToolTab_Item);
    GuideArrowManager::I().HideArrow(GuideArrowType::Item_Use);
}

void ItemNode::OnSelfTabChange() {
    const MainUIInnerPage shown = InnerPageType();
    // With just two inner pages, the one left is always the other one. Its hiding is announced
    // before the new page's showing.
    const auto left = shown == MainUIInnerPage::Bag_Item ? MainUIInnerPage::Bag_Skill : MainUIInnerPage::Bag_Item;
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageHide, left);
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageShow, shown);
    RefreshGuideArrow();
}

void ItemNode::OnUseItem(const std::any& result) {
    const auto used = ActionUtil::NetObjToClient<S2CItemUse>(result);
    // A reply that cannot be read or that carries an error leaves the page as it is, with no
    // animation.
    if (!used || used->HasError()) return;
    Refresh();
    for (ItemCell* cell : itemCellList) {
        if (cell->CurItemId() == used->itemId) cell->PlayUseAni();
    }
}

void ItemNode::OnUnlockSkill(const std::any& result) { OnSkillResult(result, &DiamondSkillCell::PlayUnlockAni); }

void ItemNode::OnUpgradeSkill(const std::any& result) { OnSkillResult(result, &DiamondSkillCell::PlayUpgradeAni); }

// Unlocking and upgrading are answered with the same message type, so they differ only in the
// animation passed in. The cells are redrawn first, so it plays over the skill's new state.
void ItemNode::OnSkillResult(const std::any& result, void (DiamondSkillCell::*celebrate)()) {
    const auto changed = ActionUtil::NetObjToClient<S2CDiamondSkillUpdate>(result);
    if (!changed || changed->HasError()) return;
    Refresh();
    for (DiamondSkillCell* cell : diamondSkillList) {
        if (cell->CurDiamondSkillId() == changed->skillId) (cell->*celebrate)();
    }
}
