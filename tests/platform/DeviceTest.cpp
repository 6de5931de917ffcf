#include "engine/base/Log.h"
#include "platform/Device.h"

#include <gmock/gmock.h>

using platform::Device;
using testing::ElementsAre;

TEST(Device, ReadsTheLanguageOfTheLocale) {
    const std::pair<const char*, int> cases[] = {{"en_GB.UTF-8", 10}, {"es", 34},    {"vi_VN", 39},
                                                 {"nb_NO", 26},       {"de:en", 15}, {"zh", 6},
                                                 {"zh_CN.UTF-8", 40}, {"zh_TW", 41}, {"C.UTF-8", 42}};
    for (const auto& [locale, code] : cases) {
        Device::I().SetLocale(locale);
        EXPECT_EQ(Device::I().LanguageCode(), code) << locale;
    }
}

TEST(Device, MailGoesByArgumentListOrElseSaysWhereTheFileIs) {
    engine::Owner listener;
    engine::LogCapture log;
    std::vector<std::string> toasts, launched;
    bool installed = true;
    Device::I().toast.Connect(&listener, [&](const std::string& text) { toasts.push_back(text); });
    Device::I().SetLauncher([&](const auto& arguments) {
        launched = arguments;
        return installed;
    });

    Device::I().OpenUrl("file:///etc/passwd");
    EXPECT_TRUE(launched.empty());
    Device::I().SendEmail("help@example.org", "a; $(b)", "body", "/data/report");
    EXPECT_THAT(launched, ElementsAre("xdg-email", "--utf8", "--subject", "a; $(b)", "--body", "body", "--attach",
                                      "/data/report", "mailto:help@example.org"));
    installed = false;
    Device::I().SendEmail("help@example.org", "title", "body", "/data/report");
    EXPECT_THAT(toasts, ElementsAre("help@example.org\n/data/report"));
}

TEST(Device, SpawnNoticesAMissingProgram) {
    EXPECT_TRUE(Device::Spawn({"true"}));
    EXPECT_FALSE(Device::Spawn({"no-such-opener"}));
}
