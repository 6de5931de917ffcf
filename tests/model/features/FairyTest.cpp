/*
 * Checks when fairies appear, which rewards they may carry and how much gold they bring. The
 * fixture sets up one fairy to a wave and a reward table with plain and video rows, and the tests
 * then move the clock or change the player's state and look at the wave event or at the drawn
 * rewards.
 */
#include <set>

#include "contracts/GameEvent.h"
#include "model/characters/CalcMp.h"
#include "model/features/FeatureTest.h"
#include "model/features/fairy/CalcFairy.h"

namespace {

class Fairy : public FeatureTest {
protected:
    void SetUp() override {
        // Rows 1 and 2 are the plain rewards and the others need a video. Row 9 has weight 0, so
        // its ID must not turn up in any draw.
        Rows<TableFairyReward>(R"(
            {"ID": 1, "RewardType": "Gold", "RewardValue": ["10"], "Weight": 1},
            {"ID": 2, "RewardType": "Skill", "RewardValue": ["TapDamage"], "Weight": 1},
            {"ID": 3, "RewardType": "VideoGold", "RewardValue": ["3"], "Weight": 1, "IsVideo": true},
            {"ID": 4, "RewardType": "Diamond", "RewardValue": ["7"], "Weight": 1, "IsVideo": true},
            {"ID": 5, "RewardType": "Mp", "RewardValue": ["1"], "Weight": 1, "IsVideo": true},
            {"ID": 6, "RewardType": "AllSkill", "Weight": 1, "IsVideo": true},
            {"ID": 7, "RewardType": "UseItem", "RewardValue": ["AutoTap"], "Weight": 1, "IsVideo": true},
            {"ID": 8, "RewardType": "DiamondSkill", "RewardValue": ["Bomb", "4"], "Weight": 1, "IsVideo": true},
            {"ID": 9, "RewardType": "Diamond", "RewardValue": ["999"], "Weight": 0, "IsVideo": true})");
        Rows<TableActiveSkill>(
            R"({"ID": 1, "Type": "TapDamage", "ActiveTime": 30}, {"ID": 2, "Type": "GoldHand", "ActiveTime": 30})");
        Rows<TableItem>(R"({"ID": 1, "ItemType": "AutoTap", "ActiveTime": 60, "Value": 1})");
        Rows<TableTalent>(R"({"ID": 1, "Bouns": 2, "Type": "Bomb"})");
        // With one fairy in a wave, index 0 is the only valid one in these tests.
        CalcUtil::I().FairyNumMax = 1;
        CalcUtil::I().FairyVideoChanceBase = 1;
    }

    // Jumps to that many seconds after 10:00 and ticks once, so it tells whether this one tick
    // raises a wave, not whether one came in between.
    bool WaveComesAt(int seconds) {
        return !Raised<int>(GameEvent::ShowFairy, [&] { TickAt(At(10).AddSeconds(seconds)); }).empty();
    }
    // Two hundred draws among so few rows of equal weight make a missed row practically
    // impossible. The set drops repeats and sorts the IDs, which lets the tests list them in
    // order.
    std::set<int> RewardsSeen() {
        std::set<int> ids;
        for (int wave = 0; wave < 200; ++wave) {
            fairy.RandFairyData();
            ids.insert({fairy.GetNormalRewardInfo()->rewardId, fairy.GetVideoRewardInfo()->rewardId});
        }
        return ids;
    }

    CalcFairy& fairy = calc.Fairy;
};

TEST_F(Fairy, WavesKeepTheirIntervalAndWaitForAnOfferedVideo) {
    Begin(At(10));
    EXPECT_FALSE(WaveComesAt(299));
    EXPECT_TRUE(WaveComesAt(300));
    // The untouched wave of second 300 holds the next one back for 450 seconds instead of 300.
    EXPECT_FALSE(WaveComesAt(749)) << "a wave that is left alone stays out longer";
    EXPECT_TRUE(WaveComesAt(750));

    // Reading the reward offers it to the player, and from then on time alone brings no new wave:
    // even at 2000 the same reward is there.
    const auto offered = calc.GetFairyRewardInfo(0);
    EXPECT_FALSE(WaveComesAt(2000));
    EXPECT_EQ(calc.GetFairyRewardInfo(0)->rewardId, offered->rewardId);
    fairy.GiveUp(0);
    for (int index : {-1, 0, 99}) EXPECT_TRUE(fairy.IsRecieved(index)) << "nothing is left to take at " << index;
    // The interval counts from the moment of giving up, so 2000 + 300 is the first second that
    // brings a wave.
    EXPECT_FALSE(WaveComesAt(2299));
    EXPECT_TRUE(WaveComesAt(2300));
}

TEST_F(Fairy, CarriesOnlyWhatThePlayerCanUse) {
    Begin(At(10));
    calc.Mp.mp = 0;
    // Without an unlocked skill the rewards 2 and 6 are left out, while empty mana lets 5 in.
    EXPECT_THAT(RewardsSeen(), ElementsAre(1, 3, 4, 5, 7, 8));

    // Each step moves a reward in or out: the skills admit 2 and 6, the diamond count removes 4,
    // full mana 5, the running item 7 and the Bomb talent 8.
    calc.UnlockActiveSkill(1);
    calc.UnlockActiveSkill(2);
    calc.SetFairyDiamondRecieveTimes(5);
    calc.Mp.RecoverToFull();
    calc.UseItem(1, true, 0);
    calc.ApplyTalent({{1, 1}});
    EXPECT_THAT(RewardsSeen(), ElementsAre(1, 2, 3, 6));

    calc.UseActiveSkill(1, false);
    EXPECT_THAT(RewardsSeen(), Not(testing::Contains(2))) << "a skill just cast is not renewed";
}

TEST_F(Fairy, GoldFollowsTheStageBeyondADoublesRange) {
    Begin(At(10));
    for (int stage : {1, 10000}) {
        ReachStage(stage);
        const BigNumber base = BigNumber::Max(calc.CurrentStageBaseGold(), 5);
        // No skill is unlocked, so the plain reward can only be gold. In the second round it is
        // read before a new draw and must already follow the new stage.
        EXPECT_EQ(fairy.GetNormalRewardInfo()->bigValue, (base * 10).Round());
        fairy.RandFairyData();
        // A draw of 0 picks the first video row, the gold one. It is forced after RandFairyData
        // because the video reward is drawn when it is read.
        engine::Random::I().Force({0});
        EXPECT_EQ(fairy.GetVideoRewardInfo()->bigValue, (base * 30).Round());
    }
}

TEST_F(Fairy, TheTutorialsFairyComesBeforeFairiesAreUnlocked) {
    Rows<TableOpenFunc>(R"({"FuncType": "Fairy", "ConditionType": "StageStart", "ConditionValue": ["50"]})");
    // The extra value names reward 8, whose second value is the 4 checked below.
    Rows<TableGuide>(R"({"GuideStep": "Fairy1", "ExtraValue": ["8"], "ForceStartStage": [2]})");
    Begin(At(10));
    EXPECT_FALSE(WaveComesAt(400));
    ReachStage(2);
    EXPECT_TRUE(WaveComesAt(410));
    EXPECT_TRUE(fairy.IsFairyIndexGuiding(0));
    EXPECT_EQ(calc.GetFairyRewardInfo(0)->extra, 4);
    // Once the tutorial's fairy is gone, the lock until stage 50 holds again and no further wave
    // comes.
    fairy.GiveUp(0);
    EXPECT_FALSE(WaveComesAt(2000));
}

}  // namespace
