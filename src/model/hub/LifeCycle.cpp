/*
 * Creates the models, loads a save into them, rebuilds all bonuses and drives the models by frame,
 * second, day and clock change. SetData clears everything, fills the models from the save in a
 * fixed order, and then lets RefreshAllData compute the values derived from them. The ticks stay
 * off until EnterScene. During play, models mark themselves dirty, and UpdatePerFrame dispatches
 * those changes at its end. Revive starts a new run on the same models and goes through the same
 * full refresh.
 */
#include <utility>

#include "contracts/BattlePort.h"
#include "contracts/DebugPort.h"
#include "contracts/OnlinePort.h"
#include "contracts/UiPort.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "model/hub/AllModels.h"
#include "model/stage/RandomLogic.h"
#include "playerdata/Comps.h"
#include "playerdata/PlayerUtil.h"

namespace {

// Lets the player see the battle before the automatic helpers start.
constexpr float HelperWaitSeconds = 3;

// The comma folds in these helpers work from left to right, so the order of the arguments is the
// order of the calls.
void ResetEach(auto&... models) { (models.Reset(), ...); }

void UnDirtyEach(auto&... models) { (models.UnDirty(), ...); }

void DispatchEach(auto&... models) { (models.DispatchDirty(), ...); }

void TickEach(auto&... models) { (models.UpdatePerFrame(), ...); }

void TickEachSecond(auto&... models) { (models.UpdatePerSecond(), ...); }

}  // namespace

template <class Model>
Model& Calculation::Make() {
    const auto model = std::make_shared<Model>();
    // The list shares ownership and keeps the model alive. The model itself sits on the heap, so
    // the returned reference stays good when the list grows.
    models.push_back(model);
    return *model;
}

// Each model is made once and bound here for the life of the hub; later loads reset the models in
// place. Members are initialised in the order of their declaration, not of this list, and `models`
// has to be declared ahead of them because Make already appends to it.
Calculation::Calculation()
    : Mp(Make<CalcMp>()),
      Cash(Make<CashCache>()),
      Stage(Make<CalcStage>()),
      Player(Make<CalcPlayer>()),
      Heros(Make<CalcHeroAll>()),
      Artifacts(Make<CalcArtifactAll>()),
      Skills(Make<CalcActiveSkillAll>()),
      Items(Make<CalcItemAll>()),
      DiamondSkills(Make<CalcDiamondSkillAll>()),
      CurrentBonus(Make<CalcAllBonus>()),
      Fairy(Make<CalcFairy>()),
      OtherProperty(Make<CalcOther>()),
      Guide(Make<CalcGuide>()),
      SignIn(Make<CalcSignIn>()),
      DailyTask(Make<CalcDailyTaskAll>()),
      MainTask(Make<CalcMainTaskAll>()),
      Equip(Make<CalcEquipAll>()),
      Activity(Make<CalcActivity>()),
      AutoLevelUp(Make<CalcAutoLevelUp>()),
      PlayerAutoAtk(Make<CalcPlayerAutoAttack>()),
      WorldSpeedUp(Make<CalcWorldSpeedUp>()),
      Pet(Make<CalcPetAll>()),
      Shop(Make<CalcDiamondShop>()),
      LimitGoods(Make<CalcLimitGoods>()),
      Foods(Make<CalcFoodAll>()),
      Suit(Make<CalcSuitAll>()),
      SuitSkill(Make<CalcSuitSkillAll>()),
      Wanted(Make<CalcWantedAll>()),
      WorldActivty(Make<CalcWorldActivity>()),
      Setting(Make<CalcSetting>()),
      BaseInfo(Make<CalcBase>()),
      TalentAll(Make<CalcTalentAll>()),
      SuitPack(Make<CalcSuitPack>()),
      Sociaty(Make<CalcSociaty>()) {}

void Calculation::InitData() {
    // Later calls do nothing, so the static setup of the stage and character logic runs once,
    // however often a save is loaded.
    if (isInited) return;
    isInited = true;
    StageLogic::Init();
    CharatorLogic::Init();
}

void Calculation::ResetAll() {
    // Turns off both ticks until the next EnterScene, so that no model is updated while it is
    // empty or half loaded.
    sceneEntered = false;
    BossUnDead = false;
    StageLogic::ResetIdentities();
    ResetEach(Cash, CurrentBonus, Skills, Heros, Player, Stage, Artifacts, Mp, OtherProperty, Items, DiamondSkills,
              Fairy, Guide, SignIn, DailyTask, MainTask, Equip, Activity, AutoLevelUp, WorldSpeedUp, PlayerAutoAtk, Pet,
              Shop, LimitGoods, Suit, SuitSkill, Foods, Wanted, WorldActivty, Setting, BaseInfo, TalentAll, SuitPack,
              Sociaty);
}

