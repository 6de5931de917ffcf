#pragma once

#include <vector>

#include "contracts/RewardRecords.h"
#include "engine/math/Geometry.h"

class CalcEquip;

// Every reward and every drop reaches the save, the model and the player's eyes through here. A reward that names
// something unknown grants nothing.
class ActionCommonFunc {
public:
    // Grants a reward and queues its notice; artifact points, eggs and drawn equipment are announced regardless.
    // Returns the piece for an Equip or EquipLevel reward.
    static CalcEquip* GainReward(RewardType type, int rewardId, int rewardCount, bool showUserMessage = true);
    // Grants the lines of a bundle, and announces them together on one page, followed by the pages of its pets.
    static void GainRewards(const std::vector<RewardInfo>& rewards);
    // Announces pieces (Equip) or hatched pets (PetEgg) that the model has already; `isAdd` also saves the pets.
    static void GainReward(RewardType type, const std::vector<IdNum>& idNums, bool isAdd);
    // What an ArtifactPoint reward of that count is worth.
    static BigNumber GetRewardArtifactPointNum(int power);

    // A purchase that is revealed in a window: reset, add each row, and pop each row once the window has played.
    static void ResetTempRewardList();
    static void AddReward(RewardType type, int rewardId, int rewardCount);
    static void RewardPop(RewardType type, int rewardId, int rewardCount);

    // A drop is saved as it falls, and shows in the player's purse when its icon is collected.
    static void MonsterDrop(MonsterType monType, engine::Vec2 monPos, const DropIconInfo& dropInfo);
    static void RecieveDrop(const DropIconInfo& dropInfo, bool recieveByUser);
    // Leaves on the floor what the stages passed over would have dropped, and returns how many pieces that is.
    static int DropEquipByJumpStage(int fromStage, int skipNum);
};
