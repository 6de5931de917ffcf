#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/GuideTypes.h"
#include "core/BigNumber.h"
#include "core/DateTime.h"
#include "core/Singleton.h"
#include "engine/math/Geometry.h"
#include "model/CashListener.h"
#include "model/ModelFwd.h"
#include "tables/BonusType.h"
#include "tables/TableEnums.h"

// The hub of the rules. It owns every runtime model, loads them from the save, ticks them, carries a change of one
// bonus to all who depend on it, and answers the questions of the actions, the screens and the battle scene.
// To reach into a model, include that model's header as well. The implementation is in hub/, by topic.
class Calculation : public BSingleton<Calculation> {
public:
    // The models are made with the hub, so their constructors may use neither it nor the tables.
    Calculation();

    // ---- Life cycle

    // Indexes the tables, once.
    void InitData();
    // Resets every model and loads it from the save; null logs out.
    void SetData(UserData* user);
    void ResetAll();
    // Rebuilds every bonus and every derived number; with `isFirstIn` the floors too.
    void RefreshAllData(bool isFirstIn);
    void UnDirtyAll();
    // Nothing ticks before this.
    void EnterScene();
    void UpdatePerFrame();
    void UpdatePerSecond();
    void OnDayChange(UserData& user);
    void OnTimeChange();
    // After the save has been reset for the new run.
    void Revive();

    // ---- Bonuses

    BigNumber GetStatBonus(BonusType bonusType) const;
    BigNumber GetAllGoldBonus() const { return GetStatBonus(BonusType::GoldAll); }
    // As the player sees its effect, with base values included; a factor of 1 shows as 0.
    BigNumber GetShowingBonus(BonusType bonusType) const;
    double GetSkillBonus(BonusType bonusType) const;
    double GetItemBonus(BonusType bonusType) const;
    double GetVipBonus(BonusType bonusType) const;
    double GetPetBonus(BonusType bonusType) const;
    BigNumber GetUnionBonus(BonusType bType) const;
    const GlobalBonus& GlobalBonusValue() const;
    const ItemBonus& ItemBonusValue() const;

    // Recombines the listed types after one of their sources has changed, then refreshes what depends on them.
    void OnBounsChanged(bool artifactChanged, std::vector<BonusType> typeArr);
    void RefreshDataByBonusChange(BonusType btype);

    void OnArtifactLevelChange(int id);
    void OnSkillCoolDown(const CalcActiveSkill* skill);
    void OnItemStateChange(const CalcItem* item);
    void OnPetBonusChange(const CalcPet* pet);
    void OnGainNewEquip(int equipId);
    void OnSuitBuffChange(BonusType type);
    void OnTalentBonusChange(const std::vector<BonusType>& bonusList);
    void UpdateBonusByVipRight(int id, VipRightType rightType, const std::string& rightValue);

    // ---- Stage and revive

    int CurrentStage() const;
    int CurrentFloor() const;
    int ReviveNum() const;
    // The best stage ever, this run included.
    int HistoryStage() const;
    int CurrentReviveLimit() const;
    BigNumber CurrentStageBaseGold() const;
    BigNumber CurrentStageBaseHp() const;
    BigNumber CurrentReviveReward() const;
    double WorldSpeed() const;

    // Whoever moves the stage model calls one of these two.
    void SetStage(int hisStage, int curStage, int curFloor, bool endless, int revive, bool newRecord);
    void StageChanged(int stage);
    void SpeedChanged(double speed);

    int GetReviveStage(int fromStage) const;
    BigNumber GetReviveGold(int reviveStage) const;
    // The artifact points that one unit of an artifact-point reward is worth.
    BigNumber GetDiamondReviveNum() const;
    BigNumber GetSkipStageGold(int fromStage, int skipNum, std::optional<BigNumber> baseGold = {}) const;
    // The pieces of equipment that a revive at `reviveStage` would drop: one for each stage below it that holds a sure
    // drop, within what the day's limit has left.
    int GetReviveEquipCount(int reviveStage) const;
    BigNumber GetGoldRainValue() const;

    // ---- Time away

    // How much of an absence counts, when `preSeconds` are already waiting to be collected.
    int GetOfflineTrulySeconds(int seconds, int preSeconds) const;
    BigNumber GetOfflineGoldPerHour(int curStage, int maxStage) const;
    BigNumber GetOfflineGold(int seconds, int curStage, int hisStage) const;
    double GetOfflineStageSpeedPerHour(int hisStage) const;
    int GetOfflineMaxStage(int historyMaxStage) const;
    int GetOfflineStageFoward(int offlineSeconds, int curStage, int hisStage) const;
    int GetOfflineStageFowardNeedSeconds(int curStage, int hisStage) const;

