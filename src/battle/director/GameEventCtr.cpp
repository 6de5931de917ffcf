/*
 * Carries events from the bus to the battle's controllers. AddEvent subscribes the handlers in
 * groups for the map, the party and the rewards, and many of them hand the payload straight to a
 * part of GameMgr. Others first decide what the event means, as for the boss timer, the end of an
 * arena fight or a fairy's reward. Milestones go through RecordGameEvent, which reports only what
 * a row of TableEvent matches. GameMsgCtr keeps one running sum per property type until GetMsg
 * takes it.
 */
#include "battle/director/GameEventCtr.h"

#include <algorithm>
#include <utility>

#include "actions/ActionUtil.h"
#include "battle/BattleHud.h"
#include "battle/director/CameraCtr.h"
#include "battle/director/DPSCtr.h"
#include "battle/director/EnemyCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/director/GoblinCtr.h"
#include "battle/director/HeroCtr.h"
#include "battle/effects/EffectCtr.h"
#include "battle/entities/HeroEntity.h"
#include "battle/entities/WorldBossEntity.h"
#include "battle/map/FloorCtr.h"
#include "battle/map/MapFloor.h"
#include "battle/map/MapUtil.h"
#include "config/GameConfig.h"
#include "contracts/GameEvent.h"
#include "contracts/UIEvent.h"
#include "contracts/UiPort.h"
#include "core/BEventMgr.h"
#include "engine/time/Timer.h"
#include "model/Calculation.h"
#include "model/features/activity/CalcWorldActivityData.h"
#include "model/features/suits/CalcSuitSkill.h"
#include "online/services/Analytics.h"
#include "online/services/GPGameCenter.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompGuide.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

GameMgr& Game() { return GameMgr::I(); }

template <class Enum>
std::string NumberOf(Enum value) {
    return std::to_string(static_cast<int>(value));
}

}  // namespace

void GameEventCtr::AddEvent() {
    ListenToMap();
    ListenToParty();
    ListenToRewards();
    BEventMgr::I().addEvent(GameEvent::GuideOpen, this, &GameEventCtr::OnGuideEvent);
    BEventMgr::I().addEvent(GameEvent::OnMoveToFloor, this, &GameEventCtr::OnMoveToFloor);
}

void GameEventCtr::ListenToMap() {
    BEventMgr& bus = BEventMgr::I();
    bus.addEvent(GameEvent::SkipStage, this, &GameEventCtr::OnSkipStage);
    bus.addEvent(GameEvent::NextLayerRep, this, [this](const GameStageParam& stage) {
        Game().OnNextLayer(stage);
        PostAchieveType(GameAchieveType::Stage, stage.CurStage);
    });
    bus.addEvent(GameEvent::GameRevive, this, &GameEventCtr::OnGameRevive);
    bus.addEvent(GameEvent::GameSceneChange, this, &GameEventCtr::OnGameSceneChange);
    bus.addEvent(GameEvent::SpeedChange, this, &GameEventCtr::OnWorldSpeedChange);
    bus.addEvent(GameEvent::UpdateEnemyProperty, this, &GameEventCtr::OnUpdateEnemyProperty);
    bus.addEvent(GameEvent::UpdateBossTimer, this, &GameEventCtr::OnBossTimeChange);
    bus.addEvent(GameEvent::WorldBossOver, this, &GameEventCtr::OnWorldBossBattleOver);
    bus.addEvent(UIEvent::LanguageChange, this, [] { Game().EnemyCtr.OnLanguageChange(); });
    bus.addEvent(UIEvent::HideCommonPop, this, &GameEventCtr::OnHideCommonPop);
}

void GameEventCtr::ListenToParty() {
    BEventMgr& bus = BEventMgr::I();
    bus.addEvent(GameEvent::HeroUnlocked, this, &GameEventCtr::OnHeroUnlocked);
    bus.addEvent(GameEvent::RemoveHero, this, &GameEventCtr::OnHeroRemove);
    bus.addEvent(GameEvent::PetPropertyChange, this, &GameEventCtr::OnPetPropertyChange);
    bus.addEvent(GameEvent::UpdateHeroProperty, this, &GameEventCtr::OnUpdateHeroProperty);
    bus.addEvent(UserEvent::UseSkill, this, &GameEventCtr::OnUseSkill);
    bus.addEvent(GameEvent::DiamondSkill, this, &GameEventCtr::OnDiamondSkill);
    bus.addEvent(GameEvent::SuitSkillChange, this, &GameEventCtr::OnSuitSkillChange);
    bus.addEvent(GameEvent::ShowMpEffect, this, &GameEventCtr::OnShowMpEffect);
    bus.addEvent(GameEvent::HeroHPIncrease, this, &GameEventCtr::OnHeroHpIncrease);
}

