/*
 * Checks what rewards leave in the player's save and which notices announce them. Payment tests
 * compare Belongings, a text of saved components, before and after a claim, and ExpectPaidOnce
 * repeats the claim within a login and across logins. Notice tests call Notices, which hands over
 * what was announced since the last call, and match the pages with Notice and Line. A test that
 * expects an exact list of pages therefore relies on the constructor having emptied them.
 */
#include "ActionFixture.h"
#include "actions/handlers/TaskHandlers.h"
#include "contracts/ModelRecords.h"
#include "core/Utils.h"
#include "model/characters/CalcHeroAll.h"
#include "model/equip/CalcEquip.h"
#include "model/features/activity/ICalcActivityData.h"
#include "model/features/tasks/CalcDailyTaskAll.h"
#include "model/features/tasks/CalcMainTaskAll.h"
#include "model/features/wanted/CalcWanted.h"
#include "tables/ActivityTables.h"
#include "tables/Tables.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class Rewards : public ActionFixture {
protected:
    Rewards() {
        LoginVeteran();
        Play(1);
        Notices();
    }

    // Everything a reward can add to.
    static std::string Belongings() {
        // A reward kept in a component that is not listed here would look unpaid to
        // ExpectPaidOnce, so a new place for rewards has to be added. Of CompBase only the
        // portraits count, so its other changes do not pass for payment.
        return Saved<CompCash>().ToJson() + Saved<CompEquip>().ToJson() + Saved<CompPet>().ToJson() +
               Saved<CompItem>().ToJson() + Saved<CompHeroFavor>().ToJson() + Saved<CompTalent>().ToJson() +
               engine::ToJson(Saved<CompBase>().HeadPortraitList);
    }

    // The claim runs three times: once to be paid, once more in the same login, and once after a
    // new one. The snapshot is taken afresh in each round, so changes made by the login itself are
    // not blamed on the claim. A claim should look things up through Model() on each run, since a
    // Relogin lies between them.
    static void ExpectPaidOnce(std::string_view what, auto claim) {
        SCOPED_TRACE(what);
        const std::string before = Belongings();
        claim();
        EXPECT_NE(Belongings(), before);
        for (int session = 0; session < 2; ++session) {
            const std::string paid = Belongings();
            claim();
            EXPECT_EQ(Belongings(), paid);
            Relogin();
        }
    }
};

// The second argument is the length of RewardList, not an amount: a page for diamonds alone has 0.
auto Notice(PropertyType kind, size_t things) {
    return testing::AllOf(Field(&DataMsgInfo::proType, kind), Field(&DataMsgInfo::RewardList, SizeIs(things)));
}

auto Line(PropertyType kind, testing::Matcher<int> id, int count) {
    return testing::AllOf(Field(&GainLine::kind, kind),
                          Field(&GainLine::thing, testing::AllOf(Field(&IdNum::Id, id), Field(&IdNum::Num, count))));
}

}  // namespace

