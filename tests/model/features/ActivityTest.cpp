/*
 * Moves a timed lucky bag activity and a server-timed world boss event through their phases, and
 * checks states, drop limits, rewards and boss records on the way. Each fixture fills the tables
 * first and logs in afterwards, and then a tick after every change of time lets the model catch
 * up. The lucky bag follows the simulated device clock, while the world boss follows the time of a
 * fake server port. Several tests reload in the middle to show which counts come back from the
 * save.
 */
#include "contracts/ActionPort.h"
#include "contracts/OnlinePort.h"
#include "model/features/FeatureTest.h"
#include "model/features/account/CalcBase.h"
#include "model/features/activity/CalcActivity.h"
#include "model/features/activity/CalcActivityLuckyBag.h"
#include "model/features/activity/CalcWorldActivity.h"

namespace {

struct RewardLog : ActionPort {
    void GainReward(RewardType type, int, int) override { granted.push_back(type); }
    std::vector<RewardType> granted;
};

// Announced from 09:00, running from 10:00 for two days, closing for an hour.
class LuckyBag : public FeatureTest {
protected:
    // With these numbers the activity is announced at 09:00 on 15 June, runs from 10:00 until
    // 10:00 on 17 June, and is gone after 11:00 that day. The times in the tests are picked around
    // these edges.
    void SetUp() override {
        Rows<TableActivity>(R"(
            {"ActivityId": 7, "ActivityType": "LuckyBag", "Open": 1, "StartTime": "2026-06-15 10:00:00",
             "PreDuration": 3600, "Duration": 172800, "CloseDuration": 3600})");
        // The two rows are told apart by SubType: the first sets the monster chance of 0.5 and
        // three drops a day, the second the door chance of 0.25 and one boss drop worth 30.
        Rows<TableLuckyBagMonster>(R"(
            {"ActivityId": 7, "SubType": "LuckyBag", "Chance": 0.5, "DropCount": 2, "DailyLimit": 3, "ThemeId": 1001},
            {"ActivityId": 7, "SubType": "Boss", "Chance": 0.25, "DropCount": 30, "DailyLimit": 1, "ThemeId": 1001})");
        // The thresholds are spread so that five collected bags reach the first two rewards and
        // leave the third, at 99, out of reach.
        Rows<TableLuckyBugReward>(R"(
            {"ActivityId": 7, "RewardIndex": 1, "Progress": 2, "RewardType": "Diamond", "RewardCount": 10},
            {"ActivityId": 7, "RewardIndex": 2, "Progress": 4, "RewardType": "HeadPortrait", "RewardId": 55},
            {"ActivityId": 7, "RewardIndex": 3, "Progress": 99, "RewardType": "Pet", "RewardId": 1})");
    }

