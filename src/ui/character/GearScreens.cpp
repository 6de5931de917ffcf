/*
 * Ties the gear classes to the interface components that they drive, through FGUIConfig.
 * RegisterGearScreens is the one entry from outside and runs a helper for each feature; the
 * helpers keep no state and do not depend on each other's order. A window is registered under a
 * UIId as well as its package and component name, while a component that sits inside others has
 * just the two names. The compiler checks the class and the UIId but not the strings, so a
 * component renamed in its package must be renamed here by hand.
 */
#include "ui/character/GearScreens.h"

#include "app/ui/FGUIConfig.h"
#include "ui/character/equip/EquipCells.h"
#include "ui/character/equip/EquipNode.h"
#include "ui/character/equip/EquipPops.h"
#include "ui/character/equip/RefinePops.h"
#include "ui/character/pets/PetInfoPop.h"
#include "ui/character/pets/PetNode.h"
#include "ui/character/suits/PreviewNode.h"
#include "ui/character/suits/PreviewSuitSkillPop.h"
#include "ui/character/suits/SuitPackPop.h"
#include "ui/character/suits/SuitPop.h"
#include "ui/character/talents/TalentDetails.h"
#include "ui/character/talents/TalentPops.h"
#include "ui/character/talents/TalentTree.h"

namespace {

// Pets share the package 03_main with the artifact screens, so a component name added here must
// not clash with one of theirs.
void RegisterPets() {
    FGUIConfig::AddWindow<PetInfoPop>(UIId::PetInfoPop, "03_main", "PetInfoPop");
    FGUIConfig::AddComp<PetNode>("03_main", "PetNode");
    FGUIConfig::AddComp<PetCell>("03_main", "PetCell");
    FGUIConfig::AddComp<PetDescNode>("03_main", "PetDescNode");
    FGUIConfig::AddComp<PetSpineNode>("03_main", "PetSpineNode");
    FGUIConfig::AddComp<PetBoostBar>("03_main", "PetBoostBar");
    FGUIConfig::AddComp<PetCompareNode>("03_main", "PetCompareNode");
}

// The pops come first, each with the UIId that ShowUI takes; the nodes, rows and cells after them
// have none and cannot be opened by id.
void RegisterEquipment() {
    FGUIConfig::AddWindow<RefineEquipPop>(UIId::RefineEquipPop, "13_equip", "RefineEquipPop");
    FGUIConfig::AddWindow<RefineDetailPop>(UIId::RefineDetailPop, "13_equip", "RefineDetailPop");
    FGUIConfig::AddWindow<SellEquipPop>(UIId::SellEquipPop, "13_equip", "SellEquipPop");
    FGUIConfig::AddWindow<UnlockEquipPop>(UIId::UnlockEquipPop, "13_equip", "UnlockEquipPop");
    FGUIConfig::AddWindow<BatchSellEquipPop>(UIId::BatchSellEquipPop, "13_equip", "BatchSellEquipPop");
    FGUIConfig::AddWindow<EquipInfoOverviewPop>(UIId::EquipInfoOverviewPop, "13_equip", "EquipInfoOverviewPop");
    FGUIConfig::AddComp<EquipNode>("13_equip", "EquipNode");
    FGUIConfig::AddComp<EquipTypeNode>("13_equip", "EquipTypeNode");
    FGUIConfig::AddComp<EquipRow>("13_equip", "EquipRow");
    FGUIConfig::AddComp<EquipCell>("13_equip", "EquipCell");
    FGUIConfig::AddComp<EquipInfoNode>("13_equip", "EquipInfoNode");
    FGUIConfig::AddComp<BtnRefineDetail>("13_equip", "BtnRefineDetail");
}

void RegisterSuits() {
    FGUIConfig::AddWindow<SuitPop>(UIId::SuitPop, "13_equip", "SuitPop");
    // Goes in by AddNotice where the other pops here use AddWindow, though it takes the same three
    // arguments. Keep the difference when copying a line.
    FGUIConfig::AddNotice<SuitPackPop>(UIId::SuitPackPop, "13_equip", "SuitPackPop");
    FGUIConfig::AddWindow<PreviewSuitSkillPop>(UIId::PreviewSuitSkillPop, "13_equip", "PreviewSuitSkillPop");
    FGUIConfig::AddComp<PreviewNode>("13_equip", "PreviewNode");
    FGUIConfig::AddComp<FriendSuitCell>("13_equip", "FriendSuitCell");
    FGUIConfig::AddComp<PlayerSuitCell>("13_equip", "PlayerSuitCell");
    FGUIConfig::AddComp<SuitPackCell>("13_equip", "SuitPackCell");
    FGUIConfig::AddComp<SuitPackInfo>("13_equip", "SuitPackInfo");
}

// The underscores belong to both the class and the component name, as in Btn_Talent. A short name
// such as Line is looked up together with its package, 17_talent.
void RegisterTalents() {
    FGUIConfig::AddWindow<TalentPop>(UIId::TalentPop, "17_talent", "TalentPop");
    FGUIConfig::AddWindow<TalentResetPop>(UIId::TalentResetPop, "17_talent", "TalentResetPop");
    FGUIConfig::AddWindow<TalentInfoPop>(UIId::TalentInfoPop, "17_talent", "TalentInfoPop");
    FGUIConfig::AddComp<Node_BaseTree>("17_talent", "Node_BaseTree");
    FGUIConfig::AddComp<Btn_Talent>("17_talent", "Btn_Talent");
    FGUIConfig::AddComp<Line>("17_talent", "Line");
    FGUIConfig::AddComp<Tab_Talent>("17_talent", "Tab_Talent");
    FGUIConfig::AddComp<Node_Talent>("17_talent", "Node_Talent");
    FGUIConfig::AddComp<Node_TalentSpecial>("17_talent", "Node_TalentSpecial");
    FGUIConfig::AddComp<Btn_UnlockTalent>("17_talent", "Btn_UnlockTalent");
    FGUIConfig::AddComp<Btn_SpecialUp>("17_talent", "Btn_SpecialUp");
}

}  // namespace

void RegisterGearScreens() {
    RegisterPets();
    RegisterEquipment();
    RegisterSuits();
    RegisterTalents();
}
