/*
 * Opens the version gift window in four situations and checks when its button can be pressed, what
 * it reads, and whether the gift lands in the player's received list. The fixture sets up one
 * reward row and logs in. Each case then swaps the version table and the saved list, calls Reload,
 * and only then opens the window, so that it starts from that case's data.
 */
#include <algorithm>

#include "Version.h"
#include "actions/GameActionPort.h"
#include "actions/frame/ActionFrame.h"
#include "app/AppTest.h"
#include "model/features/account/CalcBase.h"
#include "playerdata/comps/CompBase.h"
#include "ui/shop/ShopScreens.h"

namespace {

constexpr int gift = 7;

class Compensation : public AppTest {
protected:
    Compensation() {
        ActionPort::Wire<GameActionPort>();
        RegisterShopScreens();
        Rows<TableUpdateCompensation>(R"({"Id": 7, "RewardType": "Diamond", "RewardValue": 50})");
        Login();
    }

    // Ties the gift to the running build by inserting applicationVersion, so the row still matches
    // after a version change.
    static std::string ThisVersionsRow() {
        return R"({"RewardId": 7, "CurrentVersion": ")" + std::string(applicationVersion) + R"("})";
    }
    bool Received() const { return std::ranges::count(calc.BaseInfo.UpdateCompensateList, gift) > 0; }
};

TEST_F(Compensation, TheButtonSaysReceivedOnlyOnceItIsAndNeverOpensTwice) {
    // Unasked means the button never comes on, so even a tap on it must produce no answer.
    enum Answer { Granted, Refused, Unasked };
    struct Case {
        const char* name;
        bool versionRow, takenBefore;
        Answer answer;
        bool received;
    };
    const Case cases[] = {
        {"granted", true, false, Granted, true},
        {"refused", true, false, Refused, false},
        {"taken before", true, true, Unasked, true},
        {"no row for this version", false, false, Unasked, false},
    };
    for (const auto& [name, versionRow, takenBefore, answer, received] : cases) {
        SCOPED_TRACE(name);
        Rows<TableUpdateVersion>(versionRow ? ThisVersionsRow() : "");
        // The braces make a list holding the single id 7, not seven zeros.
        Saved<CompBase>().UpdateCompensateList = takenBefore ? std::vector{gift} : std::vector<int>{};
        Reload();
        UIWindow* window = Open(UIId::CompensatePop);
        auto* button = window->Child<gui::Button>("btn_get");
        EXPECT_FALSE(button->Enabled());
        Wait(5.5f);
        EXPECT_EQ(button->Enabled(), answer != Unasked);

        // Recording has to start before the tap or the refusal, since the count is read
        // afterwards.
        const auto& answers = Record(UserEvent::ReceivedVersionUpdateCompensate);
        // A refusal may also answer a request sent before the version changed under it.
        if (answer == Refused)
            action::Refuse(UserEvent::ReceivedVersionUpdateCompensate);
        else
            Tap(button);
        Wait(0.1f);
        EXPECT_EQ(answers.size(), answer == Unasked ? 0u : 1u);
        EXPECT_EQ(Received(), received);
        EXPECT_EQ(button->Child<gui::Text>("caption")->GetText(),
                  BLocalization::Local(received ? "16_compensate_CompensatePop_receive2"
                                                : "16_compensate_CompensatePop_receive1"));
        // The button is off after every outcome: a refused gift keeps the receive1 caption but
        // cannot be pressed again in this window.
        EXPECT_FALSE(button->Enabled());
        window->CloseSelf();
        Wait(0.4f);
    }
}

}  // namespace
