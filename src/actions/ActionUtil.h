#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/ActionResults.h"
#include "contracts/DebugType.h"
#include "contracts/UserEvent.h"
#include "engine/math/Geometry.h"

// The only way for windows and the battle scene to change the player's state. An action runs at once and returns
// nothing: its answer is a UserEvent on the next frame, and one that succeeded asks for a save.
class ActionUtil {
public:
    // Reads the payload of a result event. A bare failure reads as a T with only its code set.
    template <class T>
    static std::optional<T> NetObjToClient(const std::any& netObj) {
        if (const auto* text = std::any_cast<std::string>(&netObj)) return NetStrToClient<T>(*text);
        // The one result that travels as itself.
        if (const auto* item = std::any_cast<S2CUpdateItemState>(&netObj))
            return NetStrToClient<T>(engine::ToJson(*item));
        return std::nullopt;
    }

    template <class T>
    static std::optional<T> NetStrToClient(std::string_view netStr) {
        return engine::TryFromJson<T>(netStr);
    }

    template <class Result>
    static void SendMessage(std::string_view act, const Result& msg) {
        SendText(act, engine::ToJson(msg));
    }
    static void SendSucceed(std::string_view act) { SendMessage(act, ActionMessageBase{}); }
    static void SendError(std::string_view act, ErrorCode code) { SendMessage(act, ActionMessageBase{code}); }

    // ---- The battle
    static void PlayerTap(engine::Vec2 position);
    // The monster is named by its identity, and the suit skill is the one that dealt the blow.
    static void KillMonster(int monsterId, engine::Vec2 position, SuitSkillType skillType);
    // `succeed` says whether a boss was beaten.
    static void CompleteFloor(int layer, bool succeed);
    static void ChallengeBoss();
    // The window that offers a revive decides whether it is allowed.
    static void DoHeroRevive();

    // ---- Logging in, and time away
    static void DoLogin(const std::string& account);
    static void HandleOfflineTime(double seconds, bool isLogin);
    static void RecieveIdleCash(bool isWatchAd);
    static void GetLoginGPReward();

    // ---- The player and the companions
    static void DoHeroUpgrade(int heroId, int addLevel, bool isFree);
    // Hires, then buys `addLevel` further levels.
    static void DoFriendUnlock(int friendId, int addLevel);
    static void DoFriendUpgrade(int friendId, int addLevel);
    static void DoFriendEvolve(int friendId);
    static void DoFriendReborn(int friendId);
    static void DoChangeAddLevel();
    static void SwitchAutoLevelUp();
    static void SwitchLevelToTenPower();
    static void ShowAllHero();
    static void OpenHandbook();
    static void RecordHeroRebornState(int heroId);

    // ---- Skills and items
    static void DoSkillUnlock(int skillId, int heroId);
    static void DoSkillUpgrade(int skillId, int addLevel);
    static void UseSkill(int skillId);
    static void UseItem(int itemId);

    // ---- Fairies and videos
    static void RecieveFairyReward(FairyRecieveType type, int index);
    static void OnWatchVideoSucceed(const std::string& pos);

    // ---- The world boss
    static void ChallengeWorldBoss(int activtyId, int bossIndex);
    // Twice for each fight: with `saveCache` as it ends, and without once the party is back, which pays.
    static void GetChallengeBossReward(const ChallengeResult& result, bool saveCache);
    static void GetWorldReward(int activityId, int index);

    // ---- Artifacts
    static void ArtifactUnlock();
    static void ArtifactUpgrade(int artifactId, BigNumber addLv);
    static void ArtifactRecover(int artifactId);
    static void ArtifactReOpen(int artifactId);
    static void ArtifactChangeAddLv(int artifactId);

    // ---- Equipment, each piece named by its identity
    // Below 1 picks up the oldest drop; below 0 also takes its icon from the scene.
    static void RecieveMapEquip(int equipIdentityId);
    static void ReceiveMultipleMapBag(const std::vector<IdNum>& equipList);
    static void EquipPutOn(int equipIdentityId);
    static void EquipLookLook(int equipIdentityId);
    static void EquipSwitchLock(int equipIdentityId);
    // Sells one piece, or without an identity every piece of those qualities.
    static void EquipDelete(int equipIdentityId, const std::vector<int>& qualityList);
    // `lockProp` is the property to keep, counted from 1.
    static void EquipRandProp(int equipIdentityId, int lockProp);
    static void ChangeSellQualityEquip(const std::vector<int>& qualityList);
    static void ChangeSuitTabIndex(int curTabIndex);
    static void ClearSuitTips(bool isPlayer);

    // ---- Talents and diamond skills
    static void ApplyTalent(const std::vector<TalentAddInfo>& list);
    static void UnlockSpecialTalent(int id);
    static void TalentOnOrOff(int id);
    static void ResetTalent();
    static void LookDiamondSkill(int skillId);
    static void DiamondSkillUnlock(int skillId);
    static void DiamondSkillUpgrade(int skillId);

    // ---- The shop
    static void BuyDiamondShopItem(int itemIndex);
    static void FreshDiamondShopItem();
    static void BuyShopEgg(int eggPackId);
    static void BuyDiamondBox(int boxID);
    static void BuySuitPack(const std::vector<int>& equipIds);
    static void ChangeShopNodeTab();
    // Asks the store for goods that cost money. It answers through the next one.
    static void BuyGoods(int productId);
    static void BuyGoodsResult(bool succeed, int payId, const std::string& errMsg);

    // ---- Pets and food
    static void RecievePetEgg();
    static void PetSetToFight(int petId);
    static void UseFood(int heroId, int foodId);

    // ---- Tasks, sign-in and activities
    static void RecieveDailyTaskReward(int taskId);
    static void RecieveMainTaskReward(int taskId);
    static void SignIn();
    static void RecieveActivityReward(int activityId, int rewardId);
    static void LookActivity(int activityId);
    static void StartWanted(int wantedId, const std::vector<int>& settingHeros);
    static void RecieveWanted(int wantedId);
    static void FreshWantedList();

    // ---- Profile, settings and one-time gifts
    static void ChangePlayerName(const std::string& name);
    static void ChangeHeadPortrait(int id);
    static void AddHeadPortrait(int headId);
    // Below 1 clears every mark.
    static void ClearHeadPortraitTips(int headId);
    static void CreateUnion(int icon, const std::string& name, const std::string& desc, int stage, int kick);
    static void VolumeChange(bool isMusic, bool isAdd);
    static void ReceiveExchangeCode(int id);
    static void ReceiveVersionUpdateCompensate(const std::string& versionName);
    static void LikeGame();
    static void PopNotice(const std::string& version);
    static void RecordEvent(int id);
    static void ResetStageRecord();

    // Does nothing outside a development build.
    static void SendGM(GmType cmd, const std::string& extra = {});

private:
    static void SendText(std::string_view act, std::string text);
};
