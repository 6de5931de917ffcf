/*
 * Registers the portrait window under its UIId, and the account header and portrait button as
 * component classes, all from the "03_main" package.
 */
#include "ui/character/profile/ProfileScreens.h"

#include "app/ui/FGUIConfig.h"
#include "ui/character/profile/AccountInfoNode.h"
#include "ui/character/profile/ChangeHeadPortraitPop.h"

void RegisterProfileScreens() {
    FGUIConfig::AddWindow<ChangeHeadPortraitPop>(UIId::ChangeHeadPortraitPop, "03_main", "ChangeHeadPortraitPop");
    FGUIConfig::AddComp<AccountInfoNode>("03_main", "AccountInfoNode");
    FGUIConfig::AddComp<BtnHeadPortrait>("03_main", "BtnHeadPortrait");
}
