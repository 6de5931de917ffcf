/*
 * Plays battle actions from end to end: a test logs a player in through the fixture, calls
 * ActionUtil, and checks the events that come back, the live model and the saved components. A
 * login in the middle of a test makes the game start again from the save, so what holds after it
 * must have been stored. Several tests send the same report or claim twice, because a repeat must
 * not pay again.
 */
#include "ActionFixture.h"
#include "contracts/BattleParams.h"
#include "contracts/UIParams.h"
#include "model/characters/CalcHeroAll.h"
#include "model/characters/CalcPlayer.h"
#include "model/features/fairy/CalcFairy.h"
#include "playerdata/GameMessageLogic.h"

using Battle = ActionFixture;

TEST_F(Battle, ANewPlayerHiresRevivesBuysAnArtifactAndFindsItAllAgain) {
    Login();
    CalcHero& companion = Model().Heros.Heros.front();
    // The answers are ignored here, so a hire or upgrade that cannot be afforded yet is simply
    // tried again in the next round.
    const auto playUntilStage = [&](int stage) {
        while (Model().CurrentStage() < stage) {
            ActionUtil::PlayerTap({});
            ClearFloor();
            ActionUtil::DoFriendUnlock(companion.intId, 0);
            ActionUtil::DoFriendUpgrade(companion.intId, 1);
            ActionUtil::DoHeroUpgrade(0, 1, false);
            Play(1);
        }
    };
    playUntilStage(30);
    EXPECT_GT(companion.currentLevel, 10);
    EXPECT_GT(Saved<CompRecord>().KilledBossCount, 20);
    EXPECT_THAT(Saved<CompGuide>().finishedGuide, testing::IsSupersetOf({static_cast<int>(GuideType::ClickScene),
                                                                         static_cast<int>(GuideType::UnlockHero)}))
        << "the tutorial saw the taps and the hire";

    EXPECT_EQ(Heard(GameEvent::GameRevive, ActionUtil::DoHeroRevive).size(), 1u);
    EXPECT_FALSE(companion.IsUnlocked());
    EXPECT_EQ(Gold(), Model().GetReviveGold(1).Round());
    EXPECT_ANSWER(Succeed, ArtifactUnlock, ArtifactUnlock());
    playUntilStage(4);

    // Gold comes from the save, the rest from the live model. companion is a reference taken after
    // the first login and still read after the second, so a login must refill the hero objects in
    // place.
    const auto progress = [&] {
        return std::tuple(Model().CurrentStage(), Model().HistoryStage(), Model().ReviveNum(),
                          Model().OwnArtifactCount(), Model().Player.currentLevel, companion.currentLevel,
                          Gold().ToDouble(), Model().CurrentPlayerDamage().ToDouble(),
                          Model().CurrentHeroTotalDps().ToDouble());
    };
    const auto before = progress();
    Relogin();
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(Model().HistoryStage(), 30);
    EXPECT_EQ(Model().OwnArtifactCount(), 1);
}

TEST_F(Battle, AStaleFloorReportOnlyTellsTheSceneWhereThePartyIs) {
    Login();
    // ClearFloor completes this floor, which makes the report below stale: with left at 7 the
    // party already stands on 8, so the answer names 8 and brings no layers.
    const int left = Model().Stage.currentFloorFlag;
    ClearFloor();
    const auto replies = Heard(GameEvent::NextLayerRep, [&] { ActionUtil::CompleteFloor(left, true); });
    ASSERT_EQ(replies.size(), 1u);
    const auto reply = std::any_cast<GameStageParam>(replies[0]);
    EXPECT_EQ(reply.CurLayer, left + 1);
    EXPECT_TRUE(reply.Layers.empty());
}

TEST_F(Battle, ALostBossLoopsUntilChallengedAgain) {
    Login();
    CalcStage& stage = Model().Stage;
    while (!stage.GetCurrentFloor()->IsBoss()) ClearFloor();
    ActionUtil::CompleteFloor(stage.currentFloorFlag, false);
    Relogin();
    ASSERT_TRUE(stage.isEndless);

    const auto replies =
        Heard(GameEvent::NextLayerRep, [] { ActionUtil::ChallengeBoss(), ActionUtil::ChallengeBoss(); });
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_THAT(std::any_cast<GameStageParam>(replies[0]).Layers,
                testing::ElementsAre(testing::Field(&GameLayerParam::Type, FloorType::Boss)));
}

TEST_F(Battle, DroppedGoldIsSavedAtOnceButSpentOnlyOnceCollected) {
    LoginVeteran();
    CalcFloor& floor = *Model().Stage.GetCurrentFloor();
    floor.ForceChangeFloor(StageFloorType::Chest);
    floor.UpdateFloorStats(1, 1000, 10);
    const auto drops = Heard(GameEvent::MonsterDrop,
                             [&] { ActionUtil::KillMonster(floor.monsters[0].identity, {}, SuitSkillType::None); });
    const DropIconInfo drop = std::any_cast<GameDropIconParam>(drops.at(0)).dropInfo;
    ActionUtil::KillMonster(floor.monsters[0].identity, {}, SuitSkillType::None);
    // Gold reads the save, where the drop already counts, yet the upgrade below is still refused
    // with GoldLimit. Once RecieveDrop has run, the very same upgrade succeeds.
    EXPECT_EQ(Gold(), drop.bigValue) << "a death that is reported twice pays once";
    EXPECT_ANSWER(GoldLimit, HeroUpgrade, DoHeroUpgrade(0, 1, false));
    ActionCommonFunc::RecieveDrop(drop, false);
    EXPECT_ANSWER(Succeed, HeroUpgrade, DoHeroUpgrade(0, 1, false));
}

