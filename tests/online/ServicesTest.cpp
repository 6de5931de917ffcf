/*
 * Checks rewarded videos, reminders, cloud saves and the event log by driving the singletons with
 * scripted services and a clock the tests move themselves. In the video tests a load request is
 * queued in the fake ad service until the test answers it, and a shown ad leaves its listener
 * there for the test to fire. The reminder and cloud tests get results by emitting frame updates
 * by hand, so nothing waits for real time. Much of the state belongs to singletons, which makes
 * the order of setup, clock moves and updates matter.
 */
#include <fstream>
#include <regex>

#include "actions/ActionUtil.h"
#include "actions/GameActionPort.h"
#include "config/SDKConfig.h"
#include "contracts/GameEvent.h"
#include "contracts/LocalKey.h"
#include "contracts/UiPort.h"
#include "core/AudioMgr.h"
#include "core/BStorage.h"
#include "core/TimeUtil.h"
#include "engine/frame/Frame.h"
#include "model/features/wanted/CalcWanted.h"
#include "online/ads/AdMgr.h"
#include "online/services/NotificationMgr.h"
#include "platform/Device.h"
#include "platform/EventLog.h"
#include "platform/GameServices.h"
#include "platform/Reminders.h"
#include "playerdata/comps/CompWanted.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// An advertising service that does what the test tells it to.
struct ScriptedAds : platform::AdService {
    // Holds a reference to the service that made it, so it must not outlive that service. CanShow
    // reads the shared flag when asked, which lets a test make an already loaded ad unshowable.
    struct Ad : platform::RewardedAd {
        Ad(ScriptedAds& service, std::string unit) : service(service), unit(std::move(unit)) {}
        bool CanShow() const override { return service.showable; }
        std::string Adapter() const override { return "a.b.Source"; }
        void Show(Listener given) override {
            // Showing only records the unit and the listener. Reward and closing happen when the
            // test calls them, so it decides their order and timing.
            service.shown = unit;
            service.listener = given;
        }

        ScriptedAds& service;
        std::string unit;
    };

    void Initialise(std::function<void()> ready) override { ready(); }
    void Load(const std::string& unit, Loaded loaded) override { requests.emplace_back(unit, loaded); }

    // How many requests were waiting.
    size_t Answer(bool success) {
        // The list is emptied before the callbacks run. A callback that asks for another load then
        // adds to the new list, not to the one being looped over, and that request waits for the
        // next Answer.
        const auto waiting = std::exchange(requests, {});
        for (const auto& [unit, loaded] : waiting)
            loaded(success ? std::make_unique<Ad>(*this, unit) : nullptr, "no fill");
        return waiting.size();
    }

    std::vector<std::pair<std::string, Loaded>> requests;
    platform::RewardedAd::Listener listener;
    std::string shown;
    bool showable = true;
};

struct HouseAd : UiPort {
    void ShowHouseAd(std::function<void(bool)> done) override {
        ++shown;
        answer = std::move(done);
    }
    int shown = 0;
    std::function<void(bool)> answer;
};

