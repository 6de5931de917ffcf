/*
 * Runs waves of reward fairies and the timed skills they can grant. Each second it tries the
 * tutorial's fairy, then rolls a new wave if the cooldown is over and no video offer holds the old
 * one, and finally expires skills. StartWave and ClearWave reset the wave's fields together and
 * restamp lastFairyRandTime, from which the cooldown counts. Claiming or giving up a fairy marks
 * its slot, and that can end the wave.
 */
#include "model/features/fairy/CalcFairy.h"

#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"
#include "model/bonus/GlobalBonus.h"
#include "model/bonus/StatBonus.h"
#include "model/features/DeviceClock.h"
#include "model/features/Draws.h"
#include "model/features/guide/GuideSteps.h"
#include "model/stage/RandomLogic.h"
#include "playerdata/PlayerUtil.h"

namespace {

// The tutorial's fairy keeps this many seconds away from the wave before it.
constexpr double GuideFairyDelay = 5;

void AnnounceSkill(const FairySkillInfo& skill) {
    BEventMgr::I().dispatchEvent(GameEvent::FairySkillChange,
                                 FairySkillCoolDownInfo{FairySkillType::DiamondSkill, skill.skillId});
}

void SaveSkill(const FairySkillInfo& skill) {
    PlayerUtil::I().SetFairySkillState(skill.skillId, skill.level, skill.timeLast, skill.startTime);
}

}  // namespace

void CalcFairy::Reset() {
    diamondRecieveNum = 0;
    ClearFairySkills();
    ClearWave();
}

void CalcFairy::UpdatePerSecond() {
    CheckGuideFairy();
    // A video on offer holds its wave: the player may be watching it.
    if (IsCooledDown() && !IsHoldingVideoReward()) RandFairyData();
    UpdateSkillStats();
}

void CalcFairy::OnTimeChange() {
    UpdateSkillStats();
    PullBackToNow(lastFairyRandTime);
}

void CalcFairy::RandFairyData() {
    auto& calc = Calculation::I();
    if (!calc.CheckFuncOpen(FuncType::Fairy)) return;
    const auto& tuning = CalcUtil::I();
    StartWave(RandomLogic::RandMultiNum(calc.GlobalBonusValue().FairyChance, tuning.FairyNumMax));
    // With a base of 0.2 and an increase of 0.1, a wave of three has a chance of 0.4. This follows
    // StartWave, which clears videoIndex and sets the fairy count.
    if (RandomLogic::Random(tuning.FairyVideoChanceBase + tuning.FairyVideoChanceIncrease * (currentFairyNum - 1))) {
        videoIndex = Util::RandomInt(0, currentFairyNum);
    }
}

void CalcFairy::CheckGuideFairy() {
    if (currentFairyNum > 0 || Utils::SecondsFromNow(lastFairyRandTime) <= GuideFairyDelay) return;
    GuideFairy* step = Calculation::I().GetFairyGuideData();
    // The reward is looked up before the step is finished, so a missing one leaves the step open
    // for a later try.
    const auto* config = step && step->IsGuideAble() ? GetRewardConfig(step->fairyRewardId) : nullptr;
    if (!config) return;

    step->ForceFinish();
    StartWave(1);
    // Set after StartWave, whose clearing would wipe the video and guide fields.
    videoIndex = 0;
    isGuiding = true;
    if (config->type == FairyType::DiamondSkill) videoRewardInfo = TalentLoan(*config);
}

void CalcFairy::StartWave(int fairies) {
    ClearWave();
    currentFairyNum = fairies;
    // Sized before the event goes out, so a listener can already ask about each fairy.
    recieveState.assign(fairies, false);
    BEventMgr::I().dispatchEvent(GameEvent::ShowFairy, fairies);
}

void CalcFairy::ClearWave() {
    isGuiding = false;
    currentFairyNum = 0;
    videoIndex = -1;
    videoRewardInfo.reset();
    recieveState.clear();
    lastFairyRandTime = DateTime::Now();
}

bool CalcFairy::IsCooledDown() const {
    const auto& tuning = CalcUtil::I();
    // With an interval of 60, a bonus of 10 and a hold of 30, the next roll comes after 50
    // seconds, or after 80 if fairies are still out.
    const int hold = currentFairyNum > 0 ? tuning.FairyHoldTime : 0;
    return Utils::SecondsFromNow(lastFairyRandTime) >=
           tuning.FairyRandInterval - StatBonusValue(BonusType::FairyTime) + hold;
}

// An index outside the wave counts as received, so the callers below ignore it, and without a wave
// that holds for every index.
bool CalcFairy::IsRecieved(int index) const { return index < 0 || index >= currentFairyNum || recieveState[index]; }

void CalcFairy::RecieveFairy(int index, const FairyRewardInfo& rewardInfo) {
    if (IsRecieved(index)) return;
    // For this type, intValue carries the skill id and extra its level. Other reward types have no
    // effect here beyond using up the fairy.
    if (rewardInfo.type == FairyType::DiamondSkill) {
        AddDiamondSkill(rewardInfo.intValue, rewardInfo.extra, rewardInfo.time);
    }
    GiveUp(index);
}

void CalcFairy::GiveUp(int index) {
    if (IsRecieved(index)) return;
    recieveState[index] = true;
    TryToNextTurn();
}

void CalcFairy::TryToNextTurn() {
    // Once the cooldown has passed with no video held, taking a single fairy ends the wave for the
    // rest too.
    if (!Contains(recieveState, false) || (IsCooledDown() && !IsHoldingVideoReward())) ClearWave();
}

const FairySkillInfo* CalcFairy::GetFairySkillInfo(int skillId) const {
    return FindBy(fairySkills, &FairySkillInfo::skillId, skillId);
}

void CalcFairy::AddDiamondSkill(int skillId, int level, int timeLast) {
    auto* skill = FindBy(fairySkills, &FairySkillInfo::skillId, skillId);
    // A skill already running is overwritten, not extended: with 40 seconds left, a new 60 gives
    // 60, not 100.
    if (!skill) skill = &fairySkills.emplace_back();
    *skill = {skillId, level, timeLast, DateTime::Now()};
    SaveSkill(*skill);
}

void CalcFairy::UpdateSkillStats() {
    // Goes backwards so that erasing an entry does not shift those still to be visited.
    for (auto i = std::ssize(fairySkills) - 1; i >= 0; --i) {
        auto& skill = fairySkills[i];
        const bool over = Utils::SecondsFromNow(skill.startTime) > skill.timeLast;
        // A running skill is announced and saved only if its start time had to be corrected.
        if (!over && !PullBackToNow(skill.startTime)) continue;
        // Zeroed before saving, so the save holds the skill as spent; the erase comes last because
        // `skill` refers into the vector.
        if (over) skill.timeLast = 0;
        AnnounceSkill(skill);
        SaveSkill(skill);
        if (over) fairySkills.erase(fairySkills.begin() + i);
    }
}

void CalcFairy::ClearFairySkills() {
    // Announces the dropped skills but, unlike expiry, leaves the save alone.
    for (const auto& skill : fairySkills) AnnounceSkill(skill);
    fairySkills.clear();
}
