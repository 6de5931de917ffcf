/*
 * Treats the model as a whole: bonuses from tables, save, items and skills meet in calc, and must
 * come out the same however the state was reached. A test usually loads the veteran's save, acts,
 * moves the clock and compares the results. Numbers() takes a snapshot of the main figures and
 * each bonus, so that two states can be compared in one step.
 */
#include "contracts/UIEvent.h"
#include "model/ModelTest.h"

namespace {

class Hub : public ModelTest {
protected:
    // A player well into the game, with something from every source of bonuses that the fixture knows.
    void LoginAsVeteran() {
        Rows<TablePassiveProp>(R"({"ExtraPropType": "ItemDamage", "BaseBonus": 0.5})");
        Rows<TableDailyTask>(
            R"({"TaskId": 1, "Type": "Tap", "ConditionValue": 2}, {"TaskId": 2, "Type": "Revive", "ConditionValue": 1})");
        LoginAt(300, 5, 200, 2);
        // From here on the save is edited directly. calc takes the edits in when Reload at the end
        // builds it again from the save.
        Saved<CompPlayer>().heroInfo.level = 250;
        Saved<CompCash>().Add(CashType::Gold, 1e50, true);
        Saved<CompHero>().friendList = {{.heroId = Warrior, .level = 1200, .skillList = {OwnDamageSkill, GoldSkill}}};
        Saved<CompArtifact>().UpdateArtifact(GoldArtifact, 30, 500);
        Saved<CompEquip>().EquipList = {{.dressed = true, .id = 1, .cfgId = Sword, .level = 9, .propIds = {12}}};
        Saved<CompPet>().petList = {{140001, 4}};
        Saved<CompPet>().usingId = 140001;
        Saved<CompSkill>().UnlockSkill(TapDamageSkill);
        Reload();
    }

    // The press and release are only queued; the frame that follows lets the game handle them.
    void Tap() {
        engine::Input::I().Post({.type = engine::InputEvent::Type::PointerDown});
        engine::Input::I().Post({.type = engine::InputEvent::Type::PointerUp});
        Frame();
    }

