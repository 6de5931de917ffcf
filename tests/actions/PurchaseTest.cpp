/*
 * Drives the actions that spend currency or trade goods, as a logged-in player, and checks the
 * answer, the price and what is kept. Many tests show the refused call first and the accepted one
 * after, so a charge made by the refusal would spoil the later sums. EXPECT_ANSWER takes the
 * expected result, the event that carries it and the ActionUtil call. Checks made after Relogin
 * rest on what the save holds.
 */
#include "ActionFixture.h"
#include "config/UserDefault.h"
#include "model/artifacts/CalcArtifact.h"
#include "model/characters/CalcHeroAll.h"
#include "model/equip/CalcEquipAll.h"
#include "model/features/talents/CalcTalent.h"
#include "tables/Tables.h"

namespace {

class Purchases : public ActionFixture {
protected:
    Purchases() { LoginVeteran(); }

    // Takes the new piece from the end of HoldEquipList, so it relies on GainReward appending
    // there. The list keeps pointers, so the reference stays with the piece when later grants make
    // the list grow.
    static CalcEquip& PieceOfQuality(int quality) {
        ActionCommonFunc::GainReward(RewardType::EquipQuality, quality, 1);
        return *Model().Equip.HoldEquipList.back();
    }
};

}  // namespace

TEST_F(Purchases, ACompanionGrowsThroughEvolutionToRebirth) {
    Give(CashType::Gold, {1, 300});
    // This reference is read again after Relogin, so the last check relies on login refilling the
    // same hero object.
    const CalcHero& hero = Model().Heros.Heros.front();
    const int id = hero.intId;
    EXPECT_ANSWER(FriendUpgrade, FriendUpgrade, DoFriendUpgrade(id, 1));
    EXPECT_ANSWER(Succeed, FriendUpgrade, DoFriendUnlock(id, 9));
    EXPECT_ANSWER(FriendEvolve, FriendEvolve, DoFriendEvolve(id));

    ActionUtil::DoFriendUpgrade(id, INT32_MAX);
    EXPECT_EQ(hero.currentLevel, 999);
    EXPECT_ANSWER(Succeed, FriendEvolve, DoFriendEvolve(id));
    ActionUtil::DoFriendUpgrade(id, INT32_MAX);
    EXPECT_ANSWER(Succeed, FriendReborn, DoFriendReborn(id));
    Relogin();
    EXPECT_EQ(std::pair(hero.currentLevel, hero.rebornLevel), std::pair(1, 1));
}

TEST_F(Purchases, ASkillOutOfReachIsNotPaidFor) {
    Give(CashType::Gold, 1e9);
    const CalcHero& hero = Model().Heros.Heros.front();
    // The level reached must be enough for skills[0] and too low for skills.back(), or one of the
    // two answers below would turn round.
    ActionUtil::DoFriendUnlock(hero.intId, hero.skills[0].requireLv - 1);
    const BigNumber gold = Gold();
    EXPECT_ANSWER(SkillUnlock, SkillUnlock, DoSkillUnlock(hero.skills.back().skillId, hero.intId));
    EXPECT_EQ(Gold(), gold);
    EXPECT_ANSWER(Succeed, SkillUnlock, DoSkillUnlock(hero.skills[0].skillId, hero.intId));
    // A real charge here shows that the gold was unchanged above because of the refusal, not
    // because skills are free.
    EXPECT_LT(Gold(), gold);
}

TEST_F(Purchases, AnActiveSkillIsCastForManaAndThenRests) {
    constexpr int skill = 50001;
    Give(CashType::Gold, {1, 100});
    ActionUtil::DoHeroUpgrade(0, 600, false);
    EXPECT_ANSWER(Error, UseSkill, UseSkill(skill));
    ActionUtil::DoSkillUnlock(skill, UserDefault::I().PlayerHeroId);
    EXPECT_ANSWER(Succeed, SkillUpgrade, DoSkillUpgrade(skill, 1));

    const int mana = Saved<CompPlayer>().currentMp;
    EXPECT_ANSWER(Succeed, UseSkill, UseSkill(skill));
    EXPECT_LT(Saved<CompPlayer>().currentMp, mana);
    Relogin();
    // The skill was cast just before the login, so this refusal shows that its rest is saved and
    // does not start afresh.
    EXPECT_ANSWER(Error, UseSkill, UseSkill(skill));
}

