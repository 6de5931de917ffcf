/*
 * Turns what the scene reports, such as taps, kills and cleared floors, into rewards and stage
 * progress, and tells the scene the outcome through events. The model's stage is the authority: a
 * kill is looked up there by its id, and a cleared floor must match the floor the model is on. A
 * normal stage is saved as it advances, while an activity stage runs in the model alone, and
 * leaving it reloads the saved one. New floors are marked dirty by the stage, sent, and then
 * unmarked, in that order.
 */
#include "actions/handlers/BattleHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "contracts/BattlePort.h"
#include "contracts/GameEvent.h"
#include "contracts/GuideTypes.h"
#include "contracts/OnlinePort.h"
#include "core/Math.h"
#include "model/GameParamFormatter.h"
#include "model/bonus/GlobalBonus.h"
#include "model/characters/ActiveSkillLogic.h"
#include "model/characters/CalcMp.h"
#include "model/equip/CalcEquip.h"
#include "model/equip/CalcEquipAll.h"
#include "model/features/activity/CalcWorldActivityData.h"
#include "model/features/activity/ICalcActivityData.h"
#include "model/features/suits/CalcSuitSkillAll.h"
#include "model/stage/CalcStage.h"
#include "model/stage/RandomLogic.h"
#include "playerdata/comps/CompCash.h"
#include "playerdata/comps/CompEquip.h"
#include "playerdata/comps/CompPlayer.h"
#include "playerdata/comps/CompTalent.h"
#include "tables/EquipTables.h"

using namespace action;

