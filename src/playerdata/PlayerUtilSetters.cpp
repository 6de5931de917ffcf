/*
 * Writes the running model's changes into the components of the save. Each setter goes through
 * Edit, which calls Save and then fetches the component with UserData::GetComp, and that fetch
 * marks it dirty so that the next ToJson serialises it again. Save may come before the change
 * because, unforced, it only asks for a write that happens later. Edit uses the data pointer
 * without checking it, so a setter must not be called after a logout has made it null.
 */
#include "contracts/ActionResults.h"
#include "contracts/UserEvent.h"
#include "core/BEventMgr.h"
#include "model/features/account/CalcSignIn.h"
#include "playerdata/Comps.h"
#include "playerdata/PlayerUtil.h"

// Assigning the field directly is enough to reach the save, because the fetch inside Edit has
// already marked the component. The value is stored as given, with no range check.
void PlayerUtil::SetPlayerMp(int mp) { Edit<CompPlayer>().currentMp = mp; }

void PlayerUtil::SetPlayerItemState(int itemId, bool isActive, DateTime time, int activeTime) {
    // The component is updated before the event goes out. The event is filled with the item's id
    // but not its new state, so a listener that looks the state up finds the current one.
    Edit<CompItem>().UpdateItemState(itemId, isActive, time, activeTime);
    BEventMgr::I().dispatchEvent(UserEvent::UpdateItemState, S2CUpdateItemState{{}, itemId});
}

void PlayerUtil::SetSkillState(int skillId, SkillState state, DateTime stateStartTime) {
    Edit<CompSkill>().UpdateSkillState(skillId, state, stateStartTime);
}

void PlayerUtil::SetFairySkillState(int skillId, int level, int timeLast, DateTime startTime) {
    Edit<CompFairy>().UpdateFairySkillState(skillId, level, timeLast, startTime);
}

void PlayerUtil::SetDailyTaskData(int taskId, int progress, TaskStateType state) {
    Edit<CompDailyTask>().SetTaskInfo(taskId, progress, state);
}

void PlayerUtil::SetMainTaskReceive(int taskId) { Edit<CompMainTask>().SetTaskReceive(taskId); }

void PlayerUtil::UpdateSignInData(const CalcSignIn& signIn) {
    // One fetch covers all four assignments, since they follow at once and no save can clear the
    // dirty mark between them.
    auto& saved = Edit<CompSignIn>();
    saved.isNovice = signIn.isNovice;
    saved.signInDays = signIn.signInDays;
    saved.totalSignInDays = signIn.totalSignInDays;
    saved.lastSignInTime = signIn.lastSignInTime;
}

void PlayerUtil::UpdatePetEggData(int num, DateTime time) { Edit<CompPet>().UpdateEgg(num, time); }

void PlayerUtil::UpdatePetRandTimes(int num) { Edit<CompPet>().UpdateRand(num); }

void PlayerUtil::UpdateUsingPet(int petId) { Edit<CompPet>().usingId = petId; }

void PlayerUtil::UpdatePetShownUpState(bool state) { Edit<CompPet>().UpdateShownUpState(state); }

// This also drops the record of the activity in progress, whichever id is passed, so the next
// UpdateActivity starts a new one.
void PlayerUtil::FinishActivity(int activityId) { Edit<CompActivity>().FinishActivity(activityId); }

void PlayerUtil::UpdateActivity(const ICalcActivityData& activity) { Edit<CompActivity>().UpdateActivity(activity); }

void PlayerUtil::FinishGuide(GuideType guide) { Edit<CompGuide>().FinishGuide(guide); }

void PlayerUtil::OpenFunction(FuncType func) { Edit<CompGuide>().OpenFunc(func); }

void PlayerUtil::UpdateDiamondShopDailyEgg(int num, DateTime time) {
    Edit<CompDiamondShop>().UpdateDailyEggData(num, time);
}

void PlayerUtil::UpdateDiamondShopDailyFresh(int num, DateTime time) {
    Edit<CompDiamondShop>().UpdateDailyFresh(num, time);
}

void PlayerUtil::UpdateDiamondShopItem(int index, const DiamondShopItemInfo& info) {
    Edit<CompDiamondShop>().UpdateDiamondShopItem(index, info);
}

void PlayerUtil::UpdateDiamondShopItemList(DateTime lastFreshTime, const std::vector<DiamondShopItemInfo>& infoList) {
    Edit<CompDiamondShop>().UpdateDiamondShopItemList(lastFreshTime, infoList);
}

void PlayerUtil::UpdateLimitGoodsList(const std::vector<GoodsInfo>& list) {
    Edit<CompShop>().UpdateLimitActivityGoods(list);
}

void PlayerUtil::UpdateWantedDailyFresh(int num, DateTime time) { Edit<CompWanted>().UpdateDailyFresh(num, time); }

void PlayerUtil::UpdateWantedInfo(const CalcWanted& wanted) { Edit<CompWanted>().UpdateWantedInfo(wanted); }

void PlayerUtil::UpdateTalent(const CalcTalentAll& talentAll) { Edit<CompTalent>().SyncTalent(talentAll); }

void PlayerUtil::UpdateSuitPack(const CalcSuitPack& suitPack) { Edit<CompSuitPack>().SyncData(suitPack); }

void PlayerUtil::SaveChat(std::vector<GuildMessage>& list) { Edit<CompSociaty>().SaveChat(list); }

void PlayerUtil::SaveQuitTime(DateTime time) { Edit<CompSociaty>().lastQuitTime = time; }

void PlayerUtil::SaveUnionLv(int lv) { Edit<CompSociaty>().unionLv = lv; }

void PlayerUtil::ClearUnion() { Edit<CompSociaty>().Clear(); }