    // ---- The player and the companions. Whatever changes them expects the caller to have paid.

    BigNumber CurrentPlayerDamage() const;
    BigNumber CurrentHeroTotalDps() const;
    int CurHeroAddLevel() const;
    int CurArtifactAddLevel() const;
    bool IsUpToTenPower() const;
    bool AutoLevelUpOpened() const;
    CalcHero* GetHeroInfo(int heroId);
    const std::vector<int>& GetHandbookList() const;
    int GetUnlockedHeroCount() const;

    void UpgradePlayer(int levels);
    bool UnlockHero(int heroId);
    bool UpgradeHero(int heroId, int levels);
    bool EvolveHero(int heroId);
    bool RebornHero(int heroId);
    bool UnlockHeroSkill(int heroId, int skillId);
    void ResetHero(int heroId);

    // Every hit on a monster that is not a skill's.
    void CharactorAttackOnce(int monId, MonsterType monType, engine::Vec3 monPos, bool isPlayer);
    void AttackWorldBoss(bool isPlayer);

    // ---- Artifacts

    int OwnArtifactCount() const;
    CalcArtifact* GetArtifact(int id);
    BigNumber NextArtifactCost() const;
    BigNumber GetArtifactRecoverPoint(int id);
    bool ArtifactReOpenAble(int id);
    bool UnlockArtifact(int id, const BigNumber& cost);
    bool UpgradeArtifact(int id, const BigNumber& levels, const BigNumber& cost);
    bool RecoverArtifact(int id, const BigNumber& returnPoint);
    bool ReOpenArtifact(int id, const BigNumber& cost);

    // ---- Equipment

    int CurrentEquipCoin() const;
    int EquipBagMax() const;
    int MapEquipCount() const;
    bool IsEquipBagFull() const;
    bool HasDressedEquip() const;
    CalcEquip* GetEquip(int uniqueId);
    CalcEquip* GetDressedEquip(int position);
    CalcEquip* GetMapEquip(int uniqueId);
    CalcEquip* GetDefaultMapEquip();
    std::vector<CalcEquip*> GetBagEquipList();
    int GetBagEquipCount() const;
    // Position 0 counts every slot.
    int GetNewEquipCount(int position) const;
    // Of one piece; without an identity, of all pieces of the listed qualities that are neither worn nor locked.
    int GetEquipPrice(int equipIdentityId, const std::vector<int>& qualityList = {});

    bool PutOnEquip(int id);
    // `lockProp` is the extra property to keep, counted from 1.
    bool RandEquipProp(int identityId, int lockProp);
    int DeleteEquip(int uniqueId);
    void RecieveMapEquip(int identityId);
    CalcEquip* OnMonsterDropEquip(int stage, int floor, int monIdx);
    std::vector<CalcEquip*> GetEquipDropByStageSkip(int curStage, int skipStage);
    CalcEquip* GainRewardEquip(int cfgId);
    CalcEquip* GainRewardLevelEquip(int cfgId, int level);
    CalcEquip* GainRewardEquipByQuality(int quality);
    int RandOneEquip();
    int RandOneEquipByQuality(int quality);

    // ---- Currencies as the player sees them

    BigNumber CurrentCacheGold() const;
    BigNumber CurrentCacheDiamond() const;
    BigNumber CurrentCacheArtifactPoint() const;
    void AddCashChangeListener(CashType type, const engine::Owner* target, const CashText& turningText,
                               const CashChangeListener& changeCallback = {},
                               const CashChangeListener& turningCallBack = {});
    void RemoveCashChangeListener(const engine::Owner* target);
    void OnCashChange(CashType type, const BigNumber& num);
    void RecieveCash(CashType type, const BigNumber& num);
    void RecieveCashAll(CashType type);

    // ---- Skills, items and the fairy

    CalcActiveSkill* GetActiveSkillInfo(int id);
    CalcActiveSkill* GetActiveSkillInfoByType(ActiveSkillType type);
    bool UnlockActiveSkill(int id);
    bool UpgradeActiveSkill(int id, int levels);
    bool UseActiveSkill(int id, bool force);
    bool IsGoldHandAble() const;
    CalcDiamondSkill* GetDiamondSkill(int id);
    CalcDiamondSkill* GetDiamondSKillByType(DiamondSkillType type);

    CalcItem* GetItem(int itemId);
    CalcItem* GetItemByType(ItemType type);
    void AddItem(const ItemInfo& info);
    bool UseItem(int itemId, bool force, int forceSeconds);
    bool AddItemTime(ItemType itemType, int seconds);
    void OnItemSpeedChange();
    int GetAutoTapCountPerSecond() const;

