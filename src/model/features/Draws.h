#pragma once

#include "contracts/RewardRecords.h"
#include "core/Util.h"
#include "model/features/Lists.h"

// Any one of the ids, or 0 when there is none.
inline int DrawId(const std::vector<int>& ids) {
    return ids.empty() ? 0 : ids[Util::RandomInt(0, static_cast<int>(ids.size()))];
}

// Draws `count` times; equal ids are merged, in the order in which they first came up.
inline std::vector<SimpleRewardInfo> DrawRewardList(RewardType type, const std::vector<int>& ids, int count) {
    std::vector<SimpleRewardInfo> rewards;
    for (int i = 0; i < count; ++i) {
        const int id = DrawId(ids);
        if (id <= 0) continue;
        if (auto* known = FindBy(rewards, &SimpleRewardInfo::id, id))
            ++known->num;
        else
            rewards.push_back({type, id, 1});
    }
    return rewards;
}
