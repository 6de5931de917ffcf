#pragma once

#include "engine/base/Record.h"
#include "tables/TableEnums.h"
#include "tables/TextKey.h"

#include <string>
#include <string_view>
#include <vector>

// Heroes, their skills, talents and artifacts.

// A hero. The player is a row too.
struct TableHero {
    static constexpr std::string_view TableName = "TableHero";

    int ID = 0;
    int CalculateLevel = 0;  // its rank, which drives price and damage
    int LevelRatioId = 0;    // a curve of TableHeroLevel
    TextKey Name;
    int Opened = 0;                         // 0 keeps it out of the game
    float SpinePos = 0;                     // its height in windows
    std::string HeroType;                   // a HeroType name
    std::string BulletDirType;              // a BulletDirType name
    std::vector<std::string> PurchaseCost;  // big numbers, one for each rebirth; the last repeats
    double DPS = 0;
    double AtkTime = 0;     // seconds between blows
    double AtkPreTime = 0;  // the wind-up
    int Layer = 0;          // drawing order
    float OffsetY = 0;
    float BossOffSetY = 0;
    float Scale = 0;
    int Index = 0;  // its place in the line
    double Speed = 0;
    float EffectS = 0;  // the scale of AtkEffect
    float RootY = 0;
    std::string Icon;
    std::string AtkEffect;
    std::string BulletRes;
    std::string HeroSpine;
    int RewardHeadId = 0;  // the portrait that favour earns
    std::string MVPHead;   // its face in the world boss's damage list
    TextKey Desc;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, CalculateLevel, LevelRatioId, Name, Opened, SpinePos, HeroType, BulletDirType, PurchaseCost, DPS,
                  AtkTime, AtkPreTime, Layer, OffsetY, BossOffSetY, Scale, Index, Speed, EffectS, RootY, Icon,
                  AtkEffect, BulletRes, HeroSpine, RewardHeadId, MVPHead, Desc)
};

// One step of a level curve; a curve's ratio is the running product of its steps.
struct TableHeroLevel {
    static constexpr std::string_view TableName = "TableHeroLevel";

    int ID = 0;
    int Level = 0;
    float Ratio = 0;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Level, Ratio)
};

// A skill a hero unlocks by level.
struct TablePassiveSkill {
    static constexpr std::string_view TableName = "TablePassiveSkill";

    int ID = 0;
    int Owner = 0;  // a hero
    int RequriedLevel = 0;
    double ThisHeroDamage = 0;
    std::string Type;  // a BonusType name
    double Magnitude = 0;
    TextKey Name;
    std::string Icon;
    TextKey Desc;
    std::string ShowSymbolLeft;
    std::string ShowSymbolRight;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Owner, RequriedLevel, ThisHeroDamage, Type, Magnitude, Name, Icon, Desc, ShowSymbolLeft,
                  ShowSymbolRight)
};

// One of the player's mana skills.
struct TableActiveSkill {
    static constexpr std::string_view TableName = "TableActiveSkill";

    int ID = 0;
    int Owner = 0;
    int RequriedLevel = 0;
    std::string Type;      // an ActiveSkillType name
    bool Instant = false;  // neither waits for another skill nor blocks one
    double Magnitude = 0;
    double UpgradeMagnitude = 0;
    int ActiveTime = 0;  // seconds
    double UnlockCost = 0;
    double UpgradeCost = 0;
    double CostMp = 0;
    double CostMpIncreasePerLv = 0;
    std::string SkillAction;  // an animation
    std::string DamageBox;
    TextKey Name;
    std::string Icon;
    TextKey Desc1;  // takes the value as {0}
    TextKey Desc2;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Owner, RequriedLevel, Type, Instant, Magnitude, UpgradeMagnitude, ActiveTime, UnlockCost,
                  UpgradeCost, CostMp, CostMpIncreasePerLv, SkillAction, DamageBox, Name, Icon, Desc1, Desc2)
};

// A skill bought with diamonds or earned in other ways.
struct TableDiamondSkill {
    static constexpr std::string_view TableName = "TableDiamondSkill";

