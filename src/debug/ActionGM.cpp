/*
 * Carries out debug commands that change a running game. TakeAction trims the argument and hands
 * it to Run, which deals with commands that take text or nothing, and passes the others to
 * RunWithNumber with a parsed or default number. Handlers that bypass the common reward path
 * change both the live model and the saved components, which must stay in step, and several then
 * raise an event so that listeners catch up. Unknown ids are mostly ignored without a message.
 */
#include "debug/ActionGM.h"

#include "actions/frame/ActionFrame.h"
#include "battle/director/GameMgr.h"
#include "battle/map/MapScene.h"
#include "config/UserDefault.h"
#include "contracts/GameEvent.h"
#include "contracts/UIEvent.h"
#include "core/Format.h"
#include "model/GameParamFormatter.h"
#include "model/artifacts/CalcArtifactAll.h"
#include "model/equip/CalcEquipAll.h"
#include "model/features/pets/CalcPetAll.h"
#include "model/features/skills/CalcDiamondSkillAll.h"
#include "model/features/tasks/CalcDailyTaskAll.h"
#include "model/stage/CalcStage.h"
#include "online/guild/UnionMgr.h"
#include "online/net/NetMgr.h"
#include "online/services/NotificationMgr.h"
#include "playerdata/Comps.h"
#include "tables/Tables.h"

using namespace action;

