/*
 * Sends a bug report from its window and checks which program would be started, with which
 * arguments, and what the saved report contains. The fixture replaces the desktop launcher with
 * one that records its arguments, and collects toasts. Report taps the button and plays frames
 * until a launch is recorded, so a test sets the address and any sign-in before calling it.
 */
#include <mutex>
#include <thread>

#include "actions/GameActionPort.h"
#include "app/AppTest.h"
#include "config/GameConfig.h"
#include "core/FileHelper.h"
#include "online/services/GPGameCenter.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "ui/shop/ShopScreens.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The bug report, with a desktop whose programs are only recorded.
class Feedback : public AppTest {
protected:
    Feedback() {
        ActionPort::Wire<GameActionPort>();
        RegisterShopScreens();
        platform::Device::I().toast.Connect(this, [this](const std::string& text) { toasts.push_back(text); });
        platform::Device::I().SetLauncher([this](const std::vector<std::string>& arguments) {
            // The launch may come from another thread than the one polling in Report, so both
            // sides take the lock around launched.
            const std::scoped_lock lock(guard);
            launched.push_back(arguments);
            return true;
        });
        Login();
    }

    // Plays on until the condition holds, for as long as a busy machine may take over work on another thread.
    bool PlayUntil(const std::function<bool()>& condition) {
        // The deadline counts real time, while Wait moves the game on by 0.02 seconds a turn; the
        // short sleep leaves other threads room to work.
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
             std::chrono::steady_clock::now() < end;) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Wait(0.02f);
        }
        // One last look, in case the condition came true during the final turn.
        return condition();
    }

    // Presses the report's button, and waits for the program that it starts.
    std::vector<std::string> Report() {
        UIWindow* pop = Open(UIId::BugPop);
        Tap(pop->Child("btn_bug"));
        PlayUntil([this] {
            const std::scoped_lock lock(guard);
            return !launched.empty();
        });
        const std::scoped_lock lock(guard);
        // Empty when nothing was started before the deadline. The result is copied while the lock
        // is still held.
        return launched.empty() ? std::vector<std::string>() : launched.back();
    }
    static std::string Folder() { return ResUtils::GetPersistentPath(); }
    static std::string File() { return (std::filesystem::path(Folder()) / GameConfig::I().CACHE_FILE).string(); }

    std::mutex guard;
    std::vector<std::vector<std::string>> launched;
    std::vector<std::string> toasts;
};

TEST_F(Feedback, WithNoAddressTheReportSaysInWordsWhereItIsAndOpensItsFolder) {
    // An address is set, but one under the reserved .example domain, and the report is expected to
    // act as if there were none: it opens the folder instead of writing a mail.
    GameConfig::I().EMAIL = "support@downspire.example";
    EXPECT_EQ(Open(UIId::BugPop)->Child<gui::Text>("txt_desc")->GetText(), "07_setting_BugPop_descFile");
    // Report opens the same window itself, so this one is closed first.
    windows.GetShownUI(UIId::BugPop)->CloseSelf();
    Wait(0.3f);

    EXPECT_THAT(Report(), ElementsAre("xdg-open", std::filesystem::absolute(Folder()).string()));
    EXPECT_THAT(toasts, ElementsAre("07_setting_BugPop_saved"));
    EXPECT_THAT(FileHelper::ReadFile(GameConfig::I().CACHE_FILE, true), HasSubstr("\"CompCash\": {"));
}

TEST_F(Feedback, WithAnAddressTheReportGoesByMailAndHoldsNoSecret) {
    GameConfig::I().EMAIL = "help@downspire.test";
    bool signedIn = false;
    platform::GameServices::I().SignIn([&](bool done) { signedIn = done; });
    // Stops the test if sign-in has not finished, because the secret is read through SignedIn()
    // below.
    ASSERT_TRUE(PlayUntil([&] { return signedIn; }));
    GPGameCenter::I().Login(false);
    Wait(0.5f);
    const std::string secret = platform::GameServices::I().SignedIn()->secret;

    const auto mail = Report();
    ASSERT_FALSE(mail.empty());
    EXPECT_EQ(mail.front(), "xdg-email");
    EXPECT_EQ(mail.back(), "mailto:help@downspire.test");
    EXPECT_THAT(mail, testing::Contains(File()));
    // An empty secret would fail here, as every text contains the empty string, so the check
    // cannot pass for want of a secret.
    EXPECT_THAT(FileHelper::ReadFile(GameConfig::I().CACHE_FILE, true), Not(HasSubstr(secret)));
}

}  // namespace
