/*
 * Tells FGUIConfig which class stands behind each of the main screen's items. Windows and the
 * notice are entered under a UIId with their package and item names, while parts have the two
 * names alone. It has to run before one of these windows is opened or one of these parts is built,
 * as the link between item and class is made here.
 */
#include "ui/main/MainScreens.h"

#include "app/ui/FGUIConfig.h"
#include "ui/main/IdleCashPop.h"
#include "ui/main/MainUI.h"
#include "ui/main/bag/DiamondSkillCell.h"
#include "ui/main/bag/ItemCell.h"
#include "ui/main/bag/ItemNode.h"
#include "ui/main/fairy/FairyNode.h"
#include "ui/main/fairy/FairyVideoPop.h"
#include "ui/main/frame/BtnVipRight.h"
#include "ui/main/frame/MainEquipBag.h"
#include "ui/main/frame/MainUIBottom.h"
#include "ui/main/frame/MainUILeft.h"
#include "ui/main/frame/MainUITabMenu.h"
#include "ui/main/hud/BossHpProgress.h"
#include "ui/main/hud/BuffList.h"
#include "ui/main/hud/GameTopUI.h"
#include "ui/main/hud/HeroPropertyUI.h"
#include "ui/main/hud/SkillBar.h"
#include "ui/main/hud/WorldBossPanel.h"
#include "ui/main/overlay/ChangeMapEffect.h"
#include "ui/main/overlay/OverlayItems.h"

// The package and item names are plain strings, so the compiler cannot notice a wrong one. A new
// part needs its header included above and its own line here.
void RegisterMainScreens() {
    // This window alone names its UIType; the others leave that argument out.
    FGUIConfig::AddWindow<MainUI>(UIId::Main, "03_main", "MainUI", UIType::Base);
    // Entered with AddNotice and not AddWindow, so the call matters here as much as the names.
    FGUIConfig::AddNotice<IdleCashPop>(UIId::IdleCashPop, "03_main", "IdleCashPop");
    // The id need not match the item: FairyPop stands for FairyVideoPop, as Main does for MainUI.
    FGUIConfig::AddWindow<FairyVideoPop>(UIId::FairyPop, "04_game", "FairyVideoPop");
    FGUIConfig::AddWindow<ChangeMapEffect>(UIId::ChangeMapEffect, "04_game", "ChangeMapEffect");

    FGUIConfig::AddComp<MainUIBottom>("03_main", "MainUIBottom");
    FGUIConfig::AddComp<MainUITabMenu>("03_main", "MainUITabMenu");
    FGUIConfig::AddComp<BtnMainUITab>("03_main", "BtnMainUITab");
    FGUIConfig::AddComp<MainUILeft>("03_main", "MainUILeft");
    FGUIConfig::AddComp<BtnVipRight>("03_main", "BtnVipRight");
    FGUIConfig::AddComp<VipCell>("03_main", "VipCell");
    FGUIConfig::AddComp<MainEquipBag>("03_main", "MainEquipBag");
    FGUIConfig::AddComp<BuffList>("03_main", "BuffList");
    FGUIConfig::AddComp<ItemActiveIcon>("03_main", "ItemActiveIcon");
    FGUIConfig::AddComp<FullEffectNode>("03_main", "FullEffectNode");
    FGUIConfig::AddComp<HeroPropertyUI>("03_main", "HeroPropertyUI");
    FGUIConfig::AddComp<AtkInfoItem>("03_main", "AtkInfoItem");
    FGUIConfig::AddComp<HeroInfoPanel>("03_main", "HeroInfoPanel");
    FGUIConfig::AddComp<GameSkillItem>("03_main", "GameSkillItem");
    FGUIConfig::AddComp<SkilEnergyProgress>("03_main", "SkilEnergyProgress");
    FGUIConfig::AddComp<WorldBossPanel>("03_main", "WorldBossPanel");
    FGUIConfig::AddComp<HeroHpProgress>("03_main", "HeroHpProgress");
    FGUIConfig::AddComp<ItemNode>("03_main", "ItemNode");
    FGUIConfig::AddComp<ItemCell>("03_main", "ItemCell");
    FGUIConfig::AddComp<TalentCell>("03_main", "TalentCell");
    FGUIConfig::AddComp<DiamondSkillCell>("03_main", "DiamondSkillCell");

    // From here on the parts lie in the other package. One that moves between the two needs its
    // first string changed as well.
    FGUIConfig::AddComp<GameTopUI>("04_game", "GameTopUI");
    FGUIConfig::AddComp<MiniMapInfo>("04_game", "MiniMapInfo");
    FGUIConfig::AddComp<MiniMapIcon>("04_game", "MiniMapIcon");
    FGUIConfig::AddComp<GameBuffIcon>("04_game", "GameBuffIcon");
    FGUIConfig::AddComp<BossHpProgress>("04_game", "BossHpProgress");
    FGUIConfig::AddComp<DamageAnimate>("04_game", "DamageAnimate");
    FGUIConfig::AddComp<DropIcon>("04_game", "DropIcon");
    FGUIConfig::AddComp<FairyNode>("04_game", "FairyNode");
}