    int ID = 0;
    int ShowIndex = 0;
    std::string AcquireType;  // an AcquireType name
    int UnlockCost = 0;
    std::string Type;  // a DiamondSkillType name
    int MaxLevel = 0;
    float TimeLimit = 0;  // cool-down in seconds
    double Chance = 0;
    double Range = 0;
    double Damage = 0;
    double DamagePerLevel = 0;
    int DiamondPerLevel = 0;
    std::vector<int> SpecialLevel;  // milestones; the next three go with them
    std::vector<int> SpecialUpgradeCost;
    std::vector<float> ChanceAtSpecial;
    std::vector<float> RangAtSpecial;
    TextKey Name;
    std::string Icon;
    TextKey Desc;
    TextKey Desc1;
    TextKey Desc2;
    std::string Etc;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, ShowIndex, AcquireType, UnlockCost, Type, MaxLevel, TimeLimit, Chance, Range, Damage,
                  DamagePerLevel, DiamondPerLevel, SpecialLevel, SpecialUpgradeCost, ChanceAtSpecial, RangAtSpecial,
                  Name, Icon, Desc, Desc1, Desc2, Etc)
};

// The talents that a diamond skill in an old save turns into.
struct TableDiamondSkillToTalent {
    static constexpr std::string_view TableName = "TableDiamondSkillToTalent";

    int IdOld = 0;
    std::string Name;
    int LevelOld = 0;
    int IdNew1 = 0;
    int LevelNew1 = 0;
    int IdNew2 = 0;
    int LevelNew2 = 0;

    RECORD_FIELDS(IdOld, Name, LevelOld, IdNew1, LevelNew1, IdNew2, LevelNew2)
};

// A node of the talent trees.
struct TableTalent {
    static constexpr std::string_view TableName = "TableTalent";

    int ID = 0;
    std::string Note;
    TextKey Name;
    std::string Icon;
    TextKey Desc;
    TextKey Desc1;
    TextKey Desc2;
    TextKey Desc3;
    int Tab = 0;              // its tree
    int Front = 0;            // the talent it grows from, or 0
    std::string AcquireType;  // an AcquireType name
    int UnlockCost = 0;
    int Bouns = 0;  // a TalentBounsType number
    std::string ShowSymbolLeft;
    std::string ShowSymbolRight;
    std::string Type;      // a DiamondSkillType name for a skill, else a BonusType name
    int MaxLevel = 0;      // 0 for no limit
    std::string CostType;  // a curve of TableTalentCostType
    double Initial = 0;
    int GrowType = 0;               // a TalentGrowType number
    double Value = 0;               // added by each level
    std::vector<int> SpecialLevel;  // milestones; the next two go with them
    std::vector<float> ChanceAtSpecial;
    std::vector<float> RangAtSpecial;
    float TimeLimit = 0;  // cool-down in seconds
    double Chance = 0;
    double Range = 0;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Note, Name, Icon, Desc, Desc1, Desc2, Desc3, Tab, Front, AcquireType, UnlockCost, Bouns,
                  ShowSymbolLeft, ShowSymbolRight, Type, MaxLevel, CostType, Initial, GrowType, Value, SpecialLevel,
                  ChanceAtSpecial, RangAtSpecial, TimeLimit, Chance, Range)
};

// The talent points one level costs on one cost curve.
struct TableTalentCostType {
    static constexpr std::string_view TableName = "TableTalentCostType";

    int CostType = 0;
    int Level = 0;
    int Cost = 0;

    int Key() const { return CostType; }
    RECORD_FIELDS(CostType, Level, Cost)
};

// A step of the automatic level-up talent.
struct TableAutoLevelUp {
    static constexpr std::string_view TableName = "TableAutoLevelUp";

    int Level = 0;
    int Cost = 0;
    double Value = 0;

    int Key() const { return Level; }
    RECORD_FIELDS(Level, Cost, Value)
};

// An artifact, bought and levelled with artifact points.
struct TableArtifact {
    static constexpr std::string_view TableName = "TableArtifact";

