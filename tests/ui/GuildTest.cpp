#include "app/AppTest.h"
#include "app/popups/CommonTip.h"
#include "contracts/GuildRecords.h"
#include "contracts/NetEvent.h"
#include "engine/gui/TextInput.h"
#include "ui/guild/GuildScreens.h"
#include "ui/guild/SociatyMemberInfoPop.h"

namespace {

class Guild : public AppTest {
protected:
    Guild() {
        RegisterGuildScreens();
        Login();
    }

    // The game server's answer to a look-up of the player with this id.
    static void Reply(const std::string& id, int stage) {
        const NetUserInfoRep user{{.id = id, .stage = stage, .pet = 5, .suit = 4, .artifact = 2, .talent = 3}};
        BEventMgr::I().dispatchEvent(NetEvent::FindUser, user);
        Wait(0.1f);
    }

    // The texts of the tips that are rising, the newest last.
    std::vector<std::string> Tips() const {
        std::vector<std::string> shown;
        const gui::Component* pane = windows.GetUI(UIId::CommonTip)->ContentPane();
        for (int i = 0; i < pane->ChildCount(); ++i) {
            if (const auto* tip = pane->ChildAt<TipItem>(i))
                shown.push_back(tip->Child<gui::Text>("txt_title")->GetText());
        }
        return shown;
    }
};

TEST_F(Guild, AMembersFiguresAreShownOnceHoweverOftenTheyArrive) {
    UIWindow* window = Open(UIId::SociatyMemberInfoPop, SociatyMemberInfoParam{.Id = "41", .Name = "Brann"});
    const auto* list = window->Child<gui::List>("list");
    const auto figures = [list] {
        std::vector<std::string> shown;
        for (int i = 0; i < list->ChildCount(); ++i)
            shown.push_back(list->ChildAt<MemberInfoCell>(i)->Child<gui::Text>("txt_value")->GetText());
        return shown;
    };

    Reply("41", 120);
    Reply("41", 130);
    Reply("77", 999);
    EXPECT_THAT(figures(), testing::ElementsAre("130", "2", "3", "4", "5"));
}

TEST_F(Guild, ANewGuildsNameIsCheckedAsTheServerWillCheckIt) {
    UIWindow* window = Open(UIId::SociatySetPop);
    auto* name = window->Child<gui::TextInput>("input_name");
    const std::pair<const char*, const char*> cases[] = {
        {"        ", "UITips_UnionName"},
        {"  ab  ", "UITips_UnionName"},
        {"\u3164\u3164\u3164\u3164", "UITips_UnionName"},
        {"\u200b\u200b\u200b\u200b", "UITips_TextHidden"},
        {"abc\u202edcba", "UITips_TextHidden"},
        {"abcd\x7f", "UITips_TextHidden"},
    };
    for (const auto& [typed, tip] : cases) {
        name->SetLiteral(typed);
        Tap(window->Child("btn_create"));
        ASSERT_FALSE(Tips().empty()) << typed;
        EXPECT_EQ(Tips().back(), BLocalization::Local(tip)) << typed;
    }
}

}  // namespace
