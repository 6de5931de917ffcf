/*
 * Checks how a player's save document is read, changed and written, from a single component up to
 * a login with a built model. UserData loads the whole document, GetComp hands out one component
 * for reading or changing, and ToJson writes the document back, with unfetched members left as
 * they stood. The tests compare with the complete save from FullSave, with older forms that must
 * be migrated, and with texts damaged at random. Where the outcome depends on the date, it rests
 * on the fixture's clock.
 */
#include "FullSave.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "model/artifacts/ArtifactLogic.h"
#include "support/Allocations.h"
#include "support/PlayerFixture.h"
#include "tables/HeroTables.h"

namespace {

using Document = engine::OrderedMap<std::string, std::string>;
using testing::ElementsAre;

class SaveDocument : public PlayerFixture {
protected:
    static std::vector<std::string> Names(const std::string& document) {
        std::vector<std::string> names;
        for (const auto json = engine::JsonValue::Parse(document); const auto& member : json.Members())
            names.push_back(member.name);
        return names;
    }

    template <class Comp>
    static Comp Parsed(std::string_view text) {
        Comp comp;
        comp.Parse(text);
        return comp;
    }

    // Has every component written anew.
    static std::string Rewritten(UserData& data) {
        // The pointers serve only to name the types: the lambda deduces them, and the fold fetches
        // each component once. Fetching is what makes ToJson write a component from its members
        // instead of repeating the loaded text.
        std::apply([&]<class... Comp>(Comp*...) { (data.GetComp<Comp>(), ...); }, UserComps());
        return data.ToJson();
    }
};

// Cuts the text short, flips one bit, or, in two cases of four, puts a foreign value in place of
// one that follows a colon. Expects a text that is not empty, since the position is used as an
// index.
std::string Damaged(std::string text, engine::Random& random) {
    static const std::string intruders[] = {"null",        "true",
                                            "[]",          "{}",
                                            "-1",          "2147483647",
                                            "-2147483648", "1e999",
                                            "1e308",       "99999999999999999999",
                                            "\"x\"",       std::string(5000, '[')};
    const size_t at = random.Range(0, static_cast<int>(text.size()));
    switch (random.Range(0, 4)) {
        case 0: return text.substr(0, at);
        case 1: text[at] ^= static_cast<char>(1 << random.Range(0, 8)); return text;
        default:
            // Takes the first colon at or after the position, or the last one in the text if none
            // follows. In {"a":1,"b":2} with at = 12 the search forward finds nothing, so the
            // colon at 10 is used, value is 11 and end is 12: the 2 is replaced. Colons inside
            // strings, as in times, count too.
            const size_t value = std::min(text.find(':', at), text.rfind(':')) + 1;
            // Without a comma or brace after the value, the replacement runs to the end of the
            // text.
            const size_t end = std::min(text.find_first_of(",}", value), text.size());
            return text.replace(value, end - value, intruders[random.Range(0, std::size(intruders))]);
    }
}

}  // namespace

TEST_F(SaveDocument, EveryComponentRoundTripsInItsStoredForm) {
    UserData data;
    ASSERT_TRUE(data.Load(engine::ToJson(FullSave())));
    const auto written = engine::FromJson<Document>(Rewritten(data));
    // The texts are compared character by character, so the order of members and the form of
    // numbers count as well as the values.
    for (const auto& [name, text] : FullSave()) EXPECT_EQ(written.ValueOr(name), text);
}

TEST_F(SaveDocument, ANewSaveListsEveryComponentInOrderWithItsDefaults) {
    UserData data;
    ASSERT_TRUE(data.Load(""));
    EXPECT_EQ(Names(data.ToJson()), Names(engine::ToJson(FullSave())));
    EXPECT_EQ(data.GetComp<CompActivity>().ToJson(), R"({"finishedList":[]})");
    EXPECT_EQ(data.GetComp<CompStage>().CurrentStage, 1);
    EXPECT_EQ(data.GetComp<CompPlayer>().heroInfo.level, 1);
    EXPECT_EQ(data.GetComp<CompDiamondShop>().itemList.size(), 6u);
    EXPECT_TRUE(data.GetComp<CompBase>().LogutGP);
    EXPECT_TRUE(data.GetComp<CompDiamondSkill>().IsSync);
}

