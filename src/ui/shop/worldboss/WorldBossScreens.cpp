/*
 * Ties the world boss window and its parts to the items of one UI package, so that the window can
 * be opened by id and its parts are built as their own classes.
 */
#include "ui/shop/worldboss/WorldBossScreens.h"

#include "app/ui/FGUIConfig.h"
#include "ui/shop/worldboss/WorldBossParts.h"
#include "ui/shop/worldboss/WorldBossUI.h"

void RegisterWorldBossScreens() {
    const std::string package = "12_activity";
    FGUIConfig::AddWindow<WorldBossUI>(UIId::WorldBossUI, package, "WorldBossUI");
    FGUIConfig::AddComp<WorldBossBar>(package, "WorldBossBar");
    FGUIConfig::AddComp<WorldBossDesc>(package, "WorldBossDesc");
    FGUIConfig::AddComp<WorldBossSpecialSkill>(package, "WorldBossSpecialSkill");
    FGUIConfig::AddComp<WorldBossRewardNode>(package, "WorldBossRewardNode");
    FGUIConfig::AddComp<WorldBossRewardBtn>(package, "WorldBossRewardBtn");
}