void GameEventCtr::ListenToRewards() {
    BEventMgr& bus = BEventMgr::I();
    bus.addEvent(GameEvent::DropGold, this, &GameEventCtr::OnDropGold);
    bus.addEvent(GameEvent::MonsterDrop, this, &GameEventCtr::OnMonsterDrop);
    bus.addEvent(GameEvent::GoldRain, this, &GameEventCtr::OnGoldRain);
    bus.addEvent(GameEvent::ShowFairyRewardEffect, this, &GameEventCtr::OnFairyReward);
}

void GameEventCtr::OnGameRevive(const GameSceneParam& scene) {
    // The next scene is not entered here; its data goes along to RebornEffectUI.
    Game().OnRevive();
    UiPort::I().ShowUI(UIId::RebornEffectUI, scene);
}

void GameEventCtr::OnGameSceneChange(const GameSceneParam& arena) {
    UiPort::I().ShowUI(UIId::ChangeSceneUI);
    Game().EnterMap(arena);
}

void GameEventCtr::OnWorldSpeedChange(double speed) { Game().OnSpeedChange(static_cast<float>(speed)); }

void GameEventCtr::OnUpdateEnemyProperty(const std::vector<GameMonsterParam>& monsters) {
    Game().EnemyCtr.RefreshEnmeyProperty(monsters);
}

void GameEventCtr::OnHeroUnlocked(const GameHeroParam& hero) {
    Game().HeroCtr.InsertHero(hero);
    // FloorCtr has to be told as well as HeroCtr: it holds the SceneData whose Heros OnSkipStage
    // carries over to the next map.
    Game().FloorCtr.InsertHero(hero);
}

void GameEventCtr::OnHeroRemove(int heroId) {
    Game().HeroCtr.RemoveHero(heroId);
    Game().FloorCtr.RemoveHero(heroId);
}

void GameEventCtr::OnPetPropertyChange(const GameHeroParam& pet) {
    if (pet.HeroType != HeroType::Pet) return;
    Game().HeroCtr.RefreshPet(pet);
    Game().FloorCtr.InsertHero(pet);
}

void GameEventCtr::OnUpdateHeroProperty(const std::vector<GameHeroParam>& heroes) {
    Game().HeroCtr.RefreshHeroProperty(heroes);
    Game().FloorCtr.UpdateHeroProperty(heroes);
}

void GameEventCtr::OnSuitSkillChange(const std::any& payload) {
    // The payload must hold a CalcSuitSkill, or any_cast throws.
    const auto& skill = std::any_cast<const CalcSuitSkill&>(payload);
    if (skill.skillType == SuitSkillType::ExtraBuff && skill.curState == SuitSkillState::USING_AFTER)
        Game().HeroCtr.RemoveSpriteBuff();
}

void GameEventCtr::OnShowMpEffect() {
    if (HeroEntity* hero = HeroEntity::MainHero()) hero->effectComp.ShowMpRecover();
}

void GameEventCtr::OnHeroHpIncrease(double hp) { Game().HeroCtr.AddHeroHp(hp); }

void GameEventCtr::OnDropGold(const GameDropGoldParam& drop) {
    Game().EffectCtr.DropCoins(drop.position, drop.dropType, drop.goldNum, drop.monType);
}

void GameEventCtr::OnMonsterDrop(const GameDropIconParam& drop) {
    Game().EffectCtr.DropIcons(drop.position, drop.monType, drop.dropInfo);
}

void GameEventCtr::OnGoldRain(const GameGoldRainParam& rain) { Game().GoblinCtr.OnCoinRain(rain); }

void GameEventCtr::OnSkipStage(const GameSkipStageParam& param) {
    UiPort::I().ShowUI(UIId::ChangeMapEffect);
    const GameSceneParam& left = Game().FloorCtr.SceneData;
    // Copied before the move, since left refers to FloorCtr's own SceneData and the callback needs
    // to know about the map being left, not the new one.
    const bool leftActivity = left.StageParam.IsActivity;
    Game().EnterMap({param.skipType, Calculation::I().WorldSpeed(), left.Heros, param.stageInfo}, [leftActivity](bool) {
        if (!leftActivity) Game().FloorCtr.PlayStageAction(-1, 1);
    });
}

