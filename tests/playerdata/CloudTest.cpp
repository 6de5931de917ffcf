/*
 * Plays out what happens when a player signs in to an account whose cloud save differs from the
 * local one. LoginBoundTo prepares the local save, BindGameCenter hands over the account with its
 * cloud text, and the test then takes the cloud copy, keeps the local one or merely lets time
 * pass. Uploads go to a fake port that records them, so they can be compared with the text in
 * local storage.
 */
#include "contracts/OnlinePort.h"
#include "contracts/UserEvent.h"
#include "engine/base/Log.h"
#include "playerdata/CloudDataSaver.h"
#include "support/PlayerFixture.h"

namespace {

using enum UserAccountState;

struct FakeCloud : OnlinePort {
    void SaveToCloud(const std::string& document) override { uploads.push_back(document); }

    std::vector<std::string> uploads;
};

class Cloud : public PlayerFixture {
protected:
    static CloudDataSaver& Saver() { return CloudDataSaver::I(); }

    // The local save has 100 seconds of play.
    static void LoginBoundTo(const std::string& account) {
        // The new save is stored between logout and login, so that the login reads it.
        Player().LogoutUser();
        Store({{"CompBase", R"({"BindID":")" + account + "\"}"}, {"CompRecord", R"({"GameTime":100})"}});
        Player().LoginUser("");
    }

    static std::string CloudSave(int gameTime) {
        return fmt::format(
            R"({{"CompRecord":{{"GameTime":{}}},"CompStage":{{"HistoryStage":1,"CurrentStage":33,"CurrentFloor":1}}}})",
            gameTime);
    }

    FakeCloud& cloud = OnlinePort::Wire<FakeCloud>();
};

}  // namespace

// Against the local 100 seconds, a cloud save of 101 makes the game ask, while 99 or 100 does not.
// For a save bound to another account it does not ask even at 101.
TEST_F(Cloud, SigningInDecidesTheStateAndWhetherToAsk) {
    const struct {
        std::string boundTo, cloudSave;
        UserAccountState state;
        bool asks;
    } cases[] = {
        {"", "", SignGameCenter_Bind_Same, false},
        {"", CloudSave(101), SignGameCenter_Unbind, true},
        {"", CloudSave(99), SignGameCenter_Unbind, false},
        {"me", CloudSave(101), SignGameCenter_Bind_Time_Diff, true},
        {"me", CloudSave(100), SignGameCenter_Bind_Same, false},
        {"other", CloudSave(101), SignGameCenter_Bind_Diff, false},
    };
    for (const auto& [boundTo, cloudSave, state, asks] : cases) {
        SCOPED_TRACE(boundTo + cloudSave);
        LoginBoundTo(boundTo);
        const ::CloudUserInfo account{.id = "me", .data = cloudSave};
        // The number of events is compared with a bool, so asking means exactly one event.
        EXPECT_EQ(Heard(UserEvent::PopCloudSync, [&] { Saver().BindGameCenter(account); }).size(), asks);
        EXPECT_EQ(Player().AccountState(), state);

        cloud.uploads.clear();
        Play(135);
        // Likewise one upload in the matching state and none in the others.
        EXPECT_EQ(cloud.uploads.size(), state == SignGameCenter_Bind_Same);
        Saver().LogOut();
    }
}

TEST_F(Cloud, TakingTheCloudCopyReplacesTheSaveAndStartsAgain) {
    LoginBoundTo("");
    Model().EnterScene();
    Saver().BindGameCenter({.id = "me", .data = CloudSave(500)});
    ASSERT_TRUE(Saver().SynchronizeCloudData());
    EXPECT_THAT(cloud.uploads, testing::ElementsAre(BStorage::I().getString(SaveKey)));
    EXPECT_EQ(ui.shown.back().first, UIId::Loading);

    // The stage of 33 comes from the cloud text, and must survive some play and another login.
    Play(2);
    Player().LoginUser("");
    EXPECT_EQ(Model().CurrentStage(), 33);
    EXPECT_EQ(Player().AccountState(), SignGameCenter_Bind_Same);
}

TEST_F(Cloud, TheCloudCopyStandsStillUntilItsLogin) {
    LoginBoundTo("me");
    Saved<CompDailyTask>().SetTaskInfo(1, 5, TaskStateType::Recieved);
    // The copy already holds the finished task, and is an hour old by the time it is taken.
    const std::string anHourOld = Player().CurrentUser()->ToJson();
    Away(3600);
    Saver().BindGameCenter({.id = "me", .data = anHourOld});
    ASSERT_TRUE(Saver().SynchronizeCloudData());

    Play(1);
    Player().ForceSave();
    EXPECT_EQ(Stored<CompDailyTask>().tasks.size(), 1u) << "today's reward could be taken again";
    // The hour between the copy and its login counts as time offline.
    EXPECT_GE(Stored<CompStage>().GetOfflineSeconds(), 3600);
}

TEST_F(Cloud, KeepingTheLocalSaveOverwritesTheCloudForGood) {
    LoginBoundTo("me");
    Saver().BindGameCenter({.id = "me", .data = CloudSave(500)});
    Saver().SynchronizeLocalData();
    EXPECT_THAT(cloud.uploads, testing::ElementsAre(BStorage::I().getString(SaveKey)));

    Player().LoginUser("");
    // The local save names no stage, so it starts at the default of 1, not at the cloud's 33.
    EXPECT_EQ(Model().CurrentStage(), 1);
    EXPECT_EQ(Player().AccountState(), SignGameCenter_Bind_Same);
}

TEST_F(Cloud, AMissingOrUnreadableCopyIsNeverTaken) {
    const engine::LogCapture log;
    LoginBoundTo("me");
    // No account has been bound yet, so there is no copy to take.
    EXPECT_FALSE(Saver().SynchronizeCloudData());

    // Fifty characters end inside the name "HistoryStage", after a GameTime of 500 that is whole;
    // not even that part may be used.
    const std::string cutShort = CloudSave(500).substr(0, 50);
    Saver().BindGameCenter({.id = "me", .data = cutShort});
    EXPECT_FALSE(Saver().SynchronizeCloudData());
    EXPECT_EQ(Saved<CompRecord>().GameTime, 100);
    EXPECT_TRUE(ui.shown.empty());
    // The rejected text is kept under a key that ends in the account's id.
    EXPECT_EQ(BStorage::I().getString("hero_backup_cloud_me"), cutShort);
}
