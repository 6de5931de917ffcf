/*
 * Drives a logged-in player through saving, day changes, balances, notices, shop offers, chat and
 * the report file. Tests change live components through Saved or the player, let time pass with
 * Update, Play or Away, and read what was written through Stored, which lags behind the live state
 * until a save has run. A ForceSave therefore marks the point from which a later difference
 * counts.
 */
#include "config/GameConfig.h"
#include "contracts/UIParams.h"
#include "contracts/UserEvent.h"
#include "core/FileHelper.h"
#include "core/Util.h"
#include "model/characters/CalcHeroAll.h"
#include "support/PlayerFixture.h"
#include "tables/ShopTables.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlayerData : public PlayerFixture {
protected:
    // Components exist only while a user is logged in; after LogoutUser, GetComp gives null.
    PlayerData() { Player().LoginUser(""); }
};

}  // namespace

TEST_F(PlayerData, SavesAreBatchedUntilTheNextSecond) {
    Player().ForceSave();
    Player().SaveUnionLv(3);
    Player().Update(0.5f);
    EXPECT_EQ(Stored<CompSociaty>().unionLv, 0);
    // The frames add up to 3 s, yet GameTime rises by 1: the half second alone completes nothing,
    // and the long frame counts once.
    Player().Update(2.5f);
    EXPECT_EQ(Stored<CompSociaty>().unionLv, 3);
    EXPECT_EQ(Stored<CompRecord>().GameTime, 1) << "a long frame is one second";

    Player().LogoutUser();
    EXPECT_EQ(Player().GetComp<CompCash>(), nullptr);
}

TEST_F(PlayerData, WhatTheHooksChangeIsSaved) {
    Saved<CompSkill>().UnlockSkill(50001);
    Saved<CompStage>().UpdateStageData(120, 3, true);
    Player().ForceSave();

    // No ForceSave follows, so the checks pass only if the play after Revive writes what it
    // changed. The record stage stays 120 while the current one becomes 14.
    Player().CurrentUser()->Revive(14);
    Play(30);
    EXPECT_TRUE(Stored<CompSkill>().skillList.empty());
    const auto stage = Stored<CompStage>();
    EXPECT_EQ(stage.GetOfflineSeconds(), 0) << "time played is not time away";
    EXPECT_EQ(
        std::tuple(stage.HistoryStage, stage.CurrentStage, stage.CurrentFloor, stage.IsEndless, stage.StageNewRecord),
        std::tuple(120, 14, 1, false, true));
}

TEST_F(PlayerData, ADayChangesOnceAndNotBackwards) {
    // Moves the clock by `jump` seconds, plays on so that the updates can notice, and counts the
    // day changes heard.
    const auto dayChanges = [&](double jump) {
        return Heard(UserEvent::DayChange, [&] { Away(jump), Play(3); }).size();
    };
    Saved<CompFairy>().OnDiamondRecieved();
    EXPECT_EQ(dayChanges(-86400), 0u);
    // Going back a day and forward again only returns to the day already counted; the next jump
    // reaches a new one.
    EXPECT_EQ(dayChanges(86400), 0u);
    EXPECT_EQ(dayChanges(86400), 1u);
    EXPECT_EQ(Saved<CompFairy>().RecieveDiamondTimes, 0);
}

TEST_F(PlayerData, BalancesAreWholeCappedAndNeverOverdrawn) {
    auto& cash = Saved<CompCash>();
    EXPECT_FALSE(cash.Add(CashType::Gold, 0, true));
    // Only the whole 10 is kept: 11 is refused, and paying 10 leaves 0 rather than 0.4.
    cash.Add(CashType::Gold, 10.4, true);
    for (double price : {11.0, 0.0, -1.0}) EXPECT_FALSE(cash.Reduce(CashType::Gold, price)) << price;
    EXPECT_TRUE(cash.Reduce(CashType::Gold, 10));
    EXPECT_EQ(cash.GetCash(CashType::Gold), 0);

    cash.Add(CashType::Gold, {9.5, 1000}, true);
    // 9.5 and 1 at exponent 1000 would make 1.05 at exponent 1001, so the sum stops at the largest
    // value instead.
    cash.Add(CashType::Gold, {1, 1000}, true);
    EXPECT_EQ(cash.GetCash(CashType::Gold), BigNumber(9.999999999999, 1000));

    cash.AddDiamon(3e9, true);
    EXPECT_EQ(cash.diamondCash, 2147483647);
    // NaN compares false with everything, so a test for `price <= 0` alone would let it through.
    for (double price : {3e9, 1e-9, 0.0, -5.0, std::nan("")}) EXPECT_FALSE(cash.ReduceDiamond(price)) << price;
}