void GameEventCtr::OnBossTimeChange(const GameBossTimeParam& param) {
    EnemyEntity* target = Game().EnemyCtr.Target;
    if (!target || !target->IsBoss()) return;
    // A world boss does not run away: its timer event ends the arena fight, whatever state it
    // carries.
    if (target->IsWorldBoss()) return OnWorldBossBattleOver(target->Ref());
    if (param.state == BossTimerState::Active) target->Active();
    // From here on only None counts, the state in which the boss flees; Active has done its work
    // above.
    if (param.state != BossTimerState::None) return;
    Game().EnemyCtr.BossTimeOut();
    // Told over the storey above the hall, clear of the party and of the boss as it goes.
    if (const MapFloor* hall = Game().FloorCtr.BossFloor)
        BattleHud::I().ShowBossEscaped(hall->PosY() + hall->HalfHeight() + MapUtil::LayerHarfH);
}

// Outlasting the timer is a success as much as killing the boss.
void GameEventCtr::OnWorldBossBattleOver(const EnemyRef& boss) {
    // Both the WorldBossOver event and the boss timer lead here. Only a Running fight is settled,
    // so once the state has moved on, the second of them is ignored.
    if (Game().WorldState != WorldBattleState::Running) return;
    Game().OnWorldBossOver();

    // Success asks only whether the hero lives. BossBeaten also needs the boss to be there still,
    // as a recycled one reads as null and counts as not beaten.
    ChallengeResult result{.Success = Game().HeroCtr.HeroAlive(),
                           .damage = Game().DPSCtr.BossDamage(),
                           .BossBeaten = boss && !boss->Alive()};
    // The fallback of 3 or 1 holds only while no world activity is current; otherwise its config
    // sets the reward.
    result.rewardDiamond = result.Success ? 3 : 1;
    if (const CalcWorldActivityData* activity = Calculation::I().GetCurrentWorldActivity())
        result.rewardDiamond = result.Success ? activity->cfg->SuccessData : activity->cfg->FailedData;
    // A null reference fails the cast too, so no reward is requested then, though the result is
    // still shown below.
    if (const auto* worldBoss = dynamic_cast<const WorldBossEntity*>(boss.Get())) {
        result.BossIndex = worldBoss->BossIndex;
        ActionUtil::GetChallengeBossReward(result, true);
    }
    engine::After(this, 2, [result] {
        // Checked again after the two seconds, because the arena may have been left by then. The
        // result is captured by copy, as the local is gone.
        if (Game().WorldState == WorldBattleState::Settlement) UiPort::I().ShowUI(UIId::ChallengeResultPop, result);
    });
}

void GameEventCtr::OnHideCommonPop() {
    // Reading the flag also clears it, so only the first pop-up closed afterwards brings back
    // WorldBossUI.
    if (std::exchange(Game().GameMsgCtr.FromWorldBoss, false)) UiPort::I().ShowUI(UIId::WorldBossUI);
}

void GameEventCtr::OnUseSkill(const std::any& result) {
    const auto use = ActionUtil::NetObjToClient<S2CSkillUse>(result);
    HeroEntity* hero = HeroEntity::MainHero();
    // A reply that does not convert, one with an error, or a scene without a main hero plays
    // nothing.
    if (!use || use->HasError() || !hero) return;
    // The damage comes from the reply, the rest of the skill from its table row.
    if (const auto* row = DataCache::GetById<TableActiveSkill>(use->skillId)) hero->PlaySkill(*row, use->skillDamage);
}

void GameEventCtr::OnDiamondSkill(const DiamondSkillParam& param) {
    switch (param.skillType) {
        case DiamondSkillType::None: return;
        case DiamondSkillType::StarRain: return Game().EffectCtr.AddFireBall(param);
        case DiamondSkillType::IceWall: return Game().FloorCtr.AddIceBuff(param);
        // Every other skill is a buff on the single monster named by monsterIdentity; StarRain and
        // IceWall go elsewhere because they are not tied to one.
        default: return Game().EnemyCtr.AddBuff(param);
    }
}

void GameEventCtr::OnFairyReward(const FairyEffectParam& param) {
    const FairyType type = param.rewardInfo.type;
    // Other kinds of fairy reward drop no coins.
    if (type != FairyType::Gold && type != FairyType::VideoGold) return;
    // The reward's position is a screen point, so it goes through the battle camera as it stands
    // now.
    Game().EffectCtr.DropCoins(CameraCtr::Main().ScreenToWorld(param.position),
                               type == FairyType::Gold ? DropGoldType::FairyGold : DropGoldType::FairyVideoGold,
                               param.rewardInfo.bigValue, MonsterType::None);
}

