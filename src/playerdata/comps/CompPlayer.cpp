/*
 * Gives new and loaded saves a valid hero, adds skills that exist in the table, and sets the hero
 * back on a revive.
 */
#include "playerdata/comps/CompPlayer.h"

#include "config/CalcUtil.h"
#include "config/UserDefault.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"

void CompPlayer::FillDefaults() {
    currentMp = CalcUtil::I().PlayerBaseMp;
    selectAddLevel = 1;
    AfterLoad();
}

void CompPlayer::AfterLoad() {
    // Id 0 means that no hero is stored yet, as in a new save, which gets here through
    // FillDefaults.
    if (heroInfo.heroId == 0) heroInfo = {.heroId = UserDefault::I().PlayerHeroId, .level = 1};
    // The button no longer offers this step.
    if (selectAddLevel == 25) selectAddLevel = 10;
}

void CompPlayer::AddSkill(int skillId) {
    if (DataCache::GetById<TableActiveSkill>(skillId)) RecordLists::AddOnce(heroInfo.skillList, skillId);
}

void CompPlayer::OnRevive(int) {
    // The hero's id, the mana and the chosen level step are kept.
    heroInfo.skillList.clear();
    heroInfo.level = 1;
    heroInfo.reborn = 0;
    lastReviveTime = DateTime::Now();
}
