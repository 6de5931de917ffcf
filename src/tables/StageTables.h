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
    std::string Res;  // skeletal animation resource

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Name, IdleRange, Scale, Res)
};

// A boss.
struct TableBoss {
    static constexpr std::string_view TableName = "TableBoss";

    int ID = 0;
    TextKey Name;
    float Scale = 0;
    std::string Res;  // skeletal animation resource
    int Skill_1 = 0;  // first skill (TableBossSkill.ID) of the world boss
    int Skill_2 = 0;  // second skill

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Name, Scale, Res, Skill_1, Skill_2)
};

// A world-boss skill that strikes the party.
struct TableBossSkill {
    static constexpr std::string_view TableName = "TableBossSkill";

    int ID = 0;
    std::string Type;     // a BossKill name
    int DamageCount = 0;  // when 2 or more, the damage dealt is the total divided by it, rounded down
    float Value_1 = 0;    // share of the struck hero's hit points in the total damage
    // Factor of the boss's attack in the total damage (total = hero hit points * Value_1 + DamageScale * boss attack).
    float DamageScale = 0;
    float ControlTime = 0;    // seconds the hero and its partners are held by a "ControlDamage" skill
    std::string SkillAction;  // boss animation
    TextKey Name;
    std::string AtkEffect;  // effect on the struck heroes
    std::string Icon;
    TextKey Desc2;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Type, DamageCount, Value_1, DamageScale, ControlTime, SkillAction, Name, AtkEffect, Icon, Desc2)
};

// A map theme; stages cycle through them.
struct TableTheme {
    static constexpr std::string_view TableName = "TableTheme";

    int ID = 0;
    // Non-zero: an activity theme, left out of the themes that normal stages cycle through.
    int IsActivity = 0;
    TextKey Name;
    int Scene = 0;              // background scene number
    int BossId = 0;             // TableBoss.ID of the theme's boss
    std::vector<int> Monsters;  // TableMonster.ID values that may appear
    std::string Icon;           // mini-map icon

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

    int BossIndex = 0;  // index of the world boss
    int Attack = 0;     // its attack value

    int Key() const { return BossIndex; }
    RECORD_FIELDS(BossIndex, Attack)
};

// Something the fairy can carry.
struct TableFairyReward {
    static constexpr std::string_view TableName = "TableFairyReward";

    int ID = 0;
    std::string RewardType;  // a FairyType name
    // Parameters of the reward; the first is a number or, for Skill, UseItem and DiamondSkill, the name of an
    // ActiveSkillType, ItemType or DiamondSkillType member.
    std::vector<std::string> RewardValue;
    bool IsVideo = false;  // the reward is offered for watching a video
    int TimeLast = 0;      // seconds the reward lasts
    int Weight = 0;
    std::string PicRes;   // picture of the video offer
    std::string ItemRes;  // item picture of the offer
    TextKey Describe;
    std::string Etc;       // designers' note
    std::string ExtraEtc;  // designers' note

    int Key() const { return ID; }
    RECORD_FIELDS(ID, RewardType, RewardValue, IsVideo, TimeLast, Weight, PicRes, ItemRes, Describe, Etc, ExtraEtc)
};