    std::optional<FairyRewardInfo> GetFairyRewardInfo(int index);
    void SetFairyDiamondRecieveTimes(int times);
    void CheckGuideOnFairyFlyAway(int index);
    GuideFairy* GetFairyGuideData();
    double FairyDiamondBonus() const;

    // ---- The tutorial and the functions it unlocks. Its arrows are widgets, and belong to the screens.

    bool CheckFuncOpen(FuncType type) const;
    void OnFuncOpen(FuncType funcType);
    bool IsGuiding(GuideType type) const;
    bool HasGuide(GuideType type) const;
    bool IsGuideFinished(GuideType type) const { return !HasGuide(type); }
    void DealWithGuideAct(GuideActType guideAct);
    bool CheckGuideArrowAble(GuideArrowType arrowType) const;
    int GuideArrowLead(GuideArrowType arrowType) const;
    bool IsGuideingMonsterChest(int stage, int floor) const;
    bool IsGuidingMonsterMp(int stage, int floor) const;
    bool IsGuidingEquipDrop(int stage, int floor) const;
    bool IsGuideEquipDropMonster(int stage, int floor, int monIdx) const;
    void EnterMainUTabPage(MainUITabType tabType);

    // ---- Sign-in, shops and tasks

    bool IsSignInAble() const;
    bool IsSignInNovice() const;
    int GetSignInDays() const;
    int GetTotalSignInDays() const;

    bool HasCharged() const;
    bool IsVipRightUnlocked(int rightId) const;
    const std::vector<int>& GetUnlockedVipRights() const;
    void OnShopBuy(int productId);
    bool IsProductBought(int id) const;

    int GetShopFreshPrice() const;
    DateTime GetDiamondShopLastRefreshTime() const;
    std::vector<DiamondShopItemInfo> GetDiamondShopItemList() const;
    const DiamondShopItemInfo* GetDiamondShopItemByIndex(int index) const;
    void BuyDiamondShopItem(int index);
    void ReRandDiamondShopItem();
    bool RecieveDiamondShopVideoEgg();

    CalcDailyTask* GetDailyTask(int taskId);
    void AddTaskProgress(DailyTaskType actType, const std::string& extra = "");
    void AddTaskProgress(int taskId);
    bool RecieveDailyTask(int taskId);
    CalcMainTask* GetMainTask(int taskId);
    bool RecieveMainTask(int taskId);
    bool HasDailyTask() const;
    bool HasDailyTaskReward() const;
    bool HasMainTaskReward() const;
    bool HasTaskReward() const { return HasDailyTaskReward() || HasMainTaskReward(); }

    // ---- Activities

    bool HasActivity() const;
    ICalcActivityData* GetCurrentActivity();
    bool ActivityTipAble();
    void RecieveActivityDrop(int value);
    // Saves and announces an activity's state; null says that it has ended.
    void ActivityStateChange(int activityId, const ICalcActivityData* data);
    bool HasWorldActivity() const;
    CalcWorldActivityData* GetCurrentWorldActivity();
    void ForceFefreshWorldActivity();

    // ---- Pets

    CalcPet* UsingPet();
    int AllPetLevel() const;
    BigNumber UsingPetDamage() const;
    int PetEnergyNeed() const;
    bool PetUiHasShownUp() const;
    int GetPetCount() const;
    int GetPetEggCount() const;
    CalcPet* GetPet(int petId);
    std::vector<CalcPet*> GetPetList();
    CalcPetEgg& GetPetEggInfo();
    CalcPet* AddPet(int petId, int num);
    bool ChangeUsingPet(int toId);
    void RemovePet(int petId);
    // Draws pets and grants them.
    std::vector<IdNum> RandomMultiPets(int randNum);
    std::vector<IdNum> RecievePetEgg();

    // ---- Suits

    const std::vector<CalcSuit*>& PlayerSuits() const;
    const std::vector<CalcSuit*>& HeroSuits() const;
    int HeroSuitCount() const;
    // Both return the skill that has started, if one has.
    CalcSuitSkill* CheckSuitSkillActive(SkillActiveType activeType, int heroId);
    CalcSuitSkill* TryToForceActiveSkill(SuitSkillType skillType);
    // Offers the rest of a suit when one of the pieces just granted, named by identity, belongs to an incomplete one.
    void CheckUnFullSuit(const std::vector<IdNum>& list);

    // ---- Favour, food and wanted tasks

