/*
 * Unlocks and upgrades skills for gold, starts active skills for Mp, and uses items from stock or
 * for diamonds. A handler checks the model, takes the price, changes the model, copies the result
 * to the save and then answers with an event. The two Report functions hold the save-and-announce
 * step by themselves, so that a skill or item started by another handler goes through the same
 * step.
 */
#include "actions/handlers/SkillHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "config/CalcUtil.h"
#include "contracts/BattleParams.h"
#include "contracts/GameEvent.h"
#include "contracts/UiPort.h"
#include "core/Math.h"
#include "model/characters/CalcHero.h"
#include "model/characters/CalcMp.h"
#include "model/features/items/CalcItem.h"
#include "model/features/skills/CalcActiveSkill.h"
#include "playerdata/comps/CompCash.h"
#include "playerdata/comps/CompHero.h"
#include "playerdata/comps/CompItem.h"
#include "playerdata/comps/CompPlayer.h"
#include "playerdata/comps/CompSkill.h"
#include "tables/HeroTables.h"
#include "tables/MusicLogic.h"
#include "tables/TableLogic.h"

using namespace action;

namespace {

// The cost belongs to the hero's next unlock and not to the skill, so it is read and paid before
// the model unlocks anything.
bool BuyPassiveSkill(int skillId, int heroId) {
    CalcHero* hero = Model().GetHeroInfo(heroId);
    if (!hero || !hero->CheckSkillUnlockAble(hero->GetSkill(skillId))) return false;
    if (!Pay(CashType::Gold, hero->NextSkillUnlockCost())) return false;

    Model().UnlockHeroSkill(heroId, skillId);
    Saved<CompHero>().AddSkill(skillId, heroId);
    return true;
}

bool BuyActiveSkill(int skillId) {
    const CalcActiveSkill* skill = Model().GetActiveSkillInfo(skillId);
    // Pay stands last, so gold is taken only when the skill exists and the save has no record of
    // it yet.
    if (!skill || Saved<CompSkill>().GetSkillInfo(skillId) || !Pay(CashType::Gold, skill->UnlockCost())) return false;

    Model().UnlockActiveSkill(skillId);
    // The unlock is recorded in two parts of the save, the player's skill list and the skill's own
    // record, and both are needed.
    Saved<CompPlayer>().AddSkill(skillId);
    Saved<CompSkill>().UnlockSkill(skillId);
    MusicLogic::PlayMusicBountd(MusicType::UnlockSkill);
    return true;
}

// Gives 0 when no diamonds are due: for a Video item, or for a storable one with stock left. A
// storable item costing 50 is free at a count of 2 and costs 50 at a count of 0. It reads the
// saved count, so it is asked before the use is recorded.
int PriceOf(const CalcItem& item) {
    const bool inStock = item.cfgStorageAble && Saved<CompItem>().GetItem(item.itemId).count > 0;
    return inStock || item.acquireType == AcquireType::Video ? 0 : item.DiamondCost();
}

// The other items work for as long as the model's timer runs.
void ApplyAtOnce(const CalcItem& item) {
    auto& model = Model();
    if (item.itemType == ItemType::Revive) {
        // Worked out once, so the amount saved and the amount shown in the popup are the same.
        const BigNumber points = model.CurrentReviveReward();
        Saved<CompCash>().Add(CashType::ArtifactPoint, points, true);
        UiPort::I().ShowUI(UIId::RebornPop, DataMsgInfo{.proType = PropertyType::Reborn, .rewardCount = points});
    } else if (item.itemType == ItemType::Mp) {
        model.Mp.RecoverToFull();
        Raise(GameEvent::ShowMpEffect);
    } else if (item.itemType == ItemType::GoldRain) {
        const BigNumber gold = model.GetGoldRainValue();
        Saved<CompCash>().Add(CashType::Gold, gold, false);
        Raise(GameEvent::GoldRain, GameGoldRainParam{gold, static_cast<float>(item.activeTime)});
    }
}

}  // namespace

