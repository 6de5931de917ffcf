/*
 * Forwards the actions that the rules may start to the static functions that carry them out,
 * changing no argument on the way. It keeps no state, so one instance can serve every caller.
 */
#pragma once

#include "actions/ActionCommonFunc.h"
#include "actions/ActionUtil.h"
#include "contracts/ActionPort.h"

// Lets the rules start actions: ActionPort::Wire<GameActionPort>().
class GameActionPort : public ActionPort {
public:
    void DoHeroUpgrade(int heroId, int addLevel, bool isFree) override {
        ActionUtil::DoHeroUpgrade(heroId, addLevel, isFree);
    }
    void DoFriendUnlock(int friendId, int addLevel) override { ActionUtil::DoFriendUnlock(friendId, addLevel); }
    void DoFriendUpgrade(int friendId, int addLevel) override { ActionUtil::DoFriendUpgrade(friendId, addLevel); }
    void DoFriendEvolve(int friendId) override { ActionUtil::DoFriendEvolve(friendId); }
    void DoFriendReborn(int friendId) override { ActionUtil::DoFriendReborn(friendId); }
    void DoSkillUnlock(int skillId, int heroId) override { ActionUtil::DoSkillUnlock(skillId, heroId); }
    void AddHeadPortrait(int headId) override { ActionUtil::AddHeadPortrait(headId); }
    // Unlike its neighbours this goes straight to ActionCommonFunc, not through ActionUtil, and
    // takes just three arguments, so whatever further ones GainReward has keep their defaults.
    void GainReward(RewardType type, int rewardId, int rewardCount) override {
        ActionCommonFunc::GainReward(type, rewardId, rewardCount);
    }
};
