#pragma once

#include "engine/base/Record.h"
#include "tables/BonusType.h"

#include <string>
#include <vector>

// The small records that the constants are made of.

struct Range {
    float min = 0;
    float max = 0;
    RECORD_FIELDS(min, max)
};

struct ConfigColor {
    float r = 1, g = 1, b = 1, a = 1;
    RECORD_FIELDS(r, g, b, a)
};

// How a fighter attacks the world boss.
struct WorldEntityAtkStruct {
    int Attack = 100;
    Range AtkRandom;
    float AtkRecover = 0;
    RECORD_FIELDS(Attack, AtkRandom, AtkRecover)
};

// The player's side of the world-boss fight.
struct WorldActivityHeroStruct {
    int MaxHp = 10000;
    WorldEntityAtkStruct HeroAtkInfo;
    WorldEntityAtkStruct PartnerAtkInfo;
    RECORD_FIELDS(MaxHp, HeroAtkInfo, PartnerAtkInfo)
};

// How the world boss walks in and attacks.
struct WorldActivityBossStruct {
    float Speed = 0;
    float FromX = 0;
    float ToX = 0;
    float AttackCD = 0;
    Range AtkRandom;
    int SkillAtkCount_1 = 0;  // normal attacks before its first skill
    int SkillAtkCount_2 = 0;
    RECORD_FIELDS(Speed, FromX, ToX, AttackCD, AtkRandom, SkillAtkCount_1, SkillAtkCount_2)
};

// One step of the stone partner growing or shrinking.
struct StoneScaleStruct {
    float scaleTo = 0;
    float duration = 0;
    float delay = 0;
    RECORD_FIELDS(scaleTo, duration, delay)
};

// The text keys that the loading screen shows in turn once it has been up for `time` seconds.
struct LoadingTipInfo {
    int time = 0;
    std::vector<std::string> text;
    RECORD_FIELDS(time, text)
};

// The artifact that is offered, if still new, once RandomNum artifacts are owned or on offer.
struct ConstRandomArtifact {
    int RandomNum = 0;
    int ArtifactId = 0;
    RECORD_FIELDS(RandomNum, ArtifactId)
};

struct SuitSkillExtraBuffStruct {
    BonusType type = BonusType::None;
    double value = 0;
    RECORD_FIELDS(type, value)
};