// Reads the state and times from the skill, so the model must have started it before this is
// called.
void action::ReportSkillUse(const CalcActiveSkill& skill) {
    Saved<CompSkill>().UpdateSkillState(skill.skillId, skill.state, skill.stateStartTime);
    Answer(
        UserEvent::UseSkill,
        S2CSkillUse{{}, skill.skillId, skill.state, skill.stateStartTime, skill.stateNeedTime, skill.GetSkillDamage()});
}

void action::ReportItemUse(const CalcItem& item) {
    SaveItemPeriod(item);
    Answer(UserEvent::UseItem, S2CItemUse{{}, item.itemId});
}

bool ActionSkillUnlock::TakeAction(const MessageData& request) {
    const auto [skillId, heroId] = request;
    const auto* owner = DataCache::GetById<TableHero>(heroId);
    const bool bought =
        owner && (TableLogic::IsHero(*owner) ? BuyPassiveSkill(skillId, heroId) : BuyActiveSkill(skillId));
    if (!bought) return Refuse(UserEvent::SkillUnlock, ErrorCode::SkillUnlock);
    return Answer(UserEvent::SkillUnlock, S2CSkillUnlock{{}, heroId, skillId});
}

bool ActionSkillUpgrade::TakeAction(const MessageData& request) {
    if (request.addLevel < 0) return Complain("技能升级不能传负值");
    const CalcActiveSkill* skill = Model().GetActiveSkillInfo(request.skillId);
    // The request is cut to what is left below the maximum: at level 98 of 100, asking for 10
    // gives 2. A missing, locked or fully upgraded skill gives 0 or less.
    const int levels = skill && skill->IsUnlocked()
                           ? std::min(request.addLevel, CalcUtil::I().ActiveSkillMaxLv - skill->currentLevel)
                           : 0;
    // The level test must come first: a null skill has 0 levels, so the cost is not read through a
    // null pointer. The price covers the reduced number of levels.
    if (levels <= 0 || !Pay(CashType::Gold, skill->GetUpgradeCostByMultiLevels(levels))) {
        return Refuse(UserEvent::SkillUpgrade, ErrorCode::SkillUpgrade);
    }

    Model().UpgradeActiveSkill(request.skillId, levels);
    Saved<CompSkill>().UpgradeSkill(request.skillId, levels);
    return Answer(UserEvent::SkillUpgrade, S2CSkillUpgrade{{}, request.skillId});
}

bool ActionUseSkill::TakeAction(const MessageData& request) {
    auto& model = Model();
    const CalcActiveSkill* skill = model.GetActiveSkillInfo(request.skillId);
    // UseActiveSkill is last because it starts the skill; with too little Mp it is not reached.
    if (!skill || skill->mpCost > model.Mp.mp || !model.UseActiveSkill(request.skillId, false))
        return Refuse(UserEvent::UseSkill);

    model.Mp.CostMp(Math::ToInt(skill->mpCost));
    // Copied after the cost has been taken, so the save holds what remains.
    Saved<CompPlayer>().currentMp = Math::ToInt(model.Mp.mp);
    ReportSkillUse(*skill);
    const bool strikes =
        skill->skillType == ActiveSkillType::AuraBlade || skill->skillType == ActiveSkillType::WindCutter;
    MusicLogic::PlayMusicBountd(strikes ? MusicType::SkillAtk : MusicType::SkillBuff);
    return true;
}

bool ActionUseItem::TakeAction(const MessageData& request) {
    const CalcItem* item = Model().GetItem(request.itemId);
    if (!item || !item->IsUseAble()) return Refuse(UserEvent::UseItem);
    const int price = PriceOf(*item);
    if (price > 0 && !PayDiamonds(price)) return Refuse(UserEvent::UseItem, ErrorCode::DiamondLimit);

    // The model starts the item first, because the report below saves the period that this sets.
    Model().UseItem(request.itemId, false, 0);
    Saved<CompItem>().UseItem(request.itemId);
    ReportItemUse(*item);
    MusicLogic::PlayMusicBountd(MusicType::UnlockSkill);
    // Runs for every item, but only the three types it knows have an immediate effect.
    ApplyAtOnce(*item);
    return true;
}
