/*
 * Checks how tables and settings are read from JSON, looked up, and refused when they are damaged.
 * DataCache takes or refuses a table as a whole, while ApplySettings judges each setting by itself
 * and keeps the default of one it refuses. Both write what they refuse to the error log, which the
 * tests read through LogCapture. The last tests load the shipped data and hold it to the rules of
 * the game.
 */
#include "config/CalcUtil.h"
#include "config/GameConfig.h"
#include "config/UserDefault.h"
#include "core/Util.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/Device.h"
#include "tables/Tables.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

using testing::Contains;
using testing::HasSubstr;

namespace {

// The argument is there only so that the compiler can deduce the list of tables. The fold visits
// them in the order of that list, so the names come out in the same order.
template <class... Table>
std::vector<std::string_view> EmptyTables(LoadedTables<Table...>) {
    std::vector<std::string_view> empty;
    ((DataCache::GetTable<Table>().empty() ? empty.push_back(Table::TableName) : void()), ...);
    return empty;
}

}  // namespace

TEST(DataCache, FindsRowsInFileOrderByAnyKey) {
    DataCache::SetTableJson<TablePassiveSkill>(
        R"({"list":[{"ID":7,"Owner":1},{"ID":8,"Owner":2},{"ID":7,"Owner":2}]})");
    const auto& rows = DataCache::GetTable<TablePassiveSkill>();
    // Two rows have ID 7, and the first in the file wins.
    EXPECT_EQ(DataCache::GetById<TablePassiveSkill>(7), &rows[0]);
    EXPECT_EQ(DataCache::GetById<TablePassiveSkill>(2), nullptr);
    // Any field can serve as the key here. The extra parentheses keep the comma between the
    // template arguments from splitting the macro's arguments.
    EXPECT_EQ((DataCache::GetAllById<TablePassiveSkill, &TablePassiveSkill::Owner>(2)),
              (std::vector{&rows[1], &rows[2]}));
    EXPECT_EQ(DataCache::GetItemIndex<TablePassiveSkill>([](const auto& row) { return row.Owner == 2; }), 1);

    // Setting a table replaces its rows and what was indexed by them, so 7 is no longer found. An
    // empty text counts as a table without rows, not as an error.
    for (const char* empty : {"", R"({"list":[]})"}) {
        DataCache::SetTableJson<TablePassiveSkill>(empty);
        EXPECT_EQ(DataCache::GetById<TablePassiveSkill>(7), nullptr);
    }
}

namespace {

// A row class that the loader does not read.
struct TableBuilding {
    static constexpr std::string_view TableName = "TableBuilding";
    int ID = 0;
    int Key() const { return ID; }
};

}  // namespace

TEST(DataCache, ALookUpOfATableThatIsNeverLoadedIsAMistakeThatNamesIt) {
    const auto lookUps = std::initializer_list<std::function<void()>>{
        [] { DataCache::GetTable<TableBuilding>(); },
        [] { DataCache::GetById<TableBuilding>(1); },
        [] { DataCache::GetTableData<TableBuilding>([](auto&) { return true; }); },
    };
    for (const auto& lookUp : lookUps) {
        try {
            lookUp();
            // Reached only if the look-up returns, since the exception leaves the block before it.
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& error) {
            EXPECT_THAT(error.what(), HasSubstr("TableBuilding"));
        }
    }
    // A table that is loaded but has no rows is only empty.
    DataCache::SetTable<TableBoss>({});
    EXPECT_EQ(DataCache::GetById<TableBoss>(1), nullptr);
}

TEST(DataCache, TextsFollowTheLanguage) {
    // The language number is the column, so 1 is English and 2 is Spanish, with column 0 holding
    // the keys.
    BLocalization::ParseTable("key\ten\tes\n\tEnglish\tEspañol\nfood\tBread\tPan");
    DataCache::SetTableJson<TableFood>(R"({"list":[{"ID":1,"Name":"food"}]})");
    BLocalization::SetLanguage(1);
    EXPECT_EQ(DataCache::GetById<TableFood>(1)->Name(), "Bread");
    BLocalization::SetLanguage(2);
    // The text is looked up at each call of Name, so a table needn't be loaded again after a
    // change of language.
    EXPECT_EQ(DataCache::GetById<TableFood>(1)->Name(), "Pan");
}