// ---- Milestones

// Only the first run is followed.
void GameEventCtr::OnMoveToFloor() {
    const Calculation& calc = Calculation::I();
    // A party falling back from a boss also moves to a floor, which is no progress to report.
    if (Game().BossState == BossState::RunAway || calc.ReviveNum() > 0) return;
    const int stage = calc.CurrentStage(), floor = calc.CurrentFloor();
    // The whole list is compared, so a setting that is not exactly a stage and a floor never asks
    // for the login.
    if (GameConfig::I().ShowGpLogin == std::vector{stage, floor} && !GPGameCenter::I().Authenticated())
        UiPort::I().ShowUI(UIId::LoginGPPop);
    RecordGameEvent(RecordType::Stage, {std::to_string(stage), std::to_string(floor)});
}

void GameEventCtr::OnGuideEvent(GuideType guideType) {
    RecordGameEvent(RecordType::Guide, {std::string(engine::EnumName(guideType))});
}

void GameEventCtr::OnFirstOpe(FirstOpeType opeType, int floorId) {
    if (Calculation::I().HistoryStage() > 1 || firstOpesSeen.contains(opeType)) return;
    const MapFloor* floor = Game().FloorCtr.GetFloor(floorId);
    // Marked as seen only if a row matched, so the same action on a floor without a row can still
    // be reported from another floor later.
    if (floor && RecordGameEvent(RecordType::FirstOpe, {std::to_string(floor->FloorIndex), NumberOf(opeType)}))
        firstOpesSeen.insert(opeType);
}

bool GameEventCtr::RecordGameEvent(RecordType type, std::initializer_list<std::string> parameters) {
    const std::string kind = NumberOf(type);
    const auto* row = DataCache::GetTableData<TableEvent>([&](const TableEvent& event) {
        const auto& data = event.EventData;
        // Parameters 1 and 5 match data that holds the kind, then 1 and 5; entries after these are
        // ignored. The size test comes first, since equal would otherwise read past the end of a
        // shorter row.
        return data.size() > parameters.size() && data.front() == kind &&
               std::equal(parameters.begin(), parameters.end(), data.begin() + 1);
    });
    if (!row) return false;
    // An event already finished is not sent again. RecordEvent comes after the analytics calls and
    // is given the id that this check asks about.
    if (!PlayerUtil::I().GetComp<CompGuide>()->CheckEventFinish(row->Id)) {
        if (row->AppsFlyer > 0) AFSDK::I().LogEvent(row->Name);
        FireBaseSDK::I().LogEvent(row->Name);
        ActionUtil::RecordEvent(row->Id);
    }
    // True says that a row exists, even if nothing was sent this time; OnFirstOpe relies on it to
    // stop asking.
    return true;
}

void GameEventCtr::PostAchieveType(GameAchieveType type, int64_t value) {
    const int kind = static_cast<int>(type);
    for (const auto* row : DataCache::GetAllById<TableGameAchievement, &TableGameAchievement::AchieveType>(kind)) {
        // Only an exact value counts: posting 12 does not reach a row at 10, so a caller must not
        // skip steps.
        if (row->Value == value) GPGameCenter::I().PostAchievement(row->GPEventId, 100);
    }
}

void GameMsgCtr::PushMsg(PropertyType type, BigNumber value) {
    // Nothing gained leaves no message behind.
    if (value <= 0) return;
    const auto waiting = std::ranges::find(_msgs, type, &DataMsgInfo::proType);
    if (waiting == _msgs.end()) return _msgs.push_back({.proType = type, .rewardCount = value});
    // With 100 waiting, a push of 50 makes one message of 150, in its old place in the queue.
    waiting->rewardCount += value;
}

std::optional<DataMsgInfo> GameMsgCtr::GetMsg(PropertyType type, bool remove) {
    const auto waiting = std::ranges::find(_msgs, type, &DataMsgInfo::proType);
    if (waiting == _msgs.end()) return std::nullopt;
    // Copied before the erase, which ends the iterator. Without remove the message stays and goes
    // on growing with later pushes.
    DataMsgInfo message = *waiting;
    if (remove) _msgs.erase(waiting);
    return message;
}
