/*
 * Checks that the pet, bag and suit preview screens follow the player's data: no words left over
 * from another pet, no state shown before it is true, no row lost on a refresh. Some tests open a
 * whole window by its id; others put a single node on the root with Stage and drive it directly.
 * Items are given through Gain or a forced drop, and the tests then run frames before reading what
 * is shown.
 */
#include "actions/ActionCommonFunc.h"
#include "actions/ActionUtil.h"
#include "actions/GameActionPort.h"
#include "actions/frame/ActionFrame.h"
#include "app/AppTest.h"
#include "app/widgets/SpineView.h"
#include "model/equip/CalcEquip.h"
#include "model/equip/CalcEquipAll.h"
#include "ui/character/GearScreens.h"
#include "ui/character/equip/EquipCells.h"
#include "ui/character/equip/EquipNode.h"
#include "ui/character/suits/PreviewNode.h"

namespace {

constexpr int firstPet = 140001, secondPet = 140002;

class Gear : public AppTest {
protected:
    Gear() {
        ActionPort::Wire<GameActionPort>();
        RegisterGearScreens();
        Rows<TablePassiveProp>(R"({"ExtraPropType": "GoldMinion", "Desc": "Gold", "LeftSymbol_2": "x"})");
        Login();
    }

    // Only creates the node and adds it to the root; a test whose node needs ShowUp calls it
    // itself.
    template <class T>
    static T* Stage() {
        return gui::Root::I().AddChild(FGUIConfig::Create<T>());
    }

    // The frame runs after the last id, so all the items arrive together.
    static void Gain(RewardType type, std::initializer_list<int> ids) {
        for (int id : ids) ActionCommonFunc::GainReward(type, id, 1);
        Frame();
    }
};

TEST_F(Gear, APetWhoseBonusHasNoWordsDoesNotKeepThoseOfTheLast) {
    Gain(RewardType::Pet, {firstPet, secondPet});
    // The order matters: the first pet's bonus has words and the second's has none, so leftover
    // text could only be seen on the second.
    for (int pet : {firstPet, secondPet}) {
        UIWindow* window = Open(UIId::PetInfoPop, pet);
        EXPECT_EQ(window->Child<gui::Text>("pet_compare_node/txt_left_sub")->GetText().empty(), pet == secondPet);
        window->CloseSelf();
        Wait(0.3f);
    }
}

TEST_F(Gear, APetIsShownInUseOnlyOnceThatHasSucceeded) {
    constexpr int inUse = 0;
    Gain(RewardType::Pet, {firstPet, secondPet});
    // With the first pet fighting, the second pet's window opens on a state other than in use.
    ActionUtil::PetSetToFight(firstPet);
    UIWindow* window = Open(UIId::PetInfoPop, secondPet);

    // A refusal arrives with nothing tapped; the window must not take just any answer to this
    // event as success.
    action::Refuse(UserEvent::PetSetToFight);
    Wait(0.1f);
    EXPECT_NE(window->GetController("state")->Index(), inUse);

    Tap(window->Child("btn_ok"));
    Wait(0.1f);
    EXPECT_EQ(window->GetController("state")->Index(), inUse);
}

TEST_F(Gear, TheOpenBagShowsPiecesThatArePickedUpTogether) {
    const int dropped = calc.Equip.ForceDropEquip()->identityId;
    auto* page = Stage<EquipNode>();
    // The page is shown before the piece is picked up, so the count of 1 can only come from the
    // page refreshing while open.
    page->ShowUp(nullptr);
    Frame();

    ActionUtil::ReceiveMultipleMapBag({{dropped, 1}});
    Frame();
    EXPECT_THAT(page->Child<gui::Label>("label_volume")->Title(), testing::StartsWith("1/"));
}

TEST_F(Gear, TheDetailRowStaysWithItsPieceWhenAnotherChanges) {
    Gain(RewardType::Equip, {fixture::Sword, fixture::Blade});
    const int worn = calc.GetBagEquipList()[0]->identityId, spare = calc.GetBagEquipList()[1]->identityId;
    ActionUtil::EquipPutOn(worn);
    Frame();
    auto* page = Stage<EquipNode>();
    page->ShowUp(nullptr);
    BEventMgr::I().dispatchEvent(UIEvent::OpenEquipInfo, EquipCellInfo{0, spare});
    Wait(0.5f);

    // Both calls change the worn piece while the details of the spare one are open.
    ActionUtil::EquipSwitchLock(worn);
    ActionUtil::EquipLookLook(worn);
    for (int frame = 0; frame < 2; ++frame) Frame();
    // The detail row is expected as the list's second child, still holding the spare piece's id.
    EXPECT_EQ(page->Child<gui::List>("list_arms")->ChildAt<EquipInfoNode>(1)->CurEquipIdentityId, spare);
}

TEST_F(Gear, NoMoveOfAPreviewGoesOnAfterItHasClosed) {
    // A single step growing to twice the size over one second, so it is still under way when the
    // preview is hidden after 0.1 seconds.
    CalcUtil::I().StoneGrowUpAct = {{.scaleTo = 2, .duration = 1}};
    auto* preview = Stage<PreviewNode>();
    preview->GrowUp();
    preview->MonkMonster();
    preview->BlackBallAtk();
    Wait(0.1f);

    preview->OnHide();
    Wait(0.15f);
    for (const SpineView* place : preview->FindAll<SpineView>()) {
        SCOPED_TRACE(place->name);
        // Stopping halfway is not enough: each view must be back at no offset and normal scale.
        EXPECT_EQ(place->Offset(), gui::Vec2{});
        // The outer parentheses keep the comma in the braces from splitting the macro's argument.
        EXPECT_EQ(place->Scale(), (gui::Vec2{1, 1}));
    }
}

}  // namespace