TEST(DataCache, ADamagedTableIsReportedAndTheRestLoad) {
    const auto folder = platform::Device::I().DataFolder();
    engine::WriteFileAtomically(folder / "TableFood.json", R"({"list":[{"ID":1}]})");
    // The first row is good, but one bad row costs the whole table: no pet is loaded below.
    engine::WriteFileAtomically(folder / "TablePet.json", R"({"list":[{"ID":1},{"ID":[]}]})");
    engine::WriteFileAtomically(folder / "TableMonster.json", R"({"list":[{"ID":1,"Extra":0}]})");
    // Of the right kind, and meaning nothing: the second event is announced for a negative time.
    const std::string event = R"("ThemeId":1201,"Open":1,"CloseDuration":0,"Duration":3600,"BossTime":600,
                                 "SuccessData":1,"FailedData":1,"ActivityIcon":"ui://50_resicon/activity_world")";
    // Each field here has the right type, so this table fails only at the check of meaning, which
    // comes after reading.
    engine::WriteFileAtomically(folder / "TableWorldActivity.json",
                                R"({"list":[{"ActivityId":1,"StartTime":"2026-06-15 10:00:00","PreDuration":0,)" +
                                    event + R"(},{"ActivityId":2,"StartTime":"2026-06-16 10:00:00","PreDuration":-5,)" +
                                    event + "}]}");
    engine::LogCapture log;
    DataCache::StartLoading(folder.string());
    EXPECT_EQ(DataCache::Refusal("TablePet"), "") << "nothing is known while the tables load";
    // PollLoading returns true once loading is over; before that neither the rows nor the refusals
    // may be relied on.
    while (!DataCache::PollLoading()) {
    }

    EXPECT_EQ(DataCache::GetTable<TableFood>().size(), 1u);
    EXPECT_EQ(DataCache::Refusal("TableFood"), "");
    EXPECT_TRUE(DataCache::GetTable<TablePet>().empty());
    EXPECT_TRUE(DataCache::GetTable<TableWorldActivity>().empty());
    // Each table but TableFood reports exactly one error, including those that have no file in
    // this folder.
    EXPECT_EQ(log.errors.size(), AllTables::Count - 1);
    EXPECT_TRUE(DataCache::GetTable<TableMonster>().empty());
    // Rows are counted from 1, so the broken second pet is row 2.
    EXPECT_THAT(log.errors, Contains(R"(TablePet: row 2, ID: expected a whole number, found [])"));
    EXPECT_THAT(log.errors, Contains("TableMonster: row 1, Extra: the table has no such field"));
    const std::string negative = "row 2, PreDuration: -5 is negative";
    EXPECT_THAT(log.errors, Contains("TableWorldActivity: " + negative));
    // Refusal leaves out the table's name, which the log puts in front of the same text.
    EXPECT_EQ(DataCache::Refusal("TableWorldActivity"), negative);
    EXPECT_EQ(DataCache::Refusal("TableMusic"), "the file is missing");
}

TEST(Settings, OverrideByNameAndReportMisspellings) {
    engine::LogCapture log;
    // One setting lies two levels deep and one is misspelled. Fields that aren't named, such as
    // MaxHp beside HeroAtkInfo, keep their defaults.
    ApplySettings(
        R"({"CalcUtil":{"BossTimer":45,"BosTimer":1,"HeroStruct":{"HeroAtkInfo":{"AtkRecover":2}}},"GameConfig":{"EMAIL":"a@b"}})");
    EXPECT_EQ(CalcUtil::I().BossTimer, 45);
    EXPECT_EQ(CalcUtil::I().HeroStruct.HeroAtkInfo.AtkRecover, 2);
    EXPECT_EQ(CalcUtil::I().HeroStruct.MaxHp, 10000);
    // This is 1.075 as a float, widened to double. Writing 1.075 here would not compare equal.
    EXPECT_EQ(CalcUtil::I().HeroUpgradeBase, 1.0750000476837158);
    EXPECT_EQ(GameConfig::I().EMAIL, "a@b");
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("CalcUtil.BosTimer")));
}

// The settings that the server serves from are held to what they mean; one that means nothing is not taken.
TEST(Settings, AValueThatMeansNothingIsReportedAndTheDefaultStays) {
    engine::LogCapture log;
    ApplySettings(
        R"({"CalcUtil":{"UnionPeopleMax":0,"UnionViceBossMax":0,"UnionQuitCD":-1,"UnionKickRule":[0,3,-7],
                        "UnionStageRule":[],"AtkBossMaxDamage":-0.5,"UnionChatCD":5}})");
    const CalcUtil& calc = CalcUtil::I();
    EXPECT_EQ(calc.UnionPeopleMax, 50);
    // Zero is allowed for this limit, although it is refused for UnionPeopleMax.
    EXPECT_EQ(calc.UnionViceBossMax, 0);
    EXPECT_EQ(calc.UnionQuitCD, 10800);
    // One bad entry refuses the whole list: the 0 and 3 given with -7 aren't merged into the
    // default.
    EXPECT_EQ(calc.UnionKickRule, (std::vector{0, 3, 7, 14, 28}));
    EXPECT_EQ(calc.UnionStageRule.size(), 11u);
    EXPECT_EQ(calc.AtkBossMaxDamage, 180000);
    EXPECT_EQ(calc.UnionChatCD, 5);
    EXPECT_THAT(log.errors, testing::ElementsAre("Settings: CalcUtil.UnionPeopleMax: 0 is not above 0",
                                                 "Settings: CalcUtil.UnionQuitCD: -1 is negative",
                                                 "Settings: CalcUtil.UnionKickRule: -7 is negative",
                                                 "Settings: CalcUtil.UnionStageRule: the list is empty",
                                                 "Settings: CalcUtil.AtkBossMaxDamage: -0.5 is less than 1"));
    // The refusals can also be asked for later, with the same texts in the same order as the log.
    EXPECT_EQ(SettingsRefusals(), log.errors);
}

