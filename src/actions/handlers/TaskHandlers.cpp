/*
 * Pays out daily and main tasks, sign-in days, activity rewards and wanted missions, and also
 * starts and rerolls the missions. For tasks and missions the model accepts the claim first, the
 * save records it, and only then is the reward granted, so a claim that the model turns down pays
 * nothing. The helpers at the top turn the differing reward records into the type, id and count
 * that GainReward takes.
 */
#include "actions/handlers/TaskHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "actions/handlers/SkillHandlers.h"
#include "contracts/GuideTypes.h"
#include "contracts/OnlinePort.h"
#include "core/Format.h"
#include "core/Math.h"
#include "core/Utils.h"
#include "model/features/account/CalcBase.h"
#include "model/features/account/CalcSignIn.h"
#include "model/features/activity/ICalcActivityData.h"
#include "model/features/items/CalcItem.h"
#include "model/features/talents/CalcTalentAll.h"
#include "model/features/tasks/CalcDailyTaskAll.h"
#include "model/features/tasks/CalcMainTaskAll.h"
#include "model/features/wanted/CalcWantedAll.h"
#include "playerdata/comps/CompBase.h"
#include "playerdata/comps/CompTalent.h"

using namespace action;

namespace {

// Reads a number from a table's text; text that is not a number counts as 0.
int Number(const std::string& text) { return Strings::ParseInt(text).value_or(0); }

// Runs an item for the given seconds without a price and without touching the stock. The item is
// looked up only after the model has accepted the time, which is what allows the pointer to be
// used unchecked.
void ForceUseItem(ItemType type, int seconds) {
    if (type == ItemType::None || seconds <= 0 || !Model().AddItemTime(type, seconds)) return;
    const CalcItem& item = *Model().GetItemByType(type);
    ReportItemUse(item);
    PlayerUtil::I().PushMessage(PropertyType::ForceItem, seconds, item.itemId);
}

// The two text values change meaning with the type. For an item they are its type and the seconds
// it runs, for diamonds the first is the amount, so "50" grants 50, and for the rest the first is
// an id granted once.
void GrantRewardOf(const CalcDailyTask& task) {
    if (task.rewardType == RewardType::Item) {
        ForceUseItem(Utils::GetEnum<ItemType>(task.rewardValue1), Number(task.rewardValue2));
    } else if (task.rewardType == RewardType::Diamond) {
        ActionCommonFunc::GainReward(task.rewardType, 0, Number(task.rewardValue1));
    } else {
        ActionCommonFunc::GainReward(task.rewardType, Number(task.rewardValue1), 1);
    }
}

// Diamonds carry their amount in RewardNum and no id. A diamond skill is granted by its id with a
// count of 0, and anything else uses both fields.
void GrantRewardOf(const SignInDayInfo& day) {
    if (day.RewardType == RewardType::Diamond) {
        ActionCommonFunc::GainReward(day.RewardType, 0, Math::RoundToInt(day.RewardNum));
    } else {
        ActionCommonFunc::GainReward(day.RewardType, day.RewardId,
                                     day.RewardType == RewardType::DiamondSkill ? 0 : Math::ToInt(day.RewardNum));
    }
}

// Moves the talents earned by login days forward at each sign-in; unlocked ones are skipped. The
// step is made in the save and then loaded into the model, and each talent that moved is announced
// separately.
void AdvanceLoginDayTalents() {
    auto& saved = Saved<CompTalent>();
    for (CalcTalent* talent : Model().TalentAll.GetCalcTalents()) {
        if (talent->acquireType != AcquireType::LoginDay || talent->IsUnlock()) continue;
        saved.AddSkillUnlockProgress(talent->talentId);
        talent->SetData(saved.GetTalentInfo(talent->talentId));
        Answer(UserEvent::DiamondSkillProgress, S2CDiamondSkillUpdate{{}, talent->talentId});
    }
}

// Null when no activity runs or another one has taken its place, so a request that names an old
// activity does not reach the current one.
ICalcActivityData* LiveActivity(int activityId) {
    ICalcActivityData* activity = Model().HasActivity() ? Model().GetCurrentActivity() : nullptr;
    return activity && activity->activityId == activityId ? activity : nullptr;
}

}  // namespace

bool ActionRecieveDailyTask::TakeAction(const MessageData& request) {
    const int id = request.taskId;
    const CalcDailyTask* task = Model().GetDailyTask(id);
    // The claim itself comes last, as it changes the model; the checks before it keep it from
    // running on a missing or unfinished task. The failure message carries the task id.
    if (!task || !task->IsFinished() || !Model().RecieveDailyTask(id)) {
        ActionUtil::SendMessage(UserEvent::DailyTaskReward, S2CDailyTaskReward{{ErrorCode::Error}, id});
        return false;
    }

    PlayerUtil::I().RecordGameData(RecordGameDataType::DailyTask);
    // The task is read again through its pointer after the claim, so the save receives the claimed
    // state.
    PlayerUtil::I().SetDailyTaskData(id, task->curProgress, task->taskState);
    GrantRewardOf(*task);
    OnlinePort::I().FinishDailyTask(id);
    return Answer(UserEvent::DailyTaskReward,
                  S2CDailyTaskReward{{}, id, task->rewardType, task->rewardValue1, task->rewardValue2});
}

