/*
 * Fills the game's tables with a small, fixed set of rows for tests. Rows turns JSON text into the
 * records of one table and hands them to DataCache, and LoadTables calls it for each table of the
 * small world. The enums name the IDs used in those rows, and the rows refer to each other by
 * number, so an ID has to be changed everywhere at once.
 */
#pragma once

#include <string>

#include "tables/DataCache.h"
#include "tables/Tables.h"

// Replaces a table with rows written as JSON objects, separated by commas. A fixture writes only the fields that its
// test needs, so they are read as any record is, without the declaration of the table that the loading holds the
// shipped rows to (tests/server/MeaninglessValuesTest.cpp holds it there).
template <class Table>
void Rows(const std::string& rows) {
    std::vector<Table> read;
    // The brackets make one array of the rows, so the text itself carries none: a single row works
    // as it is, and an empty string leaves the table with no rows.
    engine::ReadJson(engine::JsonValue::Parse("[" + rows + "]"), read);
    DataCache::SetTable(std::move(read));
}

// A small world with round numbers, so that tuning the shipped tables breaks no test. Every other table is empty:
// there is no tutorial, and every function is open.
namespace fixture {

// These values are the IDs of the TableHero rows, and the Owner of the skills.
enum Hero { Player = 10000, Warrior = 10001, Archer = 10002 };
enum HeroSkill { OwnDamageSkill = 1, GoldSkill, CritSkill };  // The warrior's, at levels 10, 25 and 50.
// Counts on from the first value, so CappedArtifact is 80302 and ArtifactPowerArtifact 80304; a
// new name in the middle would shift those after it away from their rows.
enum Artifact { GoldArtifact = 80301, CappedArtifact, WeaponArtifact, ArtifactPowerArtifact };
enum Equipment { Stick = 1, Sword, Blade, Cap };  // Three weapons of qualities 1 to 3, and a hat of quality 2.
enum Item { GoldRainItem = 1, AutoTapItem, MpItem, ReviveItem, SpeedItem, DamageItem };
enum ActiveSkill { GoldHandSkill = 1, TapDamageSkill };
// ActivityTheme comes out as 1003, the one row with IsActivity set.
enum Theme { FirstTheme = 1001, SecondTheme, ActivityTheme };

// Replaces only the tables listed here. GameFixture calls it in its constructor, which runs for
// each test, so a listed table that one test changed with Rows is back to these rows for the next.
inline void LoadTables() {
    // The activity theme stands between the two ordinary ones, so the order of the rows isn't that
    // of the IDs. Each theme has its own boss and its own monsters.
    Rows<TableTheme>(R"({"ID": 1001, "BossId": 201, "Monsters": [101, 102]},
                        {"ID": 1003, "BossId": 203, "Monsters": [104], "IsActivity": 1},
                        {"ID": 1002, "BossId": 202, "Monsters": [103]})");
    // The first four are those the themes list; no theme lists 30000 to 30003.
    Rows<TableMonster>(R"({"ID": 101, "Res": "rat"}, {"ID": 102}, {"ID": 103}, {"ID": 104},
                          {"ID": 30000}, {"ID": 30001}, {"ID": 30002}, {"ID": 30003})");
    Rows<TableBoss>(R"({"ID": 201, "Res": "ogre", "Scale": 2}, {"ID": 202}, {"ID": 203})");

    // LevelRatioId picks a group of TableHeroLevel rows: the player has group 1, the warrior and
    // the archer share group 2. The costs are strings, one of them, 1E+100, far beyond any 64-bit
    // integer.
    Rows<TableHero>(R"(
        {"ID": 10000, "HeroType": "Player", "LevelRatioId": 1, "Opened": 1, "AtkTime": 0.2, "Speed": 3},
        {"ID": 10001, "HeroType": "Warrior", "LevelRatioId": 2, "Opened": 1, "AtkTime": 2, "Speed": 3, "Index": 50,
         "CalculateLevel": 1, "PurchaseCost": ["100", "1E+100"]},
        {"ID": 10002, "HeroType": "Archer", "LevelRatioId": 2, "Opened": 1, "AtkTime": 1, "Speed": 3,
         "CalculateLevel": 2, "PurchaseCost": ["1000"]})");
    // The ID here names a group and repeats: group 1 has steps at levels 1, 100 and 200, group 2 a
    // single one at level 50.
    Rows<TableHeroLevel>(R"({"ID": 1, "Level": 1, "Ratio": 1}, {"ID": 1, "Level": 100, "Ratio": 2},
                            {"ID": 1, "Level": 200, "Ratio": 3}, {"ID": 2, "Level": 50, "Ratio": 4})");
    // All three belong to the warrior; the archer has no passive skill.
    Rows<TablePassiveSkill>(R"(
        {"ID": 1, "Owner": 10001, "RequriedLevel": 10, "Type": "ThisHeroDamage", "Magnitude": 2},
        {"ID": 2, "Owner": 10001, "RequriedLevel": 25, "Type": "GoldAll", "Magnitude": 1.5},
        {"ID": 3, "Owner": 10001, "RequriedLevel": 50, "Type": "CritChance", "Magnitude": 0.1})");
    Rows<TableActiveSkill>(R"(
        {"ID": 1, "Owner": 10000, "RequriedLevel": 10, "Type": "GoldHand", "Magnitude": 0.5, "ActiveTime": 30,
         "UnlockCost": 100, "UpgradeCost": 10, "CostMp": 20},
        {"ID": 2, "Owner": 10000, "RequriedLevel": 20, "Type": "TapDamage", "Magnitude": 5, "ActiveTime": 30,
         "UnlockCost": 200, "UpgradeCost": 10, "CostMp": 30})");
    // Only the Mp item is StorageAble, and only Revive has two prices and no ActiveTime.
    Rows<TableItem>(R"({"ID": 1, "ItemType": "GoldRain", "Price": [10], "ActiveTime": 10, "Value": 100},
                       {"ID": 2, "ItemType": "AutoTap", "Price": [10], "ActiveTime": 60, "Value": 0.4},
                       {"ID": 3, "ItemType": "Mp", "Price": [10], "ActiveTime": 60, "Value": 1, "StorageAble": 1},
                       {"ID": 4, "ItemType": "Revive", "Price": [10, 20]},
                       {"ID": 5, "ItemType": "Speed", "Price": [10], "ActiveTime": 60, "Value": 3},
                       {"ID": 6, "ItemType": "Damage", "Price": [10], "ActiveTime": 60, "Value": 2})");

    // Only 80302 has a MaxLevel, and only 80301 a DamageBonus. The weights are equal, and so are
    // the costs' base and exponent.
    Rows<TableArtifact>(R"(
        {"ID": 80301, "BonusType": "GoldAll", "EffectPerLevel": 0.2, "EffectPerLevelExpo": 1, "DamageBonus": 0.5,
         "CostBase": 1, "CostExpo": 1, "RandomWeight": 1},
        {"ID": 80302, "BonusType": "BossTime", "EffectPerLevel": 0.5, "EffectPerLevelExpo": 1, "MaxLevel": 5,
         "CostBase": 1, "CostExpo": 1, "RandomWeight": 1},
        {"ID": 80303, "BonusType": "EquipMainProp1", "EffectPerLevel": 0.2, "EffectPerLevelExpo": 1,
         "CostBase": 1, "CostExpo": 1, "RandomWeight": 1},
        {"ID": 80304, "BonusType": "ArtifactDamage", "EffectPerLevel": 0.3, "EffectPerLevelExpo": 1,
         "CostBase": 1, "CostExpo": 1, "RandomWeight": 1})");

    Rows<TableEquipment>(R"({"ID": 1, "Quality": 1, "Position": 1}, {"ID": 2, "Quality": 2, "Position": 1},
                            {"ID": 3, "Quality": 3, "Position": 1}, {"ID": 4, "Quality": 2, "Position": 2})");
    // Matched to equipment by Quality. Quality 1 leaves out PropCount and the drop fields, and
    // only quality 3 has DropGuaranteed.
    Rows<TableEquipQuality>(R"(
        {"Quality": 1, "Ratio": 1, "Price": 1},
        {"Quality": 2, "Ratio": 2, "Price": 5, "PropCount": 1, "DropChance": 0.3},
        {"Quality": 3, "Ratio": 4, "Price": 20, "PropCount": 3, "DropChance": 0.1, "DropGuaranteed": 10})");
    Rows<TableEquipPosition>(R"({"Position": 1, "BasePropId": 1}, {"Position": 2, "BasePropId": 2})");
    // Rows 1 and 2 are the main properties that BasePropId names for the two positions. The other
    // four hold three values each, as many as there are qualities, and are one more than the
    // largest PropCount, 3.
    Rows<TableEquipProp>(R"(
        {"ID": 1, "Type": "TapDamage", "isMainType": true, "isEquipQuality": [0], "EffectBonus": 1.05, "Digit": 2},
        {"ID": 2, "Type": "HeroDamage", "isMainType": true, "isEquipQuality": [0], "EffectBonus": 1.05, "Digit": 2},
        {"ID": 11, "Type": "CritChance", "isEquipQuality": [0.01, 0.02, 0.03], "Digit": 2},
        {"ID": 12, "Type": "MpMax", "isEquipQuality": [10, 20, 30]},
        {"ID": 13, "Type": "GoldBoss", "isEquipQuality": [2, 3, 4]},
        {"ID": 14, "Type": "HPMinion", "isEquipQuality": [0.1, 0.2, 0.3], "Digit": 2})");

    // No enum names the pets, so a test writes their IDs out.
    Rows<TablePet>(R"(
        {"ID": 140001, "Opened": 1, "AttackValue": 2, "ExtraPropType": "GoldMinion", "ExtraPropIncrease": 0.1},
        {"ID": 140002, "Opened": 1, "AttackValue": 3, "ExtraPropType": "GoldBoss", "ExtraPropIncrease": 0.1})");
}

}  // namespace fixture
