/*
 * Sends debug commands through ActionUtil and checks the outcome in the live model and the saved
 * data. The fixture wires the action port, logs in and enters the scene, but leaves the debug port
 * alone. A test that wants its commands to work must wire DebugMgr first.
 */
#include "actions/ActionUtil.h"
#include "actions/GameActionPort.h"
#include "debug/DebugMgr.h"
#include "support/PlayerFixture.h"

namespace {

class Gm : public PlayerFixture {
protected:
    Gm() {
        ActionPort::Wire<GameActionPort>();
        ActionUtil::DoLogin("");
        Model().EnterScene();
    }

    static BigNumber Gold() { return Saved<CompCash>().GetCash(CashType::Gold); }
    // True only if the model has the pet and the save lists it exactly once; a pet saved twice
    // counts as a failure.
    static bool Owns(int pet) {
        return Model().GetPet(pet) && std::ranges::count(Saved<CompPet>().petList, pet, &PetInfo::id) == 1;
    }
};

TEST_F(Gm, OnlyTheDevelopmentBuildTakesCommands) {
    const BigNumber before = Gold();
    // With no debug port wired, the command is ignored without an error.
    ActionUtil::SendGM(GmType::AddGold, "500");
    EXPECT_EQ(Gold(), before) << "the release game leaves the debug port unwired";

    DebugPort::Wire<DebugMgr>();
    ActionUtil::SendGM(GmType::AddGold, "500");
    EXPECT_EQ(Gold(), before + 500);
}

TEST_F(Gm, TheFightingPetStaysAndAnyOtherGoes) {
    DebugPort::Wire<DebugMgr>();
    constexpr int fighting = 140001, resting = 140002;
    for (int pet : {fighting, resting}) ActionUtil::SendGM(GmType::AddPet, std::to_string(pet));
    ASSERT_TRUE(Owns(fighting) && Owns(resting));
    ASSERT_TRUE(Model().ChangeUsingPet(fighting));

    // The same command goes to both pets; the one in use has to survive it in the model, in the
    // save and as the pet in use.
    for (int pet : {fighting, resting}) ActionUtil::SendGM(GmType::RemovePet, std::to_string(pet));
    EXPECT_TRUE(Owns(fighting));
    EXPECT_EQ(Model().UsingPet(), Model().GetPet(fighting));
    EXPECT_FALSE(Owns(resting));
}

}  // namespace
