/*
 * Connects skills, items, the fairy, talents and guild tech to the rest of the model. Lookups go
 * straight to the owning member, while a successful use also triggers the recalculation or state
 * change that depends on it. Talent and item changes reach the game speed through WorldSpeedUp,
 * and resetting talents refreshes all derived data.
 */
#include <algorithm>

#include "config/CalcUtil.h"
#include "contracts/OnlinePort.h"
#include "core/Math.h"
#include "model/hub/AllModels.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompTalent.h"

namespace {

constexpr int ResetDiamondsPerPoint = 5;
constexpr int ResetDiamondsMax = 500;

}  // namespace

// Skills

CalcActiveSkill* Calculation::GetActiveSkillInfo(int id) { return Skills.GetSkill(id); }
CalcActiveSkill* Calculation::GetActiveSkillInfoByType(ActiveSkillType type) { return Skills.GetSkillByType(type); }
bool Calculation::UnlockActiveSkill(int id) { return Skills.UnlockSkill(id); }
bool Calculation::UpgradeActiveSkill(int id, int levels) { return Skills.UpgradeSkill(id, levels); }
// The pointer is tested first because there may be no gold hand skill to ask.
bool Calculation::IsGoldHandAble() const { return Skills.GoldHandSkill && Skills.GoldHandSkill->IsActive(); }
CalcDiamondSkill* Calculation::GetDiamondSkill(int id) { return DiamondSkills.GetDiamondSKill(id); }

CalcDiamondSkill* Calculation::GetDiamondSKillByType(DiamondSkillType type) {
    return DiamondSkills.GetDiamondSKillByType(type);
}

bool Calculation::UseActiveSkill(int id, bool force) {
    if (!Skills.UseSkill(id, force)) return false;
    // UseSkill has accepted the id, so the skill exists. Skills whose passive type is None change
    // no bonus and need no recalculation.
    const BonusType type = Skills.GetSkill(id)->passiveType;
    if (type != BonusType::None) Recalc(CurrentBonus.BonusByActiveSkill, type);
    return true;
}

// Items

CalcItem* Calculation::GetItem(int itemId) { return Items.GetItem(itemId); }
CalcItem* Calculation::GetItemByType(ItemType type) { return Items.GetItemByType(type); }
void Calculation::AddItem(const ItemInfo& info) { Items.AddItem(info); }
void Calculation::OnItemSpeedChange() { WorldSpeedUp.RefreshWorldSpeed(); }
// Turns the seconds between taps into taps per second: 0.25 gives 4, and 0.3 gives 3 after
// rounding 3.33.
int Calculation::GetAutoTapCountPerSecond() const { return Math::RoundToInt(1 / Items.AutoTapTimeInterval); }

bool Calculation::UseItem(int itemId, bool force, int forceSeconds) {
    if (!Items.UseItem(itemId, force, forceSeconds)) return false;
    // Runs only after the use was accepted, so the state change is handled with the item already
    // in its new state.
    OnItemStateChange(GetItem(itemId));
    return true;
}

bool Calculation::AddItemTime(ItemType itemType, int seconds) {
    CalcItem* item = GetItemByType(itemType);
    if (!item) return false;
    // An inactive item is started by a forced use that lasts the given seconds. An active one has
    // them added to its time instead, so 60 more seconds extend it without a restart.
    if (!item->isActive) return UseItem(item->itemId, true, seconds);
    item->AddTime(seconds);
    return true;
}

// The fairy

void Calculation::SetFairyDiamondRecieveTimes(int times) { Fairy.SetDiamondRecieveTimes(times); }
void Calculation::CheckGuideOnFairyFlyAway(int index) { Fairy.FairyFlyAway(index); }
double Calculation::FairyDiamondBonus() const { return CurrentBonus.BonusByVip.fairyDiamond; }

std::optional<FairyRewardInfo> Calculation::GetFairyRewardInfo(int index) {
    return Fairy.IsVideoReward(index) ? Fairy.GetVideoRewardInfo() : Fairy.GetNormalRewardInfo();
}

// Talents and the guild

CalcTalent* Calculation::GetTalent(int id) { return TalentAll.GetTalent(id); }
int Calculation::TotalTalentPoint() const { return TalentAll.TotalTalentPoint; }
int Calculation::GetNowTalentPoint() const { return TalentAll.ResidueTalentPoint; }
bool Calculation::IsTalentSpeedUp() const { return WorldSpeedUp.GetTalentSpeed() > 1; }
void Calculation::AddTalentPoint(int num) { TalentAll.AddTalentPoint(num); }
void Calculation::ApplyTalent(const std::vector<TalentAddInfo>& list) { TalentAll.ApplyTalent(list); }

int Calculation::GetTalentLv(int talentId) {
    const CalcTalent* talent = GetTalent(talentId);
    // An unknown talent reads as level 0, so callers cannot tell it from one that has not been
    // learned.
    return talent ? talent->currentLevel : 0;
}

int Calculation::GetResetCostDiamond() const {
    // 30 spent points cost 150 diamonds. From 100 points on, the price stays at 500.
    return std::min(ResetDiamondsMax, GetCostTalentPoint() * ResetDiamondsPerPoint);
}

int Calculation::GetRebornTalentPoint() const {
    const auto blocks = [](int stage) {
        return Math::ToInt(static_cast<float>(stage) / CalcUtil::I().TalentPointConvert);
    };
    // Counts the points earned since the last rewarded stage. If TalentPointConvert were 50, a
    // best stage of 200 against a rewarded stage of 100 would give 4 - 2 = 2. The lower bound
    // keeps the result from going negative when the rewarded stage is ahead.
    return std::max(0, blocks(HistoryStage()) - blocks(PlayerUtil::I().GetComp<CompTalent>()->RewardPointStage));
}

void Calculation::SwitchTalent(int id) {
    if (CalcTalent* talent = GetTalent(id)) talent->OnOrOff();
}

void Calculation::ResetTalent() {
    TalentAll.ResetTalent();
    // Talents can feed many bonuses at once, so everything is refreshed instead of a single type
    // through Recalc.
    RefreshAllData(false);
}

void Calculation::UpdateTalentSpeedState(bool state) {
    WorldSpeedUp.SetOpenStatus(state);
    // Must follow SetOpenStatus, or the speed would be worked out from the old state.
    WorldSpeedUp.RefreshWorldSpeed();
}

void Calculation::UpdateSociatyTechLv() {
    Sociaty.UpdateTech(OnlinePort::I().GetUnionLevel());
    // Comes after the tech update because whether auto attack is open can depend on the new guild
    // level.
    PlayerAutoAtk.RefreshOpenStatus();
}
