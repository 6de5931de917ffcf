#pragma once

#include <string>
#include <vector>

#include "contracts/RewardRecords.h"
#include "engine/math/Geometry.h"

// What the rules tell the battle scene. All are values: the scene's copy does not change when the model does.

enum class FloorType { None, Normal, Box, Skip, Boss };

// How a map was reached. Past OffLine, the party steps out of a skip door.
enum class SkipStageType { None, OffLine, Monster, GM };

struct GameMonsterParam {
    int TableId = 0;  // a TableBoss row for the boss types, else a TableMonster row
    MonsterType Type = MonsterType::None;
    int Id = 0;  // its identity
    BigNumber Hp{};
    std::string Name{};
    std::string Res{};
    float Scale = 0;
};

struct GameLayerParam {
    int Id = 0;  // the floor's identity
    int MapId = 0;
    int Index = 0;  // within its stage, from 1; the lead-in floors count down from 0
    FloorType Type = FloorType::None;
    std::vector<GameMonsterParam> Monsters{};
};

// A stage, or what has changed in it.
struct GameStageParam {
    bool HasBoss = false;
    bool IsEndless = false;
    bool IsActivity = false;
    bool IsWorldActivity = false;
    int ThemeId = 0;
    int CurStage = 0;
    int CurLayer = 0;  // identity of the party's floor
    int MaxFloorCount = 0;
    std::vector<GameLayerParam> Layers{};
};

// The player, a companion or the pet.
struct GameHeroParam {
    int Id = 0;
    int Order = 0;
    float PosX = 0;  // distance behind the player
    float Scale = 0;
    float OffsetY = 0;
    float BossOffsetY = 0;
    double Crit = 0;
    double CritDamage = 0;
    double Speed = 0;
    double AtkCoolDown = 0;
    double AtkPreTime = 0;
    double Hp = 0;
    BigNumber AtkBoss{};
    BigNumber AtkNormal{};
    ::BulletDirType BulletDirType{};
    ::HeroType HeroType{};
    std::string HeroRes{};
    std::string BulletRes{};
    std::string AtkRes{};
    float EffectScale = 0;
    float RootY = 0;
    SuitSkillType SuitType = SuitSkillType::None;
};

// Everything needed to enter a map.
struct GameSceneParam {
    SkipStageType SkipType = SkipStageType::None;
    double WorldSpeed = 0;
    std::vector<GameHeroParam> Heros{};  // the player, the companions, then the pet
    GameStageParam StageParam{};
};

struct GameSkipStageParam {
    SkipStageType skipType = SkipStageType::None;
    GameStageParam stageInfo{};
};

struct GameGoblinParam {
    int Id = 0;
    int Order = 0;
    float Speed = 0;
    float Time = 0;
    float Scale = 0;
    float OffsetY = 0;
    float BossOffsetY = 0;
    std::string GoblinRes{};
    BigNumber Value{};
};

struct GameMpInfo {
    int Mp = 0;
    int MaxMp = 0;
    double RecoverMp = 0;  // per second
};

struct GameDropGoldParam {
    engine::Vec2 position{};
    BigNumber goldNum{};
    DropGoldType dropType = DropGoldType::Normal;
    MonsterType monType = MonsterType::None;
};

struct GameDropIconParam {
    engine::Vec2 position{};
    MonsterType monType = MonsterType::None;
    DropIconInfo dropInfo{};
};

struct GameBossTimeParam {
    BossTimerState state = BossTimerState::None;
    double maxTime = 0;
    double activeTime = 0;  // seconds left
    double pauseTime = 0;
};

struct DiamondSkillParam {
    DiamondSkillType skillType = DiamondSkillType::None;
    int floorId = 0;
    int monsterIdentity = 0;
    engine::Vec3 monPos{};
    double hpPercent = 0;
    BigNumber damage{};
    int range = 0;  // fire balls, floors or stacks, by skill
};

struct GameGoldRainParam {
    BigNumber coin{};
    float time = 0;
};

struct EnemyBuffParam {
    BigNumber damage{};  // per tick
    int value = 0;       // stacks
};

struct TapSuckMpParam {
    int monsterId = 0;
    MonsterType monsterType = MonsterType::None;
    engine::Vec2 position{};
    int mpValue = 0;
};

struct FairyEffectParam {
    engine::Vec2 position{};  // in the interface, from its top left
    FairyRewardInfo rewardInfo{};
};

struct MonsterKilledParam {
    int monsterId = 0;
    MonsterType monsterType = MonsterType::None;
    engine::Vec2 position{};
    int intValue = 0;      // mana
    BigNumber bigValue{};  // gold
};