namespace {

constexpr double LuckyGoldFactor = 10;

using ThemeInfo = std::optional<SpecialThemeStageInfo>;

// Returns the gold dropped.
BigNumber DropGold(const FloorMonsterInfo& monster, const ActionKillMonster::MessageData& kill) {
    // An empty BigNumber stands for no gold, and the kill event then reports that amount.
    if (CalcFloor::IsNoGoldMonster(monster.monType) || monster.gold <= 0) return {};

    DropIconInfo drop{.iconType = DropIconType::Gold, .bigValue = monster.gold.Round()};
    // The two bonuses do not add up, and the lucky roll wins. A monster worth 50 drops 500 on a
    // lucky roll. Without one, a FireGun kill with a SkillValue of 3 drops 150, but not 1500.
    if (RandomLogic::RandomGoldx10()) {
        drop.dropType = DropGoldType::GoldX10;
        drop.bigValue = (monster.gold * LuckyGoldFactor).Round();
    } else if (kill.skillType == SuitSkillType::FireGun) {
        if (const auto* skill = Model().SuitSkill.GetSkillByType(kill.skillType))
            drop.bigValue *= skill->skillCfg->SkillValue;
    }
    ActionCommonFunc::MonsterDrop(monster.monType, kill.position, drop);
    return drop.bigValue;
}

void DropEquipment(const CalcFloor& floor, const FloorMonsterInfo& monster, engine::Vec2 position) {
    // The model creates the drop and the scene just shows an icon for it. The icon carries the
    // piece's identity, by which it is picked up later. Null means that this monster drops no
    // piece.
    const CalcEquip* piece = Model().OnMonsterDropEquip(floor.stage, floor.floor, monster.monsterIndex);
    if (!piece) return;
    ActionCommonFunc::MonsterDrop(monster.monType, position,
                                  {.iconType = DropIconType::Equip,
                                   .dropId = piece->identityId,
                                   .intValue = 1,
                                   .iconRes = piece->cfgEquip->DropIcon});
    Model().DealWithGuideAct(GuideActType::EquipDrop);
}

void DropActivityReward(MonsterType type, engine::Vec2 position) {
    ICalcActivityData* activity = Model().GetCurrentActivity();
    if (const auto drop = activity ? activity->GetDropReward(type) : std::nullopt)
        ActionCommonFunc::MonsterDrop(type, position, *drop);
}

// Returns the mana released.
int ReleaseMana() {
    CalcMp& mana = Model().Mp;
    // A share of the full bar, not of what is missing: an mpMax of 200 and a bonus of 0.1 release
    // 20. The effect is raised even when the amount rounds to 0.
    const int amount = Math::RoundToInt(mana.mpMax * Model().GlobalBonusValue().MpMonsterValue);
    if (amount > 0) mana.ReturnMp(amount);
    Raise(GameEvent::ShowMpEffect);
    return amount;
}

// Tells the scene where the party stands, and of the floors that are new to it.
void SendLayers(std::vector<GameLayerParam> layers) {
    GameStageParam reply = GameParamFormatter::FormatStage(Model().Stage, false);
    reply.Layers = std::move(layers);
    Raise(GameEvent::NextLayerRep, std::move(reply));
}

// Has to run before UnDirty, which would leave no floors to send.
void SendNewFloors() { SendLayers(GameParamFormatter::ParseToGameFloorList(Model().Stage.GetDirtyFloors(), false)); }

// Has the scene build the whole map anew.
void SendWholeStage() {
    Raise(GameEvent::SkipStage,
          GameSkipStageParam{SkipStageType::Monster, GameParamFormatter::FormatStage(Model().Stage, true)});
}

template <class Activity>
ThemeInfo ThemeOf(const Activity* activity) {
    // A null activity gives no theme, so callers treat a missing activity and one without a theme
    // alike.
    return activity ? activity->GetActivityThemeInfo() : std::nullopt;
}

// The arena has one floor, so there any report means that one.
bool IsLayerError(int curLayer) { return curLayer != Model().Stage.currentFloorFlag && !Model().Stage.isWorldActivity; }

void DealWithNormalThemeFloor(bool succeed) {
    CalcStage& stage = Model().Stage;
    const CalcFloor& floor = *stage.GetCurrentFloor();
    // Kept in a local because it is needed again after the scroll, when the current floor is a
    // different one.
    const bool skips = floor.floorType == StageFloorType::Skip;
    // A Skip floor must have at least one monster, as front() requires. If the activity behind the
    // door has ended, the code below handles the floor as an ordinary skip.
    if (skips && floor.monsters.front().monType == MonsterType::ActivityDoor) {
        if (const ThemeInfo theme = ThemeOf(Model().GetCurrentActivity())) {
            // The save keeps the normal stage, for the way back.
            stage.EnterActivityTheme(&*theme);
            return SendWholeStage();
        }
    }

    const int stageBefore = stage.currentStage;
    stage.ScrollToNextFloor(succeed);
    // The model hears of a stage change just when the number moved, not on each floor within a
    // stage.
    if (stage.currentStage != stageBefore) Model().StageChanged(stage.currentStage);
    SaveStagePosition();
    // After a skip the scene's old map no longer fits, so it gets the whole stage. Otherwise it
    // gets the floors added by the scroll.
    skips ? SendWholeStage() : SendNewFloors();
    stage.UnDirty();
    RefreshStageGoods();
}

// The party leaves after the last floor, and also when the activity has ended meanwhile.
void DealWithActivityThemeFloor(const ThemeInfo& theme) {
    CalcStage& stage = Model().Stage;
    // Floors count from 1. In a theme of 5 floors, clearing floor 4 leads on to 5, and clearing
    // floor 5 leaves. Without a theme the party leaves at once.
    if (theme && stage.GetCurrentFloor()->floor < std::ssize(theme->floors)) {
        stage.ScrollToActivityNextFloor(&*theme);
        return SendNewFloors();
    }
    EnterSavedStage();
    SendWholeStage();
}

// Both rewards depend on how far this run got, so the model must still hold the finished run here.
// The stage is recorded after the talent points are worked out.
void PayForRun() {
    auto& model = Model();
    const BigNumber artifactPoints = model.CurrentReviveReward();
    Saved<CompCash>().Add(CashType::ArtifactPoint, artifactPoints, true);
    BattlePort::I().PushMsg(PropertyType::Reborn, artifactPoints);

    const int talentPoints = model.GetRebornTalentPoint();
    ActionCommonFunc::GainReward(RewardType::TalentPoint, 0, talentPoints, false);
    BattlePort::I().PushMsg(PropertyType::TalentPoint, talentPoints);
    Saved<CompTalent>().SetRewardPointStage(model.HistoryStage());
}

}  // namespace

// A tap's damage is the scene's business. Here it only pays, under the gold-hand skill.
bool ActionTap::TakeAction(const MessageData& request) {
    // Counts for the guide whether or not the tap pays.
    Model().DealWithGuideAct(GuideActType::ClickScene);
    if (!Model().IsGoldHandAble()) return true;

    const bool lucky = RandomLogic::RandomGoldx10();
    // A paid tap gives at least 1: 0.04 gold on a lucky roll is 0.4, which is raised to 1.
    const BigNumber gold = BigNumber::Max(ActiveSkillLogic::GetTapGold() * (lucky ? LuckyGoldFactor : 1), 1).Round();
    Saved<CompCash>().Add(CashType::Gold, gold, false);
    Raise(GameEvent::DropGold,
          GameDropGoldParam{request.position, gold, lucky ? DropGoldType::GoldX10 : DropGoldType::Normal});
    return true;
}