// The order matters throughout: each model may read those loaded before it.
void Calculation::SetData(UserData* user) {
    // Comes before the null check: without a user the models are left empty and don't keep the
    // previous player's data.
    ResetAll();
    if (!user) return;

    BossUnDead = DebugPort::I().CheckDebug(DebugType::BossUnDead);
    // The table-driven lists are built after the reset and before any part of the save is applied
    // to the models.
    InitTables();

    const auto& guide = user->GetComp<CompGuide>();
    Guide.SetData(guide.GetFinishedGuideList(), guide.GetOpenedFuncList());

    const auto& cash = user->GetComp<CompCash>();
    Cash.Gold.ForceSyncTrulyNum(cash.GetCash(CashType::Gold));
    Cash.Diamond.ForceSyncTrulyNum(cash.GetDiamondCash());
    Cash.ArtifactPoint.ForceSyncTrulyNum(cash.GetCash(CashType::ArtifactPoint));

    LoadEquipment(user->GetComp<CompEquip>());
    for (FuncType function : {FuncType::Activity, FuncType::WorldActivity}) {
        if (CheckFuncOpen(function)) LoadActivity(function, *user);
    }
    LoadStage(user->GetComp<CompStage>());
    // Needs the history stage and revive count that LoadStage has just set, so it cannot be part
    // of LoadEquipment.
    Equip.OnHistoryStageChange(Stage.historyStage, Stage.reviveNum);
    LoadParty(*user);
    LoadTalents(*user);
    LoadFeatures(*user);

    Guide.RefreshWithLogin();
    // By now every model that feeds a bonus is loaded. An earlier refresh would compute the
    // bonuses from a partly filled state.
    RefreshAllData(true);
    // Loading and refreshing may have marked models as dirty. Clearing the marks keeps the first
    // frame from dispatching the loaded state as if it were a change.
    UnDirtyAll();

    Setting.SetData(user->GetComp<CompSetting>().GetReceivedCodeList());
    const auto& account = user->GetComp<CompBase>();
    BaseInfo.SetData(account.GetAccountInfo(), account.GetHeadPortraitList(), account.GetUpdateCompensateList());
    PayPendingDiamonds(*user);
}

void Calculation::InitTables() {
    Fairy.InitFairyReward();
    Skills.InitSkillList();
    Items.InitItemList();
    DailyTask.InitTaskList();
    MainTask.InitTaskList();
    DiamondSkills.InitDiamondSkillList();
    Activity.InitActivityData();
    Pet.InitRandList();
    Shop.InitShopData();
    CurrentBonus.InitBaseBonus();
    Suit.InitSuits();
    WorldActivty.InitActivityData();
    TalentAll.InitTalentList();
    Sociaty.Init();
}

void Calculation::LoadEquipment(const CompEquip& saved) {
    Equip.SetData(saved);
    Suit.SetHistoryEquipData(saved.HisEquipList);
    Suit.SetSuitNoticeData(saved.NoticeSuit);
    // Suit skills are set up from the suits, so the equipment history must already be in Suit.
    SuitSkill.SetData(Suit.AllSuits);
}

// The two activities stay empty until their function opens.
void Calculation::LoadActivity(FuncType function, UserData& user) {
    if (function == FuncType::Activity) {
        const auto& saved = user.GetComp<CompActivity>();
        Activity.SetData(saved.finishedList, saved.currentActivity);
    } else if (function == FuncType::WorldActivity) {
        auto& saved = user.GetComp<CompWorldActivity>();
        WorldActivty.SetData(saved.rewardIds, saved.atkCount);
        // Without the online data the count set from the save stands, and the check against the
        // current boss is left out.
        if (!OnlinePort::I().DBSuccess()) return;
        const WorldBossClientData* boss = HasWorldActivity() ? GetCurrentWorldActivity()->GetCurrentBoss() : nullptr;
        // Replaces the count set above with the one that the save gives for the current boss. When
        // no world activity runs, or it has no boss, -1 is passed as the index.
        WorldActivty.atkCount = saved.CheckBossAtkCount(boss ? boss->index : -1);
        WorldActivty.ResetAtkCount();
    }
}

