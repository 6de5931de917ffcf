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

    int ID = 0;  // hero id (the player hero is UserDefault.PlayerHeroId)
    // The hero's rank in the hero progression: an exponent in its unlock-cost and base-damage formulas; the handbook
    // lists heroes by it.
    int CalculateLevel = 0;
    int LevelRatioId = 0;  // id of the level-ratio curve in TableHeroLevel
    TextKey Name;
    // 1 or more: the hero is in the game (a companion model is made for it); the handbook lists the heroes whose
    // CalculateLevel is above 0 and whose Opened is exactly 1.
    int Opened = 0;
    float SpinePos = 0;         // vertical placement of the hero's animation in interface previews
    std::string HeroType;       // a HeroType name
    std::string BulletDirType;  // a BulletDirType name
    // Base prices as BigNumber texts (mantissa, the letter E, decimal exponent), one per rebirth count starting with
    // 0; a count beyond the array takes the last entry.
    std::vector<std::string> PurchaseCost;
    double DPS = 0;         // base damage per second
    double AtkTime = 0;     // seconds between attacks
    double AtkPreTime = 0;  // seconds from attack start to hit
    int Layer = 0;          // drawing order in the battle scene
    float OffsetY = 0;      // vertical offset on normal floors
    float BossOffSetY = 0;  // vertical offset on boss floors
    float Scale = 0;
    int Index = 0;      // horizontal slot (multiplied by the scene's pixel scale)
    double Speed = 0;   // walking speed (multiplied by the world move speed)
    float EffectS = 0;  // scale of the attack effect
    float RootY = 0;    // vertical root of the animation
    std::string Icon;
    std::string AtkEffect;  // attack effect resource
    std::string BulletRes;  // projectile resource
    std::string HeroSpine;  // skeletal animation name
    int RewardHeadId = 0;   // head portrait granted when feeding raises the hero's favour above level 1
    std::string MVPHead;    // head picture in the world-boss damage list
    TextKey Desc;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, CalculateLevel, LevelRatioId, Name, Opened, SpinePos, HeroType, BulletDirType, PurchaseCost, DPS,
                  AtkTime, AtkPreTime, Layer, OffsetY, BossOffSetY, Scale, Index, Speed, EffectS, RootY, Icon,
                  AtkEffect, BulletRes, HeroSpine, RewardHeadId, MVPHead, Desc)
};

// One step of a level curve; a curve's ratio is the running product of its steps.
struct TableHeroLevel {
    static constexpr std::string_view TableName = "TableHeroLevel";

    int ID = 0;     // curve id (TableHero.LevelRatioId)
    int Level = 0;  // level from which this step counts
    // Factor of the step; the ratio of a curve at a step is the product of the Ratio values of that curve's rows in
    // file order up to and including it.
    float Ratio = 0;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Level, Ratio)
};

// A skill a hero unlocks by level.
struct TablePassiveSkill {
    static constexpr std::string_view TableName = "TablePassiveSkill";

    int ID = 0;
    int Owner = 0;              // TableHero.ID of the hero that has the skill
    int RequriedLevel = 0;      // hero level that unlocks it
    double ThisHeroDamage = 0;  // damage factor for the owning hero (skills of type "ThisHeroDamage")
    std::string Type;           // a BonusType name
    double Magnitude = 0;       // value of that bonus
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
    int RequriedLevel = 0;  // player level that unlocks it
    std::string Type;       // an ActiveSkillType name
    // An instant skill may start while another skill is running, and a running instant skill does not block another.
    bool Instant = false;
    double Magnitude = 0;            // effect value at level 1
    double UpgradeMagnitude = 0;     // effect increase per level
    int ActiveTime = 0;              // seconds the effect lasts
    double UnlockCost = 0;           // price to unlock
    double UpgradeCost = 0;          // cost factor of upgrades
    double CostMp = 0;               // mana per use
    double CostMpIncreasePerLv = 0;  // mana cost increase per level
    std::string SkillAction;         // animation played by the hero
    std::string DamageBox;           // hit area of the skill's attack
    TextKey Name;
    std::string Icon;
    TextKey Desc1;  // effect description (formatted with the value)
    TextKey Desc2;  // long description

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
    int UnlockCost = 0;       // price to unlock
    std::string Type;         // a DiamondSkillType name
    int MaxLevel = 0;
    float TimeLimit = 0;  // seconds that must pass after a trigger before the skill can trigger again
    double Chance = 0;
    double Range = 0;
    double Damage = 0;                    // damage at level 1
    double DamagePerLevel = 0;            // damage increase per level
    int DiamondPerLevel = 0;              // diamonds per upgrade level
    std::vector<int> SpecialLevel;        // levels that bring a special step
    std::vector<int> SpecialUpgradeCost;  // cost of each special step
    std::vector<float> ChanceAtSpecial;   // chance at each special step
    std::vector<float> RangAtSpecial;     // range at each special step
    TextKey Name;
    std::string Icon;
    TextKey Desc;
    TextKey Desc1;
    TextKey Desc2;    // text of the upgrade button
    std::string Etc;  // designers' note

