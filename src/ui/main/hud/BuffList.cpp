/*
 * Keeps a column of icons for running items and borrowed fairy skills, and plays the speed
 * talent's streaks over the screen. Events name an id; the list looks up its present state in the
 * model and then adds, refreshes or removes the icon, so repeating an update does no harm. Each
 * icon holds the start and length of its period, and BuffList::Update has it redraw its countdown
 * and mask from the clock. The streaks are separate: they start, fade or vanish according to the
 * talent and the map state.
 */
#include "ui/main/hud/BuffList.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/SpineView.h"
#include "battle/director/GameMgr.h"
#include "battle/effects/EffectCtr.h"
#include "battle/effects/UIFactory.h"
#include "battle/map/MapConfig.h"
#include "contracts/GameEvent.h"
#include "contracts/ModelRecords.h"
#include "model/Calculation.h"
#include "model/features/fairy/CalcFairy.h"
#include "model/features/items/CalcItemAll.h"
#include "model/features/talents/CalcTalent.h"
#include "tables/Tables.h"
#include "ui/main/bag/ItemCell.h"

void ItemActiveIcon::OnConstruct() {
    timerNode = TimerNodeController(Child<gui::Text>("title"));
    imageMask = Child<gui::Image>("mask2");
    // The description is open just while the finger is down.
    OnTouchBegin(this, [this] { GetController("tipState")->SetIndex(1); });
    OnTouchEnd(this, [this] { GetController("tipState")->SetIndex(0); });
}

void ItemActiveIcon::RefreshData(const CalcItem& item) {
    const TableItem& row = *item.tableCfg;
    Describe(row.Icon, row.Name(), UICommonFunc::FormatItemDescribe(item, row, item.activeTime));
    periodStart = item.activeStartTime;
    // The mask may run over a different span than the countdown: it uses RingSeconds, the text
    // activeTime.
    periodSeconds = ItemCell::RingSeconds(item);
    timerNode.SetEndTime(periodStart.AddSeconds(item.activeTime));
}

void ItemActiveIcon::RefreshFairySkillData(const FairySkillInfo& skill) {
    // A skill whose talent is not found keeps its former icon and text, but its time is still set.
    if (const CalcTalent* talent = Calculation::I().GetTalent(skill.skillId)) {
        const TableTalent& row = *talent->cfg;
        Describe(row.Icon, row.Name(), UICommonFunc::FormatDiamondSkillDesc(*talent, row.Desc(), skill.level));
    }
    periodStart = skill.startTime;
    periodSeconds = skill.timeLast;
    timerNode.SetEndTime(periodStart.AddSeconds(skill.timeLast));
}

void ItemActiveIcon::Describe(std::string_view icon, std::string_view tipName, std::string_view tipText) {
    SetIcon(icon);
    Child<gui::Text>("tip1")->SetText(tipName);
    Child<gui::Text>("tip2")->SetText(tipText);
}

void ItemActiveIcon::OnTimeUpdate() {
    timerNode.Update();
    // Share of the period gone by: 30 of 120 seconds fill 0.25. periodSeconds must be set first,
    // so AddItem is followed at once by a refresh of the icon's data.
    imageMask->SetFillAmount(static_cast<float>((DateTime::Now() - periodStart).TotalSeconds() / periodSeconds));
}

void BuffList::OnShown() {
    Listen(UserEvent::UseItem, &BuffList::OnUseItem);
    Listen(GameEvent::UpdateItem, [this](const std::vector<int>& itemIds) {
        for (int id : itemIds) UpdateItem(id);
    });
    Listen(GameEvent::ShowFairyRewardEffect, &BuffList::OnFairyReward);
    Listen(GameEvent::FairySkillChange, &BuffList::OnFairySkillChange);

    // Another save may have been loaded meanwhile.
    while (!buffList.empty()) DeleteItem(buffList.back()->currentId);
    RefreshAll();
}

void BuffList::Update(float) {
    for (ItemActiveIcon* icon : buffList) icon->OnTimeUpdate();
}

// Walks what the model lists now, so it cannot remove an icon whose id is in neither list. That is
// why OnShown empties the column beforehand.
void BuffList::RefreshAll() {
    for (const CalcItem* item : Calculation::I().Items.GetItemList()) UpdateItem(item->itemId);
    for (const FairySkillInfo& skill : Calculation::I().Fairy.fairySkills) UpdateFairySkill(skill.skillId);
}

