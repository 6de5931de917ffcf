/*
 * Gathers the row headers behind one include and lists the row classes as types, in AllTables. The
 * list holds no rows and makes no objects: LoadedTables carries its classes in its template
 * arguments, so a template that matches LoadedTables<T...> gets them at compile time in the order
 * written. A class declared in one of these headers does not join by itself; it has to be named in
 * AllTables too.
 */
#pragma once

// Every row class and the way to look rows up.

#include "tables/ActivityTables.h"
#include "tables/AppTables.h"
#include "tables/DataCache.h"
#include "tables/EquipTables.h"
#include "tables/HeroTables.h"
#include "tables/ShopTables.h"
#include "tables/StageTables.h"
#include "tables/TaskTables.h"

// Every row class that the game loads, each once, in loading order. A row class lacking here stays empty.
template <class... T>
struct LoadedTables {
    // Worked out at compile time from the arguments: LoadedTables<TableHero, TablePet> gives 2. A
    // class named twice would count twice, as nothing here drops duplicates.
    static constexpr size_t Count = sizeof...(T);
};

using AllTables =
    LoadedTables<TableHero, TableHeroLevel, TablePassiveSkill, TableActiveSkill, TableDiamondSkill,
                 TableDiamondSkillToTalent, TableTalent, TableTalentCostType, TableAutoLevelUp, TableArtifact,
                 TablePassiveProp, TablePet, TableFood, TableFoodQuality, TableFavor, TableHeroFavor, TableHeadPortrait,
                 TableMonster, TableBoss, TableBossSkill, TableTheme, TableHeroSpecialSkill, TableWorldBossAtk,
                 TableFairyReward, TableEquipment, TableEquipProp, TableEquipQuality, TableEquipPosition, TableSuit,
                 TableSuitSkill, TableItem, TableGoods, TableGoodsDiamond, TableGoodsPackage, TableGoodsRewardItems,
                 TableVipRight, TableShopDiamondItem, TableShopDiamondBox, TableShopDiamondBoxReward, TableShopEgg,
                 TableExchangeCode, TableUpdateCompensation, TableUpdateVersion, TableDailyTask, TableMainTask,
                 TableNoviceSignIn, TableDailySignIn, TableWantedRandom, TableWantedQuality, TableWantedDailyRefresh,
                 TableWantedTips, TableWantedHeroLayer, TableGuide, TableOpenFunc, TableActivity, TableLuckyBagMonster,
                 TableLuckyBugReward, TableWorldActivity, TableWorldBossReward, TableSociatyHead, TableSociatyLevel,
                 TableNotification, TableMusic, TableEvent, TableGameAchievement>;