TEST_F(Battle, TimeAwayAddsUpToItsLimitAndIsCollectedOnce) {
    constexpr int hour = 3600;
    LoginVeteran();
    Play(1);
    Away(60 * hour);
    Login();
    const auto atLogin = std::any_cast<OfflineIncomeInfo>(GameMessageLogic::PopMessage().value().param);
    EXPECT_EQ(atLogin.seconds, 60 * hour);

    // Another 60 hours on top of the first make 120, but the window shows the limit of 36. Its
    // gold must still exceed that of the login notice.
    ActionUtil::HandleOfflineTime(60 * hour, false);
    const auto onResume = std::any_cast<IdleCashPopParam>(ui.shown.back().second).incomeInfo;
    EXPECT_EQ(onResume.seconds, 36 * hour);
    EXPECT_GT(onResume.goldNum, atLogin.goldNum);

    // true doubles the payment. If 500 gold wait, the first call pays 1000 and the second must
    // find nothing, or the total would be 2000.
    ActionUtil::RecieveIdleCash(true);
    ActionUtil::RecieveIdleCash(true);
    EXPECT_EQ(Gold(), onResume.goldNum * 2);
    EXPECT_EQ(Saved<CompStage>().OffLineGoldTime, 0);
}

TEST_F(Battle, ARevivePaysTalentPointsForEachStageOnlyOnce) {
    LoginVeteran(160);
    ActionUtil::DoHeroRevive();
    EXPECT_EQ(Model().TotalTalentPoint(), 3);
    // The first revive does not put the party back at stage 1, so the second has stages behind it
    // again, and those must not earn points twice.
    EXPECT_GT(Model().CurrentStage(), 1);
    ActionUtil::DoHeroRevive();
    Relogin();
    EXPECT_EQ(Model().TotalTalentPoint(), 3);
}

TEST_F(Battle, TheVideoFairyOffersFirstAndPaysOnce) {
    LoginVeteran();
    CalcFairy& fairies = Model().Fairy;
    while (fairies.videoIndex < 0) fairies.RandFairyData();
    // index copies videoIndex when the lambda is made, so the three taps name the same fairy even
    // if the model changes videoIndex in between.
    const auto tap = [&, index = fairies.videoIndex](FairyRecieveType type) {
        const auto answers = Heard(UserEvent::FairyReward, [&] { ActionUtil::RecieveFairyReward(type, index); });
        return ActionUtil::NetObjToClient<S2CFairyReward>(answers.at(0)).value();
    };
    const auto offer = tap(FairyRecieveType::Normal);
    EXPECT_TRUE(offer.showVideo);
    EXPECT_EQ(Saved<CompRecord>().ClickFairyCount, 0);
    EXPECT_EQ(tap(FairyRecieveType::VideoSucceed).rewardInfo.value().rewardId, offer.rewardInfo.value().rewardId);
    EXPECT_TRUE(tap(FairyRecieveType::VideoSucceed).HasError());
    EXPECT_EQ(Saved<CompRecord>().ClickFairyCount, 1);
}

TEST_F(Battle, WorldBossDiamondsArePaidOnceEvenIfTheGameEndsBeforeTheResult) {
    const ChallengeResult result{.BossIndex = 1, .Success = true, .damage = 500, .rewardDiamond = 3};
    LoginVeteran();
    // With true the diamonds are held back; the call with false pays the 3, and the login after it
    // must not add them again.
    ActionUtil::GetChallengeBossReward(result, true);
    EXPECT_EQ(Diamonds(), 0);
    ActionUtil::GetChallengeBossReward(result, false);
    Relogin();
    EXPECT_EQ(Diamonds(), 3);

    // Here no call with false follows. The first login pays what is due, 3 + 3 = 6, and the second
    // must pay nothing more.
    ActionUtil::GetChallengeBossReward(result, true);
    Relogin();
    Relogin();
    EXPECT_EQ(Diamonds(), 6);
}

TEST_F(Battle, AQuietSecondConsultsNoTable) {
    const auto readsOverASecond = [] {
        // Time passes before the first count is taken, so lookups made while the login settles are
        // left out.
        Play(5);
        const long reads = DataCache::Reads();
        for (int frame = 0; frame < 8; ++frame) {
            Away(0.125);
            BEventMgr::I().Update();
            Player().Update(0.125);
        }
        return DataCache::Reads() - reads;
    };
    Login();
    EXPECT_EQ(readsOverASecond(), 0) << "a new player";
    LoginVeteran(300);
    EXPECT_EQ(readsOverASecond(), 0) << "a player with every function open";
}