// A value of the wrong kind, null, a number written as a text or beyond its field, is named by its section and
// setting, and the settings after it are taken all the same; so are those after a setting named twice, which is
// taken neither way and said once. A null inside a list is no 0.
TEST(Settings, AValueOfTheWrongKindIsNamedAndTheRestAreTaken) {
    engine::LogCapture log;
    // 1e39 is a proper JSON number and fits a double, but not the field it is meant for.
    ApplySettings(R"({"CalcUtil":{"UnionPeopleMax":"abc","AtkBossMaxDamage":1e39,"UnionChatCD":5,"BossTimer":40,
                                  "BossTimer":45,"UnionQuitCD":7,"UnionLeaderMax":null,"UnionStageRule":[0,null,3],
                                  "ArtifactCostBase":"Infinity","StageGoldRatio1":"2"},
                      "GameConfig":{"EMAIL":"a@b"}})");
    const CalcUtil& calc = CalcUtil::I();
    EXPECT_EQ(calc.UnionPeopleMax, 50);
    EXPECT_EQ(calc.AtkBossMaxDamage, 180000);
    EXPECT_EQ(calc.UnionChatCD, 5);
    // The default of 30 stays, so neither 40 nor 45 has won.
    EXPECT_EQ(calc.BossTimer, 30);
    EXPECT_EQ(calc.UnionStageRule.size(), 11u);
    EXPECT_EQ(calc.ArtifactCostBase, 1.35f);
    EXPECT_EQ(calc.UnionQuitCD, 7);
    EXPECT_EQ(GameConfig::I().EMAIL, "a@b");
    // The errors come in the order of the settings in the text. The list position in
    // UnionStageRule.1 counts from 0, so it is the second entry, unlike table rows, which count
    // from 1.
    EXPECT_THAT(log.errors,
                testing::ElementsAre(R"(Settings: CalcUtil.UnionPeopleMax: expected a whole number, found "abc")",
                                     HasSubstr("Settings: CalcUtil.AtkBossMaxDamage: 1e+39 is beyond"),
                                     "Settings: CalcUtil.BossTimer: the section names it twice",
                                     "Settings: CalcUtil.UnionLeaderMax: null is no value here",
                                     "Settings: CalcUtil.UnionStageRule.1: null is no value here",
                                     R"(Settings: CalcUtil.ArtifactCostBase: expected a number, found "Infinity")",
                                     R"(Settings: CalcUtil.StageGoldRatio1: expected a number, found "2")"));
}

TEST(DataCache, TheShippedTablesAndSettingsLoadWithoutAnError) {
    LoadSettings();
    DataCache::LoadAll();
    // Adding or removing a table stops the build here until the number is brought up to date.
    static_assert(AllTables::Count == 65);
    // The talents replaced the diamond skills before any save held one, so their conversion has nothing to convert.
    EXPECT_THAT(EmptyTables(AllTables()), testing::ElementsAre("TableDiamondSkill", "TableDiamondSkillToTalent"));
    // The hero a new player starts with must have a row in the shipped table.
    EXPECT_TRUE(DataCache::GetById<TableHero>(UserDefault::I().PlayerHeroId));
    EXPECT_TRUE(Util::Encrypt("report", GameConfig::I().CipherKey));
}

// Every hit on the world boss heals the fighting hero: enough to be seen on the bar, too little to outlast a blow.
TEST(Settings, TheWorldBossFightHealsByEveryHit) {
    LoadSettings();
    DataCache::LoadAll();
    const WorldActivityHeroStruct& arena = CalcUtil::I().HeroStruct;
    const auto& blows = DataCache::GetTable<TableWorldBossAtk>();
    // The minimum of an empty range is undefined, so the test has to stop here if there are no
    // rows.
    ASSERT_FALSE(blows.empty());
    // The projection compares rows by Attack, but min returns the whole row, so the field is read
    // from it afterwards.
    const int weakestBlow = std::ranges::min(blows, {}, &TableWorldBossAtk::Attack).Attack;
    for (const WorldEntityAtkStruct& hits : {arena.HeroAtkInfo, arena.PartnerAtkInfo}) {
        // AtkRecover is a share of MaxHp. With a MaxHp of 10000, a share of 0.002 heals 20 for
        // each hit, above the lower bound of 10; the upper bound then asks that the weakest blow
        // take more than 200.
        const double heal = hits.AtkRecover * arena.MaxHp;
        EXPECT_GE(heal, arena.MaxHp / 1000.0);
        EXPECT_LT(heal * 10, weakestBlow);
    }
}
