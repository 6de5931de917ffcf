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
        calc.AddTaskProgress(DailyTaskType::Kill, "");
        Frame();
    }
};

TEST_F(TaskWindow, ADailyCellTakesNoSecondPressUntilItsRewardIsShown) {
    // Heard before the window hears it, so this sees the cell as the answer arrives.
    DailyTaskCell* cell = nullptr;
    std::vector<bool> touchableOnAnswer;
    engine::Owner listener;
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
    EXPECT_THAT(touchableOnAnswer, ElementsAre(false));
    EXPECT_TRUE(cell->Touchable());
    EXPECT_EQ(cell->GetController("state")->Index(), int(TaskStateType::Recieved));
}

}  // namespace
