#pragma once

#include "engine/base/Record.h"
#include "tables/TableEnums.h"
#include "tables/TextKey.h"

#include <string>
#include <string_view>
#include <vector>

// Equipment, suits and consumables.

// A kind of equipment.
struct TableEquipment {
    static constexpr std::string_view TableName = "TableEquipment";

    int ID = 0;
    int Quality = 0;
    int Position = 0;  // 1 to 4
    TextKey Name;
    std::string Icon;
    std::string DropIcon;
    bool IsSuit = false;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Quality, Position, Name, Icon, DropIcon, IsSuit)
};

// A property that equipment can have.
struct TableEquipProp {
    static constexpr std::string_view TableName = "TableEquipProp";

    int ID = 0;
    std::string Type;  // a BonusType name
    bool isMainType = false;
    std::vector<float> isEquipQuality;  // a value for each quality, or a lone 0 for EffectBonus ^ level
    double EffectBonus = 0;
    double MaxBonus = 0;  // unused
    int Digit = 0;        // decimals kept
    TextKey Desc;
    std::string ShowSymbolLeft;
    std::string ShowSymbolRight;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Type, isMainType, isEquipQuality, EffectBonus, MaxBonus, Digit, Desc, ShowSymbolLeft,
                  ShowSymbolRight)
};

// An equipment grade.
struct TableEquipQuality {
    static constexpr std::string_view TableName = "TableEquipQuality";

    int Quality = 0;
    float DropChance = 0;    // a weight
    int DropGuaranteed = 0;  // certain after so many misses; 0 is never
    int PropCount = 0;       // besides the main one
    float Ratio = 0;         // scales the main property
    int Price = 0;           // when sold

    int Key() const { return Quality; }
    RECORD_FIELDS(Quality, DropChance, DropGuaranteed, PropCount, Ratio, Price)
};

// An equipment slot.
struct TableEquipPosition {
    static constexpr std::string_view TableName = "TableEquipPosition";

    int Position = 0;
    int BasePropId = 0;

    int Key() const { return Position; }
    RECORD_FIELDS(Position, BasePropId)
};

// A set of equipment that belongs to one hero.
struct TableSuit {
    static constexpr std::string_view TableName = "TableSuit";

    int SuitId = 0;
    int BelongId = 0;                 // a hero
    std::string BonusType;            // a BonusType name
    std::vector<int> ActiveEquipNum;  // pieces needed for each step
    std::vector<float> ActiveValue;   // each step's bonus, or its suit skill; the last repeats
    std::vector<int> Equips;
    TextKey Name;
    std::string ShowSymbolLeft;
    std::string ShowSymbolRight;
    TextKey PropDesc;
    TextKey Desc;

    int Key() const { return SuitId; }
    RECORD_FIELDS(SuitId, BelongId, BonusType, ActiveEquipNum, ActiveValue, Equips, Name, ShowSymbolLeft,
                  ShowSymbolRight, PropDesc, Desc)
};

// A skill granted by a suit.
struct TableSuitSkill {
    static constexpr std::string_view TableName = "TableSuitSkill";

    int SuitSkillId = 0;
    std::string ActiveType;  // a SkillActiveType name
    std::string SkillType;   // a SuitSkillType name
    std::string SkillIcon;   // unused
    float Chance = 0;
    float SkillValue = 0;
    int CDTime = 0;  // seconds, like the three below
    int SkillTime = 0;
    float PreTime = 0;
    float AfterTime = 0;
    std::string Etc;

    int Key() const { return SuitSkillId; }
    RECORD_FIELDS(SuitSkillId, ActiveType, SkillType, SkillIcon, Chance, SkillValue, CDTime, SkillTime, PreTime,
                  AfterTime, Etc)
};

// A consumable item.
struct TableItem {
    static constexpr std::string_view TableName = "TableItem";

    int ID = 0;
    int ShowIndex = 0;
    std::string ItemType;     // an ItemType name
    std::string AcquireType;  // an AcquireType name
    int StorageAble = 0;      // 1: can wait in the bag
    int Locked = 0;
    std::vector<int> Price;  // diamonds, for each use in turn
    int ActiveTime = 0;      // seconds
    double Value = 0;
    TextKey Name;
    std::string Icon;
    std::string Spine;
    TextKey Desc;
    std::string Etc;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, ShowIndex, ItemType, AcquireType, StorageAble, Locked, Price, ActiveTime, Value, Name, Icon,
                  Spine, Desc, Etc)
};