    // The activity is updated once after the login, because Live dereferences the current activity
    // and needs one to exist.
    CalcActivityLuckyBag& OpenAt(DateTime time) {
        Begin(time);
        calc.Activity.UpdatePerSecond();
        return Live();
    }
    // Looks the activity up on every call, so it can be used after a reload. The reference cast
    // throws if the current activity is of another type.
    CalcActivityLuckyBag& Live() { return dynamic_cast<CalcActivityLuckyBag&>(*calc.GetCurrentActivity()); }
    // Counts by taking drops until one is refused, so the call itself uses up the day's limit and
    // a second call in a row gives 0. The cap of 100 ends the loop if no limit applies.
    int DropsOf(MonsterType type) {
        int drops = 0;
        while (drops < 100 && Live().GetDropReward(type)) ++drops;
        return drops;
    }
};

TEST_F(LuckyBag, GoesThroughItsPhasesAndNeverBack) {
    Begin(At(8, 59));
    Tick();
    EXPECT_FALSE(calc.HasActivity());

    // The start is exclusive: at 10:00 sharp the state is still Prepare, and a minute later it is
    // Running. The last step sets the clock back to noon of the first day, when the activity would
    // be running, and the state must stay at Closing.
    const std::pair<DateTime, ActivityState> steps[] = {
        {At(9), ActivityState::Prepare},  // on the very tick of the announcement
        {At(10), ActivityState::Prepare},
        {At(10, 1), ActivityState::Running},
        {At(10, 1).AddDays(2), ActivityState::Closing},
        {At(12), ActivityState::Closing},
    };
    for (const auto& [time, state] : steps) {
        TickAt(time);
        ASSERT_TRUE(calc.HasActivity()) << time.ToString();
        EXPECT_EQ(Live().currentState, state) << time.ToString();
        EXPECT_EQ(calc.Activity.GetActivityMonsterChance(), state == ActivityState::Running ? 0.5 : 0);
    }

    // Noon on 17 June is an hour past the end of closing. The clock then returns to the first day
    // and the model is reloaded, so only what was saved can keep the activity from opening again.
    TickAt(At(12).AddDays(2));
    EXPECT_FALSE(calc.HasActivity());
    SetClock(At(12));
    Reload();
    Tick();
    EXPECT_FALSE(calc.HasActivity()) << "a finished activity does not come back";
}

TEST_F(LuckyBag, DropsAreLimitedByTheDayAcrossRestarts) {
    OpenAt(At(11));
    EXPECT_EQ(DropsOf(MonsterType::Normal), 0);
    EXPECT_EQ(DropsOf(MonsterType::ActivityMonster), 3);
    // The three ordinary drops are already spent here, and with this flag set the same monster
    // type still yields nine more.
    calc.Stage.isActivity = true;
    EXPECT_EQ(DropsOf(MonsterType::ActivityMonster), 9);
    calc.Stage.isActivity = false;
    EXPECT_EQ(calc.Activity.GetActivityDoorChance(), 0.25);
    // This takes the boss's single drop of the day, which is why the door chance falls from 0.25
    // to 0 on the next line.
    EXPECT_EQ(Live().GetDropReward(MonsterType::ActivityBoss)->intValue, 30);
    EXPECT_EQ(calc.Activity.GetActivityDoorChance(), 0);
    calc.RecieveActivityDrop(6);
    Frame(0);

    // The used-up limit must survive a reload on the same day. A day later the three drops are
    // back, while the six collected bags are kept.
    Reload();
    EXPECT_EQ(DropsOf(MonsterType::ActivityMonster), 0);
    SetClock(At(11).AddDays(1));
    Reload();
    EXPECT_EQ(DropsOf(MonsterType::ActivityMonster), 3);
    EXPECT_EQ(Live().bagNum, 6);
}

TEST_F(LuckyBag, TheEndGrantsWhatWasReachedAndLeft) {
    const auto& log = ActionPort::Wire<RewardLog>();
    auto& activity = OpenAt(At(11));
    // Five bags reach the rewards at 2 and 4. The first is claimed by hand, so only the second is
    // left for the end to grant.
    activity.RecieveDrop(5);
    activity.RecieveReward(1, nullptr);
    EXPECT_FALSE(activity.CheckRewardRecieveAble(1));

    TickAt(At(12).AddDays(2));
    // The log holds exactly one entry: the diamonds claimed by hand do not pass through this port,
    // and the reward at 99 was not reached.
    EXPECT_THAT(log.granted, ElementsAre(RewardType::HeadPortrait));
    Reload();
    EXPECT_TRUE(calc.BaseInfo.GetHeadPortraitInfo(55));
}

TEST_F(LuckyBag, TheRedDotShowsOnceAPhaseOnceADayAndForRewards) {
    auto& activity = OpenAt(At(9, 30));
    // The three times fall on three days and in three phases: 09:30 is Prepare, the next day at
    // 11:00 is Running, and 10:30 on 17 June is Closing.
    for (DateTime time : {At(9, 30), At(11).AddDays(1), At(10, 30).AddDays(2)}) {
        TickAt(time);
        EXPECT_TRUE(activity.TipAble()) << time.ToString();
        activity.RefreshTipTime();
        EXPECT_FALSE(activity.TipAble()) << time.ToString();
    }
    // Two bags reach the first reward, which lights the dot although it was already dismissed for
    // this day and phase.
    activity.RecieveDrop(2);
    EXPECT_TRUE(activity.TipAble());
}

// Stands in for the network: the tests set the time and whether it is known, and requests are
// counted instead of sent.
struct BossServer : OnlinePort {
    DateTime Time() override { return now; }
    bool NetTimeSuccess() override { return synchronised; }
    void DelayRequest() override { ++fetches; }

    DateTime now;
    bool synchronised = true;
    int fetches = 0;
};

// Announced from 09:00; four bosses of 1000 seconds from 10:00.
class WorldBoss : public FeatureTest {
protected:
    void SetUp() override {
        // The first row's window is open at 08:30, but its BossTime is 0. In the second, 3600
        // seconds divided by 1000 make three full bosses and a shorter fourth, starting at
        // 10:00:00, 10:16:40, 10:33:20 and 10:50:00.
        Rows<TableWorldActivity>(R"(
            {"ActivityId": 1, "StartTime": "2026-06-15 08:00:00", "Duration": 86400, "BossTime": 0},
            {"ActivityId": 2, "ThemeId": 1001, "StartTime": "2026-06-15 10:00:00", "PreDuration": 3600,
             "Duration": 3600, "CloseDuration": 600, "BossTime": 1000},
            {"ActivityId": 3, "StartTime": "2026-06-16 10:00:00", "Duration": 3600, "BossTime": 1000})");
        // Rows exist for bosses 2 and 4 only, and out of order. A boss without a row takes the
        // attack of the nearest lower one, or 0 if there is none, giving 0, 100, 100, 300.
        Rows<TableWorldBossAtk>(R"({"BossIndex": 4, "Attack": 300}, {"BossIndex": 2, "Attack": 100})");
        server.now = At(8, 30);
        // The device clock is set to 23:00, long after the event, so a test passes only if the
        // model goes by the server's time.
        Begin(At(23));
    }

