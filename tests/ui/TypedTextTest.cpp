#include <utf8.h>

#include "app/AppTest.h"
#include "contracts/GuildText.h"
#include "contracts/OnlinePort.h"
#include "engine/gui/TextInput.h"
#include "engine/text/Characters.h"
#include "model/features/account/CalcSetting.h"
#include "playerdata/comps/CompCash.h"
#include "ui/guild/GuildChat.h"
#include "ui/guild/GuildScreens.h"
#include "ui/shop/ShopScreens.h"

namespace {

class TypedText : public AppTest {
protected:
    TypedText() {
        Rows<TableExchangeCode>(
            R"({"Id": 1, "Code": "DOWNSPIRE", "Enable": 0, "RewardType1": "Diamond", "ItemData1": [200]})");
        RegisterGuildScreens();
        RegisterShopScreens();
        Login();
    }

    static void Paste(const std::string& text) {
        engine::Input::I().SetClipboard(text);
        engine::Input::I().Post({.type = engine::InputEvent::Type::KeyDown, .key = engine::Key::V, .control = true});
        engine::StepFrame();
    }
    static void SelectAll() {
        engine::Input::I().Post({.type = engine::InputEvent::Type::KeyDown, .key = engine::Key::A, .control = true});
        engine::StepFrame();
    }
    static void Type(const std::string& text) {
        engine::Input::I().Post({.type = engine::InputEvent::Type::Text, .text = text});
        engine::StepFrame();
    }
    // As a keyboard that sends each code point on its own.
    static void Spell(const std::string& text) {
        for (char32_t code : utf8::utf8to32(text)) Type(utf8::utf32to8(std::u32string(1, code)));
    }
};

// A port that keeps the name and description of every guild founded.
struct Founding : OnlinePort {
    void CreateUnion(int, const std::string& name, const std::string& desc, int, int) override {
        sent.push_back(name + "|" + desc);
    }
    std::vector<std::string> sent;
};

}  // namespace

// A code or an id is read without the white space it was copied with, whatever kind: a line break of any system, a
// tab, a space of any script, a byte-order mark. What is inside it is part of it: a space or a tab there (which the
// field takes as a space) makes another text, as does a joiner, which the text rules allow. Broken bytes stay.
TEST_F(TypedText, ACodeOrAnIdIsReadWithoutTheWhiteSpaceAroundIt) {
    const struct {
        std::string typed, read;
    } cases[] = {
        {"DOWNSPIRE", "DOWNSPIRE"},
        {"DOWNSPIRE\r\n", "DOWNSPIRE"},
        {"DOWNSPIRE\n", "DOWNSPIRE"},
        {"DOWNSPIRE\r", "DOWNSPIRE"},
        {"  DOWNSPIRE \t", "DOWNSPIRE"},
        {"\tDOWNSPIRE", "DOWNSPIRE"},
        {"\ufeffDOWNSPIRE", "DOWNSPIRE"},
        {"\ufeff 100003\r\n", "100003"},
        {"\u00a0100003\u3000\u2028", "100003"},
        {"\u0085\u2029100003\v\f", "100003"},
        {"DOWN SPIRE", "DOWN SPIRE"},
        {" DOWN\tSPIRE\r\n", "DOWN\tSPIRE"},
        {"1000 03", "1000 03"},
        {"DOWN\u200dSPIRE\n", "DOWN\u200dSPIRE"},
        {" \xff"
         "DOWNSPIRE ",
         "\xff"
         "DOWNSPIRE"},
        {" \r\n\ufeff\t", ""},
        {"", ""},
    };
    for (const auto& [typed, read] : cases) EXPECT_EQ(engine::Unwrapped(typed), read) << typed;
}

// The gift code field, given a code as it comes from a message, a page or a keyboard: the code is redeemed when what
// shows in the field, less the white space around it, is the code. Marks that show nothing never enter the field;
// a space inside, a joiner, another case or a second copy after a line break is another code.
TEST_F(TypedText, AGiftCodeIsRedeemedAsThePlayerSeesIt) {
    const struct {
        std::string entered;
        bool redeemed;
    } cases[] = {
        {"DOWNSPIRE", true},
        {"DOWNSPIRE\r\n", true},
        {"DOWNSPIRE\n", true},
        {" DOWNSPIRE ", true},
        {"\tDOWNSPIRE\t", true},
        {"\ufeffDOWNSPIRE", true},
        {"\ufeffDOWNSPIRE\r\n", true},
        {"\u00a0DOWNSPIRE\u3000", true},
        {"DOWN\u200bSPIRE", true},
        {"DOWN\u00adSPIRE", true},
        {"\u202eDOWNSPIRE\u202c", true},
        {"\u2066DOWNSPIRE\u2069\u061c", true},
        {"DOWN SPIRE", false},
        {"DOWN\tSPIRE", false},
        {"DOWN\u200dSPIRE", false},
        {"downspire", false},
        {"DOWNSPIRE\r\nDOWNSPIRE", false},
        {"DOWNSPIRE.", false},
    };
    UIWindow* window = Open(UIId::RewardCodePop);
    auto* field = window->Child<gui::TextInput>("txt_code");
    for (const bool typed : {false, true}) {
        for (const auto& [entered, redeemed] : cases) {
            calc.Setting.ReceivedCodeList.clear();
            const double diamonds = Saved<CompCash>().diamondCash;
            Tap(field);
            field->SetLiteral("");
            typed ? Spell(entered) : Paste(entered);
            Tap(window->Child("btn_ok"));
            Wait(0.2f);
            EXPECT_EQ(Saved<CompCash>().diamondCash - diamonds, redeemed ? 200 : 0)
                << (typed ? "typed: " : "pasted: ") << entered;
        }
    }
}

