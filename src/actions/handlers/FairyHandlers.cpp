/*
 * Settles a tap on a fairy and credits a watched video. A fairy request ends in one of three ways:
 * an error reply, an offer to watch a video, or a reward that Apply passes to the helper for its
 * type. The helpers act through the model and the saved data, then tell the player with a tip. A
 * watched video instead moves the unlock progress of diamond skills, first in the save and then in
 * the model.
 */
#include "actions/handlers/FairyHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "actions/handlers/SkillHandlers.h"
#include "config/ResUtil.h"
#include "contracts/UiPort.h"
#include "core/BLocalization.h"
#include "model/characters/CalcMp.h"
#include "model/features/fairy/CalcFairy.h"
#include "model/features/items/CalcItem.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "model/features/skills/CalcDiamondSkillAll.h"
#include "model/features/talents/CalcTalentAll.h"
#include "playerdata/comps/CompCash.h"
#include "playerdata/comps/CompDiamondSkill.h"
#include "playerdata/comps/CompFairy.h"
#include "tables/EquipTables.h"
#include "tables/HeroTables.h"

using namespace action;

namespace {

std::string InlineIcon(std::string_view picture) { return Format("<img src='{0}' width='30' height='30'/>", picture); }

// The icon goes in front of the text as markup, and leaving it out gives a tip of plain text.
void ShowActivated(const std::string& name, const std::string& icon = {}) {
    UiPort::I().ShowTip(icon + BLocalization::Local("04_game_FairyVideoPop_activity") + " " + name);
}

// When the model turns the use down, nothing is reported and no tip appears. The dereference after
// the check relies on a successful use meaning that the skill exists.
void ForceUseActiveSkill(int skillId) {
    if (!Model().UseActiveSkill(skillId, true)) return;
    const CalcActiveSkill& skill = *Model().GetActiveSkillInfo(skillId);
    ReportSkillUse(skill);
    ShowActivated(skill.cfg->Name(), InlineIcon(skill.cfg->Icon));
}

// Skips locked skills and those that are not buffs. Each buff that starts shows its own tip, and
// the general tip follows even when none started.
void ForceUseAllBuffs() {
    for (const CalcActiveSkill* skill : Model().Skills.GetSkillList()) {
        if (skill->IsUnlocked() && skill->IsBuff()) ForceUseActiveSkill(skill->skillId);
    }
    UiPort::I().ShowTip(InlineIcon("ui://50_resicon/icon_activeskill_0") +
                        BLocalization::Local("FairyType_Desc_00003"));
}

void ForceUseItem(int itemId, int seconds) {
    if (!Model().UseItem(itemId, true, seconds)) return;
    const CalcItem& item = *Model().GetItem(itemId);
    ReportItemUse(item);
    ShowActivated(item.tableCfg->Name());
}

// Casts at the better of the player's own level and the level the fairy lends: own 3 and lent 5
// casts at 5, own 8 and lent 5 casts at 8. The level only picks range and damage for this cast,
// and the talent keeps its own. Without both records nothing happens.
void ForceUseDiamondSkill(int talentId) {
    const CalcTalent* talent = Model().GetTalent(talentId);
    const FairySkillInfo* lent = Model().Fairy.GetFairySkillInfo(talentId);
    if (!talent || !lent) return;
    const int level = std::max(talent->currentLevel, lent->level);
    Model().TalentAll.DispatchDiamondSkill(talent->skillType, talent->GetSkillRangeAtLevel(level),
                                           talent->GetSkillDamageAtLevel(level));
    ShowActivated(talent->cfg->Name());
}

void GiveDiamonds(int count) {
    Saved<CompCash>().AddDiamon(count, true);
    auto& saved = Saved<CompFairy>();
    // The count must go up in the save before it is copied, or the model would keep the old
    // number.
    saved.OnDiamondRecieved();
    Model().SetFairyDiamondRecieveTimes(saved.RecieveDiamondTimes);
    UiPort::I().ShowTipRight(ResUtil::I().DiamondRes, std::to_string(count), RewardType::Diamond);
}

// The type decides which field counts: bigValue for gold, and intValue for an amount of mana or
// diamonds or for the id of a skill, item or talent. Only UseItem reads time. There is no default
// case, so a new fairy type needs its own line here or it pays nothing.
void Apply(const FairyRewardInfo& reward) {
    switch (reward.type) {
        case FairyType::Gold:
        case FairyType::VideoGold:
            Saved<CompCash>().Add(CashType::Gold, reward.bigValue, false);
            return UiPort::I().ShowTip(
                BLocalization::Local("04_game_FairyVideoPop_gold", reward.bigValue.Round().MinifyFormat()));
        case FairyType::Mp:
            Model().Mp.ReturnMp(reward.intValue);
            return ShowActivated(BLocalization::Local("04_game_FairyVideoPop_replyMp"));
        case FairyType::Diamond: return GiveDiamonds(reward.intValue);
        case FairyType::Skill: return ForceUseActiveSkill(reward.intValue);
        case FairyType::AllSkill: return ForceUseAllBuffs();
        case FairyType::UseItem: return ForceUseItem(reward.intValue, reward.time);
        case FairyType::DiamondSkill: return ForceUseDiamondSkill(reward.intValue);
        case FairyType::None: return;
    }
}

}  // namespace

