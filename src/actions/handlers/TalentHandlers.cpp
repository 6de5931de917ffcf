/*
 * Spends talent points on talents, and diamonds on talent resets and diamond skills. A talent
 * change is made in the model, after which OnTalentsChanged brings the automations and the save
 * into line with it. Diamond skills go the other way: the save changes first and the model's skill
 * is reloaded from the saved record. Unlocking a diamond skill also grants it as a reward, which
 * joins the two halves.
 */
#include "actions/handlers/TalentHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "model/automation/CalcAutoLevelUp.h"
#include "model/features/skills/CalcDiamondSkill.h"
#include "model/features/talents/CalcTalentAll.h"
#include "playerdata/comps/CompDiamondSkill.h"
#include "tables/MusicLogic.h"

using namespace action;

namespace {

// Bounds the pricing of a talent that has no cap of its own.
constexpr int HighestTalentLevel = 100'000;

// Any change to the trees may start or stop the two automations.
void OnTalentsChanged() {
    // Call this after the model has changed, since both switches and the saved talents are read
    // from TalentAll as it stands now.
    auto& model = Model();
    model.UpdateTalentSpeedState(model.TalentAll.CheckSpecialIsRun(BonusType::TimeSpeedUp));
    model.AutoLevelUp.SetOpenStatus(model.TalentAll.CheckSpecialIsRun(BonusType::AutoLevelUp));
    PlayerUtil::I().UpdateTalent(model.TalentAll);
}

// Nothing for a purchase that could not be carried out as it is priced.
std::optional<int64_t> PriceOf(const std::vector<TalentAddInfo>& purchase) {
    int64_t price = 0;
    std::vector<int> named;
    for (const auto& [id, levels] : purchase) {
        const CalcTalent* talent = Model().GetTalent(id);
        // A talent may be named only once. Each entry is priced from the current level, so a
        // second entry for the same talent would be priced as if the first were not there.
        if (!talent || !RecordLists::AddOnce(named, id)) return std::nullopt;
        const int level = talent->currentLevel;
        const int cap = talent->cfgMaxLevel > 0 ? talent->cfgMaxLevel : HighestTalentLevel;
        // Compared with the levels left instead of adding to the current level, so a huge request
        // cannot overflow. At level 8 of 10, 2 levels pass and 3 are refused.
        if (levels < 1 || levels > cap - level) return std::nullopt;
        // An unlocked talent is priced as a range, so 2 levels from level 3 ask for 3 to 5; a
        // locked one is priced by the number of levels alone.
        price += talent->IsUnlock() ? talent->GetLvToLvPoint(level, level + levels) : talent->GetExpendPoint(levels);
    }
    return price;
}

// Takes the price, where the skill has one.
ErrorCode EarnDiamondSkill(const CalcDiamondSkill& skill) {
    switch (skill.acquireType) {
        case AcquireType::Diamond:
            // The only case that takes anything from the player.
            return PayDiamonds(skill.cfgUnlockCost) ? ErrorCode::Succeed : ErrorCode::DiamondLimit;
        case AcquireType::Video:
            // Here cfgUnlockCost is the progress to reach, not diamonds: with a cost of 5, a
            // progress of 5 succeeds and 4 fails, unless the player has no ads.
            return skill.unlockProgress >= skill.cfgUnlockCost || PlayerUtil::I().NoAds() ? ErrorCode::Succeed
                                                                                          : ErrorCode::Error;
        case AcquireType::VipRight:
        // A request cannot unlock these two kinds.
        case AcquireType::LoginDay: return ErrorCode::Error;
        default: return ErrorCode::Succeed;
    }
}

}  // namespace

// The whole list is priced before any of it is applied, so it is carried out in full or refused,
// whether one entry is invalid or the sum exceeds the free points.
bool ActionTalentUp::TakeAction(const MessageData& request) {
    const auto price = PriceOf(request.list);
    if (!price || *price > Model().GetNowTalentPoint()) return Refuse(UserEvent::ApplyTalent);

    Model().ApplyTalent(request.list);
    OnTalentsChanged();
    return Answer(UserEvent::ApplyTalent, S2CApplyTalent{});
}