    // Going through the bonuses by index brings a newly added type into the comparison without a
    // change here.
    std::vector<BigNumber> Numbers() {
        std::vector<BigNumber> all{
            calc.CurrentPlayerDamage(),     calc.CurrentHeroTotalDps(),     calc.UsingPetDamage(),
            calc.CurrentReviveReward(),     calc.CurrentCacheGold(),        calc.CurrentStageBaseGold(),
            BigNumber(calc.CurrentStage()), BigNumber(calc.CurrentFloor()), calc.Mp.mpMax};
        for (int type = 0; type < IBonusDic::TypeCount; ++type)
            all.push_back(calc.GetStatBonus(static_cast<BonusType>(type)));
        return all;
    }
};

TEST_F(Hub, AReloadGivesTheSameNumbersAndAnotherAccountNoneOfThem) {
    PlayerUtil::I().LoginUser("newcomer");
    const auto fresh = Numbers();
    LoginAsVeteran();
    calc.UseItem(DamageItem, true, 0);
    JumpClock(1);
    Play(2);
    const auto played = Numbers();
    // The item's own factor is 3, and the veteran's other sources make up the 16. The reload after
    // this must bring the running item back too.
    EXPECT_THAT(calc.GetStatBonus(BonusType::DamageAll), IsAbout(3 * 16));
    Reload();
    EXPECT_EQ(Numbers(), played);

    // Table bonuses would reach this account as well, and its first snapshot was taken before the
    // row existed.
    Rows<TablePassiveProp>("");
    PlayerUtil::I().LoginUser("newcomer");
    EXPECT_EQ(Numbers(), fresh);
}

TEST_F(Hub, NothingTicksBeforeTheSceneAndAnIdleFrameSaysNothing) {
    LoginAsVeteran();
    PlayerUtil::I().LoginUser("");
    Tap();
    EXPECT_EQ(Saved<CompRecord>().ClickCount, 0);

    // Recording starts before EnterScene, so an update sent on entering would be caught as well.
    const auto& heroes = Record(GameEvent::UpdateHeroProperty);
    const auto& monsters = Record(GameEvent::UpdateEnemyProperty);
    const auto& equipment = Record(UIEvent::UpdateEquipment);
    calc.EnterScene();
    Tap();
    Play(3);
    EXPECT_EQ(Saved<CompRecord>().ClickCount, 1);
    // Read after three seconds of play, so that work done once on entering is not charged to the
    // idle frame.
    const long reads = DataCache::Reads();
    Frame();
    EXPECT_EQ(DataCache::Reads(), reads) << "an idle frame consults no table";
    EXPECT_THAT(heroes, IsEmpty());
    EXPECT_THAT(monsters, IsEmpty());
    EXPECT_THAT(equipment, IsEmpty());
}

TEST_F(Hub, ANewDayRestartsTheTasks) {
    LoginAsVeteran();
    Tap();
    Tap();
    EXPECT_TRUE(calc.HasTaskReward());
    // A clock set back two days is not a new day, and the finished task keeps its reward. The jump
    // of 61 hours then ends 13 hours after the start, on the next day, and the unclaimed reward is
    // gone.
    JumpClock(-48 * 3600);
    Play(2);
    EXPECT_TRUE(calc.HasTaskReward());
    JumpClock(61 * 3600);
    Play(2);
    EXPECT_FALSE(calc.HasTaskReward());
}

TEST_F(Hub, EffectsOutlastAClockSetBackAndEndWithOneSetForward) {
    LoginAsVeteran();
    const BigNumber plain = calc.CurrentPlayerDamage();
    calc.UseItem(DamageItem, true, 0);
    calc.UseActiveSkill(TapDamageSkill, false);
    JumpClock(-7200);
    Play(20);
    EXPECT_THAT((calc.CurrentPlayerDamage() / plain).Round(), IsAbout(3 * 5));
    // The clock now stands about 7080 seconds before the moment of use, yet both effects must be
    // over. Comparing it with a fixed end time would keep them running for hours.
    JumpClock(100);
    EXPECT_EQ(calc.CurrentPlayerDamage(), plain);
    EXPECT_FALSE(Saved<CompItem>().GetItem(DamageItem).isActive);
}

TEST_F(Hub, AReviveEndsTheRunAndKeepsWhatIsPermanent) {
    LoginAsVeteran();
    EXPECT_EQ(calc.CurrentReviveReward(), 150);
    EXPECT_EQ(calc.GetRebornTalentPoint(), 6);
    calc.UseActiveSkill(TapDamageSkill, false);
    calc.Mp.CostMp(50);

    // The save is revived first and calc follows. Both have to arrive at the same state, which the
    // reload at the end confirms.
    PlayerUtil::I().CurrentUser()->Revive(calc.GetReviveStage(300));
    calc.Revive();
    EXPECT_EQ(calc.CurrentStage(), 51);
    EXPECT_EQ(calc.HistoryStage(), 300);
    EXPECT_EQ(calc.ReviveNum(), 3);
    EXPECT_EQ(calc.CurrentHeroTotalDps(), 0);
    EXPECT_EQ(calc.CurrentCacheGold(), 0);
    // 50 mana was spent before the revive, so this also shows that the bar is filled again.
    EXPECT_EQ(calc.Mp.mp, 120);
    EXPECT_THAT(calc.GetStatBonus(BonusType::GoldAll), IsAbout(60));
    EXPECT_TRUE(calc.GetDailyTask(2)->IsFinished());

    const auto revived = Numbers();
    Reload();
    EXPECT_EQ(Numbers(), revived);
}

TEST_F(Hub, PendingWorldBossDiamondsArePaidOnce) {
    Login();
    const BigNumber before = calc.CurrentCacheDiamond();
    Saved<CompWorldActivity>().cacheDiamond = 30;
    Reload();
    // The first reload pays the 30 and has to clear them in the save, or the second would pay them
    // again.
    Reload();
    EXPECT_EQ(calc.CurrentCacheDiamond(), before + 30);
}

TEST_F(Hub, TimeAwayClimbsHalfWayAndPaysOnlyOnceUnlocked) {
    Rows<TableOpenFunc>(R"({"FuncType": "OffLineGold", "ConditionType": "StageStart", "ConditionValue": ["500"]})");
    Login();
    // At most 345600 seconds, four days, may wait. With 345000 waiting, an hour away adds just
    // 600, and an amount already above the limit adds 0.
    for (auto [away, waiting, counted] : {std::array{400000, 0, 345600}, {3600, 345000, 600}, {3600, 999999, 0}}) {
        EXPECT_EQ(calc.GetOfflineTrulySeconds(away, waiting), counted);
    }
    // The climb ends at half the best stage: from 30 towards 50 is 20 stages, and from 60 there is
    // nothing to climb. The full climb takes 713 seconds, so 600 of them bring 16.
    for (auto [away, from, stages] : {std::array{3600, 30, 20}, {600, 30, 16}, {3600, 60, 0}}) {
        EXPECT_EQ(calc.GetOfflineStageFoward(away, from, 100), stages);
    }
    EXPECT_EQ(calc.GetOfflineStageFowardNeedSeconds(30, 100), 713);

    // An absence that earned nothing must not use up the hours.
    Saved<CompStage>().AddOfflineGold(calc.GetOfflineGold(345600, 30, 100), 345600);
    EXPECT_EQ(Saved<CompStage>().OffLineGoldTime, 0);
}

}  // namespace
