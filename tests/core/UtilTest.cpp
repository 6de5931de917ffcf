/*
 * Checks the small helpers: scrambling and compression, random numbers and rounding, enum names,
 * flight curves, key-value storage and text files. The storage and file tests are sequences in
 * which later lines read or collide with what earlier ones wrote, so their order matters.
 */
#include "core/BStorage.h"
#include "core/FileHelper.h"
#include "core/Util.h"
#include "core/Utils.h"
#include "engine/base/Files.h"
#include "tables/TableEnums.h"

#include <gtest/gtest.h>

#include <set>

TEST(Util, ScrambledTextsComeBackOnlyWithTheirKey) {
    for (const std::string& text : {std::string(), std::string("存档 😀"), std::string(100'000, 'x')}) {
        const auto scrambled = Util::Encrypt(text, "Ab3$");
        ASSERT_TRUE(scrambled);
        EXPECT_EQ(Util::Decrypt(*scrambled, "Ab3$"), text);
        // A wrong key or a cut text is no error: Decrypt hands its input back unchanged. A caller
        // that must know whether it worked has to look at the result.
        EXPECT_EQ(Util::Decrypt(*scrambled, "nope"), *scrambled);
        EXPECT_EQ(Util::Decrypt(scrambled->substr(0, 16), "Ab3$"), scrambled->substr(0, 16));
    }
    for (const char* plain : {"", "{\"plain\":1}", "====", "A==="}) EXPECT_EQ(Util::Decrypt(plain, "Ab3$"), plain);
    // The eight characters of this key are refused, and the result is empty.
    EXPECT_FALSE(Util::Encrypt("secret", "too long"));
    // Unlike Decrypt, Decompress throws on damaged input.
    EXPECT_THROW(Util::Decompress(Util::Compress("some text").substr(0, 12)), std::runtime_error);
}

TEST(Util, RandomRanges) {
    std::set<int> open, closed;
    // With even draws, the chance that 200 of them miss one of three values is about 1 in 10^35,
    // so no seed is needed.
    for (int i = 0; i < 200; ++i) {
        open.insert(Util::RandomInt(1, 3, false));
        closed.insert(Util::RandomInt(1, 3, true));
    }
    EXPECT_EQ(open, (std::set{1, 2}));
    EXPECT_EQ(closed, (std::set{1, 2, 3}));
    EXPECT_EQ(Util::RandomInt(4, 4), 4);
    EXPECT_THROW(Util::RandomInt(2, 1), std::out_of_range);
    // The float nearest to 1.005 lies just below it, so two decimals give 1.00.
    EXPECT_EQ(Util::ParseFloat(1.005f, 2), 1);
    EXPECT_EQ(Util::ParseFloat(2.5f, 0), 2);
}

TEST(Utils, UnknownEnumNamesGiveTheFirstValue) {
    EXPECT_EQ(Utils::GetEnum<MusicType>("BGM"), MusicType::BGM);
    for (const char* name : {"", "bgm", "16"}) EXPECT_EQ(Utils::GetEnum<MusicType>(name), MusicType::None);
    EXPECT_EQ(Utils::GetEnum<ActivityStartType>("?"), ActivityStartType::Default);
}

TEST(Utils, AFasterBattleFliesInFewerSteps) {
    // The steps are 10 divided by the speed, rounded up: 10 / 3 gives 4. Speed 0 gives an empty
    // path rather than a division by zero.
    const std::pair<float, size_t> cases[] = {{1, 10}, {2, 5}, {3, 4}, {0, 0}};
    for (const auto& [speed, steps] : cases)
        EXPECT_EQ(Utils::GetBeizerQueue({0, 0}, {1, 2}, {2, 0}, 10, speed).size(), steps);
    // Two steps are the curve at one half and at its end. Halfway is a quarter of each end plus
    // half of the control point: (0.5 + 0.5, 1) = (1, 1). The start itself is not in the path.
    const auto flight = Utils::GetBeizerQueue({0, 0}, {1, 2}, {2, 0}, 2, 1);
    EXPECT_EQ(flight.front(), (engine::Vec2{1, 1}));
    EXPECT_EQ(flight.back(), (engine::Vec2{2, 0}));
}

TEST(BStorage, SwitchesAndObjectsAreStoredAsText) {
    BStorage& storage = BStorage::I();
    EXPECT_TRUE(storage.getBool("k", true));
    storage.setBool("k", true);
    // The switch is stored under its key with "Bool" appended, as a word that is read back
    // regardless of case and surrounding spaces.
    EXPECT_EQ(storage.getString("kBool"), "True");
    storage.setString("kBool", " FALSE ");
    EXPECT_FALSE(storage.getBool("k", true));

    storage.setObject("o", std::vector{1, 2});
    // Storing an empty optional leaves the earlier value in place.
    storage.setObject("o", std::optional<int>());
    EXPECT_EQ(storage.getObject<std::vector<int>>("o"), (std::vector{1, 2}));
    EXPECT_FALSE(storage.getObject<int>("absent"));
}

TEST(FileHelper, WritesWithAMarkAndReadsWithout) {
    // The first write makes the folder and expects that the file does not exist yet; the second
    // finds it and returns false.
    EXPECT_TRUE(FileHelper::WriteFile("new/a.txt", "text", true, true));
    EXPECT_FALSE(FileHelper::WriteFile("new/a.txt", "text", true, true));
    EXPECT_EQ(FileHelper::ReadFile("new/a.txt", true), "text");
    std::string path;
    ASSERT_TRUE(ResUtils::CheckFileExist("new/a.txt", path));
    // Read raw, the file begins with the three bytes of the UTF-8 byte order mark, which
    // FileHelper::ReadFile took off above.
    EXPECT_EQ(engine::ReadFile(path), "\xEF\xBB\xBFtext");
    // A file stands where a folder is needed; that throws instead of returning false.
    EXPECT_THROW(FileHelper::WriteFile("new/a.txt/b", "text", true, false), std::runtime_error);
}
