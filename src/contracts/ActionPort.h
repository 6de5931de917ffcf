#pragma once

#include "contracts/Port.h"
#include "tables/TableEnums.h"

// The actions that the rules start by themselves.
class ActionPort : public Port<ActionPort> {
public:
    virtual void DoHeroUpgrade(int /*heroId*/, int /*addLevel*/, bool /*isFree*/) {}
    virtual void DoFriendUnlock(int /*friendId*/, int /*addLevel*/) {}
    virtual void DoFriendUpgrade(int /*friendId*/, int /*addLevel*/) {}
    virtual void DoFriendEvolve(int /*friendId*/) {}
    virtual void DoFriendReborn(int /*friendId*/) {}
    virtual void DoSkillUnlock(int /*skillId*/, int /*heroId*/) {}
    // Grants a reward and queues its notice.
    virtual void GainReward(RewardType, int /*rewardId*/, int /*rewardCount*/) {}
    virtual void AddHeadPortrait(int /*headId*/) {}
};