void Calculation::LoadStage(const CompStage& saved) {
    // Also used by Revive, which reads the stage again from the save.
    Stage.InitData(saved.HistoryStage, saved.CurrentStage, saved.CurrentFloor, saved.IsEndless, saved.ReviveNum,
                   saved.StageNewRecord);
}

void Calculation::LoadParty(UserData& user) {
    const auto& player = user.GetComp<CompPlayer>();
    Player.SetData(player.GetPlayerInfo());
    Mp.SetData(player.currentMp);

    const auto& heroes = user.GetComp<CompHero>();
    Heros.SetData(heroes.GetFriendList());
    // Comes after the hero list. LoadFeatures later passes the handbook on from this model.
    Heros.SetBookData(heroes.HandbookList);

    const auto& pets = user.GetComp<CompPet>();
    Pet.SetPetData(pets.usingId, pets.petList);
    Pet.SetEggData(pets.eggNum, pets.eggTime, pets.shownUp);
    Pet.SetRandData(pets.randEggs);

    Skills.SetData(user.GetComp<CompSkill>().skillList);

    const auto& artifacts = user.GetComp<CompArtifact>();
    Artifacts.SetData(artifacts.artifactList);
    Artifacts.SetUnChooseList(artifacts.rubishBag);
    Artifacts.LastRandId = artifacts.PreArtifactId;
    Artifacts.TotalRelicsCost = artifacts.relicsCost;

    const auto& items = user.GetComp<CompItem>();
    Items.SetData(items.itemList, items.GetUnlockedItemList());

    OtherProperty.upToTenPower = user.GetComp<CompSetting>().upToTenPower;
    OtherProperty.curHeroLevelAddType = player.GetSelectAddLevel();
    OtherProperty.curArtifactLevelAddType = artifacts.GetArtifactAddLevel();
}

void Calculation::LoadTalents(UserData& user) {
    auto& oldSkills = user.GetComp<CompDiamondSkill>();
    auto& talents = user.GetComp<CompTalent>();
    DiamondSkills.SetData(oldSkills.skillList);
    // Moves the old diamond skills over into talents. The IsSync mark makes this happen once per
    // save, and an empty old list is never marked.
    if (!oldSkills.skillList.empty() && !oldSkills.IsSync) {
        TalentAll.SyncDiamondSkill(oldSkills.skillList);
        // Set before Save, so the mark is stored together with the converted talents. Otherwise
        // the next load would convert the same skills again.
        oldSkills.IsSync = true;
        // Writes the converted talents back into the save's component, which TalentAll.SetData
        // reads just below. The conversion therefore has to be finished by then.
        talents.SyncDiamondSkill(TalentAll);
        PlayerUtil::I().Save();
    }
    TalentAll.SetData(talents);

    // The speed-up and the automatic level-up depend on running talents, so both are asked for
    // after the talents are loaded.
    UpdateTalentSpeedState(TalentAll.CheckSpecialIsRun(BonusType::TimeSpeedUp));
    // Relies on LoadParty having filled the heroes.
    AutoLevelUp.InitHeroList();
    AutoLevelUp.SetOpenStatus(TalentAll.CheckSpecialIsRun(BonusType::AutoLevelUp));
}

void Calculation::LoadFeatures(UserData& user) {
    const auto& fairy = user.GetComp<CompFairy>();
    Fairy.SetFairySkills(fairy.fairySkills);
    Fairy.SetDiamondRecieveTimes(fairy.RecieveDiamondTimes);

    const auto& signIn = user.GetComp<CompSignIn>();
    SignIn.SetData(signIn.isNovice, signIn.signInDays, signIn.totalSignInDays, signIn.lastSignInTime);

    const auto& daily = user.GetComp<CompDailyTask>();
    DailyTask.SetData(daily.lastRefreshTime, daily.tasks);
    // Uses the history stage, so LoadStage must have run.
    MainTask.UpdateStage(HistoryStage());

    // Copies, because these two models write back into the save while they load.
    const auto shop = user.GetComp<CompDiamondShop>();
    Shop.SetShopItemData(shop.shopItemFreshTime, shop.itemList);
    Shop.SetUserDailyFreshData(shop.dailyFreshNum, shop.dailyFreshTime);
    Shop.SetDailyEggData(shop.dailyEggNum, shop.dailyEggTime);
    Shop.SetShopIsClickTab(shop.IsClickShopTab);
    LimitGoods.SetLimitActiviyGoods(user.GetComp<CompShop>().GetLimitActivityGoods());

    auto& favor = user.GetComp<CompHeroFavor>();
    // The handbook from the hero model goes into the favour component first, because Foods is
    // loaded from that component on the next line.
    favor.UpdateHandBook(Heros.HandbookList);
    Foods.SetData(favor);
    SuitPack.SetData(user.GetComp<CompSuitPack>());

    const auto wanted = user.GetComp<CompWanted>();
    Wanted.SetWantedData(wanted.dailyFreshNum, wanted.dailyFreshTime, wanted.wantedList);
    Sociaty.UpdateTech(user.GetComp<CompSociaty>().unionLv);
}