    CalcHeroFavor* GetFavorInfo(int heroId);
    bool HeroUnLockIsFavor(int heroId) { return GetFavorInfo(heroId) != nullptr; }
    void UnLockHeroFavor(int heroId);
    void UnlockAllLikeHate();
    int GetHeroFavorBonus(int heroId) const;
    int GetTotalFavor() const;
    void OnFavorChange(int heroId);
    void OnTotalFavorLevelChange();

    CalcFood* GetFood(int foodId);
    bool FoodEnough(int foodId, int foodNum) const;
    bool HasHeroFoods() const;
    std::vector<UserFoodInfo> GetUserFoods() const;
    std::vector<UserFoodInfo> GetUserFoodsByHero(int heroId) const;
    CalcFood* AddFood(int foodId, int foodNum);
    bool UseFood(int heroId, int foodId, int foodNum);

    std::vector<CalcWanted*> GetWantedList();
    CalcWanted* GetWanted(int wantedId);
    bool WantedTipAble() const;
    bool HasWantedRewardItem() const;
    bool WantedFreshAble() const;
    int GetWantedFreshPrice() const;
    std::vector<int> GetAbleHeroIdList() const;
    void ReRandWantedList();
    bool StartWanted(int wantedId, const std::vector<int>& heros);
    // The rewards, or nothing when the task is not finished.
    std::optional<std::vector<SimpleRewardInfo>> RecieveWanted(int wantedId);

    // ---- Talents and the guild

    CalcTalent* GetTalent(int id);
    int GetTalentLv(int talentId);
    int TotalTalentPoint() const;
    int GetNowTalentPoint() const;
    int GetCostTalentPoint() const { return TotalTalentPoint() - GetNowTalentPoint(); }
    bool IsAddedTalent() const { return TotalTalentPoint() > 0 && GetCostTalentPoint() != 0; }
    int GetResetCostDiamond() const;
    // What the next revive grants.
    int GetRebornTalentPoint() const;
    bool IsTalentSpeedUp() const;
    void AddTalentPoint(int num);
    void ApplyTalent(const std::vector<TalentAddInfo>& list);
    void SwitchTalent(int id);
    void ResetTalent();
    void UpdateTalentSpeedState(bool state);
    void UpdateSociatyTechLv();

private:
    template <class Model>
    Model& Make();

    void InitTables();
    void LoadEquipment(const CompEquip& saved);
    void LoadParty(UserData& user);
    void LoadTalents(UserData& user);
    void LoadFeatures(UserData& user);
    void PayPendingDiamonds(UserData& user);
    void CountTap();
    void OnEquipMainPropChange(BonusType bType);
    void Announce(BonusType type) { OnBounsChanged(false, {type}); }
    void Recalc(BonusSource& source, BonusType type);
    void OnWornPropsChanged(const std::vector<BonusType>& types);
    void AnnounceHeroSkills(const CalcHero& hero);
    void LoadStage(const CompStage& saved);
    void LoadActivity(FuncType function, UserData& user);
    bool IsStagedFloor(GuideType step, int stage, int floor) const;
    bool OnHeroGrown(int heroId, bool accepted);
    bool OnArtifactChanged(int id, bool accepted);

    bool isInited = false;
    bool sceneEntered = false;
    std::vector<std::shared_ptr<void>> models;

public:
    // For developers: the boss timer stands still and bosses take no damage.
    bool BossUnDead = false;

    CalcMp& Mp;
    CashCache& Cash;
    CalcStage& Stage;
    CalcPlayer& Player;
    CalcHeroAll& Heros;
    CalcArtifactAll& Artifacts;
    CalcActiveSkillAll& Skills;
    CalcItemAll& Items;
    CalcDiamondSkillAll& DiamondSkills;
    CalcAllBonus& CurrentBonus;
    CalcFairy& Fairy;
    CalcOther& OtherProperty;
    CalcGuide& Guide;
    CalcSignIn& SignIn;
    CalcDailyTaskAll& DailyTask;
    CalcMainTaskAll& MainTask;
    CalcEquipAll& Equip;
    CalcActivity& Activity;
    CalcAutoLevelUp& AutoLevelUp;
    CalcPlayerAutoAttack& PlayerAutoAtk;
    CalcWorldSpeedUp& WorldSpeedUp;
    CalcPetAll& Pet;
    CalcDiamondShop& Shop;
    CalcLimitGoods& LimitGoods;
    CalcFoodAll& Foods;
    CalcSuitAll& Suit;
    CalcSuitSkillAll& SuitSkill;
    CalcWantedAll& Wanted;
    CalcWorldActivity& WorldActivty;
    CalcSetting& Setting;
    CalcBase& BaseInfo;
    CalcTalentAll& TalentAll;
    CalcSuitPack& SuitPack;
    CalcSociaty& Sociaty;
};