bool ActionTalentSpecialUnlock::TakeAction(const MessageData& request) {
    auto& model = Model();
    const CalcTalent* talent = model.GetTalent(request.id);
    if (!talent || talent->IsUnlock() || talent->GetUnlockPoint() > model.GetNowTalentPoint())
        return Refuse(UserEvent::UnlockSpecialTalent);

    // Unlocking is the same as buying the first level, so it goes through ApplyTalent as a list of
    // one.
    model.ApplyTalent({{request.id, 1}});
    OnTalentsChanged();
    return Answer(UserEvent::UnlockSpecialTalent, S2CApplyTalent{});
}

bool ActionTalentOnOff::TakeAction(const MessageData& request) {
    const CalcTalent* talent = Model().GetTalent(request.talentId);
    if (!talent || !talent->IsUnlock()) return Refuse(UserEvent::SwitchTalent);

    Model().SwitchTalent(request.talentId);
    // The special auto level-up talent has a second switch outside the talents. It is moved before
    // OnTalentsChanged works out whether the automation runs.
    if (talent->IsSpecial() && talent->bonusType == BonusType::AutoLevelUp) ActionUtil::SwitchAutoLevelUp();
    OnTalentsChanged();
    return Answer(UserEvent::SwitchTalent, S2CSwitchTalent{});
}

bool ActionTalentReset::TakeAction() {
    // Without any added talent there is nothing to give back, so this is refused before diamonds
    // are taken.
    if (!Model().IsAddedTalent()) return Refuse(UserEvent::ResetTalent);
    const int price = Model().GetResetCostDiamond();
    if (price > 0 && !PayDiamonds(price)) return Refuse(UserEvent::ResetTalent, ErrorCode::DiamondLimit);

    Model().ResetTalent();
    OnTalentsChanged();
    return Answer(UserEvent::ResetTalent, S2CResetTalent{});
}

// Clears the new mark in the model and in the save. Success sends no event, and a refusal goes out
// under the unlock event.
bool ActionDiamondSkillLook::TakeAction(const MessageData& request) {
    CalcDiamondSkill* skill = Model().GetDiamondSkill(request.skillId);
    if (!skill) return Refuse(UserEvent::DiamondSkillUnlock);
    skill->SetNew(false);
    Saved<CompDiamondSkill>().LookSkill(request.skillId);
    return true;
}

bool ActionDiamondSkillUnlock::TakeAction(const MessageData& request) {
    const int id = request.skillId;
    CalcDiamondSkill* skill = Model().GetDiamondSkill(id);
    // The talent with the same id must exist, since the unlock grants it; this is checked while
    // nothing has been paid.
    if (!skill || skill->IsUnlocked() || !Model().GetTalent(id)) return Refuse(UserEvent::DiamondSkillUnlock);
    if (const ErrorCode code = EarnDiamondSkill(*skill); code != ErrorCode::Succeed)
        return Refuse(UserEvent::DiamondSkillUnlock, code);

    auto& saved = Saved<CompDiamondSkill>();
    saved.UnlockSkill(id, false);
    // The talent is granted here, so the next login has nothing to convert.
    saved.IsSync = true;
    // Reloads the skill from the record that UnlockSkill has just written, so it must follow that
    // call.
    skill->SetData(*saved.GetSkillInfo(id), true);
    ActionCommonFunc::GainReward(RewardType::DiamondSkill, id, 0);
    MusicLogic::PlayMusicBountd(MusicType::UnlockSkill);
    return Answer(UserEvent::DiamondSkillUnlock, S2CDiamondSkillUpdate{{}, id});
}

bool ActionDiamondSkillUpgrade::TakeAction(const MessageData& request) {
    CalcDiamondSkill* skill = Model().GetDiamondSkill(request.skillId);
    if (!skill || !skill->IsUnlocked() || skill->AtMaxLevel()) return Refuse(UserEvent::DiamondSkillUpgrade);
    // The cost is that of the next level, read before the reload below replaces it.
    if (!PayDiamonds(skill->nextLevelCost)) return Refuse(UserEvent::DiamondSkillUpgrade, ErrorCode::DiamondLimit);

    auto& saved = Saved<CompDiamondSkill>();
    saved.UpgradeSkill(request.skillId);
    // The level is raised in the save alone and then loaded into the model, so the two cannot
    // count it differently.
    skill->SetData(*saved.GetSkillInfo(request.skillId), true);
    MusicLogic::PlayMusicBountd(MusicType::Upgrade);
    return Answer(UserEvent::DiamondSkillUpgrade, S2CDiamondSkillUpdate{{}, request.skillId});
}
