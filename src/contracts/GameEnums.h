#pragma once

#include "contracts/StageTypes.h"
#include "engine/base/NamedEnum.h"

// The small enumerations that the save, the rules and the screens share. Their numbers are stored in saves.

enum class CashType { None, Diamond, Gold, ArtifactPoint };

enum class SkillState { NONE, READY, USING, COOLDOWN };

enum class TaskStateType { None, Finish, Recieved };

enum class ActivityState { None, Prepare, Running, Closing, End };

NAMED_ENUM(WantedStatus, None, UnStarted, Runing, Finish, Rewarded);

// Who dealt a hit; it picks the colour of the damage number.
enum class HurtSource {
    None,
    HeroAtk = 100,
    HeroSkill,
    PartnerAtk = 200,
    PetAtk,
    SuitSkillAtk,
    StarRain = 300,
    IceWall,
    Envenom,
    Bomb,
    WorldBossAtk = 400,
    WorldBossSkill
};

// What a gain notice is about; it picks the window.
enum class PropertyType {
    None,
    Diamond,
    ArtifactPoint,
    GetNewArtifact,
    Item,
    Gold,
    DiamondSkill,
    Reborn,
    ForceItem,
    Equip,
    EquipCoin,
    ActivityCoin,
    Pet,
    PetEgg,
    Food,
    HeroFavorExp,
    HeadPortrait,
    TalentPoint,
    FuncOpen,
    SuitPack,
    Union,
    Bundle  // several kinds on one page
};

enum class DropIconType { None, Gold, Diamond, Equip, Activity };

enum class DropGoldType { Normal, GoldX10, FairyGold, FairyVideoGold };

enum class FairySkillType { None, DiamondSkill };

enum class FairyRecieveType { Normal, VideoSucceed, GiveUp };

enum class HeroLikeFoodStatus { None, Like, Hate };

// The statistics.
enum class RecordGameDataType {
    None,
    ClickCount,
    KilledEnemyCount,
    KilledBossCount,
    CritCount,
    AllGameTime,
    AllGameDays,
    AllGold,
    KilledBoxCount,
    KilledMpCount,
    KilledJumpCount,
    ArtifactCount,
    ClickFairyCount,
    WatchAdCount,
    DailyTask,
    HeroLevels
};

// Whether anyone is logged in, and how the local save stands to the cloud account.
enum class UserAccountState {
    None,
    SignGameCenter_Unbind,          // the account holds a save, ours is bound to none
    SignGameCenter_Bind_Diff,       // ours is bound to another account
    SignGameCenter_Bind_Same,       // the only state that uploads
    SignGameCenter_Bind_Time_Diff,  // the same account, but its save has more play time
    UnsignGameCenter_Unbind,
    UnsignGameCenter_Bind,
};

// The steps of collecting offline gold, as reported to analytics.
enum class IdleCashLogType {
    None,
    Show,
    ClickNormal,
    ClickAd,
    AdSuccess,
    AdFailed,
    Reward,
    Hide,
    NormalReward,
    AdReward,
    Error = 100
};
