#include "actions/GameActionPort.h"
#include "app/AppTest.h"
#include "app/ui/GameUiPort.h"
#include "config/GameConfig.h"
#include "model/features/tasks/CalcDailyTaskAll.h"
#include "ui/shop/ShopScreens.h"

namespace {

constexpr int videoTask = 1;

// Every rewarded video of the game, as it would be watched on a desktop: the house advertisement to its end.
class Videos : public AppTest {
protected:
    Videos() {
        ActionPort::Wire<GameActionPort>();
        UiPort::Wire<GameUiPort>();
        RegisterShopScreens();
        Rows<TableDailyTask>(R"({"TaskId": 1, "Type": "Video", "ConditionValue": 20, "RewardType": "Diamond",
                                 "RewardValue1": "5"})");
        Login();
    }

    // What the place heard.
    std::optional<bool> Watch(const std::string& place) {
        std::optional<bool> heard;
        windows.ShowVideo([&](bool watched) { heard = watched; }, place);
        SitThrough();
        return heard;
    }
    void SitThrough() {
        Wait(static_cast<float>(GameConfig::I().AdNeedTime) + 0.5f);
        if (auto* advert = windows.GetShownUI(UIId::InternalAdUI)) Tap(advert->Child("end/btn_close"));
        Wait(0.3f);
    }
};

TEST_F(Videos, EveryWatchedVideoCountsOnceForTheDailyTaskWhateverItsPlace) {
    const CalcDailyTask& task = *calc.GetDailyTask(videoTask);
    int watched = 0;
    for (const char* place : {"Item", "DailyTask", "DiamondSkill", "ShopPetVideo", "ShopPetAd", "FairyVideoPop",
                              "IdleCashPop", "DiamondBoxDetailPop", "GoldRewardPop", ""}) {
        EXPECT_EQ(Watch(place), true) << place;
        EXPECT_EQ(task.curProgress, ++watched) << place;
    }

    // The task's own button plays one more, which counts once.
    UIWindow* tasks = Open(UIId::DailyTaskPop);
    Tap(tasks->Child("tab_daily"));
    Tap(tasks->Child<gui::List>("list")->ChildAt(0));
    SitThrough();
    EXPECT_EQ(task.curProgress, ++watched);
}

}  // namespace
