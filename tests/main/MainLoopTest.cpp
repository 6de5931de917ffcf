#include "main/MainLoop.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <set>
#include <span>
#include <thread>

#include "Game.h"
#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "contracts/DebugPort.h"
#include "contracts/Protocol.h"
#include "contracts/RewardRecords.h"
#include "debug/DebugTools.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/frame/Frame.h"
#include "engine/gui/Inspection.h"
#include "engine/gui/Root.h"
#include "model/Calculation.h"
#include "online/net/NetMgr.h"
#include "platform/Preferences.h"
#include "platform/ProcessorWait.h"
#include "playerdata/PlayerUtil.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

TEST_F(Game, EverySittingHasItsOwnLuck) {
    const auto firstDraw = [this] {
        const engine::FrameDriver sitting([this] { return std::make_unique<MainLoop>(GameOptions{folder}); });
        return engine::Random::I().Unit();
    };
    EXPECT_NE(firstDraw(), firstDraw());
}

TEST_F(Game, EveryWindowHasItsClassAndItsItem) {
    Enter();
    EXPECT_TRUE(UIManager::I().CheckUIOpen(UIId::Main));
    EXPECT_FALSE(UIManager::I().CheckUIOpen(UIId::Loading));
    for (const FGUIWindowConfig& row : FGUIConfig::AllUIWindows())
        EXPECT_TRUE(UIManager::I().GetUI(row.id)) << row.uiName;
    for (const FGUICompConfig& row : FGUIConfig::AllUIComps())
        EXPECT_TRUE(gui::Packages::I().HasItem(row.Url())) << row.Url();
}

// Whatever a gain opens, from the queue of messages of every kind or at a revive, goes as a notice goes: registered as
// one, it takes no press meant for what lies beneath.
TEST_F(Game, EveryWindowThatAGainOpensIsANotice) {
    Enter();
    InstallDebugTools(false);
    ActionUtil::SendGM(GmType::SkipStage, "999");
    Wait(40);  // for the notices of all that this has unlocked, and for a revive's talent points
    std::set<UIId> opened;
    BEventMgr::I().addEvent(UIEvent::WinOpen, this, [&](UIId id) { opened.insert(id); });
    const int food = DataCache::GetTable<TableFood>().front().ID, pet = DataCache::GetTable<TablePet>().front().ID;
    const int companion = DataCache::GetTable<TableHero>()[1].ID;
    for (int each = 1; each <= static_cast<int>(PropertyType::Bundle); ++each) {
        const auto kind = static_cast<PropertyType>(each);
        const bool things = kind == PropertyType::Food || kind == PropertyType::Pet || kind == PropertyType::PetEgg ||
                            kind == PropertyType::Bundle;
        const int id = kind == PropertyType::HeroFavorExp ? companion
                       : kind == PropertyType::Union      ? static_cast<int>(ChatMsgType::MemberOutSys)
                                                          : 1;
        const std::vector<IdNum> list =
            things ? std::vector<IdNum>{{kind == PropertyType::Food ? food : pet, 1}} : std::vector<IdNum>{};
        PlayerUtil::I().PushMessage(kind, 5, id, list);
        Wait(8);
        for (UIWindow* window : UIManager::I().ShownUIs())
            if (window->uiType() == UIType::Pop) window->CloseSelf();
        Wait(1);
    }
    ActionUtil::DoHeroRevive();
    Wait(15);
    std::erase_if(opened, [](UIId id) { return FGUIConfig::FindWindow(id)->type != UIType::Pop; });
    for (UIId id : opened) EXPECT_TRUE(FGUIConfig::FindWindow(id)->notice) << engine::EnumName(id);
    EXPECT_GE(opened.size(), 6u);
}

TEST_F(Game, AClockThatJumpsMoreThanAMinuteIsReported) {
    std::vector<double> jumps;
    Enter();
    BEventMgr::I().addEvent(UserEvent::TimeChange, this, [&](double seconds) { jumps.push_back(seconds); });
    for (double seconds : {59.9, -120.0, 60.1}) {
        engine::WallClock::I().Advance(seconds);
        Wait(0.1);
    }
    EXPECT_THAT(jumps, testing::ElementsAre(testing::DoubleNear(-120, 0.1), testing::DoubleNear(60.1, 0.1)));
}

TEST_F(Game, QuittingSavesWhatTheLastFrameChanged) {
    Enter();
    PlayerUtil::I().GetComp<CompRecord>()->CritCount = 77;
    DebugPort::I().SetDebugValue(DebugType::LowQuality, true);
    Enter();
    EXPECT_EQ(PlayerUtil::I().GetComp<CompRecord>()->CritCount, 77);
    EXPECT_EQ(engine::Frame::I().targetRate, 30);
}

TEST_F(Game, AReviveShowsItsTalentPointsAndThenItsRelics) {
    Enter();
    InstallDebugTools(false);
    ActionUtil::SendGM(GmType::SkipStage, "999");
    Wait(40);  // for the notices of all that this has unlocked
    ASSERT_GT(Calculation::I().GetRebornTalentPoint(), 0);

    std::vector<UIId> opened;
    BEventMgr::I().addEvent(UIEvent::WinOpen, this, [&](UIId id) { opened.push_back(id); });
    ActionUtil::DoHeroRevive();
    PlayerUtil::I().PushMessage(PropertyType::Diamond, 5, 0);
    Wait(0.1);
    PlayerUtil::I().PushMessage(PropertyType::Diamond, 5, 0);
    Wait(15);
    std::erase_if(opened, [](UIId id) { return id != UIId::RebornPop && id != UIId::CommonPop; });
    ASSERT_GE(opened.size(), 3u);
    EXPECT_THAT(std::span(opened).first(3), testing::ElementsAre(UIId::CommonPop, UIId::CommonPop, UIId::RebornPop))
        << "one notice was up already; the other waits for the revive's own";
    EXPECT_LT(Calculation::I().CurrentStage(), 999);
}