TEST_F(SaveDocument, StrangersKeepTheirPlaceAndMissingComponentsAreAppended) {
    UserData data;
    // CompCash comes here as an object, not as text within a string. CompCity is no component of
    // the game's, and CompPet is null.
    ASSERT_TRUE(data.Load(R"({"CompCash":{"diamondCash":5,"later":1},"CompCity":{"a":[1,2.5]},"CompPet":null})"));
    EXPECT_EQ(data.GetComp<CompCash>().diamondCash, 5);
    // The fetched CompCash is now a string, with its missing member added and the unknown "later"
    // gone. CompPet was not fetched and is still null; CompMessage, absent from the input, follows
    // after the rest.
    EXPECT_THAT(
        data.ToJson(),
        testing::StartsWith(
            R"({"CompCash":"{\"cashDic\":{},\"diamondCash\":5.0}","CompCity":{"a":[1,2.5]},"CompPet":null,"CompMessage":)"));
    data.GetComp<CompCash>().diamondCash = 6;
    // Fetching CompPet is enough to replace its null, in the same place.
    data.GetComp<CompPet>();
    EXPECT_THAT(data.ToJson(),
                testing::StartsWith(
                    R"({"CompCash":"{\"cashDic\":{},\"diamondCash\":6.0}","CompCity":{"a":[1,2.5]},"CompPet":"{)"));
}

TEST_F(SaveDocument, OnlyFetchedComponentsAreSerialised) {
    for (const std::string& stored : {std::string(), engine::ToJson(FullSave())}) {
        UserData data;
        data.Load(stored);
        auto& cash = data.GetComp<CompCash>();
        const std::string before = data.ToJson();
        // The change goes through a reference fetched before the last ToJson, so the next one does
        // not see it. Code that keeps such a reference must fetch the component again for its
        // changes to be saved, as happens below.
        cash.diamondCash = 9;
        const AllocationCount allocations;
        const bool same = data.ToJson() == before;
        EXPECT_EQ(allocations.Count(), 0) << "a save with nothing fetched builds no text";
        EXPECT_TRUE(same);
        data.GetComp<CompCash>();
        EXPECT_NE(data.ToJson(), before);
    }
}

TEST_F(SaveDocument, OneUnreadableComponentLeavesTheOthersAndABackup) {
    const engine::LogCapture log;
    // An array cannot be read as a stage number, so CompStage falls back to its default of 1 while
    // CompCash keeps its 5.
    Store({{"CompStage", R"({"CurrentStage":[7]})"}, {"CompCash", R"({"diamondCash":5})"}});
    const std::string damaged = BStorage::I().getString(SaveKey);
    Player().LoginUser("");
    Player().ForceSave();
    EXPECT_EQ(Stored<CompStage>().CurrentStage, 1);
    EXPECT_EQ(Stored<CompCash>().diamondCash, 5);
    EXPECT_FALSE(log.notes.empty());

    // This time the document as a whole is of the wrong kind. Its backup gets the suffix _2, and
    // the first backup stays as it was.
    BStorage::I().setString(SaveKey, "[1]");
    Player().LoginUser("");
    EXPECT_EQ(BStorage::I().getString("hero_backup_hero_data_keyHeroDefault"), damaged);
    EXPECT_EQ(BStorage::I().getString("hero_backup_hero_data_keyHeroDefault_2"), "[1]");
}

TEST_F(SaveDocument, TenThousandDamagedSavesLoadAndStayRecoverable) {
    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    engine::Random random(2027);
    const Document intact = FullSave();
    const std::string backupKey = "hero_backup_" + std::string(SaveKey);
    for (int i = 0; i < 10'000; ++i) {
        const engine::LogCapture log;
        Document document = intact;
        std::string& component = (document.begin() + random.Range(0, static_cast<int>(document.size())))->second;
        // Every fourth round damages the finished document, quotes and names included; the others
        // damage the text of one component inside an intact document.
        const bool wholeDocument = i % 4 == 0;
        if (!wholeDocument) component = Damaged(component, random);
        const std::string text = wholeDocument ? Damaged(engine::ToJson(document), random) : engine::ToJson(document);

        const bool readable = UserData().Load(text);
        // Building the model takes far longer than loading.
        if (i % 5 != 0) continue;
        // Removes the backup of an earlier round, which would otherwise be mistaken for this
        // one's. Of the 10,000 texts 2,000 come this far, 500 of them damaged as a whole.
        BStorage::I().clear();
        BStorage::I().setString(SaveKey, text);
        Player().LoginUser("");
        Model().EnterScene();
        Player().Update(1);
        // A backup exists exactly when loading reported trouble, and then holds the text
        // unchanged.
        ASSERT_EQ(BStorage::I().getString(backupKey), readable ? "" : text);
        // Whatever was lost, the save now held by the player must load without complaint.
        ASSERT_TRUE(UserData().Load(Player().CurrentUser()->ToJson())) << text;
    }
}

TEST_F(SaveDocument, OlderSavesAreMigrated) {
    EXPECT_EQ(Parsed<CompPlayer>(R"({"selectAddLevel":25})").selectAddLevel, 10);
    // Without a HandbookList, one is made from the friends in their order, each hero once: 3, 2, 3
    // becomes 3, 2. A list that is present is kept, as the next check shows.
    EXPECT_THAT(Parsed<CompHero>(R"({"friendList":[{"heroId":3},{"heroId":2},{"heroId":3}]})").HandbookList,
                ElementsAre(3, 2));
    EXPECT_THAT(Parsed<CompHero>(R"({"friendList":[{"heroId":3}],"HandbookList":[2]})").HandbookList, ElementsAre(2));
    EXPECT_THAT(Parsed<CompEquip>(R"({"EquipList":[{"cfgId":8},{"cfgId":8}]})").HisEquipList, ElementsAre(8));
    EXPECT_TRUE(Parsed<CompShop>(R"({"unlockedRights":[1]})").Bought);
    EXPECT_EQ(Parsed<CompSignIn>(R"({"totalSignInDays":7})").signInDays, 7);
    // For a novice the total is not carried over to signInDays.
    EXPECT_EQ(Parsed<CompSignIn>(R"({"totalSignInDays":7,"isNovice":true})").signInDays, 0);
    // A stored component without this member differs from a brand-new save, where IsSync starts as
    // true.
    EXPECT_FALSE(Parsed<CompDiamondSkill>("{}").IsSync);
    EXPECT_TRUE(Parsed<CompTalent>(R"({"list_talent":[{"talentId":1}]})").list_talent[0].open);
    EXPECT_EQ(Parsed<CompTalent>(R"({"TotalTalentPoint":-5})").TotalTalentPoint, 0);
    EXPECT_FALSE(Parsed<CompActivity>(R"({"currentActivity":{"activityId":5}})").currentActivity);
    EXPECT_GT(Parsed<CompWanted>(R"({"wantedList":[{"id":1}]})").wantedList[0].themeId, 0);

    // Neither index is usable: the music ends up at half volume and the sound at index 3.
    const auto setting = Parsed<CompSetting>(R"({"CurMusicIndex":-4,"CurSoundIndex":9})");
    EXPECT_EQ(setting.GetVolume(setting.CurMusicIndex), 0.5f);
    EXPECT_EQ(setting.CurSoundIndex, 3);

    const auto artifacts = Parsed<CompArtifact>(
        R"({"artifactList":[{"artifactId":80301,"artifactLevel":5}],"rubishBag":[80301,80302],"PreArtifactId":9})");
    // Four levels lead from 1 to the stored 5. The old save has no relicsCost, so it is worked out
    // as the price of the first artifact plus these levels.
    const BigNumber levelsCost =
        ArtifactLogic::GetUpgradeCostByMultiLevels(1, 4, DataCache::GetById<TableArtifact>(80301), 0);
    EXPECT_EQ(artifacts.artifactList[0].bigLv->ToInt(), 5);
    EXPECT_EQ(artifacts.relicsCost, ArtifactLogic::GetArtifactCost(0) + levelsCost);
    // 80301 is owned already and leaves the bag.
    EXPECT_THAT(artifacts.rubishBag, ElementsAre(80302));
    EXPECT_EQ(artifacts.PreArtifactId, 0);
}

TEST_F(SaveDocument, LoadingCatchesUpWithTheClock) {
    // The fixture's day is 1 March 2027: what dates from the day before is cleared, while the same
    // day and even the following one keep it.
    for (const auto& [day, kept] : {std::pair{"02-28", false}, {"03-01", true}, {"03-02", true}}) {
        const std::string time = fmt::format(R"("2027-{}T08:00:00+01:00")", day);
        EXPECT_EQ(Parsed<CompDailyTask>(R"({"tasks":[{"id":1}],"lastRefreshTime":)" + time + "}").tasks.size(), kept)
            << day;
        // The stored count is 1, so comparing it with the bool expects 1 if kept and 0 if reset.
        EXPECT_EQ(
            Parsed<CompFairy>(R"({"RecieveDiamondTimes":1,"LastDiamondRecieveTime":)" + time + "}").RecieveDiamondTimes,
            kept)
            << day;
    }
    // A start that lies in the future is brought back to the present, or the skill would wait for
    // years. The item below follows the same rule.
    EXPECT_EQ(Parsed<CompSkill>(R"({"skillList":[{"skillState":3,"stateStartTime":"2030-01-01"}]})")
                  .skillList[0]
                  .stateStartTime,
              DateTime::Now());
    EXPECT_EQ(Parsed<CompItem>(R"({"itemList":[{"isActive":true,"startTime":"2030-01-01"}]})").itemList[0].startTime,
              DateTime::Now());
}