// World-boss diamonds that were won but never confirmed. Paid last: a receipt wakes the tutorial, which reads every
// model.
void Calculation::PayPendingDiamonds(UserData& user) {
    // A reference into the save, so that the payout below also clears the stored amount.
    int& pending = user.GetComp<CompWorldActivity>().cacheDiamond;
    // With the function still closed the amount stays in the save, and a later load tries again.
    if (pending < 1 || !CheckFuncOpen(FuncType::WorldActivity)) return;
    // The exchange sets the stored amount to zero before AddDiamon runs. With 50 pending, 50 are
    // paid and 0 is left, so anything that loads or saves during the payout cannot find the 50
    // again.
    user.GetComp<CompCash>().AddDiamon(std::exchange(pending, 0), true);
}

// A source may scale with the bonuses of those parsed before it.
void Calculation::RefreshAllData(bool isFirstIn) {
    CalcAllBonus& bonus = CurrentBonus;
    // Dereferenced unchecked, so a player with a shop component must be in place before any full
    // refresh, including one started by a bonus change.
    const CompShop& shop = *PlayerUtil::I().GetComp<CompShop>();
    // Starts from nothing, so values of sources that have since gone do not linger.
    bonus.Reset();
    bonus.ParseAllVipRights(shop.GetBought(), shop.GetUnlockedRight(), shop.GetBoughtProductIds());
    bonus.ParseAllSociaty();
    bonus.ParseAllTalent();
    bonus.ParseAllArtifacts();
    // The pattern from here on is to refresh a model's own properties and then parse them as a
    // source. Main properties of equipment can scale with bonuses parsed above, and parsing first
    // would take in their old values. Pets, skills, heroes and items follow in the same way.
    Equip.RefreshAllEquipMainProp();
    bonus.ParseAllEquips();
    bonus.ParseAllSuits();
    Pet.RefreshAllPetSubProps();
    bonus.ParseAllPets();
    Skills.UpdateStats();
    bonus.ParseAllActiveSkills();
    Heros.UpdateHeroSkills();
    bonus.ParseAllHeros();
    Items.RefreshAll();
    bonus.ParseAllItems();
    // Artifact damage is worked out after all the sources have been parsed, so a bonus to it from
    // any of them is included.
    Artifacts.UpdateArtifactStats();
    bonus.UpdateArtifactTotalDamage();
    bonus.Global.Refresh();

    // From here on the bonuses are complete, and the models derive their stats from them. Moving
    // one of these calls up would give it a partial sum.
    Heros.UpdateHeroStats();
    Player.UpdateStats();
    Mp.UpdateStats();
    OtherProperty.ReCalcReviveReward();
    Pet.RefreshAll();
    Equip.RefreshEquipBagNum();
    AutoLevelUp.UpdateStats();
    WorldSpeedUp.UpdateStats();
    PlayerAutoAtk.RefreshOpenStatus();
    RandomLogic::ResetFloorRandWeight();
    RandomLogic::ResetMonsterRandWeight();
    // True on loading and on revival, where the stage itself is set up anew. A refresh during play
    // passes false and leaves the running stage to UpdateOthers.
    if (isFirstIn) {
        Stage.UpdateStageStats(true);
    } else {
        Stage.UpdateOthers();
    }
}

void Calculation::UnDirtyAll() {
    UnDirtyEach(Player, Heros, Stage, Skills, Mp, OtherProperty, Items, Equip, Pet, Suit);
}

void Calculation::EnterScene() {
    // Lets UpdatePerFrame and UpdatePerSecond through from now on.
    sceneEntered = true;
    Guide.EnterScene();
    AutoLevelUp.WaitTime(HelperWaitSeconds);
    PlayerAutoAtk.WaitTime(HelperWaitSeconds);
}