// Each format character that the text rules refuse, pasted or typed into each field the player writes in, never enters
// it, so that what OK checks is what the player sees; the joiners of an emoji family and the tags of a flag stay, and
// a letter's first few marks.
TEST_F(TypedText, AFormatCharacterThatTheRulesRefuseNeverEntersAField) {
    const std::vector<std::string> refused = {
        "\u200b", "\ufeff", "\u00ad",     "\u202e",     "\u2066",     "\u061c",     "\u200e", "\u200f",
        "\u202a", "\u202c", "\u2060",     "\u2064",     "\u2069",     "\u206f",     "\u180e", "\u0600",
        "\u06dd", "\ufff9", "\U000110bd", "\U0001d173", "\U000e0001", "\U000e0067",
    };
    const std::string family = "👨\u200d👩\u200d👧",
                      scotland = "🏴\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f";
    const auto times = [](int count, const std::string& text) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    const struct {
        std::string entered, kept;
    } allowed[] = {
        {family, family},
        {scotland, scotland},
        {"\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645", "\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645"},
        {"🏴\u200b\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f", scotland},
        // A letter keeps its first few marks; more would be drawn over the lines around it.
        {"Ze" + times(20, "\u0301") + times(20, "\u0323") + "!", "Ze" + times(4, "\u0301") + "!"},
        {"A" + times(50, "\u0e49") + times(40, "\u0301"), "A" + times(4, "\u0e49")},
        {"Vie\u0302\u0323t", "Vie\u0302\u0323t"},
    };

    // The chat's field is the chat page's own, which needs no window of a guild to be written in.
    const struct {
        UIId window;
        const char* path;
        bool description = false;
    } fields[] = {
        {UIId::RewardCodePop, "txt_code"},         {UIId::SociatyFindPop, "input"}, {UIId::SociatySetPop, "input_name"},
        {UIId::SociatySetPop, "input_desc", true}, {UIId::None, "input"},
    };
    for (const auto& [id, path, description] : fields) {
        Node_Chat* chat = id == UIId::None ? gui::Root::I().AddChild(FGUIConfig::Create<Node_Chat>()) : nullptr;
        gui::TextInput* field = chat ? chat->Child<gui::TextInput>(path) : Open(id)->Child<gui::TextInput>(path);
        const std::string where = chat ? std::string("chat") : path;
        for (const bool typed : {false, true}) {
            const auto enter = [&](const std::string& text) {
                field->SetLiteral("");
                typed ? Spell(text) : Paste(text);
            };
            Tap(field);
            for (const std::string& mark : refused) {
                enter("Iron" + mark + "Keep" + mark);
                EXPECT_EQ(field->GetText(), "IronKeep")
                    << where << (typed ? " typed U+" : " pasted U+") << std::hex << uint32_t(utf8::utf8to32(mark)[0]);
            }
            for (const auto& [entered, kept] : allowed) {
                enter("Iron " + entered);
                EXPECT_EQ(field->GetText(), "Iron " + kept) << where << (typed ? " typed " : " pasted ") << entered;
                // OK reads it by the same rules, and has nothing to refuse.
                const std::string& text = field->GetText();
                EXPECT_TRUE(description ? GuildText::CleanDescription(text) : GuildText::Clean(text)) << where;
            }
        }
        if (chat) chat->Dispose();
        if (!chat) windows.HideUI(id);
        Wait(0.5f);
    }

    // The guild founded from what was pasted has the name and description that the player saw.
    const auto& online = OnlinePort::Wire<Founding>();
    Saved<CompCash>().AddDiamon(10'000, true);
    UIWindow* founding = Open(UIId::SociatySetPop);
    // Over the draft the window keeps of what was typed before.
    Tap(founding->Child("input_name"));
    SelectAll();
    Paste("\ufeffIron\u200bKeep\u202e\r\n");
    Tap(founding->Child("input_desc"));
    SelectAll();
    Paste("\u2066We climb\u2069\r\n\u00adtogether " + family);
    Tap(founding->Child("btn_create"));
    EXPECT_THAT(online.sent, testing::ElementsAre("IronKeep|We climb\ntogether " + family));
}
