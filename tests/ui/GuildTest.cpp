#include "app/AppTest.h"
#include "app/popups/CommonTip.h"
#include "contracts/GuildRecords.h"
#include "contracts/NetEvent.h"
#include "contracts/OnlinePort.h"
#include "core/BLocalization.h"
#include "engine/gui/TextInput.h"
#include "engine/text/Bidi.h"
#include "playerdata/comps/CompCash.h"
#include "support/Screenshot.h"
#include "ui/guild/GuildChat.h"
#include "ui/guild/GuildScreens.h"
#include "ui/guild/SociatyInfo.h"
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

    // A port that keeps the description of every guild founded.
    struct Founding : OnlinePort {
        void CreateUnion(int, const std::string&, const std::string& desc, int, int) override { sent.push_back(desc); }
        std::vector<std::string> sent;
    };

    // The founding window, with the diamonds a guild costs and a name that passes, so that only its description
    // decides.
    UIWindow* OpenFounding() {
        Saved<CompCash>().AddDiamon(10'000, true);
        UIWindow* window = Open(UIId::SociatySetPop);
        window->Child<gui::TextInput>("input_name")->SetLiteral("Iron Keep");
        return window;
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
    const auto& online = OnlinePort::Wire<Founding>();
    UIWindow* window = OpenFounding();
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
        // The tip of the case before has gone, as the same tip asked again would only start again.
        Wait(3);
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

// The description's field refuses a fifth line as OK would, as it is typed or pasted, with the same tip once for each
// edit; what it kept then goes.
TEST_F(Guild, ADescriptionRefusesALinePastItsLastAsItIsTypedOrPasted) {
    const auto& online = OnlinePort::Wire<Founding>();
    UIWindow* window = OpenFounding();
    auto* desc = window->Child<gui::TextInput>("input_desc");
    const auto send = [](engine::InputEvent event) {
        engine::Input::I().Post(std::move(event));
        engine::StepFrame();
    };
    const auto press = [&](engine::Key key, bool control = false) {
        send({.type = engine::InputEvent::Type::KeyDown, .key = key, .control = control});
    };
    const std::string tip = BLocalization::Local("UITips_DescLines", GuildTextLimit::DescLines);
    const auto tipsOfLines = [&] { return std::ranges::count(Tips(), tip); };

    Tap(desc);
    send({.type = engine::InputEvent::Type::Text, .text = "Friendly\nBoss at 8\nAll welcome\nNo bots"});
    press(engine::Key::Enter);
    send({.type = engine::InputEvent::Type::Text, .text = "!"});
    EXPECT_EQ(desc->GetText(), "Friendly\nBoss at 8\nAll welcome\nNo bots!");
    EXPECT_EQ(tipsOfLines(), 1);

    Wait(3);
    press(engine::Key::A, true);
    engine::Input::I().SetClipboard("One\r\nTwo\r\nThree\r\nFour\r\nFive\r\nSix");
    press(engine::Key::V, true);
    EXPECT_EQ(desc->GetText(), "One\nTwo\nThree\nFour");
    EXPECT_EQ(tipsOfLines(), 1) << "one tip for the paste, however many lines it cut";

    Tap(window->Child("btn_create"));
    EXPECT_THAT(online.sent, testing::ElementsAre("One\nTwo\nThree\nFour"));
}

// The server refuses a text that ends in half a character. The game tells the player so beside the field, sends
// nothing, and takes the note away once the player edits that field; the same text without its half goes.
TEST_F(Guild, ANameOrDescriptionEndingInHalfACharacterIsRefusedBesideItsField) {
    struct Founding : OnlinePort {
        void CreateUnion(int, const std::string& name, const std::string& desc, int, int) override {
            sent.push_back(name + "|" + desc);
        }
        std::vector<std::string> sent;
    };
    const auto& online = OnlinePort::Wire<Founding>();
    Saved<CompCash>().AddDiamon(10'000, true);
    UIWindow* window = Open(UIId::SociatySetPop);
    auto* name = window->Child<gui::TextInput>("input_name");
    auto* desc = window->Child<gui::TextInput>("input_desc");
    const auto* nameNote = window->Child<gui::Text>("txt_name_refused");
    const auto* descNote = window->Child<gui::Text>("txt_desc_refused");
    const std::string reason = BLocalization::Local("UITips_TextCut");
    // The name and description typed, and whether the note shows beside each.
    const struct {
        const char *name, *desc;
        bool nameRefused, descRefused;
    } cases[] = {
        {"Tower Ringers🇫", "", true, false},           {"Tower Ringers🇫 ", "", true, false},
        {"Tower Ringers\u200d", "", true, false},      {"Tower Ringers🏴\U000e0067\U000e0062", "", true, false},
        {"Tower Ringers", "Bonjour 🇫🇷🇫", false, true}, {"Tower Ringers", "Bonjour 👨\u200d\n", false, true},
    };
    for (const auto& [typedName, typedDesc, nameRefused, descRefused] : cases) {
        name->SetLiteral(typedName);
        desc->SetLiteral(typedDesc);
        Tap(window->Child("btn_create"));
        EXPECT_TRUE(online.sent.empty()) << typedName << typedDesc;
        EXPECT_EQ(nameNote->IsShown(), nameRefused) << typedName;
        EXPECT_EQ(descNote->IsShown(), descRefused) << typedDesc;
        EXPECT_EQ(window->Child("txt_tips1")->IsShown(), !nameRefused) << typedName;
        EXPECT_EQ((nameRefused ? nameNote : descNote)->GetText(), reason);
        // An edit of the field takes its note away.
        Tap(nameRefused ? name : desc);
        for (engine::Key key : {engine::Key::End, engine::Key::Backspace})
            engine::Input::I().Post({.type = engine::InputEvent::Type::KeyDown, .key = key});
        engine::StepFrame();
        EXPECT_FALSE(nameNote->IsShown() || descNote->IsShown()) << typedName << typedDesc;
    }
    name->SetLiteral("Tower Ringers🇫🇷");
    desc->SetLiteral("Bonjour 🇫🇷");
    Tap(window->Child("btn_create"));
    EXPECT_THAT(online.sent, testing::ElementsAre("Tower Ringers🇫🇷|Bonjour 🇫🇷"));
}

}  // namespace

// A name of only characters that show nothing, kept from before names had rules, is shown as the game shows a player
// who has no name: in the member's row, in the window of the member, and in the notice of their promotion.
TEST_F(Guild, ANameThatShowsNothingIsShownAsANamelessPlayer) {
    BLocalization::ParseTable(
        "key\ten\tes\n\tEnglish\tEspañol\nPlayer\tPlayer\tJugador\n"
        "ChatMsgType_PositionUp\t{0} was promoted to {1}.\t{0} ascendió a {1}.\nSociaty_Leader\tElder\tVeterano\n");
    BLocalization::SetLanguage(2);
    const std::string nameless = BLocalization::Local("Player");
    ASSERT_EQ(nameless, "Jugador");
    auto* cell = gui::Root::I().AddChild(FGUIConfig::Create<SociatyMemberCell>());
    for (const char* name : {"", "   ", "\u200b\u200b", "\u3164\u3164", "\u2066\u2069", "\u200d\ufe0f", "\u00ad"}) {
        cell->SetData(UnionMember(NetBaseMemberRep{.id = "41", .name = name, .pos = UnionPosition::Normal}));
        EXPECT_EQ(cell->Child<gui::Text>("txt_name")->GetText(), nameless) << "row of \"" << name << "\"";

        UIWindow* window = Open(UIId::SociatyMemberInfoPop, SociatyMemberInfoParam{.Id = "41", .Name = name});
        EXPECT_EQ(window->Child<gui::Text>("txt_name")->GetText(), nameless) << "window of \"" << name << "\"";
        windows.HideUI(UIId::SociatyMemberInfoPop);
        Wait(0.4f);

        const std::string notice =
            UnionMsg(NetSysMsgRep{.type = ChatMsgType::PositionUp, .name = name, .pos = UnionPosition::Elite})
                .ToString();
        EXPECT_TRUE(notice.starts_with(engine::Isolated(nameless))) << "notice of \"" << name << "\": " << notice;
    }
    // As the player sees them, side by side: the row and the notice of a name of two Hangul fillers.
    const std::string fillers = "\u3164\u3164";
    cell->SetData(UnionMember(NetBaseMemberRep{.id = "41", .name = fillers, .pos = UnionPosition::Normal}));
    cell->SetPosition(70, 300);
    cell->SetWidth(600);
    ChatCell* notice = gui::Root::I().AddChild(FGUIConfig::Create<ChatCell_Tips>());
    notice->SetData(
        UnionMsg(NetSysMsgRep{.type = ChatMsgType::PositionUp, .name = fillers, .pos = UnionPosition::Elite}));
    notice->SetPosition(70, 420);
    notice->SetWidth(600);
    Screenshot("guild_nameless");
    EXPECT_EQ(notice->Child<gui::Text>("title")->GetText(), engine::Isolated(nameless) + " ascendió a Veterano.");
    notice->Dispose();

    // A name with something to see keeps its own letters, its invisible ones too.
    cell->SetData(UnionMember(NetBaseMemberRep{.id = "41", .name = "Bo\u200b", .pos = UnionPosition::Normal}));
    EXPECT_EQ(cell->Child<gui::Text>("txt_name")->GetText(), "Bo\u200b");
    cell->Dispose();
    BLocalization::ParseTable("");
}