TEST_F(Game, ASecondGameLeavesTheFolderAlone) {
    const engine::LogCapture log;
    platform::Preferences first;
    ASSERT_EQ(first.Open(folder), platform::Preferences::OpenResult::Opened);
    Start();
    Wait(3);
    EXPECT_THAT(TextIn(UIId::Loading, "txt_reason"), HasSubstr("already running"));
    EXPECT_FALSE(PlayerUtil::I().HasUser());
    EXPECT_FALSE(fs::exists(folder / "events.jsonl"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Game, DamagedFilesAreToldOfAndPlayedAround) {
    const engine::LogCapture log;
    for (const char* file : {"prefs.db", "server.db"})
        engine::WriteFileAtomically(folder / file, std::string(9000, 'x'));
    Enter();
    EXPECT_THAT(TextIn(UIId::CommonDialog, "txt_tips"), HasSubstr("damaged"));
    EXPECT_FALSE(NetMgr::NetEnable());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Game, AnOwnServerThatCannotStartIsToldOfAndPlayedAround) {
    const engine::LogCapture log;
    engine::WriteFileAtomically(folder / "server.db", std::string(9000, 'x'));
    Start();
    Wait(0.3);
    ASSERT_TRUE(PlayerUtil::I().HasUser());
    PlayerUtil::I().GetComp<CompRecord>()->ClickCount = 1;
    std::string told;
    for (int frames = 0; frames < 600 && told.empty(); ++frames) {
        Wait(frame);
        const auto* tip = dynamic_cast<gui::Text*>(gui::Locate(gui::Root::I(), "CommonTip/0/0/txt_title"));
        if (tip) told = tip->GetText();
    }
    EXPECT_THAT(told, HasSubstr("could not start"));
    EXPECT_TRUE(UIManager::I().CheckUIOpen(UIId::Main));
    EXPECT_FALSE(NetMgr::NetEnable());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// On the machine's own clock, as players have it: a server that takes seconds to tell the time, and then answers
// everything else with a web page, holds up no frame, is believed only where it makes sense, and is talked about
// without its token or a request.
TEST_F(Game, ASlowOrBabblingServerHoldsUpNoFrame) {
    using clock = std::chrono::steady_clock;
    constexpr auto delay = std::chrono::seconds(3);
    std::atomic<clock::time_point> asked{}, answered{};
    httplib::Server moody;
    moody.Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
        if (request.path != NetPath::Time) return response.set_content("<html>\xff", "text/html");
        if (asked.load() == clock::time_point()) asked = clock::now();
        std::this_thread::sleep_for(delay);
        response.set_content("2027-01-04 09:00:00", "text/plain");
        if (answered.load() == clock::time_point()) answered = clock::now();
    });
    const int port = moody.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { moody.listen_after_bind(); });
    const std::string token = "2027_01_04";
    setenv("DOWNSPIRE_TOKEN", token.c_str(), 1);

    const engine::LogCapture log;
    driver.emplace([&] {
        return std::make_unique<MainLoop>(
            GameOptions{.dataFolder = folder, .serverUrl = "http://127.0.0.1:" + std::to_string(port)});
    });
    // A frame's own time: what the machine gave to other work meanwhile is left out, so that only a frame held up by
    // the server could come near the server's delay.
    const platform::ProcessorWait waitedForProcessor;
    int framesWhileWaiting = 0;
    double longestWhileWaiting = 0;
    // Plays on for a while after the answer, and until some babble has come back, however slow the machine; the bound
    // is for a game that never asks.
    const auto babbled = [&log] {
        return std::ranges::any_of(
            log.notes, [](const std::string& line) { return line.find("its reply cannot be read") != line.npos; });
    };
    for (const auto start = clock::now(); clock::now() - start < std::chrono::seconds(120);) {
        const auto before = clock::now();
        const double waitedBefore = waitedForProcessor.Seconds();
        driver->Step(frame);
        const auto after = clock::now();
        const bool waiting = asked.load() != clock::time_point() && answered.load() == clock::time_point();
        if (waiting && before > asked.load()) {
            ++framesWhileWaiting;
            const double own =
                std::chrono::duration<double>(after - before).count() - (waitedForProcessor.Seconds() - waitedBefore);
            longestWhileWaiting = std::max(longestWhileWaiting, own);
        }
        if (answered.load() != clock::time_point() && after - answered.load() > std::chrono::seconds(2) && babbled())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    moody.stop();
    unsetenv("DOWNSPIRE_TOKEN");

    // A frame held up would wait out the whole delay, and none would begin while the server was asked.
    EXPECT_GE(framesWhileWaiting, 5);
    EXPECT_LT(longestWhileWaiting, 1.0);
    EXPECT_TRUE(NetMgr::I().NetTimeSuccess());
    EXPECT_EQ(NetMgr::Time().ToString("yyyy-MM-dd"), "2027-01-04");
    EXPECT_THAT(log.notes, testing::Contains(HasSubstr("its reply cannot be read")));
    for (const std::string& line : log.notes) {
        EXPECT_THAT(line, testing::Not(HasSubstr(token)));
        EXPECT_THAT(line, testing::Not(HasSubstr("bXNnVHlwZT")));  // how every request begins
    }
}

}  // namespace
