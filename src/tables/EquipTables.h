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
    int Quality = 0;   // quality grade (TableEquipQuality.Quality)
    int Position = 0;  // slot 1 to 4 the item is worn in
    TextKey Name;
    std::string Icon;
    std::string DropIcon;  // picture of the item when it drops in the battle scene
    bool IsSuit = false;   // the item is part of a suit

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Quality, Position, Name, Icon, DropIcon, IsSuit)
};

// A property that equipment can have.
struct TableEquipProp {
    static constexpr std::string_view TableName = "TableEquipProp";

    int ID = 0;
    std::string Type;  // a BonusType name
    // A main (base) property: its value is further multiplied by the quality's Ratio and by the slot's main-property
    // bonus.
    bool isMainType = false;
    // Value of the property by equipment quality (entry quality - 1); a single entry of 0 or less means the value
    // grows with the property level instead, as EffectBonus to the power of the level.
    std::vector<float> isEquipQuality;
    double EffectBonus = 0;  // base of that power
    double MaxBonus = 0;     // unused
    int Digit = 0;           // decimal places kept when the value is below 10,000,000
    TextKey Desc;            // name of the property
    std::string ShowSymbolLeft;
    std::string ShowSymbolRight;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Type, isMainType, isEquipQuality, EffectBonus, MaxBonus, Digit, Desc, ShowSymbolLeft,
                  ShowSymbolRight)
};

// An equipment grade.
struct TableEquipQuality {
    static constexpr std::string_view TableName = "TableEquipQuality";

    int Quality = 0;  // quality grade
    // Weight of this quality in the drop draw (the drop code adds the bonuses EquipDropChance2, EquipDropChance3 and
    // EquipDropChance4 to qualities 2, 3 and 4).
    float DropChance = 0;
    // After this many drops without this quality the next drop has it (0 or less: no guarantee).
    int DropGuaranteed = 0;
    int PropCount = 0;  // number of extra properties an item of this quality gets
    float Ratio = 0;    // factor of the main property
    int Price = 0;      // price paid out when an item of this quality is sold from the bag

    int Key() const { return Quality; }
    RECORD_FIELDS(Quality, DropChance, DropGuaranteed, PropCount, Ratio, Price)
};

// An equipment slot.
struct TableEquipPosition {
    static constexpr std::string_view TableName = "TableEquipPosition";

    int Position = 0;    // slot 1 to 4
    int BasePropId = 0;  // TableEquipProp.ID of the slot's main property

    int Key() const { return Position; }
    RECORD_FIELDS(Position, BasePropId)
};

// A set of equipment that belongs to one hero.
struct TableSuit {
    static constexpr std::string_view TableName = "TableSuit";

    int SuitId = 0;
    int BelongId = 0;       // TableHero.ID of the hero the suit belongs to
    std::string BonusType;  // a BonusType name
    // Equipment counts that activate the steps of the suit (one entry per step).
    std::vector<int> ActiveEquipNum;
    // Value of each step (for a "SpecialSkill" suit: the TableSuitSkill.SuitSkillId); a step beyond the array takes
    // its last entry, and an empty array gives 0.
    std::vector<float> ActiveValue;
    std::vector<int> Equips;  // TableEquipment.ID values that make up the suit
    TextKey Name;
    std::string ShowSymbolLeft;
    std::string ShowSymbolRight;
    TextKey PropDesc;  // name of the suit's bonus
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
    int CDTime = 0;       // seconds of cool-down
    int SkillTime = 0;    // seconds the effect lasts
    float PreTime = 0;    // seconds before the effect starts
    float AfterTime = 0;  // seconds after the effect ends
    std::string Etc;      // designers' note

    int Key() const { return SuitSkillId; }
    RECORD_FIELDS(SuitSkillId, ActiveType, SkillType, SkillIcon, Chance, SkillValue, CDTime, SkillTime, PreTime,
                  AfterTime, Etc)
};

// A consumable item.
struct TableItem {
    static constexpr std::string_view TableName = "TableItem";

    int ID = 0;
    int ShowIndex = 0;        // display order in the bag
    std::string ItemType;     // an ItemType name
    std::string AcquireType;  // an AcquireType name
    int StorageAble = 0;      // 1: the item can be kept in the bag (and offered by the random shop)
    int Locked = 0;           // 1: the item starts locked
    std::vector<int> Price;   // diamond prices (a "Revive" item has one price per use)
    int ActiveTime = 0;       // seconds the effect lasts
    double Value = 0;
    TextKey Name;
    std::string Icon;
    std::string Spine;  // animation shown on the item's cell (empty: none)
    TextKey Desc;
    std::string Etc;  // designers' note

    int Key() const { return ID; }
    RECORD_FIELDS(ID, ShowIndex, ItemType, AcquireType, StorageAble, Locked, Price, ActiveTime, Value, Name, Icon,
                  Spine, Desc, Etc)
};