// The "result" of every "video_show_result" in the event log, in order.
std::vector<std::string> VideoResults() {
    std::vector<std::string> results;
    std::ifstream log(platform::Device::I().DataFolder() / "events.jsonl");
    // The pattern needs "analytics" to come before "result" on the same line. Group 1 takes the
    // text up to the next quote, and lines of other events are skipped.
    const std::regex result(R"re("analytics":"video_show_result".*"result":"([^"]*)")re");
    std::smatch found;
    for (std::string line; std::getline(log, line);)
        if (std::regex_search(line, found, result)) results.push_back(found[1]);
    return results;
}

class Videos : public GameFixture {
protected:
    Videos() {
        SDKConfig::I().AndroidVideoId = {"first", "second"};
        auto made = std::make_unique<ScriptedAds>();
        // The raw pointer is taken before ownership moves to the manager; the tests use it to
        // answer loads. It is valid only while the manager keeps this service.
        service = made.get();
        ads.SetService(std::move(made));
        ads.InitAd();
    }

    void Wait(int seconds) {
        // Moves the clock and the manager together in one-second steps, so timers based on either
        // agree and a long wait is not seen as a single large update.
        for (; seconds > 0; --seconds) {
            engine::WallClock::I().Advance(1);
            ads.Update(1);
        }
    }

    AdMgr& ads = AdMgr::I();
    HouseAd& house = UiPort::Wire<HouseAd>();
    ScriptedAds* service;
};

using Reminding = GameFixture;
using Cloud = GameFixture;

}  // namespace

TEST_F(Videos, AWatchCountsWithTheRewardOrAfterLongEnough) {
    const struct {
        const char *pos, *slot;
        bool rewarded;
        int seconds;
        bool counts;
    } cases[] = {{"GoldRewardPop", "first", true, 1, true},
                 {"DailyTask", "second", false, 27, false},
                 {"", "second", false, 28, true}};
    // Without a reward the length decides: 27 seconds does not count and 28 does. With the reward,
    // one second is enough.
    for (const auto& watch : cases) {
        service->Answer(true);
        std::vector<bool> answers;
        ads.ShowRewardVideo([&](bool success) { answers.push_back(success); }, watch.pos);
        EXPECT_EQ(service->shown, watch.slot);
        Wait(watch.seconds);
        if (watch.rewarded) service->listener.rewarded();
        service->listener.closed();
        // The answers are read only after the event manager has run, and exactly one is expected
        // per video.
        BEventMgr::I().Update();
        EXPECT_THAT(answers, testing::ElementsAre(watch.counts));
    }
    EXPECT_EQ(house.shown, 0);
}

TEST_F(Videos, TheHouseAdvertisementStandsInForOneThatIsNotReadyOrCannotBeShown) {
    // No load has been answered yet, so this first call has nothing to show. The second call has
    // loaded ads, but they refuse to be shown.
    ads.ShowRewardVideo({}, "loading");
    service->Answer(true);
    service->showable = false;
    ads.ShowRewardVideo({}, "stale");
    EXPECT_EQ(house.shown, 2);
    EXPECT_FALSE(AudioMgr::I().BgmPaused());
}

TEST_F(Videos, AHouseVideoIsLoggedByWhatItGave) {
    std::vector<bool> answers;
    for (bool watched : {true, false}) {
        ads.ShowRewardVideo([&](bool success) { answers.push_back(success); }, "ShopPetAd");
        ASSERT_TRUE(house.answer);
        // Taking the callback out before calling it leaves the field empty, so the check above
        // proves in the next pass that a new house ad was shown.
        std::exchange(house.answer, {})(watched);
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    EXPECT_THAT(VideoResults(), testing::ElementsAre("house", "house_failed"));
}

TEST_F(Videos, FailedLoadsAreRetriedFiveTimesAndOldVideosReplaced) {
    int rounds = 0;
    // The loop ends when 30 seconds bring no new request. Six rounds are the first load plus five
    // retries.
    for (; service->Answer(false) > 0; ++rounds) Wait(30);
    EXPECT_EQ(rounds, 6);

    ads.PreloadVideo();
    // Six seconds without an answer already reads as a failed load, though the requests are still
    // waiting and are answered just below.
    Wait(6);
    EXPECT_EQ(ads.GetVideoState(), VideoLoadState::LoadFailed);
    service->Answer(true);
    // Nothing is requested 2940 seconds after the answer, but by 3032 seconds both slots have
    // asked again.
    Wait(49 * 60);
    EXPECT_EQ(service->Answer(true), 0u);
    Wait(92);
    EXPECT_EQ(service->Answer(true), 2u);
}

TEST_F(Reminding, RemindersComeInTheDaytimeAndObeyTheSwitch) {
    Rows<TableNotification>(R"({"Id": 1, "NoticeType": 2, "Desc": "Come back <bell>"})");
    Login();
    const DateTime today = DateTime::Today();
    // Hours count from today's midnight, so 33 is nine the next morning. 20.9 stays as it is,
    // while 21 and 32.9 (8:54 the next day) both move to 33.
    const std::pair<double, double> hours[] = {{20.9, 20.9}, {21, 33}, {32.9, 33}};
    for (const auto& [wanted, planned] : hours) {
        // Clearing the plan first makes the entry at index 0 the one just sent.
        NotificationMgr::I().CancalAllNotice();
        NotificationMgr::I().SendNotification(DataCache::GetTable<TableNotification>()[0], today.AddHours(wanted));
        EXPECT_EQ(platform::Reminders::I().Scheduled().at(0).unixTicks,
                  (today.AddHours(planned) - TimeUtil::initTime).Ticks());
    }

    engine::Owner screen;
    std::vector<std::string> toasts;
    platform::Device::I().toast.Connect(&screen, [&](const std::string& text) { toasts.push_back(text); });
    NotificationMgr::I().RefreshNotice();
    // The clock jumps past the planned time, and a single frame update must then deliver the toast
    // once, with its bell tag turned into the symbol.
    engine::WallClock::I().Advance(3 * 86400);
    engine::Frame::I().update.Emit(0);
    EXPECT_THAT(toasts, testing::ElementsAre("Come back 🔔"));

    BStorage::I().setBool(LocalKey::PUSH, false);
    NotificationMgr::I().RefreshNotice();
    EXPECT_TRUE(platform::Reminders::I().Scheduled().empty());
}

// A bounty that comes home in the night is told of at nine the next morning: the plans made anew when it comes home
// and as the party climbs keep that reminder, and collecting the reward takes it back.
TEST_F(Reminding, ABountyHomeInTheNightIsToldOfNextMorningUnlessCollected) {
    ActionPort::Wire<GameActionPort>();
    Rows<TableNotification>(R"({"Id": 4, "NoticeType": 4, "Title": "Bounty", "Desc": "They are back"})");
    Rows<TableWantedQuality>(R"({"Quality": 1, "Duration": 600, "HeroNum": 1, "WantedFavorEXP": 1})");
    engine::Owner screen;
    std::vector<std::string> toasts;
    platform::Device::I().toast.Connect(&screen, [&](const std::string& text) { toasts.push_back(text); });

    for (bool collected : {false, true}) {
        SCOPED_TRACE(collected ? "collected" : "left on the board");
        // Sent at five to ten in the evening, home at five past.
        const DateTime evening = DateTime::Today().AddHours(21 + 55 / 60.0), morning = DateTime::Today().AddHours(33);
        Login();
        Play((evening - DateTime::Now()).TotalSeconds());
        Saved<CompWanted>().wantedList = {{.id = 1,
                                           .quality = 1,
                                           .state = WantedStatus::Runing,
                                           .startTime = DateTime::Now(),
                                           .heros = {fixture::Warrior}}};
        // The bounty is written into the saved data, so the reload is needed before the game works
        // with it.
        Reload();
        NotificationMgr::I().RefreshNotice();
        // 660 seconds outlast the duration of 600, so the bounty has finished by 22:06.
        Play(11 * 60);
        ASSERT_EQ(calc.GetWanted(1)->curState, WantedStatus::Finish);
        BEventMgr::I().dispatchEvent(GameEvent::StageChange);
        Play(1);
        if (collected) ActionUtil::RecieveWanted(1);
        Play(1);

        const auto planned = platform::Reminders::I().Scheduled();
        // Counts only reminders due exactly at nine, so others in the plan do not disturb the
        // result.
        EXPECT_EQ(std::ranges::count(planned, (morning - TimeUtil::initTime).Ticks(), &platform::Reminder::unixTicks),
                  collected ? 0 : 1);
        JumpClock((morning - DateTime::Now()).TotalSeconds() + 1);
        engine::Frame::I().update.Emit(0);
        EXPECT_EQ(std::ranges::count(toasts, "They are back"), collected ? 0 : 1);
        // Both passes share this list; a toast left from the first would break the second, which
        // expects none.
        toasts.clear();
        PlayerUtil::I().LogoutUser();
    }
}

TEST_F(Cloud, OverlappingOperationsKeepTheirOwnStateAndAFailedReadIsNotEmpty) {
    auto& cloud = platform::GameServices::I();
    std::vector<std::optional<std::string>> read;
    const auto load = [&](const char* name) { cloud.Load(name, [&](auto text) { read.push_back(text); }); };
    // A directory stands where the save file would be, so reading it fails in a different way from
    // a missing file. The failure must give nullopt, while the missing "save" gives an empty text.
    fs::create_directories(cloud.Folder() / "blocked.json");
    cloud.SignIn([](bool success) { EXPECT_TRUE(success); });
    load("save");
    cloud.Commit("save", "progress", 1);
    load("save");
    load("blocked");
    // The operations were all started before any frame ran. The first load must still see no save
    // and the second the committed text, in the order they were asked for.
    for (int frame = 0; frame < 5; ++frame) engine::Frame::I().update.Emit(0);

    EXPECT_THAT(read, testing::ElementsAre("", "progress", std::nullopt));
    // The comparison is exact: any permission for group or others fails it.
    EXPECT_EQ(fs::status(cloud.Folder() / "profile.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(EventLog, StaysBounded) {
    for (int i = 0; i < 20000; ++i) platform::EventLog::I().Record("analytics", "event", {{"key", "value"}});
    uintmax_t bytes = 0;
    // Adds up all files in the data folder, so the limit covers the log's files together and not
    // just the current one.
    for (const auto& file : fs::directory_iterator(platform::Device::I().DataFolder())) bytes += file.file_size();
    EXPECT_LT(bytes, 2u * platform::EventLog::maxBytes + 200);
}
