#include "actions/handlers/WorldBossHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "contracts/GameEvent.h"
#include "contracts/OnlinePort.h"
#include "core/Utils.h"
#include "model/GameParamFormatter.h"
#include "model/features/activity/CalcWorldActivity.h"
#include "model/features/activity/CalcWorldActivityData.h"
#include "model/stage/CalcStage.h"
#include "platform/Secret.h"
#include "playerdata/comps/CompWorldActivity.h"
#include "tables/ActivityTables.h"

using namespace action;

bool ActionChallengeBoss::TakeAction(const MessageData& request) {
    auto& model = Model();
    if (!model.HasWorldActivity()) return false;
    CalcWorldActivityData& activity = *model.GetCurrentWorldActivity();
    const auto arena = activity.GetActivityThemeInfo();
    if (!arena) return false;

    auto& saved = Saved<CompWorldActivity>();
    saved.Challenge(request.bossIndex);
    activity.RefreshBossChallengeCount(request.bossIndex, saved.atkCount);
    model.Stage.EnterWorldActivityTheme(&*arena);
    Raise(GameEvent::GameSceneChange, GameParamFormatter::PrepareForWorldBoss());
    return true;
}

// The diamonds wait in the save between the two calls, so that the next login pays them if the game ends there. So
// does the damage, until the server has read it: the attack was paid for, whether the server is there or not.
bool ActionGetBossReward::TakeAction(const MessageData& request) {
    constexpr size_t reportIdLength = 20;
    const int diamonds = request.result.rewardDiamond;
    if (diamonds < 0) return false;

    auto& saved = Saved<CompWorldActivity>();
    if (request.saveCache) {
        saved.AddCacheDiamond(diamonds);
        const CalcWorldActivityData* activity = Model().GetCurrentWorldActivity();
        if (activity && request.result.BossIndex >= 0 && request.result.damage > 0) {
            saved.KeepReport({platform::MakeSecret(reportIdLength), activity->activityId, request.result.BossIndex,
                              request.result.damage});
        }
        OnlinePort::I().SendBossReports();
    } else {
        // A fight that ended before the boss appeared had no first call, and must not leave a debt.
        saved.AddCacheDiamond(-std::clamp(saved.cacheDiamond, 0, diamonds));
        ActionCommonFunc::GainReward(RewardType::Diamond, diamonds, diamonds);
    }
    return true;
}

bool ActionGetWorldReward::TakeAction(const MessageData& request) {
    const auto* milestone = DataCache::GetTableData<TableWorldBossReward>([&](const TableWorldBossReward& row) {
        return row.ActivityId == request.activityId && row.RewardIndex == request.index;
    });
    if (!milestone || !Saved<CompWorldActivity>().GetReward(milestone->Id)) return false;

    Model().WorldActivty.GetReward(milestone->Id);
    // A reward's one number is both its id and its count. The milestone's rewards are seen together, on one page, as
    // its button promised them.
    const auto reward = [](const std::string& type, int data) {
        return RewardInfo{.type = Utils::GetEnum<RewardType>(type), .value = data, .num = data};
    };
    ActionCommonFunc::GainRewards(
        {reward(milestone->RewardType1, milestone->ItemData1), reward(milestone->RewardType2, milestone->ItemData2)});
    return Answer(UserEvent::GetWorldReward, S2CGetWorldReward{{}, request.activityId, request.index, milestone->Id});
}