TEST_F(Rewards, OneTimeRewardsArePaidOnceAcrossLogins) {
    Saved<CompGuide>().hasLike = true;
    ExpectPaidOnce("rating", ActionUtil::LikeGame);
    ExpectPaidOnce("game services", ActionUtil::GetLoginGPReward);
    ExpectPaidOnce("sign-in", ActionUtil::SignIn);
    ExpectPaidOnce("code", [] { ActionUtil::ReceiveExchangeCode(1); });
    ExpectPaidOnce("update", [] {
        ActionUtil::ReceiveVersionUpdateCompensate(DataCache::GetTable<TableUpdateVersion>().back().CurrentVersion);
    });
    ExpectPaidOnce("video egg", [] { ActionUtil::BuyShopEgg(101); });
    ExpectPaidOnce("world boss", [] {
        ActionUtil::GetWorldReward(DataCache::GetTable<TableWorldBossReward>().front().ActivityId, 1);
    });
    ExpectPaidOnce("main tasks", [] {
        for (const CalcMainTask* task : Model().MainTask.Tasks) ActionUtil::RecieveMainTaskReward(task->taskId);
    });

    // Finished by hand once, outside the claim, so that the repeated claims do not make the tasks
    // collectable again.
    for (CalcDailyTask* task : Model().DailyTask.Tasks) task->SetData(TaskStateType::Finish, task->cfgCondition);
    ExpectPaidOnce("daily tasks", [] {
        for (const CalcDailyTask* task : Model().DailyTask.Tasks) ActionUtil::RecieveDailyTaskReward(task->taskId);
    });

    Play(2);
    ASSERT_TRUE(Model().HasActivity());
    const int activity = Model().GetCurrentActivity()->activityId;
    Model().RecieveActivityDrop(100'000);
    ExpectPaidOnce("activity", [&] {
        for (const auto& row : DataCache::GetTable<TableLuckyBugReward>()) {
            if (row.ActivityId == activity) ActionUtil::RecieveActivityReward(activity, row.RewardIndex);
        }
    });
}

// A refusal is no success: it answers an error and leaves nothing to save.
TEST_F(Rewards, ATaskThatCannotBeCollectedAnswersAnErrorAndAsksForNoSave) {
    CalcDailyTask& daily = **Model().DailyTask.Tasks.begin();
    const CalcMainTask& main = **Model().MainTask.Tasks.begin();
    ASSERT_TRUE(main.IsFinish());
    daily.SetData(TaskStateType::Finish, daily.cfgCondition);
    EXPECT_TRUE(ActionRecieveDailyTask::TakeAction({daily.taskId}));
    EXPECT_TRUE(ActionRecieveMainTask::TakeAction({main.taskId}));
    // The two collections above leave something to save. It must be written first, or NeedSave
    // could be true at the end whatever the refusals did.
    Play(1);
    ASSERT_FALSE(Player().NeedSave());

    EXPECT_ANSWER(Error, DailyTaskReward, RecieveDailyTaskReward(daily.taskId));
    EXPECT_ANSWER(Error, MainTaskReward, RecieveMainTaskReward(main.taskId));
    EXPECT_ANSWER(Error, DailyTaskReward, RecieveDailyTaskReward(-1));
    EXPECT_FALSE(ActionRecieveDailyTask::TakeAction({daily.taskId}));
    EXPECT_FALSE(ActionRecieveMainTask::TakeAction({main.taskId}));
    EXPECT_FALSE(Player().NeedSave());
}

TEST_F(Rewards, AWantedTaskPaysFavourAndFoodOnceItsTimeIsUp) {
    Give(CashType::Gold, 1000);
    const int hero = Model().Heros.FirstHeroId();
    ActionUtil::DoFriendUnlock(hero, 0);
    Play(1);
    const int task = Model().GetWantedList().at(0)->wantedId;
    // The same hero twice is refused, and the refusal must leave hero and task free for the next
    // call to succeed.
    EXPECT_ANSWER(StartWanted, StartWanted, StartWanted(task, {hero, hero}));
    EXPECT_ANSWER(Succeed, StartWanted, StartWanted(task, {hero}));
    EXPECT_ANSWER(RecieveWanted, RecieveWanted, RecieveWanted(task));

    // The reward was refused right after the start; 48 * 3600 = 172,800 seconds later the task is
    // over.
    Away(48 * 3600);
    Play(1);
    ExpectPaidOnce("wanted", [&] { ActionUtil::RecieveWanted(task); });
    const int experience = Saved<CompHeroFavor>().heroFavorInfos.at(0).SumExp;
    EXPECT_ANSWER(Succeed, UseFood, UseFood(hero, Model().GetUserFoods().at(0).FoodId));
    EXPECT_GT(Saved<CompHeroFavor>().heroFavorInfos[0].SumExp, experience);
}

TEST_F(Rewards, SomeKindsAreAnnouncedEvenWhenNotAskedTo) {
    ActionCommonFunc::GainReward(RewardType::Item, 90001, 2, false);
    ActionCommonFunc::GainReward(RewardType::Equip, 120101, 1, false);
    ActionCommonFunc::GainReward(RewardType::ArtifactPoint, 0, 2, false);
    ActionCommonFunc::GainReward(RewardType::EquipQuality, 2, 5, false);
    // Item and Equip keep silent as asked; the other two are announced in the order of their
    // calls. The bag ends with 1 + 1 pieces, since the 5 passed with EquipQuality does not mean
    // five pieces.
    EXPECT_THAT(Notices(), ElementsAre(Notice(PropertyType::Reborn, 0), Notice(PropertyType::Equip, 1)));
    EXPECT_EQ(Relics(), Model().GetDiamondReviveNum() * 2);
    EXPECT_EQ(Model().GetBagEquipCount(), 2);
}

TEST_F(Rewards, ARewardThatNamesNothingKnownGrantsNothing) {
    using enum RewardType;
    const std::string before = Belongings();
    // For these kinds the id -7 must find nothing, and 99 is no kind at all. A kind paid without
    // an id, such as Diamond, would really grant something and does not belong in this list.
    for (RewardType type : {None, Item, Equip, EquipLevel, EquipMaxLevel, EquipQuality, DiamondSkill, Pet, Food,
                            FoodQuality, HeroFavorExp, RewardType(99)}) {
        ActionCommonFunc::GainReward(type, -7, 1);
        ActionCommonFunc::AddReward(type, -7, 1);
        ActionCommonFunc::RewardPop(type, -7, 1);
    }
    EXPECT_EQ(Belongings(), before);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(Rewards, ABoxGrantsAtOnceAndAnnouncesTwoRowsOfAKindTogether) {
    DataCache::SetTableJson<TableShopDiamondBoxReward>(R"({"list":[
        {"BoxId":1,"RewardType":"EquipQuality","RewardId":2,"RewardCount":1}, {"BoxId":1,"RewardType":"EquipQuality","RewardId":3,"RewardCount":1}]})");
    Give(CashType::Diamond, 10'000);
    EXPECT_ANSWER(Succeed, ShopBox, BuyDiamondBox(1));
    EXPECT_EQ(Model().GetBagEquipCount(), 2);
    EXPECT_TRUE(Notices().empty());

    // The purchase itself announced nothing. Two RewardPop calls of the same kind make one page
    // with 2 things, not two pages.
    for (int quality : {2, 3}) ActionCommonFunc::RewardPop(RewardType::EquipQuality, quality, 1);
    EXPECT_THAT(Notices(), ElementsAre(Notice(PropertyType::Equip, 2)));
}

// What a player expects of a bundle: one page that lists every gift, then the pets its eggs hatched on their own page.
// A purchase of one gift keeps the page of that gift.
TEST_F(Rewards, ABundleShowsAllItsGiftsOnOnePageAndThenItsPets) {
    using enum PropertyType;
    EXPECT_ANSWER(Succeed, BuyGoods, BuyGoodsResult(true, 2001, ""));
    const auto notices = Notices();
    ASSERT_THAT(notices, ElementsAre(Field(&DataMsgInfo::proType, Bundle), Field(&DataMsgInfo::proType, PetEgg)));
    const auto& lines = notices[0].lines;
    EXPECT_THAT(lines, ElementsAre(Line(Diamond, 0, 300), Line(Equip, testing::_, 1), Line(Item, 90002, 3),
                                   Line(PetEgg, 0, 2)));
    // An Equip line carries the id of the piece itself, not of its table row, so the match above
    // leaves it open and it is resolved here through the model.
    EXPECT_EQ(Model().GetEquip(lines[1].thing.Id)->cfgId, 121001);
    EXPECT_THAT(notices[1].RewardList, testing::Not(testing::IsEmpty()));

    // A list of one gift gets the page of its own kind instead of a Bundle.
    ActionCommonFunc::GainRewards({{.type = RewardType::Diamond, .num = 50}});
    EXPECT_THAT(Notices(), ElementsAre(Notice(Diamond, 0)));
}

// A milestone of the world boss is seen as it was promised: every reward of its row, on one page, at the amount that
// its button shows.
TEST_F(Rewards, EachWorldBossMilestoneListsEveryRewardOnOneNotice) {
    using enum PropertyType;
    // Turns the table's text into the kind that a line should show. A reward without a case here
    // fails the test but returns None, so the loop still goes on to the other milestones. A new
    // kind in the table needs its own case.
    const auto kindOf = [](const std::string& type) {
        switch (Utils::GetEnum<RewardType>(type)) {
            case RewardType::Diamond: return Diamond;
            case RewardType::EquipCoin: return EquipCoin;
            case RewardType::TalentPoint: return TalentPoint;
            case RewardType::ActivityCoin: return ActivityCoin;
            default: ADD_FAILURE() << "a milestone pays " << type << ", which this test does not know"; return None;
        }
    };
    const auto& milestones = DataCache::GetTable<TableWorldBossReward>();
    // Without this an empty table would pass with nothing checked.
    ASSERT_THAT(milestones, testing::Not(testing::IsEmpty()));
    for (const TableWorldBossReward& milestone : milestones) {
        SCOPED_TRACE(milestone.Id);
        ActionUtil::GetWorldReward(milestone.ActivityId, milestone.RewardIndex);
        const auto notices = Notices();
        ASSERT_THAT(notices, ElementsAre(Field(&DataMsgInfo::proType, Bundle)));
        EXPECT_THAT(notices[0].lines,
                    ElementsAre(Line(kindOf(milestone.RewardType1), testing::_, milestone.ItemData1),
                                Line(kindOf(milestone.RewardType2), testing::_, milestone.ItemData2)));
    }
}
