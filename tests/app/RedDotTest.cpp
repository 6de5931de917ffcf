/*
 * Checks when the red dots on tabs and inner pages appear, stay and go. The fixture logs in with
 * two known items; each test then changes saved or model data, or dispatches an event, and runs a
 * pass before it reads the counts from the tip manager. A visit to a page is played by the event
 * for showing it, followed by such a pass.
 */
#include "AppTest.h"
#include "app/tips/TipMgr.h"
#include "contracts/GameEvent.h"
#include "contracts/UserEvent.h"
#include "model/characters/CalcHeroAll.h"
#include "model/equip/CalcEquip.h"
#include "model/features/items/CalcItem.h"
#include "playerdata/Comps.h"
#include "tables/Tables.h"

namespace {

using Page = MainUIInnerPage;

class RedDots : public GameFixture {
protected:
    // The rows are in place before the login, and the tips are set up from the state the login
    // leaves.
    RedDots() {
        Rows<TableItem>(R"({"ID": 2, "ItemType": "AutoTap", "AcquireType": "Video", "Price": [1], "ActiveTime": 60},
                           {"ID": 5, "ItemType": "Speed", "AcquireType": "VipRight", "Price": [1], "ActiveTime": 60})");
        Login();
        tips.InitCfg();
    }

    // Events are handled on both sides of the tips' update, so that the tips count what the test
    // has just raised and the test sees what the tips raise in turn.
    void Pass() {
        BEventMgr::I().Update();
        tips.Update(1);
        BEventMgr::I().Update();
    }
    void Visit(Page page) {
        BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageShow, page);
        Pass();
    }

    TipMgr& tips = TipMgr::I();
};

TEST_F(RedDots, AnItemsDotGoesOnceSeenAndComesBackWhenTheCountRises) {
    const auto& announced = Record<UITipParam>(UIEvent::MainUITipUpdate);
    Pass();
    EXPECT_THAT(announced, testing::Contains(testing::Field(&UITipParam::page, Page::Bag_Item)));
    EXPECT_TRUE(tips.MainShowTip(MainUITabType::Bag));

    Visit(Page::Bag_Item);
    EXPECT_FALSE(tips.MainShowTip(MainUITabType::Bag));
    EXPECT_EQ(tips.GetInnerPageTipCount(Page::Bag_Item), 1) << "the other needs a right that nobody has";

    // Using the item takes the count to 0 and stopping brings it back to 1, a rise that lights the
    // dot again although the page was visited at 1.
    for (bool inUse : {true, false}) {
        calc.GetItem(2)->isActive = inUse;
        Pass();
        EXPECT_EQ(tips.InnerShowTip(Page::Bag_Item), !inUse);
    }
}

TEST_F(RedDots, TheSkillsDotOutlastsAVisit) {
    BEventMgr::I().dispatchEvent(GameEvent::OnAddTalentPoint);
    Visit(Page::Bag_Skill);
    EXPECT_TRUE(tips.InnerShowTip(Page::Bag_Skill));
    tips.Clear();
    EXPECT_FALSE(tips.InnerShowTip(Page::Bag_Skill));
}

TEST_F(RedDots, ACompanionCountsFromTheVeryCoinThatPaysForHer) {
    const BigNumber cost = calc.Heros.FirstHeroUnlockCost();
    Pass();
    // Leaves her one coin short: at a cost of 100 with 30 in hand, 69 are added to make 99, and
    // the single coin below makes exactly 100.
    Saved<CompCash>().Add(CashType::Gold, cost - calc.CurrentCacheGold() - 1, true);
    Visit(Page::Role_Partner);
    EXPECT_EQ(tips.GetInnerPageTipCount(Page::Role_Partner), 0);
    Saved<CompCash>().Add(CashType::Gold, 1, true);
    Pass();
    EXPECT_EQ(tips.GetMainTabTipCount(MainUITabType::Role), 1);
}

TEST_F(RedDots, NewEquipmentAndEggsCountUntilTheyAreDealtWith) {
    Saved<CompEquip>().AddEquip(1, 1, 1, {});  // too common to be news
    Saved<CompEquip>().AddEquip(2, 2, 1, {});
    Saved<CompPet>().eggNum = 2;
    // The saved data was changed directly, so the game is loaded again and the tips are set up
    // anew before they count.
    Reload();
    tips.InitCfg();
    Pass();
    EXPECT_EQ(tips.GetInnerPageTipCount(Page::Equip_1), 1);
    EXPECT_EQ(tips.GetInnerPageTipCount(Page::Pet), 2);

    calc.GetEquip(2)->SetNew(false);
    Frame();
    calc.RecievePetEgg();
    BEventMgr::I().dispatchEvent(UserEvent::PetRecieveEgg);
    Pass();
    EXPECT_FALSE(tips.MainShowTip(MainUITabType::Equip));
    EXPECT_FALSE(tips.MainShowTip(MainUITabType::Pet));
}

TEST_F(RedDots, TheShopsDotGoesWithAnyVisitAndComesBackWithTheNextFreeEgg) {
    Pass();
    EXPECT_TRUE(tips.MainShowTip(MainUITabType::Shop));
    Visit(Page::Shop_1);
    EXPECT_FALSE(tips.MainShowTip(MainUITabType::Shop));

    ASSERT_TRUE(calc.RecieveDiamondShopVideoEgg());
    Pass();
    // One second past the interval, so the wait is over even if its last second still counts as
    // waiting.
    JumpClock(CalcUtil::I().ShopDailyVideoEggTimeInterval + 1);
    Pass();
    EXPECT_TRUE(tips.MainShowTip(MainUITabType::Shop));
}

}  // namespace