    int ID = 0;
    int MaxLevel = 0;
    int Quality = 0;
    std::string BonusType;  // a BonusType name
    double EffectPerLevel = 0;
    double EffectPerLevelExpo = 0;
    double DamageBonus = 0;  // per level
    double CostBase = 0;
    double CostExpo = 0;
    int RandomWeight = 0;
    TextKey Name;
    std::string Icon;
    TextKey Desc1;
    TextKey Desc2;
    std::string ShowSymbolLeft;
    std::string ShowSymbolRight;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, MaxLevel, Quality, BonusType, EffectPerLevel, EffectPerLevelExpo, DamageBonus, CostBase, CostExpo,
                  RandomWeight, Name, Icon, Desc1, Desc2, ShowSymbolLeft, ShowSymbolRight)
};

// The base value and display form of a bonus.
struct TablePassiveProp {
    static constexpr std::string_view TableName = "TablePassiveProp";

    std::string ExtraPropType;  // a BonusType name
    std::string LeftSymbol_1;   // unused
    std::string RightSymbol_1;  // unused
    std::string LeftSymbol_2;
    std::string RightSymbol_2;
    TextKey Desc;
    float BaseBonus = 0;  // before any source adds to it

    RECORD_FIELDS(ExtraPropType, LeftSymbol_1, RightSymbol_1, LeftSymbol_2, RightSymbol_2, Desc, BaseBonus)
};

// A pet.
struct TablePet {
    static constexpr std::string_view TableName = "TablePet";

    int ID = 0;
    TextKey Name;
    int Opened = 0;             // 0 never hatches
    std::string BulletDirType;  // a BulletDirType name
    double AttackValue = 0;
    double AttackIncrease = 0;
    std::string ExtraPropType;  // a BonusType name
    double ExtraPropIncrease = 0;
    int Index = 0;       // its place in the line
    double AtkTime = 0;  // seconds between blows
    int Layer = 0;
    float SpinePos = 0;  // its height in windows
    float OffsetY = 0;
    float BossOffSetY = 0;
    float Scale = 0;
    double Speed = 0;
    float UIScale = 0;
    float UIOffSetY = 0;
    std::string Icon;
    std::string AtkEffect;
    std::string BulletRes;
    std::string SpineRes;
    TextKey Desc;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Name, Opened, BulletDirType, AttackValue, AttackIncrease, ExtraPropType, ExtraPropIncrease, Index,
                  AtkTime, Layer, SpinePos, OffsetY, BossOffSetY, Scale, Speed, UIScale, UIOffSetY, Icon, AtkEffect,
                  BulletRes, SpineRes, Desc)
};

// A food that heroes can be fed.
struct TableFood {
    static constexpr std::string_view TableName = "TableFood";

    int ID = 0;
    int Quality = 0;
    TextKey Name;
    std::string Icon;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Quality, Name, Icon)
};

// What a grade of food is worth.
struct TableFoodQuality {
    static constexpr std::string_view TableName = "TableFoodQuality";

    int Quality = 0;
    int GiftFavorEXP = 0;

    int Key() const { return Quality; }
    RECORD_FIELDS(Quality, GiftFavorEXP)
};

// A favour level; rows ascend.
struct TableFavor {
    static constexpr std::string_view TableName = "TableFavor";

    int FavorLevel = 0;
    int FavorEXP = 0;
    int EffectBonus = 0;  // damage factor

    int Key() const { return FavorLevel; }
    RECORD_FIELDS(FavorLevel, FavorEXP, EffectBonus)
};

// A hero's likes and dislikes.
struct TableHeroFavor {
    static constexpr std::string_view TableName = "TableHeroFavor";

    int ID = 0;         // a hero
    int GiftLove1 = 0;  // foods
    int GiftLove2 = 0;
    int GiftLove3 = 0;
    int GiftHate = 0;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, GiftLove1, GiftLove2, GiftLove3, GiftHate)
};

// A player portrait.
struct TableHeadPortrait {
    static constexpr std::string_view TableName = "TableHeadPortrait";

    int Id = 0;
    TextKey Name;
    std::string Icon;
    TextKey Desc;
    std::string Etc;

    int Key() const { return Id; }
    RECORD_FIELDS(Id, Name, Icon, Desc, Etc)
};
