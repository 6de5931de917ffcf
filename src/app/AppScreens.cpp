/*
 * Registers widgets, overlays and pop-ups with FGUIConfig, pairing a C++ class with a package name
 * and a component name. Windows and notices also take a UIId, and two of the windows a UIType.
 */
#include "app/AppScreens.h"

#include "app/popups/CommonDialog.h"
#include "app/popups/CommonPop.h"
#include "app/popups/CommonTip.h"
#include "app/popups/Overlays.h"
#include "app/popups/RevealPops.h"
#include "app/popups/RewardPages.h"
#include "app/ui/FGUIConfig.h"
#include "app/widgets/BtnFunction.h"
#include "app/widgets/BtnVideo.h"
#include "app/widgets/CommonRewardIcon.h"
#include "app/widgets/FigureView.h"
#include "app/widgets/GuideArrow.h"
#include "app/widgets/LongPressTip.h"
#include "app/widgets/PopFrame.h"
#include "app/widgets/SpineView.h"

void RegisterAppScreens() {
    FGUIConfig::AddComp<SpineView>("01_common", "Spine");
    FGUIConfig::AddComp<FigureView>("01_common", "Figure");
    FGUIConfig::AddComp<PopFrame>("01_common", "PopFrame");
    FGUIConfig::AddComp<BtnVideo>("01_common", "BtnVideo");
    FGUIConfig::AddComp<BtnFunction>("01_common", "BtnFunction");
    FGUIConfig::AddComp<CommonRewardIcon>("01_common", "CommonRewardIcon");
    FGUIConfig::AddComp<LongPressTip>("01_common", "LongPressTip");
    FGUIConfig::AddComp<TipItem>("01_common", "CommonTipItem");
    FGUIConfig::AddComp<TipItemRight>("01_common", "CommonTipRight");
    FGUIConfig::AddComp<GuideArrow>("09_guide", "GuideArrow");
    FGUIConfig::AddComp<GuideHand>("09_guide", "GuideHand");
    // RewardPagesPop collects its cells as RewardCell objects, the base of this class and of
    // PetRewardCell.
    FGUIConfig::AddComp<EquipRewardCell>("05_pop", "EquipRewardCell");
    FGUIConfig::AddComp<PetRewardCell>("05_pop", "PetRewardCell");

    FGUIConfig::AddWindow<CommonTip>(UIId::CommonTip, "01_common", "CommonTip", UIType::Tip);
    FGUIConfig::AddWindow<ShadeNode>(UIId::ShadeNode, "01_common", "ShadeNode", UIType::Top);
    // CommonTip keeps toasts clear of the topmost Pop or Normal window. NetLoading gets no type
    // here and is left out of that search by its id, while ShadeNode is left out by its type.
    FGUIConfig::AddWindow<NetLoading>(UIId::NetLoading, "01_common", "NetLoading");
    FGUIConfig::AddWindow<CommonDialog>(UIId::CommonDialog, "05_pop", "CommonDialog");
    FGUIConfig::AddNotice<CommonPop>(UIId::CommonPop, "05_pop", "CommonPop");
    FGUIConfig::AddNotice<ArtifactPop>(UIId::ArtifactPop, "05_pop", "ArtifactPop");
    FGUIConfig::AddNotice<CommonRewardPop>(UIId::CommonRewardPop, "05_pop", "CommonRewardPop");
    // EquipPop and PetPop are aliases of RewardPagesPop, so one class serves two ids and a change
    // to it reaches both.
    FGUIConfig::AddNotice<EquipPop>(UIId::EquipPop, "05_pop", "EquipPop");
    FGUIConfig::AddNotice<PetPop>(UIId::PetPop, "05_pop", "PetPop");
}