TEST_F(PlayerData, NoticesWaitForAFreeScreenAndPickTheirWindow) {
    Player().PushMessage(PropertyType::HeroFavorExp, 250, 12);
    Player().PushMessage(PropertyType::SuitPack, 0, 0);
    // The second guild notice equals the first and is dropped, so four pushes count as three
    // messages.
    for (int i = 0; i < 2; ++i)
        Player().PushMessage(PropertyType::Union, 0, static_cast<int>(ChatMsgType::MemberOutAdm));
    Player().ForceSave();
    EXPECT_EQ(Stored<CompMessage>().messageId, 3) << "a repeated guild notice is dropped; the others are counted";
    Play(1);
    ui.open = {UIId::Main, UIId::PetPop};
    Play(1);
    EXPECT_TRUE(ui.shown.empty());

    ui.open = {UIId::Main};
    // One window opens in the first second although more notices wait. SuitPack was counted too
    // but opens none.
    Play(1);
    EXPECT_EQ(ui.shown.size(), 1u);
    Play(5);
    ASSERT_THAT(ui.shown, ElementsAre(testing::Key(UIId::FeedSuccPop), testing::Key(UIId::SociatyTipsPop)));
    EXPECT_EQ(std::any_cast<FeedSuccPopParam>(ui.shown[0].second).expNum, 250);
}

TEST_F(PlayerData, TheHireListEndsAtTheFirstCompanionOutOfReach) {
    const auto& heroes = Model().Heros.Heros;
    Saved<CompCash>().Add(CashType::Gold, heroes[2].UnlockCost(), true);
    EXPECT_EQ(Player().ShownHeros().size(), 1u) << "the tutorial shows only its own";

    Player().FinishGuide(GuideType::UnlockHero);
    Player().ForceSave();
    Player().LoginUser("");
    // The gold covers heroes[2] exactly, so the list runs past it to heroes[3], the first out of
    // reach, and stops there.
    EXPECT_THAT(Player().ShownHeros(), ElementsAre(heroes[0].intId, heroes[1].intId, heroes[2].intId, heroes[3].intId));
}

TEST_F(PlayerData, GiftPacksGoOnOfferByTheirRule) {
    // Pack 3 has a date that cannot be read and 7 has no Extra, so neither is offered. Packs 4 and
    // 6 share a rule, but 6 is the one bought below.
    DataCache::SetTableJson<TableGoodsPackage>(R"({"list":[
        {"Id":1,"StartType":"Default","endTime":0}, {"Id":2,"StartType":"Date","endTime":9,"startTime":"2027-05-01 00:00:00"},
        {"Id":3,"StartType":"Date","endTime":9,"startTime":"soon"}, {"Id":4,"StartType":"Tier","Extra":[0,1]},
        {"Id":5,"StartType":"Tier","Extra":[0,2]}, {"Id":6,"StartType":"Tier","Extra":[0,1]}, {"Id":7,"StartType":"Tier"}]})");
    CompShop shop;
    shop.BuyProduct(6);
    shop.OnDayChange();
    // A second day change must not list the same packs again.
    shop.OnDayChange();
    ASSERT_THAT(shop.limitActiviyGoods,
                ElementsAre(testing::Field(&GoodsInfo::itemId, 2), testing::Field(&GoodsInfo::itemId, 4)));
    EXPECT_EQ(shop.limitActiviyGoods[0].startTime, DateTime(2027, 5, 1));
}

TEST_F(PlayerData, TheChatKeepsItsLatestLinesAndOneLevelUp) {
    std::vector<GuildMessage> chat;
    for (int i = 0; i < 70; ++i) {
        const std::string id = std::to_string(i);
        chat.push_back(i % 30 == 5 ? GuildMessage(NetSysMsgRep{ChatMsgType::UnionLvUp, id}) : NetChatMsgRep{id});
    }
    Player().SaveChat(chat);
    const auto& saved = Saved<CompSociaty>();
    // SaveChat trims the caller's list too: 67 chat lines and the latest level-up remain. The last
    // 50 of these run from 19 to 69 without 35, which gives 49 chat lines and level-up 65.
    EXPECT_EQ(chat.size(), 68u);
    EXPECT_THAT(saved.sysList, ElementsAre(testing::Field(&LocalSysMsg::id, "65")));
    EXPECT_EQ(saved.chatList.size(), 49u);
    EXPECT_EQ(saved.chatList.front().id, "19");
}

TEST_F(PlayerData, TheReportIsReadableTextThatHoldsTheSaveAndOlderOnesStillLoad) {
    const auto report = [] { return FileHelper::ReadFile(GameConfig::I().CACHE_FILE, true); };
    ASSERT_TRUE(Player().OutPutData());
    const std::string text = report();
    EXPECT_THAT(text, HasSubstr("\"about\": \"A copy of a player's progress"));
    // Line breaks and indents are part of the check; a save packed into one line could load and
    // still fail here.
    EXPECT_THAT(text, HasSubstr("\n  \"save\": {\n"));
    EXPECT_THAT(text, HasSubstr("\n    \"CompCash\": {\n      \"cashDic\""));
    UserData reloaded;
    ASSERT_TRUE(reloaded.Load(PlayerUtil::SaveInReport(text)));
    EXPECT_EQ(reloaded.GetComp<CompCash>().ToJson(), Player().GetComp<CompCash>()->ToJson());
    EXPECT_EQ(reloaded.GetComp<CompStage>().ToJson(), Player().GetComp<CompStage>()->ToJson());

    // The older form is the whole save encrypted as one text. SaveInReport is given no key, so the
    // configured one must match the one used to encrypt.
    GameConfig::I().CipherKey = "Ab3$";
    const std::string older = Util::Encrypt(Player().CurrentUser()->ToJson(), "Ab3$").value();
    EXPECT_EQ(PlayerUtil::SaveInReport(older), Player().CurrentUser()->ToJson());
}
