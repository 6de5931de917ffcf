/*
 * Holds the player's hero, his mana, and the settings for buying levels. Level, rebirths and
 * skills belong to one run and are reset on a revive; the settings stay.
 */
#pragma once

#include "playerdata/IUserComp.h"

// The player's own hero.
class CompPlayer : public UserComp<CompPlayer> {
public:
    static constexpr std::string_view Key = "CompPlayer";

    HeroInfo heroInfo;
    int currentMp = 0;
    int selectAddLevel = 0;  // levels bought per press; -1 for as many as the gold allows
    bool isAutoLevelUp = false;
    DateTime lastReviveTime;
    RECORD_FIELDS(heroInfo, currentMp, selectAddLevel, isAutoLevelUp, lastReviveTime)

    const HeroInfo& GetPlayerInfo() const { return heroInfo; }
    int GetSelectAddLevel() const { return selectAddLevel; }
    DateTime GetLastReviveTime() const { return lastReviveTime; }

    // Adds the number as it is, so the -1 of selectAddLevel has to be turned into a real count
    // first.
    void Upgrade(int addLevel) { AddToCounter(heroInfo.level, addLevel); }
    void AddSkill(int skillId);
    void SwitchAutoLevelUp() { isAutoLevelUp = !isAutoLevelUp; }

    // Also notes the time, which GetLastReviveTime returns.
    void OnRevive(int stage) override;

private:
    void FillDefaults() override;
    void AfterLoad() override;
};
