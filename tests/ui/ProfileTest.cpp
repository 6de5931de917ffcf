#include "app/AppTest.h"
#include "app/popups/CommonTip.h"
#include "engine/gui/TextInput.h"
#include "model/Calculation.h"
#include "model/features/account/CalcBase.h"
#include "ui/character/profile/ProfileScreens.h"

#include "support/NameCases.h"

namespace {

class Profile : public AppTest {
protected:
    Profile() {
        RegisterProfileScreens();
        Login();
    }

    static const std::string& Name() { return Calculation::I().BaseInfo.AccountInfo.Name; }

    // The text of the newest tip, or nothing.
    std::string NewestTip() const {
        const gui::Component* pane = windows.GetUI(UIId::CommonTip)->ContentPane();
        for (int i = pane->ChildCount() - 1; i >= 0; --i) {
            if (const auto* tip = pane->ChildAt<TipItem>(i)) return tip->Child<gui::Text>("txt_title")->GetText();
        }
        return {};
    }

    // Why the name was refused, as the player reads it: the note beside the name while it shows, else the newest tip.
    std::string Refusal(const UIWindow* window) const {
        const auto* note = window->Child<gui::Text>("txt_name_refused");
        return note->IsShown() ? note->GetText() : NewestTip();
    }
};

}  // namespace

TEST_F(Profile, ANameOthersWouldSeeTurnedOrBrokenGivesWayToTheOldOne) {
    const std::string old = Name();
    const std::pair<const char*, const char*> refused[] = {
        {"", "03_main_ChangeHeadPortraitPop_null"},
        {"    ", "03_main_ChangeHeadPortraitPop_null"},
        {"\u200d\u200d\u200d", "03_main_ChangeHeadPortraitPop_null"},
        {"\u3164\u3164", "03_main_ChangeHeadPortraitPop_null"},
        {"\u202eecila", "UITips_TextHidden"},
        {"\u2066ann\u2069", "UITips_TextHidden"},
        {"ann\u061c", "UITips_TextHidden"},
        {"\ufeffann", "UITips_TextHidden"},
        {"\u200bann", "UITips_TextHidden"},
        {"ann\nbob: hi", "UITips_TextHidden"},
        {"ann\x7f", "UITips_TextHidden"},
        {"ann\u0085", "UITips_TextHidden"},
        // The server refuses a name that ends in half a character; the note beside the name says so.
        {"Ringer🇫", "UITips_TextCut"},
        {"Ringer🇫 ", "UITips_TextCut"},
        {"Ringer\u200d", "UITips_TextCut"},
        {"Bo🏴\U000e0067\U000e0062", "UITips_TextCut"},
        {"A🏴\U000e0067\U000e0062Bcd", "UITips_TextCut"},
    };
    for (const auto& [typed, tip] : refused) {
        UIWindow* window = Open(UIId::ChangeHeadPortraitPop);
        window->Child<gui::TextInput>("input_name")->SetLiteral(typed);
        Tap(window->Child("btn_change"));
        Wait(0.4f);
        EXPECT_EQ(Name(), old) << typed;
        EXPECT_EQ(Refusal(window), BLocalization::Local(tip)) << typed;
    }

    UIWindow* window = Open(UIId::ChangeHeadPortraitPop);
    window->Child<gui::TextInput>("input_name")->SetLiteral("  Ñandú 👍🏽 ");
    Tap(window->Child("btn_change"));
    EXPECT_EQ(Name(), "Ñandú 👍🏽");
}

// A name's length is counted by what is drawn: a flag is one character, however many code points spell it, and as
// wide as one of Chinese. A name too long for others' lists is refused where it was typed: the window stays, with
// the name and the tip. The server counts alike (Server.APlayersNameIsAsLongAsItIsDrawn).
TEST_F(Profile, ANameIsAsLongAsItIsDrawnAndOneTooLongStaysInItsWindowWithTheTip) {
    for (const auto& [typed, taken] : NamesAtTheirLimit()) {
        engine::WallClock::I().Advance(3601);  // a name may change once an hour
        const std::string old = Name();
        UIWindow* window = Open(UIId::ChangeHeadPortraitPop);
        auto* field = window->Child<gui::TextInput>("input_name");
        field->SetLiteral(typed);
        Tap(window->Child("btn_change"));
        Wait(0.4f);
        if (taken) {
            EXPECT_EQ(Name(), typed);
            EXPECT_EQ(windows.GetShownUI<UIWindow>(UIId::ChangeHeadPortraitPop), nullptr) << typed;
            continue;
        }
        ASSERT_EQ(windows.GetShownUI<UIWindow>(UIId::ChangeHeadPortraitPop), window) << typed;
        EXPECT_EQ(field->GetText(), typed);
        EXPECT_EQ(NewestTip(), BLocalization::Local("03_main_ChangeHeadPortraitPop_nameUpperLimit")) << typed;
        EXPECT_EQ(Name(), old);
        windows.HideUI(UIId::ChangeHeadPortraitPop);
        Wait(0.4f);
    }
}

// A refused name typed again and again, one keystroke at a time, raises its tip once: each new one takes the last
// one's place, wholly on the screen. Another tip still shows beside it. A name of spaces only is refused; a hidden
// character never comes into the field to be refused.
TEST_F(Profile, ARefusalTypedAgainAndAgainShowsOneTipInsideTheScreen) {
    UIWindow* window = Open(UIId::ChangeHeadPortraitPop);
    auto* field = window->Child<gui::TextInput>("input_name");
    Tap(field);
    field->SetLiteral("");
    const gui::Component* pane = windows.GetUI(UIId::CommonTip)->ContentPane();
    const auto tipsShown = [&] {
        std::vector<const TipItem*> shown;
        for (int i = 0; i < pane->ChildCount(); ++i) {
            if (const auto* tip = pane->ChildAt<TipItem>(i); tip && tip->IsShown()) shown.push_back(tip);
        }
        return shown;
    };
    for (const char* typed : {" ", "\u3000"}) {
        for (int key = 0; key < 8; ++key) {
            engine::Input::I().Post({.type = engine::InputEvent::Type::Text, .text = typed});
            Wait(0.15f);
        }
        const auto shown = tipsShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front()->Child<gui::Text>("txt_title")->GetText(),
                  BLocalization::Local("03_main_ChangeHeadPortraitPop_null"));
        const engine::Rect place = shown.front()->RootBounds();
        EXPECT_GE(place.y, 0);
        EXPECT_LE(place.MaxY(), engine::ScreenSize.y);
        Wait(3);
        field->SetLiteral("");
    }
    windows.ShowTip("elsewhere");
    Tap(field);
    engine::Input::I().Post({.type = engine::InputEvent::Type::Text, .text = " "});
    Wait(0.15f);
    EXPECT_EQ(tipsShown().size(), 2u);
}