namespace {

void Gain(RewardType type, int id, int count) { ActionCommonFunc::GainReward(type, id, count); }

// An empty argument adds 10000. Diamonds go through their own method as a plain integer, while the
// other kinds keep the full BigNumber. The handler belongs to the whole function, so text that
// BigNumber rejects ends in a complaint and adds nothing.
void AddCash(CashType type, std::string_view text) try {
    const BigNumber amount = text.empty() ? BigNumber(10000) : BigNumber(text);
    if (type == CashType::Diamond) return Saved<CompCash>().AddDiamon(amount.ToInt(), true);
    Saved<CompCash>().Add(type, amount, true);
} catch (const std::invalid_argument&) {
    Complain("Not a number: " + std::string(text));
}

void AddArtifact(int id) {
    const CalcArtifact* artifact = Model().GetArtifact(id);
    if (!artifact || artifact->IsUnlocked()) return;
    // The model goes first: the total cost saved two lines below is read from it and must already
    // include this artifact.
    Model().UnlockArtifact(id, Model().NextArtifactCost());
    Saved<CompArtifact>().UnlockArtifact(id);
    Saved<CompArtifact>().UpdateTotalCost(Model().Artifacts.TotalRelicsCost);
    PlayerUtil::I().PushMessage(PropertyType::GetNewArtifact, 0, id);
    Answer(UserEvent::ArtifactUnlock, S2CArtifactUnlock{{}, id});
}

void AddItem(int id) {
    const auto* item = DataCache::GetById<TableItem>(id);
    // Items whose table row does not mark them as storable are ignored, like unknown ids.
    if (item && item->StorageAble == 1) Gain(RewardType::Item, id, 1);
}

// All of them for a negative id.
void UnlockDiamondSkill(int id) {
    for (const CalcDiamondSkill* skill : Model().DiamondSkills.GetDiamondSkillList()) {
        if (!skill->IsUnlocked() && (id < 0 || id == skill->diamondSkillId))
            Gain(RewardType::DiamondSkill, skill->diamondSkillId, 0);
    }
}

// Here the save goes first, and the model is then refreshed from the saved record. Swapping the
// two would load the old level into the model.
void UpgradeDiamondSkill(int id) {
    CalcDiamondSkill* skill = Model().GetDiamondSkill(id);
    if (!skill || skill->AtMaxLevel()) return;
    Saved<CompDiamondSkill>().UpgradeSkill(id);
    if (const auto* info = Saved<CompDiamondSkill>().GetSkillInfo(id)) skill->SetData(*info, true);
}

// Moves the game forward by count stages, and grants the equipment and gold for the stretch
// skipped. Counts outside 1 to 1,000,000 do nothing.
void SkipStage(int count) {
    constexpr int farthest = 1'000'000;
    CalcStage& stage = Model().Stage;
    if (count <= 0 || count > farthest) return;
    // Leaves an activity stage for the saved one before the starting point is read, so that the
    // skip counts from there.
    if (stage.isActivity || stage.isWorldActivity) EnterSavedStage();
    // Kept from before the skip, because the equipment and gold at the end are worked out from the
    // old stage and the count.
    const int from = stage.currentStage;
    stage.ForceSkipStage(count);
    Model().StageChanged(stage.currentStage);
    SaveStagePosition();
    RefreshStageGoods();
    Raise(GameEvent::SkipStage, GameSkipStageParam{SkipStageType::GM, GameParamFormatter::FormatStage(stage, true)});
    ActionCommonFunc::DropEquipByJumpStage(from, count);
    Saved<CompCash>().Add(CashType::Gold, Model().GetSkipStageGold(from, count), true);
}

// Themes are reached by going forward only, wrapping round the list. With 5 themes, from index 3
// to index 1 is (1 - 3 + 5) % 5 = 3 stages. The current theme gives 0, which SkipStage ignores,
// and an unknown id stands for the first theme.
void JumpTheme(int themeId) {
    const int cycle = int(StageLogic::GetThemeList().size());
    const int target = std::max(0, StageLogic::GetStageThemeIndexByThemeId(themeId));
    SkipStage((target - StageLogic::GetStageThemeIndex(Model().CurrentStage()) + cycle) % cycle);
}

// Each task is cleared in the model and in the player's data before its event is raised, so
// listeners find both already reset.
void ResetDailyTask() {
    for (CalcDailyTask* task : Model().DailyTask.GetTaskList()) {
        task->Reset();
        PlayerUtil::I().SetDailyTaskData(task->taskId, 0, TaskStateType::None);
        Raise(UIEvent::DailyTaskChange, task->taskId);
    }
}

void AddSuit(int id) {
    const auto* suit = DataCache::GetById<TableSuit>(id);
    if (!suit) return;
    for (int piece : suit->Equips) Gain(RewardType::Equip, piece, 1);
}

void ResetEquipDrop() {
    // The counter is cleared in the model first, since the save is then written from that same
    // object.
    Model().Equip.DropLogic.dailyDropCount = 0;
    Saved<CompEquip>().UpdateDropData(Model().Equip.DropLogic);
}

void ResetEquipBag() {
    ActionUtil::EquipDelete(0, {1, 2, 3, 4});
    // The model and the save each hold a list of their own, so both are cleared before the event
    // tells the interface.
    Model().Equip.MapEquipList.clear();
    Saved<CompEquip>().MapEquipList.clear();
    Raise(UIEvent::EquipMapDrop);
}

void DropEquip() {
    const CalcEquip* piece = Model().Equip.ForceDropEquip();
    // Nothing falls when the model yields no piece.
    if (!piece) return;
    // Taking off the map's own height cancels its offset: with the map at y = -3 the drop gets y =
    // 5, and together they make 2.
    const engine::Vec2 aboveCentre{0, 2 - GameMgr::I().Map.Position().y};
    ActionCommonFunc::MonsterDrop(MonsterType::None, aboveCentre,
                                  {.iconType = DropIconType::Equip,
                                   .dropId = piece->identityId,
                                   .intValue = 1,
                                   .iconRes = piece->cfgEquip->DropIcon});
}

// The hero is gone from both the model and the save by the time the event is raised, so listeners
// must work from the id alone.
void RemoveHero(int id) {
    if (!Model().GetHeroInfo(id)) return;
    Model().ResetHero(id);
    Saved<CompHero>().RemoveFriend(id);
    Raise(GameEvent::RemoveHero, id);
}

void RemovePet(int id) {
    const CalcPet* pet = Model().GetPet(id);
    // The pet in use is refused, so that UsingPet does not lose its pet.
    if (!pet || pet == Model().UsingPet()) return;
    Model().RemovePet(id);
    Saved<CompPet>().RemovePet(id);
    Raise(GameEvent::RemovePet, id);
}

void SendNotice(int id) {
    const auto* row = DataCache::GetById<TableNotification>(id);
    // Due ten seconds from now.
    if (row) NotificationMgr::I().SendNotification(*row, DateTime::Now().AddSeconds(10), true);
}

// What an empty argument stands for.
std::optional<int> DefaultNumber(GmType cmd) {
    // Commands not listed here have no default, so without an argument Run drops them.
    switch (cmd) {
        case GmType::PlayerUpgrade: return 1000;
        case GmType::SkipStage: return 10;
        case GmType::AddLuckyBagNum:
        case GmType::AddEquipCoin: return 100;
        default: return std::nullopt;
    }
}

// Depending on the command, the number is an id or an amount. Gain takes the id first: AddEquip
// passes the number there with a count of 1, whereas AddEquipCoin passes 0 and gives the number as
// the count.
void RunWithNumber(GmType cmd, int number) {
    switch (cmd) {
        case GmType::PlayerUpgrade: return ActionUtil::DoHeroUpgrade(UserDefault::I().PlayerHeroId, number, true);
        case GmType::AddArtifact: return AddArtifact(number);
        case GmType::AddItem: return AddItem(number);
        case GmType::UnlockDiamondSkill: return UnlockDiamondSkill(number);
        case GmType::UpgradeDiamondSkill: return UpgradeDiamondSkill(number);
        case GmType::SkipStage: return SkipStage(number);
        case GmType::Notice: return SendNotice(number);
        case GmType::AddLuckyBagNum: return Gain(RewardType::ActivityCoin, 0, number);
        case GmType::AddEquip: return Gain(RewardType::Equip, number, 1);
        case GmType::AddSuit: return AddSuit(number);
        case GmType::AddEquipCoin: return Gain(RewardType::EquipCoin, 0, number);
        case GmType::AddPet: return Gain(RewardType::Pet, number, 1);
        case GmType::AddMuiltPetEggs: return Gain(RewardType::PetEgg, 0, number);
        case GmType::AddFood: return Gain(RewardType::Food, number, 1);
        // The number picks the hero; the amount is fixed at 100.
        case GmType::AddFavorXP: return Gain(RewardType::HeroFavorExp, number, 100);
        case GmType::JumpTheme: return JumpTheme(number);
        case GmType::RemoveHero: return RemoveHero(number);
        case GmType::AddTalentPoint: return Gain(RewardType::TalentPoint, 0, number);
        case GmType::RemovePet: return RemovePet(number);
        case GmType::AddHeadPortrait:
            // Only ids with a row in the table are added.
            if (DataCache::GetById<TableHeadPortrait>(number)) ActionUtil::AddHeadPortrait(number);
            return;
        default: return;
    }
}

// Commands that read their argument as something other than a whole number, or ignore it, are
// handled here. A new command that needs a whole number belongs in RunWithNumber, which the
// default case reaches.
void Run(GmType cmd, std::string_view extra) {
    switch (cmd) {
        case GmType::AddGold: return AddCash(CashType::Gold, extra);
        case GmType::AddArtifactPoint: return AddCash(CashType::ArtifactPoint, extra);
        case GmType::AddDiamond: return AddCash(CashType::Diamond, extra);
        case GmType::ResetGold: return Saved<CompCash>().ResetCash(CashType::Gold);
        case GmType::ResetArtifactPoint: return Saved<CompCash>().ResetCash(CashType::ArtifactPoint);
        case GmType::ResetDiamond: return Saved<CompCash>().ResetCash(CashType::Diamond);
        case GmType::ResetDailyTask: return ResetDailyTask();
        case GmType::ResetEquipDrop: return ResetEquipDrop();
        case GmType::ResetEquipBag: return ResetEquipBag();
        case GmType::ResetBossData: return NetMgr::GMClear(DBClearMode::Debug);
        case GmType::UnlockLikeHate: return Model().UnlockAllLikeHate();
        // Unreadable text counts as 0.
        case GmType::AddUnionExp: return UnionMgr::I().AddUnionExp(Strings::ParseInt(extra).value_or(0));
        case GmType::DropEquip: return DropEquip();
        case GmType::HeroDamageScale:
            // Zero and unreadable text both leave the present scale as it is.
            if (const double scale = Strings::ParseDouble(extra).value_or(0)) GameMgr::I().DebugDamgeScale = scale;
            return;
        // The flag is set before the challenge starts, so that ChallengeBoss already runs with it.
        case GmType::BossImmediatly: Model().Stage.isEndless = true; return ActionUtil::ChallengeBoss();
        default:
            // The default applies to an empty argument only. SkipStage with nothing skips 10
            // stages, but with "abc" it does nothing.
            if (const auto number = extra.empty() ? DefaultNumber(cmd) : Strings::ParseInt(extra))
                RunWithNumber(cmd, *number);
    }
}

}  // namespace

// Returns true whatever the command did, so the result does not tell whether anything changed.
bool ActionGM::TakeAction(const MessageData& request) {
    // Trimming comes first, so an argument of blanks counts as empty and gets the default.
    Run(request.cmd, Strings::Trim(request.extra));
    return true;
}
