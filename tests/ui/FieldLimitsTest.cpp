#include "app/AppTest.h"
#include "contracts/GuildRecords.h"
#include "engine/gui/TextInput.h"
#include "engine/text/Graphemes.h"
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
    // What is typed after `room` characters short of the limit, and what of it the field keeps. A character counts
    // one, however many code points it is made of.
    const struct {
        size_t room;
        std::string typed, kept;
    } cases[] = {
        {0, "🇫🇷", ""},
        {1, "🇫🇷🇩🇪", "🇫🇷"},
        {0, "👨‍👩‍👧", ""},
        {1, "👨‍👩‍👧!", "👨‍👩‍👧"},
        {1, "👩🏽‍🚀", "👩🏽‍🚀"},
        {1, "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
         "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},
        {1, "e\u0301\u0323", "e\u0301\u0323"},
        {1, "中文", "中"},
        {1, "\u1100\u1161\u11a8", "\u1100\u1161\u11a8"},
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
        EXPECT_EQ(engine::CharacterCount(field->GetText()), int(limit)) << path;
        windows.HideUI(id);
        Wait(0.4f);
    }
}

// A keyboard or an input method may send a character's code points one by one. At the limit, one that does not fit
// is refused and what the field held stays, but for a half that nothing could now make whole: a flag's first letter, a
// joiner at the end. Chinese comes before it, as a player of the Chinese game would have typed.
TEST_F(FieldLimits, TypedACodePointAtATimeEachFieldKeepsWhatItHeld) {
    const struct {
        UIId window;
        const char* field;
        int limit;
    } fields[] = {
        {UIId::SociatySetPop, "input_name", GuildTextLimit::Name},
        {UIId::SociatySetPop, "input_desc", GuildTextLimit::Desc},
        {UIId::ChangeHeadPortraitPop, "input_name", 40},
        {UIId::RewardCodePop, "txt_code", 40},
    };
    const auto chinese = [](int units) {
        std::string text;
        for (int i = 0; i < units; ++i) text += i % 2 ? "会" : "公";
        return text;
    };
    // The code points typed when `room` characters are left, and what is added to the field by the end.
    const struct {
        int room;
        std::vector<std::string> points;
        std::string added;
    } cases[] = {
        {1, {"👍", "🏽"}, "👍🏽"},
        {0, {"👨", "\u200d", "👩", "\u200d", "👧"}, ""},
        {1, {"👨", "\u200d", "👩", "\u200d", "👧"}, "👨‍👩‍👧"},
        {1, {"👨", "\u200d", "x"}, "👨"},
        {2, {"👨", "\u200d", "x"}, "👨‍x"},
        {1, {"e", "\u0301"}, "e\u0301"},
        {1, {"🇫", "x"}, ""},
        {1, {"🇫", "🇷"}, "🇫🇷"},
        {1, {"🇫", "🇷", "🇩"}, "🇫🇷"},
        {1, {"क", "ि"}, "कि"},
    };
    for (const auto& [id, path, limit] : fields) {
        UIWindow* window = Open(id);
        ASSERT_NE(window, nullptr) << path;
        auto* field = window->Child<gui::TextInput>(path);
        ASSERT_NE(field, nullptr) << path;
        Tap(field);
        for (const auto& [room, points, added] : cases) {
            field->SetLiteral("");
            const std::string before = chinese(limit - room);
            Type(before);
            for (const std::string& point : points) Type(point);
            EXPECT_EQ(field->GetText(), before + added) << path << ", " << room << " left: " << points.front();
            EXPECT_FALSE(engine::EndsInCutCharacter(field->GetText())) << path;
        }
        windows.HideUI(id);
        Wait(0.4f);
    }
}
