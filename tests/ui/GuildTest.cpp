#include "app/AppTest.h"
#include "app/popups/CommonTip.h"
#include "contracts/GuildRecords.h"
#include "contracts/NetEvent.h"
#include "contracts/OnlinePort.h"
#include "engine/gui/TextInput.h"
#include "playerdata/comps/CompCash.h"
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

TEST_F(Guild, ANewGuildsDescriptionIsCheckedAsTheServerWillCheckIt) {
    struct Founding : OnlinePort {
        void CreateUnion(int, const std::string&, const std::string& desc, int, int) override { sent.push_back(desc); }
        std::vector<std::string> sent;
    };
    const auto& online = OnlinePort::Wire<Founding>();
    Saved<CompCash>().AddDiamon(10'000, true);
    UIWindow* window = Open(UIId::SociatySetPop);
    window->Child<gui::TextInput>("input_name")->SetLiteral("Iron Keep");
    // What is sent, or else the tip that is shown.
    const struct {
        const char* typed;
        std::optional<std::string> sent;
        const char* tip = nullptr;
    } cases[] = {
        {"\u202eecila", std::nullopt, "UITips_TextHidden"},
        {"Friendly\x7f", std::nullopt, "UITips_TextHidden"},
        {"\ufeffFriendly", std::nullopt, "UITips_TextHidden"},
        {"\u200d\n\u200d", std::nullopt, "UITips_TextHidden"},
        {"Friendly\r\nBoss at 8", std::nullopt, "UITips_TextHidden"},
        {"1\n2\n3\n4\n5", std::nullopt, "UITips_DescLines"},
        {" Friendly\nBoss at 8\n", "Friendly\nBoss at 8"},
        {"1\n2\n3\n4\n\n", "1\n2\n3\n4"},
        {"  ", ""},
    };
    for (const auto& [typed, sent, tip] : cases) {
        Wait(2);  // the tip of the case before has risen away: a tip that is up only starts over
        const size_t tips = Tips().size(), sends = online.sent.size();
        window->Child<gui::TextInput>("input_desc")->SetLiteral(typed);
        Tap(window->Child("btn_create"));
        if (sent) {
            ASSERT_EQ(online.sent.size(), sends + 1) << typed;
            EXPECT_EQ(online.sent.back(), *sent) << typed;
        } else {
            EXPECT_EQ(online.sent.size(), sends) << typed;
            ASSERT_EQ(Tips().size(), tips + 1) << typed;
            EXPECT_THAT(Tips().back(), testing::StartsWith(BLocalization::Local(tip))) << typed;
        }
    }
}

}  // namespace
