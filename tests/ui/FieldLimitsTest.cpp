#include "app/AppTest.h"
#include "engine/gui/TextInput.h"
#include "ui/character/profile/ProfileScreens.h"
#include "ui/guild/GuildScreens.h"
#include "ui/shop/ShopScreens.h"

namespace {

class FieldLimits : public AppTest {
protected:
    FieldLimits() {
        RegisterProfileScreens();
        RegisterGuildScreens();
        RegisterShopScreens();
        Login();
    }

    static void Type(const std::string& text) {
        engine::Input::I().Post({.type = engine::InputEvent::Type::Text, .text = text});
        engine::StepFrame();
    }
};

}  // namespace

// Each field with a limit takes or drops whole characters at its edge: a flag, a family, an astronaut, a letter with
// its mark, Chinese. What the field kept is what would be sent. The chat's field, which needs a guild, is played.
TEST_F(FieldLimits, EachFieldTakesOrDropsWholeCharactersAtItsEdge) {
    const struct {
        UIId window;
        const char* field;
        size_t limit;
    } fields[] = {
        {UIId::SociatySetPop, "input_name", 20},
        {UIId::SociatySetPop, "input_desc", 120},
        {UIId::ChangeHeadPortraitPop, "input_name", 40},
        {UIId::RewardCodePop, "txt_code", 40},
    };
    const auto a = [](size_t count) { return std::string(count, 'a'); };
    // What is typed after `room` units short of the limit, and what of it the field keeps.
    const struct {
        size_t room;
        std::string typed, kept;
    } cases[] = {
        {3, "🇫🇷", ""},
        {4, "🇫🇷🇩🇪", "🇫🇷"},
        {7, "👨‍👩‍👧", ""},
        {8, "👨‍👩‍👧!", "👨‍👩‍👧"},
        {6, "👩🏽‍🚀", ""},
        {7, "👩🏽‍🚀", "👩🏽‍🚀"},
        {2, "e\u0301\u0301", ""},
        {1, "中文", "中"},
        {3, "\u1100\u1161\u11a8", "\u1100\u1161\u11a8"},
    };
    for (const auto& [id, path, limit] : fields) {
        UIWindow* window = Open(id);
        ASSERT_NE(window, nullptr) << path;
        auto* field = window->Child<gui::TextInput>(path);
        ASSERT_NE(field, nullptr) << path;
        Tap(field);
        for (const auto& [room, typed, kept] : cases) {
            field->SetLiteral("");
            Type(a(limit - room));
            Type(typed);
            EXPECT_EQ(field->GetText(), a(limit - room) + kept) << path << ": " << typed;
        }
        field->SetLiteral("");
        Type("中文" + a(limit));
        EXPECT_EQ(gui::Utf16Length(field->GetText()), int(limit)) << path;
        windows.HideUI(id);
        Wait(0.4f);
    }
}
