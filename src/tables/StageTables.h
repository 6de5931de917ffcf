#pragma once

#include "engine/base/Record.h"
#include "tables/TableEnums.h"
#include "tables/TextKey.h"

#include <string>
#include <string_view>
#include <vector>

// What the party meets on its way down.

// A monster.
struct TableMonster {
    static constexpr std::string_view TableName = "TableMonster";

    int ID = 0;
    TextKey Name;
    int IdleRange = 0;  // unused
    float Scale = 0;
    std::string Res;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Name, IdleRange, Scale, Res)
};

// A boss.
struct TableBoss {
    static constexpr std::string_view TableName = "TableBoss";

    int ID = 0;
    TextKey Name;
    float Scale = 0;
    std::string Res;
    int Skill_1 = 0;  // as the world boss
    int Skill_2 = 0;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Name, Scale, Res, Skill_1, Skill_2)
};

// A world-boss skill that strikes the party.
struct TableBossSkill {
    static constexpr std::string_view TableName = "TableBossSkill";

    int ID = 0;
    std::string Type;       // a BossKill name
    int DamageCount = 0;    // blows that share the damage
    float Value_1 = 0;      // damage is this share of the hero's hit points
    float DamageScale = 0;  // plus this much of the boss's attack
    float ControlTime = 0;  // seconds of stun
    std::string SkillAction;
    TextKey Name;
    std::string AtkEffect;
    std::string Icon;
    TextKey Desc2;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Type, DamageCount, Value_1, DamageScale, ControlTime, SkillAction, Name, AtkEffect, Icon, Desc2)
};

// A map theme; stages cycle through them.
struct TableTheme {
    static constexpr std::string_view TableName = "TableTheme";

    int ID = 0;
    int IsActivity = 0;  // keeps it out of the cycle
    TextKey Name;
    int Scene = 0;  // its backdrop
    int BossId = 0;
    std::vector<int> Monsters;
    std::string Icon;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, IsActivity, Name, Scene, BossId, Monsters, Icon)
};

// A special skill of the world-boss fight.
struct TableHeroSpecialSkill {
    static constexpr std::string_view TableName = "TableHeroSpecialSkill";

    int SkillId = 0;
    TextKey Title;
    TextKey Desc;
    std::string Icon;

    int Key() const { return SkillId; }
    RECORD_FIELDS(SkillId, Title, Desc, Icon)
};

// A world boss's attack value.
struct TableWorldBossAtk {
    static constexpr std::string_view TableName = "TableWorldBossAtk";

    int BossIndex = 0;
    int Attack = 0;

    int Key() const { return BossIndex; }
    RECORD_FIELDS(BossIndex, Attack)
};

// Something the fairy can carry.
struct TableFairyReward {
    static constexpr std::string_view TableName = "TableFairyReward";

    int ID = 0;
    std::string RewardType;                // a FairyType name
    std::vector<std::string> RewardValue;  // an amount, or the name of a skill or an item
    bool IsVideo = false;
    int TimeLast = 0;  // seconds
    int Weight = 0;
    std::string PicRes;
    std::string ItemRes;
    TextKey Describe;
    std::string Etc;
    std::string ExtraEtc;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, RewardType, RewardValue, IsVideo, TimeLast, Weight, PicRes, ItemRes, Describe, Etc, ExtraEtc)
};
