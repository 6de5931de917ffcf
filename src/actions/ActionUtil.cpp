/*
 * Takes requests from the rest of the game and runs the action that belongs to each. A method
 * packs its arguments into the action's MessageData and calls Run, which goes through TakeAction:
 * nothing happens without a logged-in user, and the player is saved only if the action returns
 * true. SendText, BuyGoods and DoLogin go their own ways. Arguments are passed on unchecked, so
 * ranges and unknown ids are for the actions to handle.
 */
#include "actions/ActionUtil.h"

#include "actions/handlers/ArtifactHandlers.h"
#include "actions/handlers/BattleHandlers.h"
#include "actions/handlers/EquipHandlers.h"
#include "actions/handlers/FairyHandlers.h"
#include "actions/handlers/HeroHandlers.h"
#include "actions/handlers/LoginHandlers.h"
#include "actions/handlers/PetHandlers.h"
#include "actions/handlers/ProfileHandlers.h"
#include "actions/handlers/ShopHandlers.h"
#include "actions/handlers/SkillHandlers.h"
#include "actions/handlers/TalentHandlers.h"
#include "actions/handlers/TaskHandlers.h"
#include "actions/handlers/WorldBossHandlers.h"
#include "contracts/DebugPort.h"
#include "contracts/OnlinePort.h"
#include "core/BEventMgr.h"
#include "playerdata/PlayerUtil.h"

namespace {

// A window or a store can outlive a logout, so a request may find nobody there.
template <class Handler>
void TakeAction(Handler handler) {
    auto& player = PlayerUtil::I();
    // The order matters: without a user the handler is not called at all. A handler returns true
    // to have the player saved, so an action that changed the save but returned false would leave
    // the change unwritten for now.
    if (player.HasUser() && handler()) player.Save();
}

// The message type is nested in the action, so the compiler cannot deduce it and each caller names
// the action. The braces at the call fill the message's fields by position, so their order has to
// match the struct; two ints swapped would still compile.
template <class Action>
void Run(const typename Action::MessageData& request) {
    // Capturing by reference is enough, because the handler runs before this call returns.
    TakeAction([&] { return Action::TakeAction(request); });
}

// For actions without a request. The function itself is handed over, so TakeAction must not be
// overloaded in such an action, or the handler's type could not be deduced.
template <class Action>
void Run() {
    TakeAction(Action::TakeAction);
}

}  // namespace

// Goes straight to the event dispatcher, with neither the login check nor a save.
void ActionUtil::SendText(std::string_view act, std::string text) {
    BEventMgr::I().dispatchEvent(act, std::move(text));
}

void ActionUtil::SendGM(GmType cmd, const std::string& extra) {
    // Debug commands keep the same rule as actions: they need a user, and a true result saves the
    // player.
    TakeAction([&] { return DebugPort::I().RunGM(cmd, extra); });
}

void ActionUtil::BuyGoods(int productId) {
    // With this debug switch on, the purchase counts as paid at once and the store is never asked.
    // Otherwise this only starts the purchase, and the goods are a matter for BuyGoodsResult.
    if (DebugPort::I().CheckDebug(DebugType::ShopBuySuccess)) return BuyGoodsResult(true, productId, {});
    OnlinePort::I().Purchase(productId);
}

void ActionUtil::PlayerTap(engine::Vec2 position) { Run<ActionTap>({position}); }

void ActionUtil::KillMonster(int monsterId, engine::Vec2 position, SuitSkillType skillType) {
    Run<ActionKillMonster>({monsterId, position, skillType});
}

void ActionUtil::CompleteFloor(int layer, bool succeed) { Run<ActionClearFloor>({layer, succeed}); }

void ActionUtil::ChallengeBoss() { Run<ActionBossChallenge>(); }

void ActionUtil::DoHeroRevive() { Run<ActionHeroRevive>(); }

// The one action that needs nobody to be logged in.
void ActionUtil::DoLogin(const std::string& account) {
    // Calls the action directly, since the user check in TakeAction would turn a first login away.
    // The rule for saving is the same: only after a true result.
    if (ActionLogin::TakeAction({account})) PlayerUtil::I().Save();
}

void ActionUtil::HandleOfflineTime(double seconds, bool isLogin) { Run<ActionOfflineTime>({seconds, isLogin}); }

void ActionUtil::RecieveIdleCash(bool isWatchAd) { Run<ActionRecieveIdleCash>({isWatchAd}); }

void ActionUtil::GetLoginGPReward() { Run<ActionGetLoginReward>(); }

void ActionUtil::DoHeroUpgrade(int heroId, int addLevel, bool isFree) {
    Run<ActionHeroUpgrade>({heroId, addLevel, isFree});
}

void ActionUtil::DoFriendUnlock(int friendId, int addLevel) { Run<ActionFriendUnlock>({friendId, addLevel}); }

void ActionUtil::DoFriendUpgrade(int friendId, int addLevel) { Run<ActionFriendUpgrade>({friendId, addLevel}); }

