#pragma once

#include <optional>
#include <vector>

#include "contracts/ModelRecords.h"
#include "contracts/RewardRecords.h"
#include "contracts/SaveRecords.h"
#include "core/DateTime.h"

// The waves of fairies: when one comes, what each fairy carries, and the skills they lend for a while.
class CalcFairy {
public:
    void InitFairyReward();
    void SetFairySkills(const std::vector<FairySkillInfo>& skills) { fairySkills = skills; }
    void SetDiamondRecieveTimes(int times) { diamondRecieveNum = times; }
    void Reset();

    void UpdatePerSecond();
    void OnTimeChange();
    // Sends a wave now, if fairies are unlocked.
    void RandFairyData();

    bool IsVideoReward(int index) const { return index == videoIndex; }
    bool IsFairyIndexGuiding(int index) const { return isGuiding && IsVideoReward(index); }
    // An index that is not part of the current wave counts as handled: it has nothing to give.
    bool IsRecieved(int index) const;
    bool IsHoldingVideoReward() const { return videoRewardInfo && !IsRecieved(videoIndex); }

    // A fresh draw at every call.
    std::optional<FairyRewardInfo> GetNormalRewardInfo() const { return DrawReward(false); }
    // Drawn once for the wave.
    std::optional<FairyRewardInfo> GetVideoRewardInfo();
    double GetFairyGoldMulti() const;
    const FairyRewardConfig* GetRewardConfig(int id) const;
    const FairyRewardConfig* GetRewardConfigByType(FairyType type) const;

    void RecieveFairy(int index, const FairyRewardInfo& rewardInfo);
    void GiveUp(int index);
    void FairyFlyAway(int index) { GiveUp(index); }

    const std::vector<FairySkillInfo>& GetFairySkillList() const { return fairySkills; }
    const FairySkillInfo* GetFairySkillInfo(int skillId) const;
    bool IsSkillActive(int skillId) const { return GetFairySkillInfo(skillId) != nullptr; }

    int diamondRecieveNum = 0;
    int currentFairyNum = 0;  // 0: no wave is out
    int videoIndex = -1;
    bool isGuiding = false;
    std::vector<FairySkillInfo> fairySkills;

private:
    void CheckGuideFairy();
    void StartWave(int fairies);
    void ClearWave();
    void TryToNextTurn();
    bool IsCooledDown() const;

    // What the fairies carry, in FairyRewards.cpp.
    std::optional<FairyRewardInfo> DrawReward(bool video) const;
    std::optional<FairyRewardInfo> Candidate(const FairyRewardConfig& config) const;
    static std::optional<FairyRewardInfo> TalentLoan(const FairyRewardConfig& config);

    void AddDiamondSkill(int skillId, int level, int timeLast);
    void UpdateSkillStats();
    void ClearFairySkills();

    DateTime lastFairyRandTime;      // when the last wave came or went
    std::vector<bool> recieveState;  // one for each fairy of the wave
    std::optional<FairyRewardInfo> videoRewardInfo;
    std::vector<FairyRewardConfig> cfgRewards;  // the normal rewards, then those for a video
};
