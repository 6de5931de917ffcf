/*
 * Plain data holders for what the player owns and has done, with no logic of their own.
 * RECORD_FIELDS lists the members that belong to the stored form, so a member added to a struct
 * has to be added to its list too. The initialisers give the state of a freshly made record,
 * mostly zero, false or None. Times are kept as DateTime, beside the state or count they go with.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/GameEnums.h"
#include "core/BigNumber.h"
#include "core/DateTime.h"
#include "engine/base/Record.h"
#include "tables/TableEnums.h"

// The records inside the save. Their field names are the stored keys, so renaming one loses players' data.

struct AccountInfo {
    std::string Name{};
    int HeadPortraitId = 0;
    DateTime ChangeTime{};
    RECORD_FIELDS(Name, HeadPortraitId, ChangeTime)
};

struct HeadPortraitInfo {
    int Id = 0;
    bool IsNew = false;
    RECORD_FIELDS(Id, IsNew)
};

struct HeroInfo {
    int heroId = 0;
    int level = 0;
    int reborn = 0;
    std::vector<int> skillList{};
    bool isNewHero = false;
    bool ShowToListTop = false;
    RECORD_FIELDS(heroId, level, reborn, skillList, isNewHero, ShowToListTop)
};

// The latest addition to the handbook, and whether the handbook has been opened since.
struct NewHeroInfo {
    int HeroId = 0;
    bool IsOpen = false;
    RECORD_FIELDS(HeroId, IsOpen)
};

struct SkillInfo {
    int skillId = 0;
    int skillLevel = 0;
    SkillState skillState = SkillState::NONE;
    DateTime stateStartTime{};
    RECORD_FIELDS(skillId, skillLevel, skillState, stateStartTime)
};

// count and useCount are separate numbers: the second starts again with each revive, the first is
// not tied to it.
struct ItemInfo {
    int itemId = 0;
    int count = 0;
    int useCount = 0;  // since the last revive
    bool isActive = false;
    int activeTime = 0;
    DateTime startTime{};
    RECORD_FIELDS(itemId, count, useCount, isActive, activeTime, startTime)
};

struct DailyTaskInfo {
    int id = 0;
    int progress = 0;
    TaskStateType state = TaskStateType::None;
    RECORD_FIELDS(id, progress, state)
};

struct DiamondSkillInfo {
    int skillId = 0;
    int level = 0;
    int unlockProgress = 0;
    DateTime lastWatch{};
    bool isNew = false;
    RECORD_FIELDS(skillId, level, unlockProgress, lastWatch, isNew)
};

struct TalentInfo {
    int talentId = 0;
    int level = 0;
    int historyMaxLv = 0;
    // Unlike the other flags here this one starts out true, so a talent record made with defaults
    // is open.
    bool open = true;
    bool isNew = false;
    DateTime lastWatch{};
    int unlockProgress = 0;
    RECORD_FIELDS(talentId, level, historyMaxLv, open, isNew, lastWatch, unlockProgress)
};

struct ArtifactInfo {
    int artifactId = 0;
    int artifactLevel = 0;             // the level in saves older than bigLv
    // Optional, so that a save without this key can be told from one whose level is 0; in the
    // first case artifactLevel holds the level.
    std::optional<BigNumber> bigLv{};  // always present once the save is loaded
    BigNumber relics{};                // points spent on its levels
    RECORD_FIELDS(artifactId, artifactLevel, bigLv, relics)
};

// Two pieces may share a cfgId and still differ in level and propIds, so a single piece must be
// looked up by id.
struct EquipInfo {
    bool dressed = false;
    bool locked = false;
    bool isNew = false;
    int id = 0;  // the piece's identity
    int cfgId = 0;
    int level = 0;
    std::vector<int> propIds{};
    RECORD_FIELDS(dressed, locked, isNew, id, cfgId, level, propIds)
};

struct SuitNoticeInfo {
    int id = 0;
    int step = 0;
    RECORD_FIELDS(id, step)
};

struct ActivityRecievedRewardInfo {
    int id = 0;
    RewardType rwdType = RewardType::None;
    int rwdId = 0;
    int rwdNum = 0;
    int rwdLv = 0;
    RECORD_FIELDS(id, rwdType, rwdId, rwdNum, rwdLv)
};

// Has no RECORD_FIELDS of its own: a record built on it must list these four members itself, and a
// fifth one added here would have to go into each such list.
struct ActivityBaseInfo {
    int activityId = 0;
    ActivityState state = ActivityState::None;
    DateTime freshTime{};
    DateTime tipTime{};
};

// As an aggregate with a base, it takes the base's values first when it is initialised with
// braces.
struct ActivityLuckyBagInfo : ActivityBaseInfo {
    int bagNum = 0;
    int killBoss = 0;
    int killMonster = 0;
    int dailyDrop = 0;
    // The spelling is part of the stored key and has to stay as it is.
    std::vector<ActivityRecievedRewardInfo> recieved{};
    RECORD_FIELDS(activityId, state, freshTime, tipTime, bagNum, killBoss, killMonster, dailyDrop, recieved)
};

struct PetInfo {
    int id = 0;
    // Three copies of the same pet are thus one record at level 3, not three records.
    int level = 0;  // one for each copy obtained
    RECORD_FIELDS(id, level)
};

struct HeroFavorInfo {
    int HeroId = 0;
    int SumExp = 0;
    std::vector<int> UnlockLikes{};
    std::vector<int> UnlockHates{};
    RECORD_FIELDS(HeroId, SumExp, UnlockLikes, UnlockHates)
};

struct FairySkillInfo {
    int skillId = 0;
    int level = 0;
    int timeLast = 0;
    DateTime startTime{};
    RECORD_FIELDS(skillId, level, timeLast, startTime)
};

// A gift pack that has been offered.
struct GoodsInfo {
    int itemId = 0;
    bool sell = false;  // bought in its current period
    // Starts at the moment the record is made, not at an empty date as the other times here do, so
    // a default-made pack counts as offered now.
    DateTime startTime = DateTime::Now();
    RECORD_FIELDS(itemId, sell, startTime)
};

struct DiamondShopItemInfo {
    int cfgId = 0;
    bool bought = false;
    // The thing on offer is kept with its kind and amount, next to the cfgId and whether it was
    // bought.
    RewardType itemType = RewardType::None;
    int itemId = 0;
    int itemNum = 0;
    RECORD_FIELDS(cfgId, bought, itemType, itemId, itemNum)
};

struct WantedInfo {
    // The default 0 is therefore no slot at all.
    int id = 0;  // the slot on the board, from 1
    int quality = 0;
    WantedStatus state = WantedStatus::None;
    DateTime startTime{};
    std::vector<int> heros{};
    int themeId = 0;
    RECORD_FIELDS(id, quality, state, startTime, heros, themeId)
};