TEST_F(Purchases, AnItemInStockIsFreeAndTheNextOneCostsDiamonds) {
    const TableItem& goldRain = *DataCache::GetById<TableItem>(90001);
    ActionCommonFunc::GainReward(RewardType::Item, goldRain.ID, 1);
    EXPECT_ANSWER(Succeed, UseItem, UseItem(goldRain.ID));
    EXPECT_GT(Gold(), 0);
    // The one item in stock went with the first use, so the same call now asks for diamonds.
    // Giving exactly Price[0] and ending at 0 proves that one use costs one price.
    EXPECT_ANSWER(DiamondLimit, UseItem, UseItem(goldRain.ID));
    Give(CashType::Diamond, goldRain.Price[0]);
    EXPECT_ANSWER(Succeed, UseItem, UseItem(goldRain.ID));
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(Purchases, ArtifactLevelsBeyondTheOfferAreRefused) {
    constexpr int id = 80301;
    Saved<CompArtifact>().UpdateArtifact(id, 990, 1);
    Give(CashType::ArtifactPoint, 1e9);
    // The record was written straight into the save, so a login has to come before the model is
    // asked for the artifact.
    Relogin();
    const CalcArtifact& artifact = *Model().GetArtifact(id);
    EXPECT_ANSWER(ArtifactUpgrade, ArtifactUpgrade, ArtifactUpgrade(id, 1e6));
    EXPECT_ANSWER(ArtifactUpgrade, ArtifactUpgrade, ArtifactUpgrade(80302, 1));
    EXPECT_EQ(Relics(), 1e9);

    const BigNumber offered = artifact.GetNumLevelsToUnlockByGivenAmount(Relics() / 100);
    EXPECT_ANSWER(Succeed, ArtifactUpgrade, ArtifactUpgrade(id, offered));
    EXPECT_GT(artifact.currentLevel, 1000);
}

TEST_F(Purchases, SmeltingAnArtifactReturnsItsPointsAndItCanBeReopened) {
    Give(CashType::ArtifactPoint, 100);
    ActionUtil::ArtifactUnlock();
    const int id = Saved<CompArtifact>().artifactList.at(0).artifactId;
    ActionUtil::ArtifactUpgrade(id, 2);
    EXPECT_ANSWER(DiamondLimit, ArtifactRecover, ArtifactRecover(id));
    Give(CashType::Diamond, 500);
    EXPECT_ANSWER(Succeed, ArtifactRecover, ArtifactRecover(id));
    // All 100 points are back, so the refund covers the unlock as well as the levels bought.
    EXPECT_EQ(Relics(), 100);
    Relogin();
    EXPECT_ANSWER(Succeed, ArtifactReOpen, ArtifactReOpen(id));
}

TEST_F(Purchases, TalentPurchasesMustAddUp) {
    ActionCommonFunc::GainReward(RewardType::TalentPoint, 0, 1);
    // With one point in hand: too many, a negative count, none at all, an unknown id, and a count
    // large enough to overflow a sum. Each refusal must leave the point unspent, because the
    // purchase after the loop needs it.
    const std::vector<TalentAddInfo> refused[] = {
        {{71001, 2}}, {{71001, -1}}, {{71001, 0}}, {{5, 1}}, {{71001, INT32_MAX}}};
    for (const auto& purchase : refused) EXPECT_ANSWER(Error, ApplyTalent, ApplyTalent(purchase));
    EXPECT_ANSWER(Succeed, ApplyTalent, ApplyTalent({{71001, 1}}));
    Relogin();
    EXPECT_EQ(Model().GetTalentLv(71001), 1);

    Give(CashType::Diamond, 5);
    EXPECT_ANSWER(Succeed, ResetTalent, ResetTalent());
    EXPECT_EQ(std::pair(Model().GetNowTalentPoint(), Diamonds()), std::pair(1, 0.0));
}

TEST_F(Purchases, AShopCellIsSoldOnce) {
    Give(CashType::Diamond, 10'000);
    EXPECT_ANSWER(Succeed, DiamondShopBuyItem, BuyDiamondShopItem(0));
    Relogin();
    const double diamonds = Diamonds();
    // Cell 0 is already sold, and after the login that is known from the save; -1 and 6 fall
    // outside the cells on offer.
    for (int index : {0, -1, 6}) EXPECT_ANSWER(Error, DiamondShopBuyItem, BuyDiamondShopItem(index));
    EXPECT_EQ(Diamonds(), diamonds);
}

TEST_F(Purchases, OnlyASuccessfulPaymentGrantsGoodsAndItIsWrittenAtOnce) {
    constexpr int product = 1001;
    EXPECT_ANSWER(Error, PayBack, BuyGoodsResult(false, product, "declined"));
    EXPECT_FALSE(Saved<CompShop>().Bought);
    EXPECT_EQ(Diamonds(), 0);

    // Paid twice: the diamonds count both times, but the rights still hold a single entry. No
    // Relogin comes before the Stored checks, so the purchase itself has to write the save.
    for (int i = 0; i < 2; ++i) EXPECT_ANSWER(Succeed, BuyGoods, BuyGoodsResult(true, product, ""));
    EXPECT_EQ(Stored<CompCash>().diamondCash, 2 * DataCache::GetById<TableGoodsDiamond>(product)->Diamond);
    EXPECT_EQ(Stored<CompShop>().unlockedRights.size(), 1u);
    EXPECT_EQ(Stored<CompBase>().HeadPortraitList.size(), 2u);
}

TEST_F(Purchases, WornAndLockedPiecesAreNeverSold) {
    const int worn = PieceOfQuality(2).identityId;
    const int locked = PieceOfQuality(2).identityId;
    const int spare = PieceOfQuality(2).identityId;
    PieceOfQuality(3);
    ActionUtil::EquipPutOn(worn);
    ActionUtil::EquipSwitchLock(locked);
    Relogin();

    // Naming the worn piece directly must not sell it either. Of the four pieces granted only the
    // spare goes, which leaves the 3 counted at the end.
    ActionUtil::EquipDelete(worn, {});
    const auto answers = Heard(UserEvent::EquipDelete, [] { ActionUtil::EquipDelete(0, {1, 2}); });
    const auto sale = ActionUtil::NetObjToClient<S2CEquipDelete>(answers.at(0)).value();
    EXPECT_THAT(sale.deleteList, testing::ElementsAre(spare));
    EXPECT_EQ(Model().CurrentEquipCoin(), sale.totalPrice);
    EXPECT_EQ(Saved<CompEquip>().EquipList.size(), 3u);
}

TEST_F(Purchases, RerollingKeepsTheLockedPropertyForDiamonds) {
    const CalcEquip& piece = PieceOfQuality(4);
    const auto before = piece.GetExtraPropIdList();
    ActionCommonFunc::GainReward(RewardType::EquipCoin, 0, 20);
    // The refused reroll must not touch the 20 coins: the accepted one needs them and ends at 0
    // coins and 0 diamonds.
    EXPECT_ANSWER(DiamondLimit, EquipRandProp, EquipRandProp(piece.identityId, 1));
    Give(CashType::Diamond, 50);
    EXPECT_ANSWER(Succeed, EquipRandProp, EquipRandProp(piece.identityId, 1));

    const auto& after = Saved<CompEquip>().EquipList.back().propIds;
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(std::pair(Model().CurrentEquipCoin(), Diamonds()), std::pair(0, 0.0));
}

TEST_F(Purchases, PickingUpStopsWhenTheBagIsFull) {
    while (Model().GetBagEquipCount() < Model().EquipBagMax() - 1) PieceOfQuality(1);
    // One slot is free. The first drop takes it and the second stays on the map, and the answer is
    // EquipBagLimit although one piece was picked up.
    std::vector<IdNum> drops;
    for (int i = 0; i < 2; ++i) {
        drops.push_back({Model().Equip.ForceDropEquip()->identityId, 1});
        ActionCommonFunc::MonsterDrop(MonsterType::Normal, {},
                                      {.iconType = DropIconType::Equip, .dropId = drops.back().Id});
    }
    EXPECT_ANSWER(EquipBagLimit, RecieveMapEquip, ReceiveMultipleMapBag(drops));
    EXPECT_TRUE(Saved<CompEquip>().GetEquipInfo(drops[0].Id));
    EXPECT_TRUE(Saved<CompEquip>().GetMapEquipInfo(drops[1].Id));
}

TEST_F(Purchases, ADiamondSkillIsSoldOnceAndOnlyWithItsTalent) {
    // 71002 is also a talent id and 7 is not, which separates the two rows. Table and save are
    // both replaced before Login, so that the model is built from them.
    DataCache::SetTableJson<TableDiamondSkill>(R"({"list":[
        {"ID":71002,"AcquireType":"Diamond","UnlockCost":100,"Type":"StarRain","MaxLevel":5},
        {"ID":7,"AcquireType":"Diamond","UnlockCost":100,"Type":"Bomb","MaxLevel":5}]})");
    Store({{"CompDiamondSkill", "{}"}, {"CompCash", R"({"diamondCash":1000})"}});
    Login();
    EXPECT_ANSWER(Error, DiamondSkillUnlock, DiamondSkillUnlock(7));
    EXPECT_ANSWER(Succeed, DiamondSkillUnlock, DiamondSkillUnlock(71002));
    EXPECT_TRUE(Saved<CompDiamondSkill>().IsSync);
    Relogin();
    EXPECT_ANSWER(Error, DiamondSkillUnlock, DiamondSkillUnlock(71002));
    EXPECT_EQ(Diamonds(), 900);
    EXPECT_EQ(Model().GetTalentLv(71002), 1);
}