    int Key() const { return ID; }
    RECORD_FIELDS(ID, ShowIndex, AcquireType, UnlockCost, Type, MaxLevel, TimeLimit, Chance, Range, Damage,
                  DamagePerLevel, DiamondPerLevel, SpecialLevel, SpecialUpgradeCost, ChanceAtSpecial, RangAtSpecial,
                  Name, Icon, Desc, Desc1, Desc2, Etc)
};

// The talents that a diamond skill in an old save turns into.
struct TableDiamondSkillToTalent {
    static constexpr std::string_view TableName = "TableDiamondSkillToTalent";

    int IdOld = 0;
    std::string Name;   // note (plain text)
    int LevelOld = 0;   // level of the old skill
    int IdNew1 = 0;     // first talent id it becomes
    int LevelNew1 = 0;  // level of that talent
    int IdNew2 = 0;
    int LevelNew2 = 0;  // level of the second talent

    RECORD_FIELDS(IdOld, Name, LevelOld, IdNew1, LevelNew1, IdNew2, LevelNew2)
};

// A node of the talent trees.
struct TableTalent {
    static constexpr std::string_view TableName = "TableTalent";

    int ID = 0;
    std::string Note;  // designers' note
    TextKey Name;
    std::string Icon;
    TextKey Desc;
    TextKey Desc1;
    TextKey Desc2;
    TextKey Desc3;
    int Tab = 0;              // tree (tab) the talent belongs to
    int Front = 0;            // id of the talent that must come first (0: none)
    std::string AcquireType;  // an AcquireType name
    int UnlockCost = 0;       // talent points to unlock
    int Bouns = 0;            // a TalentBounsType number
    std::string ShowSymbolLeft;
    std::string ShowSymbolRight;
    std::string Type;               // for kind 2 an enum name of DiamondSkillType, otherwise an enum name of BonusType
    int MaxLevel = 0;               // highest level (0 or less: no limit)
    std::string CostType;           // decimal number naming the cost curve in TableTalentCostType
    double Initial = 0;             // value at level 1
    int GrowType = 0;               // a TalentGrowType number
    double Value = 0;               // growth per level
    std::vector<int> SpecialLevel;  // levels with a special step
    std::vector<float> ChanceAtSpecial;  // chance at each special step
    std::vector<float> RangAtSpecial;    // range at each special step
    float TimeLimit = 0;                 // seconds between triggers (skill talents)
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

    int CostType = 0;  // cost curve id (TableTalent.CostType)
    int Level = 0;     // level reached
    int Cost = 0;      // talent points for that level

    int Key() const { return CostType; }
    RECORD_FIELDS(CostType, Level, Cost)
};

// A step of the automatic level-up talent.
struct TableAutoLevelUp {
    static constexpr std::string_view TableName = "TableAutoLevelUp";

    int Level = 0;     // talent level
    int Cost = 0;      // cost of that level
    double Value = 0;  // effect at that level

    int Key() const { return Level; }
    RECORD_FIELDS(Level, Cost, Value)
};

// An artifact, bought and levelled with artifact points.
struct TableArtifact {
    static constexpr std::string_view TableName = "TableArtifact";