void Calculation::UpdatePerFrame() {
    if (!sceneEntered) return;
    // Counted ahead of the model updates, once per frame in which the pointer is pressed.
    if (engine::Input::I().PointerPressed()) CountTap();

    Stage.UpdateBossPerFrame();
    TickEach(Items, Skills, TalentAll);
    UiPort::I().UpdateGuideArrows();
    TickEach(AutoLevelUp, SuitSkill, PlayerAutoAtk);

    // Once a frame, however many heroes have changed.
    if (Heros.DpsChanged) {
        // The total comes first, then the tap and pet damage that are brought in line with it.
        Heros.UpdateTotalDps();
        Player.UpdateTapDamage();
        Pet.UpdateCurrentPetDamage();
    }
    Cash.UpdatePerFrame(engine::Time::I().Delta());
    // Stays at the end, so that everything changed during the frame goes out together and
    // listeners see the finished state.
    DispatchEach(Player, Heros, Stage, Skills, Mp, OtherProperty, Items, Activity, Equip, Pet, WorldActivty);
}

void Calculation::CountTap() {
    const int64_t tapsBefore = PlayerUtil::I().RecordGameData(RecordGameDataType::ClickCount);
    BattlePort::I().PostAchieveType(GameAchieveType::Click, tapsBefore);
    AddTaskProgress(DailyTaskType::Tap);
}

void Calculation::UpdatePerSecond() {
    // The same gate as for the frame tick: mana and timers stand still until the scene has been
    // entered.
    if (!sceneEntered) return;
    Mp.RecoverMp();
    TickEachSecond(Pet, Fairy, Activity, Guide, Shop, LimitGoods, Wanted, WorldActivty, SuitPack);
}

void Calculation::OnDayChange(UserData& user) {
    const auto& daily = user.GetComp<CompDailyTask>();
    // Reads the tasks from the save again, because the new day's list has to replace the one held
    // in the model.
    DailyTask.SetData(daily.lastRefreshTime, daily.tasks);
    SignIn.OnDayChange();
    Activity.OnDayChange();
    Equip.OnDayChange();
    Shop.OnDayChange();
    LimitGoods.OnDayChange();
    Wanted.OnDayChange();
}

void Calculation::OnTimeChange() {
    for (CalcItem* item : Items.GetItemList()) {
        // Inactive items have no running time that a changed clock could affect.
        if (!item->isActive) continue;
        // Tells whether the item ran out under the new time. The state is saved either way, but
        // the bonuses are refreshed just when it did.
        const bool ranOut = item->UpdateItemState();
        item->isDirty = true;
        PlayerUtil::I().SetPlayerItemState(item->itemId, item->isActive, item->activeStartTime, item->activeTime);
        if (ranOut) OnItemStateChange(item);
    }
    for (CalcActiveSkill* skill : Skills.GetSkillList()) {
        // Other states don't run against the clock, so a time change leaves them as they are.
        if (skill->state != SkillState::USING && skill->state != SkillState::COOLDOWN) continue;
        skill->UpdateSkillState();
        skill->isDirty = true;
        PlayerUtil::I().SetSkillState(skill->skillId, skill->state, skill->stateStartTime);
    }
    Fairy.OnTimeChange();
    Shop.OnTimeChange();
    LimitGoods.OnTimeChange();
    Wanted.OnTimeChange();
    SuitPack.OnTimeChange();
}

void Calculation::Revive() {
    StageLogic::ResetIdentities();
    // The models drop the old run first, before the stage is read again and the stats are rebuilt
    // from what is left.
    Heros.OnRevive();
    Player.OnRevive();
    Stage.OnRevive();
    Skills.OnRevive();
    OtherProperty.OnRevive();
    Items.ResetUseCount();

    // Takes the stage and the revive count from the save, so the save must hold the values of the
    // new run by now. The equipment call below depends on both.
    LoadStage(*PlayerUtil::I().GetComp<CompStage>());
    Equip.OnRevive(Stage.historyStage, Stage.reviveNum);
    RefreshAllData(true);

    Cash.RecieveAll();
    // After the refresh, because that is what updates the mana stats. Filling up earlier would go
    // by the maximum of the old run.
    Mp.RecoverToFull();
    AutoLevelUp.WaitTime(HelperWaitSeconds);
    PlayerAutoAtk.WaitTime(HelperWaitSeconds);
    DealWithGuideAct(GuideActType::Revive);
    // The refresh has already brought the models up to date, so the marks left by the revival are
    // dropped and the next frame does not dispatch them.
    UnDirtyAll();
    AddTaskProgress(DailyTaskType::Revive);
}
