/*
 * Hands debug commands with text arguments straight to ActionGM and checks what they change for a
 * logged-in veteran player. Send expects each command to be accepted, even when its argument is
 * unreadable and nothing changes, so the effect has to be checked separately.
 */
#include "debug/ActionGM.h"

#include "actions/ActionFixture.h"

namespace {

class GmArguments : public ActionFixture {
protected:
    GmArguments() { LoginVeteran(); }

    static void Send(GmType cmd, std::string extra = "") { EXPECT_TRUE(ActionGM::TakeAction({cmd, std::move(extra)})); }
};

TEST_F(GmArguments, CashArgumentsAreBigNumbersOrTenThousand) {
    const struct {
        GmType cmd;
        const char* extra;
        // Reads the balance that the command of this row should change.
        BigNumber (*cash)();
        double added;
    } cases[] = {
        {GmType::AddGold, "1E+4", Gold, 10000},      {GmType::AddGold, "", Gold, 10000},
        {GmType::AddGold, "  250 ", Gold, 250},      {GmType::AddGold, "plenty", Gold, 0},
        {GmType::AddArtifactPoint, "3", Relics, 3},  {GmType::AddArtifactPoint, "", Relics, 10000},
        {GmType::AddArtifactPoint, "-5", Relics, 0},
    };
    // The rows run one after another on the same player, so only the difference that a row makes
    // is compared.
    for (const auto& one : cases) {
        const BigNumber before = one.cash();
        Send(one.cmd, one.extra);
        EXPECT_EQ((one.cash() - before).ToDouble(), one.added)
            << engine::EnumName(one.cmd) << " \"" << one.extra << '"';
    }
}

TEST_F(GmArguments, DiamondsStopAtTheLargestWholeNumber) {
    Send(GmType::ResetDiamond);
    // Ten billion does not fit a 32-bit integer: the count stops at 2^31 - 1, and adding 5 more
    // must not wrap it to a negative number.
    Send(GmType::AddDiamond, "10000000000");
    EXPECT_EQ(Diamonds(), 2147483647);
    Send(GmType::AddDiamond, "5");
    EXPECT_EQ(Diamonds(), 2147483647);
}

TEST_F(GmArguments, StagesAreSkippedTenAtATimeUnlessTold) {
    const int start = Model().CurrentStage();
    Send(GmType::SkipStage);
    EXPECT_EQ(Model().CurrentStage(), start + 10);
    Send(GmType::SkipStage, "3");
    EXPECT_EQ(Model().CurrentStage(), start + 13);
    // Zero, negative and unreadable counts skip nothing; only a missing argument means ten.
    for (const char* nonsense : {"0", "-4", "three"}) Send(GmType::SkipStage, nonsense);
    EXPECT_EQ(Model().CurrentStage(), start + 13);
}

TEST_F(GmArguments, ClearingCashLeavesNone) {
    // Both balances start above zero, so a reset that did nothing would fail here.
    Give(CashType::Gold, 500);
    Give(CashType::ArtifactPoint, 7);
    Send(GmType::ResetGold);
    Send(GmType::ResetArtifactPoint);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Relics(), 0);
}

}  // namespace