    // Moves only the server's time and leaves the device clock alone. The result is null when no
    // activity is open.
    CalcWorldActivityData* ServerReaches(DateTime time) {
        server.now = time;
        Tick();
        return calc.GetCurrentWorldActivity();
    }

    BossServer& server = OnlinePort::Wire<BossServer>();
};

TEST_F(WorldBoss, OpensOnServerTimeWithoutWaitingForABossRecord) {
    EXPECT_FALSE(calc.HasWorldActivity()) << "a row whose bosses never end is skipped";
    server.synchronised = false;
    EXPECT_FALSE(ServerReaches(At(9)));
    server.synchronised = true;
    auto* event = ServerReaches(At(9));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->currentState, ActivityState::Prepare);

    std::vector<int> attacks;
    for (const auto& boss : event->bossList) attacks.push_back(boss.attack);
    EXPECT_THAT(attacks, ElementsAre(0, 100, 100, 300));

    // A minute in, the first boss is up; 10:17 is 1020 seconds in, just past its 1000. Each of the
    // two bosses causes one request, and neither waits for an answer to appear.
    EXPECT_EQ(ServerReaches(At(10, 1))->currentBoss->index, 1);
    EXPECT_EQ(ServerReaches(At(10, 17))->currentBoss->index, 2);
    EXPECT_EQ(server.fetches, 2);
    // Closing lasts 600 seconds from 11:00, so at 11:11 the event is gone.
    EXPECT_FALSE(ServerReaches(At(11, 11)));
}

// As at the unlock, or on waking long after the bosses have come: the activity never turns from prepare to running.
TEST_F(WorldBoss, AnActivityMetUnderWayAsksForItsRecordOnceTheTimeIsKnown) {
    const struct {
        DateTime time;
        bool synchronised;
        ActivityState state;
        int fetches;
    } cases[] = {{At(9, 30), true, ActivityState::Prepare, 0},
                 {At(10, 1), true, ActivityState::Running, 1},
                 {At(11, 5), true, ActivityState::Closing, 1},
                 {At(10, 1), false, ActivityState::Running, 0}};
    for (const auto& [time, synchronised, state, fetches] : cases) {
        server.now = time;
        server.synchronised = synchronised;
        server.fetches = 0;
        // Starting over with empty data and no tick means that the request counted below comes
        // from SetData itself.
        calc.WorldActivty.Reset();
        calc.WorldActivty.SetData({}, 0);
        ASSERT_TRUE(calc.HasWorldActivity()) << time.ToString();
        EXPECT_EQ(calc.GetCurrentWorldActivity()->currentState, state) << time.ToString();
        EXPECT_EQ(server.fetches, fetches) << time.ToString() << (synchronised ? "" : " before the time is told");
    }
}

TEST_F(WorldBoss, MirrorsTheServersRecordAndSurvivesBadOnes) {
    const auto& boss = *ServerReaches(At(10, 1))->currentBoss;
    Saved<CompWorldActivity>().Challenge(1);
    auto& world = calc.WorldActivty;
    // The record gives the boss index, its full health and the damage done, as text that may be in
    // scientific notation: 1 - 250 / 1000 leaves 0.75.
    world.OnNetDataBack({"1", "1e+3", "250"});
    EXPECT_FLOAT_EQ(boss.Percent(), 0.75f);
    EXPECT_EQ(boss.LeftAtk(), 2);

    // A report on boss 2 leaves boss 1 at 750. The 400 that follows is the total damage, not an
    // addition to the earlier 250, so 1000 - 400 leaves 600.
    world.RefreshBossNetData("2", 900);
    EXPECT_EQ(boss.Hp(), 750);
    world.RefreshBossNetData("1", 400);
    EXPECT_EQ(boss.Hp(), 600);
    // An index beyond the four bosses, an index that is no number and a health that is no number
    // are each ignored, and the last good state stays.
    for (const DBWorldBossData& bad : {DBWorldBossData{"9", "5", "5"}, {"x", "5", "5"}, {"1", "many", "5"}}) {
        world.OnNetDataBack(bad);
        EXPECT_EQ(boss.Hp(), 600);
    }
    // Attempts are counted for each boss: the challenge saved against boss 1 leaves the second
    // with all three.
    EXPECT_EQ(ServerReaches(At(10, 17))->currentBoss->LeftAtk(), 3);
}

TEST_F(WorldBoss, TheNextActivityInheritsNoKillsAndNoDamage) {
    ServerReaches(At(10, 1));
    // Damage equal to the full health kills boss 1. The next event also starts with an index 1, so
    // a record carried over would show its first boss dead.
    calc.WorldActivty.OnNetDataBack({"1", "1e+3", "1e+3"});
    calc.WorldActivty.killCount = 4;
    ServerReaches(At(12));
    const auto* next = ServerReaches(At(10, 1).AddDays(1));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->KillCount(), 0);
    EXPECT_TRUE(next->currentBoss->Alive());
}

}  // namespace
