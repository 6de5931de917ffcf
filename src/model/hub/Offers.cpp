/*
 * Gives callers one entry point for sign-in, shops, tasks and activities by forwarding to the
 * members that hold the data. Plain reads return that member's state. A purchase goes to two
 * members at once, and an activity change is written to the save before the drop logic and the UI
 * hear of it.
 */
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "model/hub/AllModels.h"
#include "model/stage/RandomLogic.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompShop.h"

// Sign-in

bool Calculation::IsSignInAble() const { return SignIn.SignInAble(); }
bool Calculation::IsSignInNovice() const { return SignIn.isNovice; }
int Calculation::GetSignInDays() const { return SignIn.signInDays; }
int Calculation::GetTotalSignInDays() const { return SignIn.totalSignInDays; }

// Shops

bool Calculation::HasCharged() const { return CurrentBonus.BonusByVip.charged; }
bool Calculation::IsVipRightUnlocked(int rightId) const { return CurrentBonus.BonusByVip.IsVipRightUnlocked(rightId); }
const std::vector<int>& Calculation::GetUnlockedVipRights() const { return CurrentBonus.BonusByVip.unlockedRights; }
bool Calculation::IsProductBought(int id) const { return CurrentBonus.BonusByVip.IsProductBought(id); }

// Both members receive every product id; nothing here filters by product kind.
void Calculation::OnShopBuy(int productId) {
    CurrentBonus.BonusByVip.BuyProduct(productId);
    LimitGoods.BuyProduct(productId);
}

int Calculation::GetShopFreshPrice() const { return Shop.GetShopFreshPrice(); }
DateTime Calculation::GetDiamondShopLastRefreshTime() const { return Shop.lastFreshTime; }
// The vector is returned by value, so changing it does not alter the shop.
std::vector<DiamondShopItemInfo> Calculation::GetDiamondShopItemList() const { return Shop.ItemList(); }
const DiamondShopItemInfo* Calculation::GetDiamondShopItemByIndex(int index) const { return Shop.GetShopItem(index); }
void Calculation::BuyDiamondShopItem(int index) { Shop.BuyDiamondShopItem(index); }
void Calculation::ReRandDiamondShopItem() { Shop.UserReRandShop(); }
bool Calculation::RecieveDiamondShopVideoEgg() { return Shop.RecieveVideoEgg(); }

// Tasks

CalcDailyTask* Calculation::GetDailyTask(int taskId) { return DailyTask.GetTask(taskId); }
void Calculation::AddTaskProgress(DailyTaskType actType, const std::string& extra) {
    DailyTask.AddTaskProgress(actType, extra);
}
void Calculation::AddTaskProgress(int taskId) { DailyTask.AddTaskProgress(taskId); }
bool Calculation::RecieveDailyTask(int taskId) { return DailyTask.RecieveDailyTask(taskId); }
CalcMainTask* Calculation::GetMainTask(int taskId) { return MainTask.GetTask(taskId); }
bool Calculation::RecieveMainTask(int taskId) { return MainTask.RecieveMainTask(taskId); }
// Find takes the member function as its predicate and gives null without a match, so one finished
// task is enough.
bool Calculation::HasDailyTaskReward() const { return DailyTask.Tasks.Find(&CalcDailyTask::IsFinished) != nullptr; }
bool Calculation::HasMainTaskReward() const { return MainTask.Tasks.Find(&CalcMainTask::IsFinish) != nullptr; }
bool Calculation::HasDailyTask() const {
    // True while at least one daily task is unclaimed, whether or not it is finished.
    return DailyTask.Tasks.Find(std::not_fn(&CalcDailyTask::IsRecieved)) != nullptr;
}

// Activities

bool Calculation::HasActivity() const { return Activity.GetRuningActivity() != nullptr; }
ICalcActivityData* Calculation::GetCurrentActivity() { return Activity.GetRuningActivity(); }
// HasActivity must come first: with no running activity the pointer is null, and && stops before
// it is dereferenced.
bool Calculation::ActivityTipAble() { return HasActivity() && GetCurrentActivity()->TipAble(); }
bool Calculation::HasWorldActivity() const { return WorldActivty.currentActivity != nullptr; }
// WorldActivty keeps ownership. The result is null when no world activity is set, and callers must
// not delete it.
CalcWorldActivityData* Calculation::GetCurrentWorldActivity() { return WorldActivty.currentActivity.get(); }
void Calculation::ForceFefreshWorldActivity() { WorldActivty.UpdatePerSecond(); }

void Calculation::RecieveActivityDrop(int value) {
    // A drop that arrives while no activity runs is ignored.
    if (HasActivity()) GetCurrentActivity()->RecieveDrop(value);
}

// A null data pointer means that the activity has ended, in which case only its id is known and
// used.
void Calculation::ActivityStateChange(int activityId, const ICalcActivityData* data) {
    PlayerUtil& save = PlayerUtil::I();
    if (data) {
        save.UpdateActivity(*data);
        // Comes after UpdateActivity so that the shop refresh finds the new activity already in
        // the save.
        save.GetComp<CompShop>()->RefreshActivityGoods();
    } else {
        save.FinishActivity(activityId);
    }
    // Both branches end here with the save already up to date. The event carries only the id, so
    // listeners must look up the rest themselves.
    RandomLogic::OnActivityChange();
    BEventMgr::I().dispatchEvent(UIEvent::ActivityChange, activityId);
}
