#include <mutex>

#include "actions/GameActionPort.h"
#include "app/AppTest.h"
#include "contracts/GameEvent.h"
#include "contracts/LocalKey.h"
#include "core/BStorage.h"
#include "online/services/NotificationMgr.h"
#include "platform/Device.h"
#include "ui/shop/ShopScreens.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The settings over a desktop whose notifier only records what it is asked to show, with one reminder that comes
// three days after it is planned.
class Settings : public AppTest {
protected:
    Settings() {
        ActionPort::Wire<GameActionPort>();
        RegisterShopScreens();
        BLocalization::ParseTable("key\ten\n\tEnglish\n");
        BLocalization::SetLanguage(1);
        Rows<TableNotification>(R"({"Id": 1, "NoticeType": 2, "Title": "Downspire", "Desc": "Your party waits"})");
        platform::Device::I().toast.Connect(this, [this](const std::string& text) { toasts.push_back(text); });
        platform::Device::I().SetLauncher([this](const std::vector<std::string>& arguments) {
            const std::scoped_lock lock(guard);
            if (arguments.front() == "notify-send") notified.push_back(arguments.back());
            return true;
        });
        Login();
        NotificationMgr::I().RefreshNotice();
        window = Open(UIId::SettingUI);
    }

    gui::Widget* Row() const { return window->Child("setting_info/push"); }
    gui::Button* Switch() const { return window->Child<gui::Button>("setting_info/push/btn_check"); }

    // What the notifier was asked to show while the game ran for the reminder's three days and a little more.
    std::vector<std::string> ShownOverThreeDays() {
        Wait(0.1f);
        engine::WallClock::I().Advance(3 * 86400 + 60);
        Wait(0.1f);
        const std::scoped_lock lock(guard);
        return std::exchange(notified, {});
    }

    UIWindow* window = nullptr;
    std::mutex guard;
    std::vector<std::string> notified, toasts;
};

TEST_F(Settings, TheRemindersSwitchStopsAndRestartsWhatTheNotifierShows) {
    ASSERT_TRUE(Row()->Visible());
    EXPECT_EQ(Switch()->Title(), "07_setting_SettingRow_open1");

    Tap(Switch());
    EXPECT_FALSE(BStorage::I().getBool(LocalKey::PUSH, true));
    EXPECT_EQ(Switch()->Title(), "07_setting_SettingRow_close");
    EXPECT_TRUE(Switch()->Selected());
    // What happens in the game while the switch is off plans nothing either.
    BEventMgr::I().dispatchEvent(GameEvent::StageChange);
    EXPECT_THAT(ShownOverThreeDays(), IsEmpty());

    Tap(Switch());
    EXPECT_TRUE(BStorage::I().getBool(LocalKey::PUSH, false));
    EXPECT_EQ(Switch()->Title(), "07_setting_SettingRow_open1");
    EXPECT_THAT(ShownOverThreeDays(), ElementsAre("Your party waits"));
    EXPECT_THAT(toasts, IsEmpty());
}

}  // namespace
