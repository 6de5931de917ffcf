/*
 * Checks the daily sign-in, the daily tasks and the chain of main tasks. The tests move the clock
 * by days or raise the highest stage, then read the state that follows. They reload at points
 * where progress or a claim must survive in the save. Task rows and the rows that open functions
 * are loaded before Begin.
 */
#include "model/features/FeatureTest.h"
#include "model/features/account/CalcSignIn.h"
#include "model/features/tasks/CalcDailyTaskAll.h"
#include "model/features/tasks/CalcMainTaskAll.h"

namespace {

using Tasks = FeatureTest;

TEST_F(Tasks, SignInRunsFromTheNoviceWeekIntoARepeatingMonth) {
    Begin(At(10));
    auto& signIn = calc.SignIn;
    for (int day = 1; day <= 32; ++day) {
        SetClock(At(10).AddDays(day));
        Reload();
        ASSERT_TRUE(signIn.SignInAble()) << day;
        EXPECT_EQ(signIn.isNovice, day <= 7);
        // The count does not restart after the novice week: day 8 gives 7. It wraps after 30 days,
        // so day 31 gives 0 again, while the total goes on to 32.
        EXPECT_EQ(signIn.signInDays, (day - 1) % 30);
        signIn.SignIn();
        EXPECT_FALSE(signIn.SignInAble());
    }
    EXPECT_EQ(signIn.totalSignInDays, 32);
    // This is the day before the first sign-in of the loop, so turning the clock back earns no
    // second reward.
    SetClock(At(10));
    EXPECT_FALSE(signIn.SignInAble()) << "yesterday cannot be signed again";
}

TEST_F(Tasks, DailyTasksCountOnceUnlockedAndStartOverEachDay) {
    Rows<TableOpenFunc>(R"({"FuncType": "DailyTask", "ConditionType": "StageStart", "ConditionValue": ["5"]})");
    Rows<TableDailyTask>(R"({"TaskId": 1, "Type": "Kill", "ConditionType": "Boss", "ConditionValue": 2},
                            {"TaskId": 2, "Type": "Kill", "ConditionValue": 9})");
    Begin(At(10));
    // Daily tasks open at stage 5, so this kill comes too early and is not counted.
    calc.AddTaskProgress(DailyTaskType::Kill, "Boss");
    ReachStage(5);
    EXPECT_FALSE(calc.RecieveDailyTask(1));
    for (const char* kind : {"Boss", "Normal", "Boss", "Boss"}) calc.AddTaskProgress(DailyTaskType::Kill, kind);
    Reload();
    // Three bosses were killed after the opening, but progress stops at the target of 2. The
    // second task names no kind and counts all four kills.
    EXPECT_EQ(calc.GetDailyTask(1)->curProgress, 2);
    EXPECT_EQ(calc.GetDailyTask(2)->curProgress, 4);
    EXPECT_TRUE(calc.RecieveDailyTask(1));
    EXPECT_FALSE(calc.RecieveDailyTask(1));

    // At midnight a claimed task runs again and an unfinished one loses its progress.
    TickAt(At(0).AddDays(1));
    EXPECT_TRUE(calc.GetDailyTask(1)->IsRuning());
    EXPECT_EQ(calc.GetDailyTask(2)->curProgress, 0);
}

TEST_F(Tasks, MainTasksFollowTheHighestStage) {
    Rows<TableOpenFunc>(R"({"FuncType": "Wanted", "ConditionType": "StageStart", "ConditionValue": ["12"]})");
    Rows<TableMainTask>(R"(
        {"TaskId": 1, "ConditionType": "StageStart", "ConditionValue": 5, "TaskRewardType": "Item"},
        {"TaskId": 2, "ConditionType": "StageFinish", "ConditionValue": 10, "TaskRewardType": "Item"},
        {"TaskId": 3, "ConditionValue": 20, "TaskRewardType": "OpenFunc", "RewardType": "Wanted"},
        {"TaskId": 4, "ConditionValue": 30}, {"TaskId": 5, "ConditionValue": 40}, {"TaskId": 6, "ConditionValue": 50})");
    Begin(At(10));
    using enum MainTaskState;
    const struct {
        int stage;
        MainTaskState first, second, third;
        size_t shown;
    } steps[] = {{3, Ing, None, None, 4},
                 {5, Finish, None, None, 5},
                 {10, Finish, Ing, None, 5},
                 {11, Finish, Finish, Ing, 6},
                 {12, Finish, Finish, Recieved, 6}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.stage);
        ReachStage(step.stage);
        EXPECT_EQ(calc.GetMainTask(1)->taskState, step.first);
        EXPECT_EQ(calc.GetMainTask(2)->taskState, step.second);
        EXPECT_EQ(calc.GetMainTask(3)->taskState, step.third);
        EXPECT_EQ(calc.MainTask.GetShowMainTasks().size(), step.shown);
    }

    EXPECT_TRUE(calc.RecieveMainTask(1));
    // The claim is also written to the player's data, from which Reload restores it; task 2,
    // finished but unclaimed, can still be collected afterwards.
    PlayerUtil::I().SetMainTaskReceive(1);
    Reload();
    EXPECT_EQ(calc.MainTask.Tasks.size(), 6u);
    EXPECT_FALSE(calc.RecieveMainTask(1));
    EXPECT_TRUE(calc.RecieveMainTask(2));
}

}  // namespace