void ActionUtil::DoFriendEvolve(int friendId) { Run<ActionFriendEvolve>({friendId}); }

void ActionUtil::DoFriendReborn(int friendId) { Run<ActionFriendReborn>({friendId}); }

void ActionUtil::DoChangeAddLevel() { Run<ActionChangeAddLevel>(); }

void ActionUtil::SwitchAutoLevelUp() { Run<ActionSwitchAutoLevelUp>(); }

void ActionUtil::SwitchLevelToTenPower() { Run<ActionSwitchLevelToTenPower>(); }

void ActionUtil::ShowAllHero() { Run<ActionShowAllHero>(); }

void ActionUtil::OpenHandbook() { Run<ActionOpenHandbook>(); }

void ActionUtil::RecordHeroRebornState(int heroId) { Run<ActionRecordHeroRebornState>({heroId}); }

void ActionUtil::DoSkillUnlock(int skillId, int heroId) { Run<ActionSkillUnlock>({skillId, heroId}); }

void ActionUtil::DoSkillUpgrade(int skillId, int addLevel) { Run<ActionSkillUpgrade>({skillId, addLevel}); }

void ActionUtil::UseSkill(int skillId) { Run<ActionUseSkill>({skillId}); }

void ActionUtil::UseItem(int itemId) { Run<ActionUseItem>({itemId}); }

void ActionUtil::RecieveFairyReward(FairyRecieveType type, int index) { Run<ActionRecieveFairy>({type, index}); }

void ActionUtil::OnWatchVideoSucceed(const std::string& pos) { Run<ActionWatchVideoSucceed>({pos}); }

void ActionUtil::ChallengeWorldBoss(int activtyId, int bossIndex) { Run<ActionChallengeBoss>({activtyId, bossIndex}); }

void ActionUtil::GetChallengeBossReward(const ChallengeResult& result, bool saveCache) {
    Run<ActionGetBossReward>({result, saveCache});
}

void ActionUtil::GetWorldReward(int activityId, int index) { Run<ActionGetWorldReward>({activityId, index}); }

void ActionUtil::ArtifactUnlock() { Run<ActionArtifactUnlock>(); }

// The levels to add come as a BigNumber here, while heroes, friends and skills take an int.
void ActionUtil::ArtifactUpgrade(int artifactId, BigNumber addLv) { Run<ActionArtifactUpgrade>({artifactId, addLv}); }

void ActionUtil::ArtifactRecover(int artifactId) { Run<ActionArtifactRecover>({artifactId}); }

void ActionUtil::ArtifactReOpen(int artifactId) { Run<ActionArtifactReOpen>({artifactId}); }

void ActionUtil::ArtifactChangeAddLv(int artifactId) { Run<ActionArtifactChangeAddLv>({artifactId}); }

// Also called by ActionCommonFunc::RecieveDrop when the user picks up an equipment icon, and runs
// there as a full action with its own check and save.
void ActionUtil::RecieveMapEquip(int equipIdentityId) { Run<ActionEquipRecieveMapBag>({equipIdentityId}); }

// The whole list is one action, so the player is saved at most once for it. Calling
// RecieveMapEquip for each piece could save once per piece.
void ActionUtil::ReceiveMultipleMapBag(const std::vector<IdNum>& equipList) {
    Run<ActionMultipleEquipReceiveMapBag>({equipList});
}

// The identity tells one owned piece from another; it is not the id of the equipment's table row,
// which two pieces may share.
void ActionUtil::EquipPutOn(int equipIdentityId) { Run<ActionEquipPutOn>({equipIdentityId}); }

void ActionUtil::EquipLookLook(int equipIdentityId) { Run<ActionEquipLook>({equipIdentityId}); }

void ActionUtil::EquipSwitchLock(int equipIdentityId) { Run<ActionEquipSwitchLock>({equipIdentityId}); }

void ActionUtil::EquipDelete(int equipIdentityId, const std::vector<int>& qualityList) {
    Run<ActionEquipDelete>({equipIdentityId, qualityList});
}

// Both values are ints, so a swap of the piece and the locked property would go unnoticed by the
// compiler.
void ActionUtil::EquipRandProp(int equipIdentityId, int lockProp) {
    Run<ActionEquipRandProp>({equipIdentityId, lockProp});
}

void ActionUtil::ChangeSellQualityEquip(const std::vector<int>& qualityList) {
    Run<ActionChangeSellQualityEquip>({qualityList});
}

void ActionUtil::ChangeSuitTabIndex(int curTabIndex) { Run<ActionChangeSuitChooseTabIndex>({curTabIndex}); }

void ActionUtil::ClearSuitTips(bool isPlayer) { Run<ActionSuitNoticeClear>({isPlayer}); }

// All the additions in the list travel in one request, and so share a single save.
void ActionUtil::ApplyTalent(const std::vector<TalentAddInfo>& list) { Run<ActionTalentUp>({list}); }

void ActionUtil::UnlockSpecialTalent(int id) { Run<ActionTalentSpecialUnlock>({id}); }