    int ID = 0;
    int MaxLevel = 0;
    int Quality = 0;                // quality grade (display)
    std::string BonusType;          // a BonusType name
    double EffectPerLevel = 0;      // special bonus per level
    double EffectPerLevelExpo = 0;  // exponent of the special bonus over level
    double DamageBonus = 0;         // damage bonus per level (adds to the total artifact damage)
    double CostBase = 0;            // base of the level cost
    double CostExpo = 0;            // exponent of the level cost
    int RandomWeight = 0;           // weight in the draw of the next artifact offered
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
    std::string LeftSymbol_2;   // text before the value in pet property lines
    std::string RightSymbol_2;  // text after the value in pet property lines
    TextKey Desc;               // name of the bonus in property lines
    float BaseBonus = 0;        // base value of the bonus before any source

    RECORD_FIELDS(ExtraPropType, LeftSymbol_1, RightSymbol_1, LeftSymbol_2, RightSymbol_2, Desc, BaseBonus)
};

// A pet.
struct TablePet {
    static constexpr std::string_view TableName = "TablePet";

    int ID = 0;
    TextKey Name;
    int Opened = 0;                // greater than 0: the pet can come out of eggs
    std::string BulletDirType;     // a BulletDirType name
    double AttackValue = 0;        // main property (damage) at level 1
    double AttackIncrease = 0;     // main property increase per level
    std::string ExtraPropType;     // a BonusType name
    double ExtraPropIncrease = 0;  // extra property increase per level
    int Index = 0;                 // horizontal slot in the battle scene
    double AtkTime = 0;            // seconds between attacks
    int Layer = 0;
    float SpinePos = 0;     // vertical position of the animation in interface views
    float OffsetY = 0;      // vertical offset on normal floors
    float BossOffSetY = 0;  // vertical offset on boss floors
    float Scale = 0;
    double Speed = 0;
    float UIScale = 0;    // animation scale in windows
    float UIOffSetY = 0;  // vertical offset in windows
    std::string Icon;
    std::string AtkEffect;  // attack effect resource
    std::string BulletRes;  // projectile resource
    std::string SpineRes;   // skeletal animation resource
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
    int Quality = 0;  // food quality (TableFoodQuality.Quality)
    TextKey Name;
    std::string Icon;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Quality, Name, Icon)
};

// What a grade of food is worth.
struct TableFoodQuality {
    static constexpr std::string_view TableName = "TableFoodQuality";

    int Quality = 0;       // food quality
    int GiftFavorEXP = 0;  // favour experience a food of this quality gives

    int Key() const { return Quality; }
    RECORD_FIELDS(Quality, GiftFavorEXP)
};

// A favour level; rows ascend.
struct TableFavor {
    static constexpr std::string_view TableName = "TableFavor";

    int FavorLevel = 0;   // favour level
    int FavorEXP = 0;     // experience of the level's ladder step
    int EffectBonus = 0;  // damage multiplier of a hero at this level (read as at least 1)

    int Key() const { return FavorLevel; }
    RECORD_FIELDS(FavorLevel, FavorEXP, EffectBonus)
};

// A hero's likes and dislikes.
struct TableHeroFavor {
    static constexpr std::string_view TableName = "TableHeroFavor";

    int ID = 0;         // TableHero.ID
    int GiftLove1 = 0;  // TableFood.ID of a liked food
    int GiftLove2 = 0;  // second liked food
    int GiftLove3 = 0;  // third liked food
    int GiftHate = 0;   // TableFood.ID of the disliked food

    int Key() const { return ID; }
    RECORD_FIELDS(ID, GiftLove1, GiftLove2, GiftLove3, GiftHate)
};

// A player portrait.
struct TableHeadPortrait {
    static constexpr std::string_view TableName = "TableHeadPortrait";

    int Id = 0;  // head id (UserDefault.HeadId and UserDefault.VipHeadId are two of them)
    TextKey Name;
    std::string Icon;
    TextKey Desc;
    std::string Etc;  // designers' note

    int Key() const { return Id; }
    RECORD_FIELDS(Id, Name, Icon, Desc, Etc)
};