bool ActionRecieveFairy::TakeAction(const MessageData& request) {
    CalcFairy& fairies = Model().Fairy;
    const int index = request.fairyIndex;
    // A fairy already received gets no reward lookup, so a repeated request cannot pay twice.
    // Giving up skips the lookup too, and both end in the error reply below; only giving up a
    // waiting fairy returns true.
    const bool waiting = !fairies.IsRecieved(index);
    const bool givesUp = waiting && request.type == FairyRecieveType::GiveUp;
    const auto reward = waiting && !givesUp ? Model().GetFairyRewardInfo(index) : std::nullopt;
    if (!reward) {
        if (givesUp) fairies.GiveUp(index);
        ActionUtil::SendMessage(UserEvent::FairyReward, S2CFairyReward{{ErrorCode::Error}, index});
        return givesUp;
    }

    // A tap on the video fairy only makes the offer; she waits for the answer.
    const bool showVideo = fairies.IsVideoReward(index) && request.type == FairyRecieveType::Normal;
    // The fairy is marked as received before the reward is applied. With an offer none of this
    // runs, so she is still waiting when a request of another type comes to collect.
    if (!showVideo) {
        fairies.RecieveFairy(index, *reward);
        PlayerUtil::I().RecordGameData(RecordGameDataType::ClickFairyCount);
        Model().AddTaskProgress(DailyTaskType::Fairy);
        Apply(*reward);
    }
    return Answer(UserEvent::FairyReward, S2CFairyReward{{}, index, showVideo, reward});
}

// Any video counts towards every skill that videos unlock, and towards the daily task of watching one.
bool ActionWatchVideoSucceed::TakeAction(const MessageData& request) {
    PlayerUtil::I().RecordGameData(RecordGameDataType::WatchAdCount);
    Model().AddTaskProgress(DailyTaskType::Video);
    auto& saved = Saved<CompDiamondSkill>();
    for (CalcDiamondSkill* skill : Model().DiamondSkills.GetDiamondSkillList()) {
        if (skill->acquireType != AcquireType::Video || skill->IsUnlocked()) continue;
        const int id = skill->diamondSkillId;
        saved.AddSkillUnlockProgress(id);
        // The progress has just been added to the save, and the model takes its copy from there,
        // so the two agree. The flag is true only when the video was started from the position
        // named DiamondSkill.
        skill->SetData(*saved.GetSkillInfo(id), request.videoPos == "DiamondSkill");
        Answer(UserEvent::DiamondSkillProgress, S2CDiamondSkillUpdate{{}, id});
    }
    return true;
}