void ActionUtil::TalentOnOrOff(int id) { Run<ActionTalentOnOff>({id}); }

void ActionUtil::ResetTalent() { Run<ActionTalentReset>(); }

void ActionUtil::LookDiamondSkill(int skillId) { Run<ActionDiamondSkillLook>({skillId}); }

void ActionUtil::DiamondSkillUnlock(int skillId) { Run<ActionDiamondSkillUnlock>({skillId}); }

void ActionUtil::DiamondSkillUpgrade(int skillId) { Run<ActionDiamondSkillUpgrade>({skillId}); }

void ActionUtil::BuyDiamondShopItem(int itemIndex) { Run<ActionDiamondShopBuy>({itemIndex}); }

void ActionUtil::FreshDiamondShopItem() { Run<ActionDiamondShopFresh>(); }

void ActionUtil::BuyShopEgg(int eggPackId) { Run<ActionDiamondShopEgg>({eggPackId}); }

void ActionUtil::BuyDiamondBox(int boxID) { Run<ActionDiamondShopBox>({boxID}); }

void ActionUtil::BuySuitPack(const std::vector<int>& equipIds) { Run<ActionBuySuitPack>({equipIds}); }

void ActionUtil::ChangeShopNodeTab() { Run<ActionChangeShopTab>(); }

// Success and failure take the same action, which tells them apart by `succeed`; the debug route
// of BuyGoods passes an empty message. If nobody is logged in when the result comes, the action
// does not run.
void ActionUtil::BuyGoodsResult(bool succeed, int payId, const std::string& errMsg) {
    Run<ActionShopBuyGoodsResult>({succeed, payId, errMsg});
}

void ActionUtil::RecievePetEgg() { Run<ActionPetRecieveEgg>(); }

void ActionUtil::PetSetToFight(int petId) { Run<ActionPetSetToFight>({petId}); }

void ActionUtil::UseFood(int heroId, int foodId) { Run<ActionFoodUse>({heroId, foodId}); }

// Daily and main tasks have an action each, so an id has to come in through the method for its own
// kind.
void ActionUtil::RecieveDailyTaskReward(int taskId) { Run<ActionRecieveDailyTask>({taskId}); }

void ActionUtil::RecieveMainTaskReward(int taskId) { Run<ActionRecieveMainTask>({taskId}); }

void ActionUtil::SignIn() { Run<ActionSignIn>(); }

void ActionUtil::RecieveActivityReward(int activityId, int rewardId) {
    Run<ActionActivityReceiveReward>({activityId, rewardId});
}

void ActionUtil::LookActivity(int activityId) { Run<ActionActivityTouchTip>({activityId}); }

// The heroes go along with the start request, so choosing them and starting are one step with one
// save.
void ActionUtil::StartWanted(int wantedId, const std::vector<int>& settingHeros) {
    Run<ActionWantedStart>({wantedId, settingHeros});
}

void ActionUtil::RecieveWanted(int wantedId) { Run<ActionWantedRecieve>({wantedId}); }

void ActionUtil::FreshWantedList() { Run<ActionWantedFresh>(); }

void ActionUtil::ChangePlayerName(const std::string& name) { Run<ActionChangePlayerName>({name}); }

void ActionUtil::ChangeHeadPortrait(int id) { Run<ActionChangeHeadPortraitId>({id}); }

// The way to add a portrait: a HeadPortrait reward in ActionCommonFunc changes neither the save
// nor the model and only makes the notice.
void ActionUtil::AddHeadPortrait(int headId) { Run<ActionAddHeadPortrait>({headId}); }

void ActionUtil::ClearHeadPortraitTips(int headId) { Run<ActionClearHeadPortraitTips>({headId}); }

// The last two values are both ints, so only their order tells the stage from the kick setting.
void ActionUtil::CreateUnion(int icon, const std::string& name, const std::string& desc, int stage, int kick) {
    Run<ActionCreateUnion>({icon, name, desc, stage, kick});
}

// Two bools side by side: VolumeChange(true, false) sets isMusic and clears isAdd, and the
// opposite order would compile just as well.
void ActionUtil::VolumeChange(bool isMusic, bool isAdd) { Run<ActionVolumeChange>({isMusic, isAdd}); }

void ActionUtil::ReceiveExchangeCode(int id) { Run<ActionExchangeCodeReward>({id}); }

void ActionUtil::ReceiveVersionUpdateCompensate(const std::string& versionName) {
    Run<ActionUpdateCompensate>({versionName});
}

void ActionUtil::LikeGame() { Run<ActionLikeGame>(); }

void ActionUtil::PopNotice(const std::string& version) { Run<ActionPopNotice>({version}); }

void ActionUtil::RecordEvent(int id) { Run<ActionRecordEvent>({id}); }

// Uses the Run without a request, so the action gets nothing but the state it looks up itself, and
// a false result leaves the save unwritten here too.
void ActionUtil::ResetStageRecord() { Run<ActionResetStageRecord>(); }
