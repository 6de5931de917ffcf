#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/GuildMessages.h"
#include "contracts/SaveRecords.h"
#include "core/Singleton.h"
#include "playerdata/UserData.h"

class CalcSignIn;
class CalcSuitPack;
class CalcTalentAll;
class CalcWanted;
class ICalcActivityData;

// Owns the logged-in player's data: it ticks the model, batches the saves, and takes the model's own changes back.
class PlayerUtil : public BSingleton<PlayerUtil> {
public:
    void LoginUser(std::string account);
    void LogoutUser();
    bool HasUser() const { return accountState != UserAccountState::None && data; }
    const std::string& CurrentAccount() const { return currentAccount; }
    UserAccountState AccountState() const { return accountState; }
    void SetAccountState(UserAccountState state) { accountState = state; }
    bool NoAds() const { return noAds; }
    void SetNoAds(bool owned) { noAds = owned; }

    // Both are null after a logout.
    UserData* CurrentUser() const { return data.get(); }
    template <class T>
    T* GetComp() {
        return data ? &data->GetComp<T>() : nullptr;
    }

    void Update(float dt);
    void UpdatePerSecond();
    void OnUserChangeTime(double deltaSeconds);

    // Unless forced, only asks for the write that comes at most once a second.
    void Save(bool force = false);
    void ForceSave();
    bool NeedSave() const { return needSave; }

    void OnCloudDataSaved();
    // Makes the cloud's save the current one. The game must log in again afterwards.
    void BindCloudData(std::shared_ptr<UserData> cloudData);

    // Writes the report of a fault: readable text that says what it is and holds the save. False when there is none
    // to send, or it cannot be written.
    bool OutPutData();
    // The save that a report holds, for the developer's flag that plays on from it.
    static std::string SaveInReport(const std::string& text);

    // Queues a gain notice.
    void PushMessage(PropertyType tp, BigNumber count, int propId, std::vector<IdNum> rewardList = {});
    void PushMessage(DataMsgInfo message);
    // See CompRecord::UpdateGameData.
    int64_t RecordGameData(RecordGameDataType type, int count = 0, BigNumber gold = {});
    void RecordMonster(MonsterType monType);

    // The hire list shows the companions who are hired or affordable, and the first who is not.
    void UpdateShownHeros(bool withClear);
    bool IsHeroVisible(int heroId) const;
    const std::vector<int>& ShownHeros() const { return shownHeros; }

    // The model's way back into the save. Each writes one component and asks for a save.
    void SetPlayerMp(int mp);
    void SetPlayerItemState(int itemId, bool isActive, DateTime time, int activeTime);
    void SetSkillState(int skillId, SkillState state, DateTime stateStartTime);
    void SetFairySkillState(int skillId, int level, int timeLast, DateTime startTime);
    void SetDailyTaskData(int taskId, int progress, TaskStateType state);
    void SetMainTaskReceive(int taskId);
    void UpdateSignInData(const CalcSignIn& signIn);
    void UpdatePetEggData(int num, DateTime time);
    void UpdatePetRandTimes(int num);
    void UpdateUsingPet(int petId);
    void UpdatePetShownUpState(bool state);
    void FinishActivity(int activityId);
    void UpdateActivity(const ICalcActivityData& activity);
    void FinishGuide(GuideType guide);
    void OpenFunction(FuncType func);
    void UpdateDiamondShopDailyEgg(int num, DateTime time);
    void UpdateDiamondShopDailyFresh(int num, DateTime time);
    void UpdateDiamondShopItem(int index, const DiamondShopItemInfo& info);
    void UpdateDiamondShopItemList(DateTime lastFreshTime, const std::vector<DiamondShopItemInfo>& infoList);
    void UpdateLimitGoodsList(const std::vector<GoodsInfo>& list);
    void UpdateWantedDailyFresh(int num, DateTime time);
    void UpdateWantedInfo(const CalcWanted& wanted);
    void UpdateTalent(const CalcTalentAll& talentAll);
    void UpdateSuitPack(const CalcSuitPack& suitPack);
    void SaveChat(std::vector<GuildMessage>& list);
    void SaveQuitTime(DateTime time);
    void SaveUnionLv(int lv);
    void ClearUnion();

private:
    void TrySave();

    template <class T>
    T& Edit() {
        Save();
        return data->GetComp<T>();
    }

    std::shared_ptr<UserData> data = std::make_shared<UserData>();
    UserAccountState accountState = UserAccountState::None;
    bool noAds = false;
    std::string currentAccount;
    std::string currentKey;
    bool needSave = false;
    double saveTimeInterval = 0;  // seconds since the last write
    float DeltaPerSecond = 0;
    std::vector<int> shownHeros;
};