bool ActionKillMonster::TakeAction(const MessageData& request) {
    const auto [floor, monster] = Model().Stage.GetFloorMonster(request.monsterId);
    // Sets the killed mark and reads its old value in one step, so a second report of the same
    // monster pays nothing. The null test must come first.
    if (!monster || std::exchange(monster->killed, true)) return false;

    const MonsterType type = monster->monType;
    Model().AddTaskProgress(DailyTaskType::Kill, std::string(engine::EnumName(type)));
    PlayerUtil::I().RecordMonster(type);

    const BigNumber gold = DropGold(*monster, request);
    // A normal monster ends here. The event below is for the other types, whose deaths the scene
    // shows in its own way.
    if (type == MonsterType::Normal) {
        DropEquipment(*floor, *monster, request.position);
        return true;
    }
    const int mana = type == MonsterType::MpMonster ? ReleaseMana() : 0;
    if (type == MonsterType::ActivityMonster || type == MonsterType::ActivityBoss)
        DropActivityReward(type, request.position);
    Raise(GameEvent::SpecialMonsterKilled, MonsterKilledParam{request.monsterId, type, request.position, mana, gold});
    return true;
}

bool ActionClearFloor::TakeAction(const MessageData& request) {
    auto& model = Model();
    const CalcStage& stage = model.Stage;
    // Without this check a repeated report would move the party on by two floors.
    if (IsLayerError(request.curLayer)) {
        // A late or repeated report. The reply lets the scene find its place again.
        SendLayers({});
        return false;
    }

    if (stage.isActivity) {
        DealWithActivityThemeFloor(ThemeOf(model.GetCurrentActivity()));
    } else if (stage.isWorldActivity) {
        // An activity that is over becomes null, which sends the party back to the saved stage.
        DealWithActivityThemeFloor(ThemeOf(model.HasWorldActivity() ? model.GetCurrentWorldActivity() : nullptr));
    } else {
        DealWithNormalThemeFloor(request.succeed);
    }
    return true;
}

bool ActionBossChallenge::TakeAction() {
    CalcStage& stage = Model().Stage;
    // Works just in endless mode with no boss present, so a second press does nothing.
    if (stage.hasBoss || !stage.isEndless) return false;

    const CalcFloor* floor = stage.ChallengeBoss();
    SaveStagePosition();
    RefreshStageGoods();
    Model().DealWithGuideAct(GuideActType::ChallengeBoss);
    // The boss floor is sent by hand, and UnDirty then keeps it from going out again with the next
    // new floors.
    SendLayers({GameParamFormatter::FormatFloor(*floor)});
    stage.UnDirty();
    return true;
}

// The order matters: the run is paid for before the save is reset, the model then reads the save, and the starting
// purse comes last or the reset would take it.
bool ActionHeroRevive::TakeAction() {
    auto& model = Model();
    // Read before anything is reset, since it depends on the stage of the finished run.
    const int stage = model.GetReviveStage(model.CurrentStage());
    PayForRun();

    PlayerUtil::I().CurrentUser()->Revive(stage);
    // Asks for the count before model.Revive() and so sees 0 on the first revive. The achievement
    // below uses the count after it.
    if (model.ReviveNum() <= 0) OnlinePort::I().LogFirstReborn();
    model.Revive();
    BattlePort::I().PostAchieveType(GameAchieveType::Revive, model.ReviveNum());

    Saved<CompPlayer>().currentMp = Math::ToInt(model.Mp.mp);
    Saved<CompCash>().Add(CashType::Gold, model.GetReviveGold(stage), true);
    Saved<CompEquip>().UpdateDropData(model.Equip.DropLogic);
    // Covers the stages that the new run starts beyond: a start at stage 20 passes 1 and 19.
    ActionCommonFunc::DropEquipByJumpStage(1, stage - 1);
    PlayerUtil::I().UpdateShownHeros(true);

    Answer(UserEvent::HeroRevive);
    Raise(GameEvent::GameRevive, GameParamFormatter::PrepareForGame());
    return true;
}