bool ActionRecieveMainTask::TakeAction(const MessageData& request) {
    const int id = request.taskId;
    const CalcMainTask* task = Model().GetMainTask(id);
    if (!task || !task->IsFinish() || !Model().RecieveMainTask(id)) {
        ActionUtil::SendMessage(UserEvent::MainTaskReward, S2CMainTaskReward{{ErrorCode::Error}, id});
        return false;
    }

    // Saved ahead of the test below, so that a task without an item reward is also remembered as
    // received.
    PlayerUtil::I().SetMainTaskReceive(id);
    // The other kind of task only announces a function, which its stage has opened.
    if (task->taskRewardType != MainTaskRewardType::Item)
        return Answer(UserEvent::MainTaskReward, S2CMainTaskReward{{}, id});
    const auto type = Utils::GetEnum<RewardType>(task->rewardType);
    // Unlike in a daily task, the first value is the id and the second the count: "5" and "3"
    // grant three of id 5.
    ActionCommonFunc::GainReward(type, Number(task->rewardValue1), Number(task->rewardValue2));
    return Answer(UserEvent::MainTaskReward, S2CMainTaskReward{{}, id, type, task->rewardValue1, task->rewardValue2});
}

bool ActionSignIn::TakeAction() {
    CalcSignIn& calendar = Model().SignIn;
    // Looks up the day about to be signed, so after 3 signed days it asks for day 4. This has to
    // happen before SignIn moves the calendar on. No reward for that day means no sign-in.
    const auto day =
        calendar.SignInAble() ? calendar.GetSignInReward(calendar.signInDays + 1, calendar.isNovice) : std::nullopt;
    if (!day) return Refuse(UserEvent::SignIn, ErrorCode::SignIn);

    calendar.SignIn();
    GrantRewardOf(*day);
    AdvanceLoginDayTalents();
    OnlinePort::I().RefreshNotice();
    return Answer(UserEvent::SignIn);
}

bool ActionActivityReceiveReward::TakeAction(const MessageData& request) {
    ICalcActivityData* activity = LiveActivity(request.activityId);
    const auto reward = activity ? activity->GetRewardInfo(request.rewardIndex) : std::nullopt;
    if (!reward || !activity->CheckRewardRecieveAble(request.rewardIndex)) return false;

    // The portrait goes into the save only if the model did not have it yet.
    if (reward->type == RewardType::HeadPortrait && Model().BaseInfo.AddNewHeadPortrait(reward->id))
        Saved<CompBase>().AddHeadPortrait(reward->id);
    // The reward is granted first, as an argument, and what GainReward returns is handed to the
    // activity with the claim.
    activity->RecieveReward(request.rewardIndex, ActionCommonFunc::GainReward(reward->type, reward->id, reward->num));
    // The model saves itself only on its next frame, and the save must never hold the reward without the claim.
    PlayerUtil::I().UpdateActivity(*activity);
    return true;
}

// Sends no event; the return value alone tells whether the activity is the current one.
bool ActionActivityTouchTip::TakeAction(const MessageData& request) {
    ICalcActivityData* activity = LiveActivity(request.activityId);
    if (activity) activity->RefreshTipTime();
    return activity != nullptr;
}

bool ActionWantedStart::TakeAction(const MessageData& request) {
    const CalcWanted* task = Model().GetWanted(request.wantedId);
    // StartWanted is tried last, so only a mission that has not started reaches it, and it may
    // still turn down the chosen heroes.
    if (!task || task->curState != WantedStatus::UnStarted || !Model().StartWanted(request.wantedId, request.heros)) {
        return Refuse(UserEvent::StartWanted, ErrorCode::StartWanted);
    }

    PlayerUtil::I().UpdateWantedInfo(*task);
    Model().DealWithGuideAct(GuideActType::StartWanted);
    return Answer(UserEvent::StartWanted, S2CWantedStart{{}, request.wantedId});
}

bool ActionWantedRecieve::TakeAction(const MessageData& request) {
    // Holds the rewards if the claim was accepted, and is empty otherwise.
    const auto rewards = Model().RecieveWanted(request.wantedId);
    if (!rewards) return Refuse(UserEvent::RecieveWanted, ErrorCode::RecieveWanted);

    // The mission is fetched after the claim, so its new state is what gets saved.
    PlayerUtil::I().UpdateWantedInfo(*Model().GetWanted(request.wantedId));
    for (const auto& [type, id, num] : *rewards) ActionCommonFunc::GainReward(type, id, num);
    // The guide is told of the start once more, before it is told of the claim.
    Model().DealWithGuideAct(GuideActType::StartWanted);
    Model().DealWithGuideAct(GuideActType::RecieveWanted);
    return Answer(UserEvent::RecieveWanted, S2CWantedRecieve{{}, request.wantedId});
}

bool ActionWantedFresh::TakeAction() {
    // The price is asked before the reroll, and the daily count and time are saved after it.
    if (!PayDiamonds(Model().GetWantedFreshPrice())) return Refuse(UserEvent::FreshWanted, ErrorCode::DiamondLimit);

    Model().ReRandWantedList();
    PlayerUtil::I().UpdateWantedDailyFresh(Model().Wanted.dailyFreshCount, Model().Wanted.dailyFreshTime);
    return Answer(UserEvent::FreshWanted);
}
