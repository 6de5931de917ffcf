#include "app/AppTest.h"
#include "contracts/Protocol.h"
#include "model/features/activity/CalcWorldActivityData.h"
#include "online/net/DBServer.h"
#include "online/net/NetMgr.h"
#include "support/Screenshot.h"
#include "ui/shop/worldboss/WorldBossScreens.h"

namespace {

// A hunt under way since ten this morning, and a game that has not yet heard of its boss.
class WorldBossWindow : public AppTest {
protected:
    WorldBossWindow() {
        RegisterWorldBossScreens();
        Rows<TableBoss>(R"({"ID": 201, "Res": "boss/ogre", "Scale": 1})");
        Rows<TableWorldActivity>(R"(
            {"ActivityId": 2, "ThemeId": 1001, "StartTime": "2026-06-15 10:00:00", "PreDuration": 3600,
             "Duration": 36000, "CloseDuration": 600, "BossTime": 1000})");
        Login();
        Frame();
    }

    // A server that nothing has been sent to yet, and so is believed to be there.
    static void ServerUp() { NetMgr::I().InitNetMgr({"http://127.0.0.1:1", "token"}); }

    // The server's answer about the live boss: a quarter of it is gone.
    void RecordArrives() {
        const auto index = std::to_string(calc.GetCurrentWorldActivity()->GetCurrentBoss()->index);
        NetResponseData reply{.msgType = NetMsgType::GetBoss};
        reply.data = engine::JsonValue::Parse(R"({"id": ")" + index + R"(", "hp": "1000", "hurt": "250"})");
        DBServer::I().ParseNetData(reply);
        Wait(0.1f);
    }

    UIWindow* Reopen() {
        windows.HideUI(UIId::WorldBossUI);
        Wait(0.4f);
        return Open(UIId::WorldBossUI);
    }

    // The pages of "activity_state".
    static constexpr int Running = 1, NetBad = 4;
    static int Page(const UIWindow* window) { return window->GetController("activity_state")->Index(); }
    static std::string HitPoints(const UIWindow* window) {
        return window->Child<gui::Component>("boss_hp")->Child<gui::ProgressBar>("img_hp")->Title();
    }
};

TEST_F(WorldBossWindow, WhileTheServerIsAskedTheHuntShowsAndItsBossWaitsForItsRecord) {
    ServerUp();
    UIWindow* window = Open(UIId::WorldBossUI);
    ASSERT_TRUE(window);
    EXPECT_EQ(Page(window), Running);
    EXPECT_EQ(HitPoints(window), BLocalization::Local("12_activity_WorldBossUI_asking"));
    EXPECT_THAT(window->Child<gui::Label>("timer_node_1")->Title(), testing::Not(testing::IsEmpty()));
    Screenshot("world_boss_asking");

    // The fight takes its hit points from the record.
    gui::Widget* challenge = window->Child("btn_challenge");
    EXPECT_TRUE(challenge->Grayed());
    Tap(challenge);
    Wait(0.4f);
    EXPECT_TRUE(windows.CheckUIOpen(UIId::WorldBossUI));

    RecordArrives();
    EXPECT_EQ(Page(window), Running);
    EXPECT_EQ(HitPoints(window), "75.0%");
    EXPECT_FALSE(challenge->Grayed());
}

TEST_F(WorldBossWindow, TheBadNetworkPageIsForAServerThatIsGoneOrSilent) {
    UIWindow* window = Open(UIId::WorldBossUI);
    ASSERT_TRUE(window);
    EXPECT_EQ(Page(window), NetBad) << "with no server at all";

    ServerUp();
    window = Reopen();
    EXPECT_EQ(Page(window), Running);
    Wait(14);
    EXPECT_EQ(Page(window), Running);
    Wait(1.5f);
    EXPECT_EQ(Page(window), NetBad) << "no answer for as long as a refresh may take";
    // Opened again, it asks again.
    window = Reopen();
    EXPECT_EQ(Page(window), Running);
    Wait(15.5f);
    EXPECT_EQ(Page(window), NetBad);

    RecordArrives();
    EXPECT_EQ(Page(window), Running);
    EXPECT_EQ(HitPoints(window), "75.0%");
}

}  // namespace
