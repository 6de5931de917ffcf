/*
 * Hires companions, raises and resets them, and clears them on a revive while the handbook stays.
 * Most changes look the hero up by id first and do nothing when he is not hired.
 */
#include "playerdata/comps/CompHero.h"

#include "tables/DataCache.h"
#include "tables/HeroTables.h"

void CompHero::AfterLoad() {
    // Saves from before the handbook.
    if (!HandbookList.empty()) return;
    for (const auto& hero : friendList) RecordLists::AddOnce(HandbookList, hero.heroId);
}

void CompHero::UnlockFriendHero(int friendId) {
    // True only for a hero who is not in the handbook yet, so one hired again after a revive gets
    // no new mark and is not announced in NewHeroInfo.
    const bool firstTime = RecordLists::AddOnce(HandbookList, friendId);
    friendList.push_back({.heroId = friendId, .level = 1, .isNewHero = firstTime});
    // Replaces the whole record, so IsOpen goes back to its default for the new hero.
    if (firstTime) NewHeroInfo = {.HeroId = friendId};
}

bool CompHero::UpgradeFriendHero(int friendId, int addLevel) {
    HeroInfo* hero = GetFriendInfo(friendId);
    if (hero) AddToCounter(hero->level, addLevel);
    return hero != nullptr;
}

bool CompHero::RebornHero(int friendId) {
    HeroInfo* hero = GetFriendInfo(friendId);
    if (!hero) return false;
    // A hero at level 40 with one rebirth comes out at level 1 with two, and without skills.
    hero->level = 1;
    AddToCounter(hero->reborn, 1);
    hero->skillList.clear();
    hero->ShowToListTop = false;
    return true;
}

void CompHero::AddSkill(int skillId, int heroId) {
    HeroInfo* hero = GetFriendInfo(heroId);
    // Both ids must have a table row, or nothing is stored.
    if (hero && DataCache::GetById<TableHero>(heroId) && DataCache::GetById<TablePassiveSkill>(skillId)) {
        RecordLists::AddOnce(hero->skillList, skillId);
    }
}

void CompHero::ChangeShowToTopState(int heroId) {
    if (HeroInfo* hero = GetFriendInfo(heroId)) hero->ShowToListTop = true;
}

void CompHero::ShowAllHero() {
    for (auto& hero : friendList) hero.isNewHero = false;
}

void CompHero::OnRevive(int) {
    friendList.clear();
    // HandbookList is left out on purpose of this reset: it outlasts the run and decides who
    // counts as new.
    shownList.clear();
}
