/*
 * Checks the base types that the engine builds on: enums with names, records as JSON, signals,
 * owners with leases, and resettable globals. The small types below feed these tests; Counter
 * serves as a listener, as a pooled object and as a global.
 */
#include <gtest/gtest.h>

#include "engine/base/Global.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Record.h"
#include "engine/base/Signal.h"

using namespace engine;

namespace {

// Calm is 0 and Wild is 6; the gaps, such as 3, are valid values without a name.
NAMED_ENUM(Mood, Grim = -1, Calm, Merry = 5, Wild);

struct Purse {
    int64_t coins = 7;
    RECORD_FIELDS(coins)
};

struct Traveller : Purse {
    std::string name;
    Mood mood = Mood::Calm;
    float pace = 1;
    std::vector<double> marks;
    OrderedMap<int, std::shared_ptr<Purse>> purses;
    std::optional<bool> rested;
    // Own fields are written before those of the base, which is why coins comes last in the
    // expected text.
    RECORD_FIELDS_AND_BASE(Purse, name, mood, pace, marks, purses, rested)
};

struct Counter : Owner {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Count() { ++total; }
};

}  // namespace

TEST(NamedEnum, NamesAndValuesFindEachOther) {
    EXPECT_EQ(EnumName(Mood::Wild), "Wild");
    EXPECT_EQ(EnumName(Mood(3)), "");
    EXPECT_EQ(ParseEnum<Mood>("Calm"), Mood::Calm);
    EXPECT_EQ(ParseEnum<Mood>("calm"), std::nullopt);
}

TEST(Record, RoundTripsInItsExactForm) {
    // Each part pins down one rule: enums are numbers, a float prints in its shortest form, whole
    // doubles keep ".0", map entries stay in insertion order, and an unset optional is left out.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it must be read as an integer.
    const std::string text = R"({"name":"\"塔\"\n","mood":5,"pace":0.1,"marks":[1.0,1E+20],)"
                             R"("purses":{"9":{"coins":1},"2":{"coins":2}},"coins":9007199254740993})";
    EXPECT_EQ(ToJson(FromJson<Traveller>(text)), text);
    // Unknown fields are skipped, and null keeps the default. Below, the first two bytes of a
    // three-byte character become one replacement character.
    EXPECT_EQ(FromJson<Traveller>(R"({"unknown":[],"coins":null})").coins, 7);
    EXPECT_EQ(FromJson<std::string>(ToJson(std::string("cut \xe5\xa1"))), "cut \uFFFD");
}

TEST(Json, IndentedTextReadsBackTheSameAndKeepsShortRunsOnALine) {
    const std::string text =
        R"({"name":"\"塔\"","empty":{},"marks":[1.0,2,3],"purses":{"9":{"coins":1}},)"
        R"("long":["aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa","bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"]})";
    const std::string indented = JsonValue::Parse(text).Indented();
    EXPECT_EQ(JsonValue::Parse(indented).Text(), text);
    EXPECT_EQ(indented, R"({
  "name": "\"塔\"",
  "empty": {},
  "marks": [1.0,2,3],
  "purses": {
    "9": {"coins":1}
  },
  "long": [
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"
  ]
})");
}

TEST(Record, RefusesDamagedText) {
    // Nesting this deep must be refused before recursion uses up the stack.
    const std::string deep(100000, '[');
    for (const char* text : {"", "{", "[]", R"({"marks":1})", R"({"mood":3e10})", R"({"coins":1.5})", deep.c_str()}) {
        EXPECT_FALSE(TryFromJson<Traveller>(text));
    }
}

TEST(Signal, AListenerIsHeldOnceAndEndsWithItsOwner) {
    Signal<int> signal;
    Counter counter;
    auto doomed = std::make_unique<Counter>();
    // This runs first and destroys the next listener while the signal is being emitted; the
    // emission must pass over it and go on.
    signal.Connect(&counter, [&] { doomed.reset(); });
    signal.Connect(doomed.get(), &Counter::Add);
    signal.Connect(&counter, &Counter::Add);
    signal.Connect(&counter, &Counter::Add);
    signal.Connect(&counter, &Counter::Count);
    signal.Emit(10);
    // 10 from Add, which counts once though connected twice, and 1 from Count, which takes no
    // argument. A second Add would make it 21.
    EXPECT_EQ(counter.total, 11);
}

TEST(Owner, APoolEndsItsActivityButNotItsLife) {
    Counter counter;
    const Lease life = counter.Life(), activity = counter.Activity();
    // Ends only the leases on activity handed out so far; one taken afterwards is valid again.
    counter.EndActivity();
    EXPECT_TRUE(life.Valid());
    EXPECT_FALSE(activity.Valid());
    EXPECT_TRUE(counter.Activity().Valid());
}

TEST(Global, IsMadeAnewAfterAReset) {
    // Raises the total to 1, so that the 0 at the end proves a new object.
    Global<Counter>().Count();
    const Weak<Counter> old = &Global<Counter>();
    ResetGlobals();
    EXPECT_FALSE(old);
    EXPECT_EQ(Global<Counter>().total, 0);
}