// Gold rain and revival get no icon even while active. An item that has ended or is missing loses
// its icon.
void BuffList::UpdateItem(int itemId) {
    const CalcItem* item = Calculation::I().GetItem(itemId);
    if (!item || !item->isActive || item->itemType == ItemType::GoldRain || item->itemType == ItemType::Revive) {
        return DeleteItem(itemId);
    }
    AddItem(itemId).RefreshData(*item);
}

void BuffList::UpdateFairySkill(int skillId) {
    const FairySkillInfo* skill = Calculation::I().Fairy.GetFairySkillInfo(skillId);
    if (!skill) return DeleteItem(skillId);
    AddItem(skillId).RefreshFairySkillData(*skill);
}

void BuffList::OnFairySkillChange(const FairySkillCoolDownInfo& skill) { UpdateFairySkill(skill.targetId); }

void BuffList::OnUseItem(const std::any& result) {
    const auto used = ActionUtil::NetObjToClient<S2CItemUse>(result);
    // A reply that cannot be read or reports failure changes nothing.
    if (used && used->Succeed()) UpdateItem(used->itemId);
}

void BuffList::OnFairyReward(const FairyEffectParam& gift) {
    if (gift.rewardInfo.type != FairyType::DiamondSkill) return;
    // Comes before the effect, which needs the icon to exist as the place to fly to. The reward's
    // intValue is the skill's id.
    UpdateFairySkill(gift.rewardInfo.intValue);
    if (const ItemActiveIcon* icon = FindItem(gift.rewardInfo.intValue)) {
        GameMgr::I().EffectCtr.AddMPEffect(RootToLocal(gift.position), icon->CenterIn(this), this, 1);
    }
}

// Items and fairy skills are searched in the same list, so their ids must not overlap.
ItemActiveIcon* BuffList::FindItem(int id) const {
    const auto found = std::ranges::find(buffList, id, &ItemActiveIcon::currentId);
    return found == buffList.end() ? nullptr : *found;
}

// An icon already shown keeps its place and does not pop in again. A new one goes to the top of
// the column but to the back of buffList, so the two run in opposite orders.
ItemActiveIcon& BuffList::AddItem(int id) {
    if (ItemActiveIcon* shown = FindItem(id)) return *shown;
    auto* list = Child<gui::List>("list");
    auto* icon = list->AddChildAt(list->GetFromPool<ItemActiveIcon>(id), 0);
    icon->currentId = id;
    icon->Animate("pop_in");
    return *buffList.emplace_back(icon);
}

void BuffList::DeleteItem(int id) {
    if (ItemActiveIcon* icon = FindItem(id)) {
        // Dropped from buffList before it returns to the pool, so Update no longer touches it. An
        // unknown id is ignored.
        std::erase(buffList, icon);
        Child<gui::List>("list")->RemoveChildToPool(icon);
    }
}

void FullEffectNode::OnShown() {
    Listen(GameEvent::UIUpdateMap, &FullEffectNode::CheckSpeedUp);
    Listen(GameEvent::SpeedChange, &FullEffectNode::CheckSpeedUp);
    CheckSpeedUp();
}

void FullEffectNode::OnHide() {
    Clear();
    StopListening();
}

void FullEffectNode::CheckSpeedUp() {
    // During a revival the streaks stay as they are, neither started nor faded.
    if (GameMgr::I().IsReviving()) return;
    if (Calculation::I().IsTalentSpeedUp()) return GameMgr::I().MapState == MapState::WorldBoss ? Clear() : OnSpeedUp();
    // A fast battle leaves far more numbers and coins in the pools than a normal one needs.
    UIFactory::Destory();
    RunAction();
}

// Every new map and every change of speed starts the streaks from the beginning.
void FullEffectNode::OnSpeedUp() {
    // Ends a fade still under way; otherwise it would dim the new streaks and clear them on
    // completion.
    Clear();
    Child<SpineView>("node")->Show(MapConfig::TimeSpeedSpineRes, "animation");
}

void FullEffectNode::RunAction() {
    constexpr float fadeSeconds = 2;
    auto* node = Child<SpineView>("node");
    // Without a skeleton there is nothing to fade, and a running fade is left alone, so repeated
    // events do not prolong it.
    if (node->Skeleton() && !_action.Running())
        _action = node->TweenFade(0, fadeSeconds).OnComplete([this] { Clear(); });
}

void FullEffectNode::Clear() {
    _action.Kill();
    auto* node = Child<SpineView>("node");
    node->Clear();
    // A fade leaves the node transparent, and the next streaks would start unseen.
    node->SetAlpha(1);
}
