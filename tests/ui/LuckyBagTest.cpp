/*
 * Opens the reward track of the LuckyBag activity in its window and checks which stop's prize is
 * animated. The fixture fills the tables, logs in and collects three bags, so a test starts with
 * the first stop reached and the second one bag short. Claims and further bags then go through the
 * game's actions and model, and the stops are read again after a frame.
 */
#include "actions/GameActionPort.h"
#include "app/AppTest.h"
#include "ui/shop/luckybag/LuckyBagScreens.h"
#include "ui/shop/luckybag/LuckyBagTrack.h"

namespace {

// Running from ten this morning; the first stop needs two bags, the second four.
class LuckyBagWindow : public AppTest {
protected:
    LuckyBagWindow() {
        ActionPort::Wire<GameActionPort>();
        RegisterLuckyBagScreens();
        // The boss of the activity stands in a scene of its own.
        Rows<TableTheme>(R"({"ID": 1001, "BossId": 201, "Monsters": [101, 102]},
                            {"ID": 1003, "BossId": 203, "Monsters": [104], "IsActivity": 1},
                            {"ID": 1002, "BossId": 202, "Monsters": [103]},
                            {"ID": 1009, "Scene": 1, "BossId": 209, "IsActivity": 1})");
        Rows<TableBoss>(R"({"ID": 201, "Res": "ogre", "Scale": 2}, {"ID": 202}, {"ID": 203},
                           {"ID": 209, "Res": "boss/ogre", "Scale": 1})");
        Rows<TableActivity>(R"(
            {"ActivityId": 7, "ActivityType": "LuckyBag", "Open": 1, "StartTime": "2026-06-15 10:00:00",
             "PreDuration": 3600, "Duration": 172800, "CloseDuration": 3600})");
        Rows<TableLuckyBagMonster>(R"(
            {"ActivityId": 7, "SubType": "LuckyBag", "Chance": 0.5, "DropCount": 2, "DailyLimit": 3, "ThemeId": 1009},
            {"ActivityId": 7, "SubType": "Boss", "Chance": 0.25, "DropCount": 30, "DailyLimit": 1, "ThemeId": 1009})");
        Rows<TableLuckyBugReward>(R"(
            {"ActivityId": 7, "RewardIndex": 1, "Progress": 2, "RewardType": "Diamond", "RewardCount": 10},
            {"ActivityId": 7, "RewardIndex": 2, "Progress": 4, "RewardType": "Diamond", "RewardCount": 20})");
        Login();
        PlayerUtil::I().UpdatePerSecond();
        calc.RecieveActivityDrop(3);
        Frame();
    }

    // Finds the stop anew at each call, so the window has to be open by then. Stops count from 1,
    // as their components are named item1 and item2.
    LuckyBagRewardItem* Stop(int number) const {
        auto* track = windows.GetShownUI<UIWindow>(UIId::LuckyBagActivityPop)->Child<gui::Component>("exchange");
        return track->Child<LuckyBagRewardItem>("item" + std::to_string(number));
    }
    bool Pulses(int stop) const { return Stop(stop)->GetTransition("t0")->Playing(); }
};

TEST_F(LuckyBagWindow, AStopBeatsWhileItsPrizeWaitsAndStopsOnceTaken) {
    auto* window = Open(UIId::LuckyBagActivityPop);
    ASSERT_TRUE(window);
    window->GetController("type")->SetIndex(1);
    Wait(5);
    EXPECT_TRUE(Pulses(1));
    EXPECT_FALSE(Pulses(2));

    ActionUtil::RecieveActivityReward(7, 1);
    Frame();
    Wait(0.5f);
    EXPECT_FALSE(Pulses(1));
    // A beat that ends partway must not leave the prize at an in-between scale.
    EXPECT_FLOAT_EQ(Stop(1)->Child("prize")->Scale().x, 1);

    // Reached while the window is open, the next stop begins to beat.
    calc.RecieveActivityDrop(1);
    // The total is now 3 + 1 = 4, just what the second stop needs, and the open window has to pick
    // it up without being opened again.
    Frame();
    Wait(5);
    EXPECT_TRUE(Pulses(2));
}

}  // namespace
