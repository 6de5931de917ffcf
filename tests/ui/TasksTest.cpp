/*
 * Exercises the daily tasks window: collecting a reward by tapping its cell, and the moment at
 * which rows move to a new order. Both fixtures fill the task table, log in and finish the Kill
 * task, so one reward is ready to collect. Tests then change tasks through the model, an action or
 * a tap, step the engine's frames, and read the cells back from the list.
 */
#include <functional>

#include "actions/ActionUtil.h"
#include "actions/GameActionPort.h"
#include "app/AppTest.h"
#include "model/features/tasks/CalcDailyTaskAll.h"
#include "ui/shop/ShopScreens.h"
#include "ui/shop/tasks/DailyTaskPop.h"

namespace {

using testing::ElementsAre;

class TaskWindow : public AppTest {
protected:
    TaskWindow() {
        ActionPort::Wire<GameActionPort>();
        RegisterShopScreens();
        Rows<TableDailyTask>(R"({"TaskId": 1, "Type": "Kill", "ConditionValue": 1, "RewardType": "Diamond",
                                 "RewardValue1": "5"})");
        Login();
        // One kill meets the ConditionValue of 1, so the cell can be collected as soon as the
        // window opens.
        calc.AddTaskProgress(DailyTaskType::Kill, "");
        Frame();
    }
};

TEST_F(TaskWindow, ADailyCellTakesNoSecondPressUntilItsRewardIsShown) {
    // Heard before the window hears it, so this sees the cell as the answer arrives.
    DailyTaskCell* cell = nullptr;
    std::vector<bool> touchableOnAnswer;
    engine::Owner listener;
    // The cell is captured by reference because it is found only after the window opens, which
    // comes after this registration.
    BEventMgr::I().addEvent(UserEvent::DailyTaskReward, &listener,
                            [&] { touchableOnAnswer.push_back(cell->Touchable()); });

    auto* window = Open(UIId::DailyTaskPop);
    ASSERT_TRUE(window);
    window->GetController("show_ctr")->SetPage("daily");
    Wait(0.2f);
    cell = window->Child<gui::List>("list")->ItemAt<DailyTaskCell>(0);
    ASSERT_TRUE(cell);

    Tap(cell);
    Wait(0.2f);
    // A single entry shows that one tap brought one answer, and false that the cell was still
    // closed to touch when it came.
    EXPECT_THAT(touchableOnAnswer, ElementsAre(false));
    EXPECT_TRUE(cell->Touchable());
    EXPECT_EQ(cell->GetController("state")->Index(), int(TaskStateType::Recieved));
}

// Three daily tasks, the first finished, each row saying its task's name.
class DailyOrder : public AppTest {
protected:
    DailyOrder() {
        ActionPort::Wire<GameActionPort>();
        RegisterShopScreens();
        Rows<TableDailyTask>(R"({"TaskId": 1, "Type": "Kill", "ConditionValue": 1, "RewardType": "Diamond",
                                 "RewardValue1": "5", "Desc": "kill"},
                                {"TaskId": 2, "Type": "Revive", "ConditionValue": 1, "RewardType": "Diamond",
                                 "RewardValue1": "5", "Desc": "revive"},
                                {"TaskId": 3, "Type": "Fairy", "ConditionValue": 1, "RewardType": "Diamond",
                                 "RewardValue1": "5", "Desc": "fairy"})");
        Login();
        calc.AddTaskProgress(DailyTaskType::Kill, "");
        Frame();
        window = Open(UIId::DailyTaskPop);
        window->GetController("show_ctr")->SetPage("daily");
        list = window->Child<gui::List>("list");
        Wait(0.2f);
    }

    // Reads the names by list position, so the result is the order of the rows as they stand now.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (int i = 0; i < list->ItemCount(); ++i)
            names.push_back(list->ItemAt<DailyTaskCell>(i)->Child<gui::Text>("desc")->GetText());
        return names;
    }
    // A gliding row already has its new position in the list and is drawn at an offset that
    // shrinks to zero, so Shown can give the new order while this is still true.
    bool Gliding() const {
        for (int i = 0; i < list->ItemCount(); ++i) {
            if (list->ItemAt(i)->Offset() != gui::Vec2()) return true;
        }
        return false;
    }

    UIWindow* window = nullptr;
    gui::List* list = nullptr;
};

// A change that reorders the rows while a page covers the list leaves them in place until the page has gone; then they
// glide to their places in sight. Behind the other tab they are in order by the time it is seen.
TEST_F(DailyOrder, RowsTakeTheirNewOrderWhereThePlayerSeesThem) {
    const std::vector<std::string> before{"kill", "revive", "fairy"};
    // A collected task drops to the end. A finished one rises above the unfinished: fairy passes
    // revive but stays behind kill, which is finished too.
    const struct {
        std::string_view change;
        std::function<void()> make;
        std::vector<std::string> after;
    } cases[] = {
        {"a reward collected", [] { ActionUtil::RecieveDailyTaskReward(1); }, {"revive", "fairy", "kill"}},
        {"a task finished", [this] { calc.AddTaskProgress(DailyTaskType::Fairy, ""); }, {"kill", "fairy", "revive"}},
    };
    for (const auto& [change, make, after] : cases) {
        SCOPED_TRACE(change);
        ASSERT_EQ(Shown(), before);
        windows.ShowUI(UIId::CommonPop, DataMsgInfo{.proType = PropertyType::Diamond, .rewardCount = 5});
        Wait(0.2f);
        make();
        // A full second gives a wrong early move time to happen before the order is checked.
        Wait(1);
        ASSERT_TRUE(windows.CheckUIOpen(UIId::CommonPop));
        EXPECT_EQ(Shown(), before) << "under the page";

        windows.HideUI(UIId::CommonPop);
        // The loop stops on the very frame the order changes, so the checks after it see the start
        // of the glide. The limit of 120 frames makes a missing move fail instead of hanging.
        int frames = 0;
        while (Shown() == before && frames++ < 120) engine::StepFrame();
        EXPECT_FALSE(windows.CheckUIOpen(UIId::CommonPop)) << "a row moved while the page was going";
        EXPECT_EQ(Shown(), after);
        EXPECT_TRUE(Gliding());
        Wait(0.3f);
        EXPECT_FALSE(Gliding());

        windows.HideUI(UIId::DailyTaskPop);
        Wait(0.5f);
        // Puts the tasks back to one finished kill, so that the next case, and the part after the
        // loop, start from the same order. The window is closed meanwhile, so no row moves in
        // sight.
        calc.DailyTask.Reset();
        calc.AddTaskProgress(DailyTaskType::Kill, "");
        window = Open(UIId::DailyTaskPop);
        window->GetController("show_ctr")->SetPage("daily");
        Wait(0.2f);
    }

    SCOPED_TRACE("behind the other tab");
    window->GetController("show_ctr")->SetPage("main");
    // One frame lets the tab change take effect before the task is finished; the frame after the
    // progress lets the hidden list take it up.
    engine::StepFrame();
    calc.AddTaskProgress(DailyTaskType::Fairy, "");
    engine::StepFrame();
    window->GetController("show_ctr")->SetPage("daily");
    // No frame passes between the return to the tab and this check, so the rows must have been put
    // in order while hidden.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"kill", "fairy", "revive"}));
    EXPECT_FALSE(Gliding());
}

}  // namespace
