/*
 * Each frame this refreshes text read-outs of the model and carries out the requests that were set
 * as plain bool switches since the frame before. Init hooks the whole object to the frame's update
 * signal, and VisitFields then calls Update on the recorded parts. A part clears a switch as it
 * reads it, so one setting acts once. Results such as costs and level ranges stay in the fields
 * until the next request overwrites them.
 */
#include "debug/CalcDebug.h"

#include <utility>

#include "actions/frame/ActionFrame.h"
#include "contracts/GameEvent.h"
#include "core/Format.h"
#include "engine/frame/Frame.h"
#include "engine/input/Input.h"
#include "model/GameParamFormatter.h"
#include "model/bonus/CalcAllBonus.h"
#include "model/characters/CalcHero.h"
#include "model/characters/CalcPlayer.h"
#include "model/equip/CalcEquipAll.h"
#include "model/equip/EquipLogic.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "model/stage/CalcStage.h"
#include "playerdata/comps/CompCash.h"
#include "tables/TableLogic.h"

using namespace action;

namespace {

// Reads and clears in one step, so a switch set to true yields true once and false in the next
// frame.
bool Take(bool& request) { return std::exchange(request, false); }

std::vector<std::string> Describe(const IBonusDic& source) {
    std::vector<std::string> lines;
    for (const auto& [name, type] : engine::EnumEntries<BonusType>()) {
        if (type == BonusType::None || int(type) >= IBonusDic::TypeCount) continue;
        const BigNumber value = source.GetStatBonus(type);
        // The neutral value is left out: 1 for a bonus that multiplies, 0 for one that adds. A
        // multiplier of 1.5 is listed, one of 1 is not.
        if (value != (TableLogic::IsMultiBonus(type) ? 1 : 0))
            lines.push_back(Format("{0} : {1}", name, value.ToScientific()));
    }
    return lines;
}

void ChangeFloorAhead(StageFloorType type) {
    const CalcFloor* floor = Model().Stage.ForceChangeStageFloor(2, type);
    if (!floor) return;
    GameStageParam stage = GameParamFormatter::FormatStage(Model().Stage, false);
    // The event carries only the changed floor, in place of the layers that FormatStage put in.
    stage.Layers = {GameParamFormatter::FormatFloor(*floor)};
    Raise(GameEvent::NextLayerRep, stage);
}

}  // namespace

void DebugCashShow::Update() {
    Gold = Model().CurrentCacheGold().ToScientific();
    Diamond = Model().CurrentCacheDiamond().ToScientific();
    ArtifactPoint = Model().CurrentCacheArtifactPoint().ToScientific();
}

void DebugBonusShow::Update() {
    const CalcAllBonus& bonus = Model().CurrentBonus;
    AllArtifactDamage = bonus.AllArtifactDamage().ToScientific();
    AllBonus = Describe(bonus.AllBonus);
    HeroBonus = Describe(bonus.BonusByHero);
    ArtifactBonus = Describe(bonus.BonusByArtifact);
    ActiveSkillBonus = Describe(bonus.BonusByActiveSkill);
    EquipBonus = Describe(bonus.BonusByEquip);
    PetBonus = Describe(bonus.BonusByPet);
    SuitBonus = Describe(bonus.BonusBySuit);
}

void IDebugUpgrade::Update() {
    // The reset comes first, so with both switches set the levels are added to the fresh state.
    if (Take(reset)) DoReset();
    if (Take(upgrade)) DoUpgrade(level);
}

void CalcDebugPlayer::Update() {
    IDebugUpgrade::Update();
    if (!Take(UnlockAllSkill)) return;
    for (const CalcActiveSkill* skill : Model().Skills.GetSkillList()) {
        if (!skill->IsUnlocked()) Model().UnlockActiveSkill(skill->skillId);
    }
}

void CalcDebugPlayer::DoReset() { Model().Player.Reset(); }

void CalcDebugPlayer::DoUpgrade(int levels) {
    // The price must be read before the upgrade, as it depends on the present level.
    upgradeCost = Model().Player.UpgradeCost(levels).ToScientific();
    Model().UpgradePlayer(levels);
}

void CalcDebugHero::Update() {
    const CalcHero* target = Model().GetHeroInfo(heroId);
    // With an unknown id the switches are not taken: they stay set until heroId names a hero.
    // DoUpgrade relies on this check when it uses GetHeroInfo's result directly.
    if (!target) return;
    IDebugUpgrade::Update();
    // The switch is taken first, so it is cleared even when the hero is already unlocked.
    if (!Take(addHero) || target->IsUnlocked()) return;
    // The unlock price is credited before the unlock is asked for.
    Saved<CompCash>().Add(CashType::Gold, target->UnlockCost(), true);
    ActionUtil::DoFriendUnlock(heroId, 0);
}

void CalcDebugHero::DoReset() { Model().ResetHero(heroId); }

void CalcDebugHero::DoUpgrade(int levels) {
    upgradeCost = Model().GetHeroInfo(heroId)->UpgradeCost(levels).ToScientific();
    Model().UpgradeHero(heroId, levels);
}

void CalcDebugItem::Update() {
    if (!Model().GetItem(itemId)) return;
    if (Take(addItem)) ActionUtil::SendGM(GmType::AddItem, std::to_string(itemId));
    if (Take(useItem)) ActionUtil::UseItem(itemId);
}

void CalcDebugStage::Update() {
    if (Take(resetStage)) Model().Stage.InitData(1, 1, 1, false, 0, false);
    if (Take(scrollFloor)) ActionUtil::CompleteFloor(Model().Stage.currentFloorFlag, true);
    if (engine::Input::I().KeyPressed(engine::Key::J)) ChangeFloorAhead(StageFloorType::Skip);
    if (engine::Input::I().KeyPressed(engine::Key::C)) ChangeFloorAhead(StageFloorType::Chest);
}

void CalcDebugEquip::Update() {
    // The list is rebuilt every frame and would grow without this.
    dropInterval.clear();
    for (const auto& [quality, drops] : Model().Equip.DropLogic.dropInterval) {
        dropInterval.push_back(Format("quality {0} : {1}", quality, drops));
    }
    if (!Take(runLevelRange)) return;
    const EquipLevelRange range = EquipLogic::GetEquipLevelRange(maxStage);
    levelRange = {range.minLevel, range.maxLevel};
}

void CalcDebug::Init() {
    engine::Frame::I().update.Connect(this, [this] {
        // Without a user nothing is updated, and switches set meanwhile wait.
        if (PlayerUtil::I().HasUser()) VisitFields([](auto, auto& part) { part.Update(); });
    });
}
