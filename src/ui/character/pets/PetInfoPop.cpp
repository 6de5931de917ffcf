/*
 * Shows one pet with its figure, its progress to the next boost and a comparison of what it gives
 * in use and at rest. The window looks the pet up by id and passes it to its two nodes, which
 * write their own children. Pressing the button just sends the request; the window changes when
 * the success event comes back. Both the figure's move and the guide arrow outlive a single call,
 * so they are cleared on hiding and on closing.
 */
#include "ui/character/pets/PetInfoPop.h"

#include <array>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/OnSuccess.h"
#include "app/widgets/GuideArrow.h"
#include "app/widgets/GuideArrowManager.h"
#include "app/widgets/SpineView.h"
#include "model/Calculation.h"
#include "model/features/pets/CalcPet.h"
#include "tables/Tables.h"
#include "ui/character/pets/PetTexts.h"

namespace {

// From this level on, the bar and the description switch to their "maximum" form.
constexpr int maxBoostLevel = 100;
// The order is that of the taps, and the first entry is the move the figure opens with.
constexpr std::array<std::string_view, 3> actions{"idle", "atk1", "run"};

std::string Percent(double ratio) { return UICommonFunc::FormatValueWithSymbol(ratio, "", "%"); }

}  // namespace

void PetBoostBar::SetInfo(int lv, float percent, int curLv) {
    const bool full = curLv >= maxBoostLevel;
    Child<gui::Text>("txt_title")->SetText(full ? "MAX" : Format("LV {0}", lv));
    Child<gui::Text>("txt_desc")->SetText(full ? "" : BLocalization::Local("03_main_PetBoostBar_nextboost"));
    Child<gui::Image>("bar")->SetFillAmount(full ? 1 : percent);
}

void PetSpineNode::OnConstruct() {
    spineNode = Child<SpineView>("spine_node");
    Child("btn_spine")->OnClick(this, &PetSpineNode::PlayNextAction);
}

void PetSpineNode::OnShow(const CalcPet& pet) {
    const TablePet& row = *pet.petCfg;
    const int boostLevel = pet.GetNextBlockLevel();
    Child<gui::Text>("txt_lv")->SetText(Format("LV {0}", pet.currentLevel));
    Child<gui::Label>("n18")->SetTitle(row.Desc());
    Child<gui::Text>("txt_prop")
        ->SetText(pet.currentLevel < maxBoostLevel ? BLocalization::Local("03_main_PetSpineNode_Prop_Desc", boostLevel,
                                                                          Percent(pet.GetNextLevelRatio()))
                                                   : BLocalization::Local("03_main_PetSpineNode_Prop_Desc_MAX"));
    Child<PetBoostBar>("n17")->SetInfo(boostLevel, pet.GetPropProgress().progress, pet.currentLevel);

    const float zoom = row.UIScale * engine::PixelsPerUnit;
    spineNode->Show(row.SpineRes, actions[actionIndex]);
    // The negative horizontal zoom mirrors the figure, while its height keeps the plain scale.
    spineNode->SetZoom({-zoom, zoom});
    spineNode->SetOffset({0, row.UIOffSetY});
}

void PetSpineNode::OnHide() {
    // Without this the next opening would start with whichever move was tapped last.
    actionIndex = 0;
    spineNode->Clear();
}

void PetSpineNode::PlayNextAction() {
    // Wraps from the last move to the first: 0, 1, 2, 0.
    actionIndex = (actionIndex + 1) % actions.size();
    spineNode->Play(actions[actionIndex], true);
}

// Both sides are filled whatever the pet is doing now, so the choice can be seen before it is
// made.
void PetCompareNode::OnShow(const CalcPet& pet) {
    ShowColumn(pet, true);
    ShowColumn(pet, false);
}

void PetCompareNode::PlayAction() { GetTransition("T0")->Play(); }

void PetCompareNode::ShowColumn(const CalcPet& pet, bool inUse) {
    // The side's prefix is joined to "title", "main" and "sub", so the child names on both sides
    // must keep this pattern.
    const std::string column = inUse ? "txt_left_" : "txt_right_";
    const auto title = inUse ? "03_main_PetInfoPop_Use_Desc" : "03_main_PetInfoPop_Unuse_Desc";
    const auto [mainProp, extraProp] = pet.GetProp(inUse);
    Child<gui::Text>(column + "title")->SetText(BLocalization::Local(title, Percent(pet.GetRatio(inUse))));
    Child<gui::Text>(column + "main")->SetText(PetTexts::MainProperty(mainProp));
    Child<gui::Text>(column + "sub")->SetText(PetTexts::SubProperty(pet, extraProp));
}

void PetInfoPop::OnInit() {
    petSpineNode = Child<PetSpineNode>("pet_info_node");
    petCompareNode = Child<PetCompareNode>("pet_compare_node");
    AddButtonEvent("btn_ok", &PetInfoPop::OnClickUse);
}

void PetInfoPop::OnShown() {
    // Opened without a parameter, the window falls back on the pet it last held.
    petId = ParamOr(petId);
    const CalcPet* pet = Calculation::I().GetPet(petId);
    if (!pet || !pet->petCfg) return CloseSelf();

    Child<gui::Label>("PopFrame")->SetTitle(pet->petCfg->Name());
    // Page 0 is for the pet in use and page 1 for one that can still be chosen. OnPetSetToFight
    // goes back to page 0.
    GetController("state")->SetIndex(!pet->isUsing);
    petSpineNode->OnShow(*pet);
    petCompareNode->OnShow(*pet);
    Listen(UserEvent::PetSetToFight, OnSuccess([this](auto&) { OnPetSetToFight(); }));
    // Below the button there is no room inside the window, and above it stand the two sides of the choice.
    GuideArrowManager& arrows = GuideArrowManager::I();
    // A pet already in use gives the arrow no target. The root must be the content pane, because
    // CloseSelf hides the arrow by that same root.
    arrows.RefreshArrow(GuideArrowType::Pop_Btn_PetInfo_Use, pet->isUsing ? nullptr : Child("btn_ok"), nullptr,
                        GuideArrowDir::Up, ContentPane());
    if (GuideArrow* arrow = arrows.GetShowingArrow(GuideArrowType::Pop_Btn_PetInfo_Use))
        arrow->KeepClearOf({petCompareNode});
}

// The arrow is taken down before the window closes. The early way out of OnShown passes through
// here too.
void PetInfoPop::CloseSelf() {
    GuideArrowManager::I().HideArrowByRootNode(ContentPane());
    PopWindow::CloseSelf();
}

void PetInfoPop::OnClickUse() {
    // The pet is looked up again by id, as its state may have changed since the window opened. A
    // pet already in use sends no request.
    const CalcPet* pet = Calculation::I().GetPet(petId);
    if (pet && !pet->isUsing) ActionUtil::PetSetToFight(petId);
}

// Both columns were filled on opening, so the change needs nothing more than the state page and
// the two animations.
void PetInfoPop::OnPetSetToFight() {
    GetController("state")->SetIndex(0);
    petCompareNode->PlayAction();
    GetTransition("t0")->Play();
}
