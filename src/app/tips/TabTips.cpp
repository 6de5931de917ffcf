/*
 * Counts, for five main tabs, what waits for the player on their pages, and hands the numbers to
 * TipBase, which stores them and announces changes. The tabs differ in when they recount: the bag
 * and the shop do so at every pass of Update, the others at their first pass and then whenever one
 * of their events arrives. They differ too in what a visit does: a rise in a count makes a bag or
 * shop page unseen again, while the role tab forgets a visit only for its bounties. The model is
 * read through Calculation.
 */
#include "app/tips/TabTips.h"

#include <algorithm>

#include "contracts/GameEvent.h"
#include "contracts/UIEvent.h"
#include "contracts/UserEvent.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/characters/CalcHero.h"
#include "model/characters/CalcHeroAll.h"
#include "model/characters/CalcPlayer.h"
#include "model/features/account/CalcBase.h"
#include "model/features/items/CalcItem.h"
#include "model/features/shop/CalcDiamondShop.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "model/features/suits/CalcSuitAll.h"
#include "model/features/talents/CalcTalentAll.h"
#include "model/features/wanted/CalcWanted.h"
#include "tables/DataCache.h"
#include "tables/EquipTables.h"
#include "tables/HeroTables.h"
#include "tables/ShopTables.h"

namespace {

using Page = MainUIInnerPage;

bool IsOpen(FuncType function) { return Calculation::I().CheckFuncOpen(function); }

int CountIf(const auto& things, auto counts) { return static_cast<int>(std::ranges::count_if(things, counts)); }

// A missing item and one already active count as nothing. An item got through a VIP right needs
// the "UnlockItem" right unlocked as well, and without such a row in the table it does not count;
// an item got any other way counts at once.
bool IsFreeToUse(int itemId) {
    const CalcItem* item = Calculation::I().GetItem(itemId);
    if (!item || item->isActive) return false;
    if (item->acquireType != AcquireType::VipRight) return true;
    const auto* right =
        DataCache::GetTableData<TableVipRight>([](const auto& row) { return row.RightType == "UnlockItem"; });
    return right && Calculation::I().IsVipRightUnlocked(right->RightId);
}

bool IsNewSkill(int talentId) {
    const CalcTalent* talent = Calculation::I().GetTalent(talentId);
    return talent && talent->IsUnlock() && talent->isNew;
}

}  // namespace

BagTip::BagTip()
    : TipBase(MainUITabType::Bag, {Page::Bag_Item, Page::Bag_Skill}, {.alwaysLoop = true, .refreshOnShow = true}) {
    // The ids are picked once, from the tables, so that each pass has only these few to look up in
    // the model.
    for (const auto& row : DataCache::GetTable<TableItem>()) {
        const auto how = Utils::GetEnum<AcquireType>(row.AcquireType);
        if (how == AcquireType::Video || how == AcquireType::VipRight) _itemIds.push_back(row.ID);
    }
    for (const auto& row : DataCache::GetTable<TableTalent>()) {
        if (Utils::GetEnum<AcquireType>(row.AcquireType) != AcquireType::TalentPoint) _skillIds.push_back(row.ID);
    }
    // The two listeners only raise a flag. The count follows at the next pass, as this tab
    // recounts at every one.
    Listen(GameEvent::OpenFunc, [](FuncType function) {
        if (function == FuncType::Talent) Calculation::I().TalentAll.IsNewOpen = true;
    });
    Listen(GameEvent::OnAddTalentPoint, [] { Calculation::I().TalentAll.IsNewOpen = true; });
}

// Goes by the dots of the pages, not by the sum of the counts, so items already seen no longer
// light the tab, while new skills still do.
bool BagTip::HasTip() const { return InnerShowTip(Page::Bag_Skill) || InnerShowTip(Page::Bag_Item); }

void BagTip::UpdateTipCount() {
    InsertPage(Page::Bag_Item, IsOpen(FuncType::TabTool) ? CountIf(_itemIds, IsFreeToUse) : 0);
    // The flag adds one to the new skills: with it raised and two skills new, the page counts 3.
    InsertPage(Page::Bag_Skill, Calculation::I().TalentAll.IsNewOpen + CountIf(_skillIds, IsNewSkill));
}

RoleTip::RoleTip()
    : TipBase(MainUITabType::Role,
              {Page::Role_Hero, Page::Role_Partner, Page::Role_WantedTask, Page::Role_HeadPortrait},
              {.refreshOnShow = true}) {
    for (std::string_view event : {UserEvent::HeroUpgrade, UserEvent::FriendUnlock, UserEvent::UpdateCash,
                                   UIEvent::UpdateWantedItem, UserEvent::RecieveWanted, UserEvent::AddHeadPortrait,
                                   UserEvent::ClearHeadPortraitTips, UserEvent::HeroRevive})
        AddDirtyEvent(event);
    Listen(UIEvent::TabInnerPageShow, &RoleTip::OnCheckTabState);
    Listen(UIEvent::UpdateWantedCount, &RoleTip::OnChangeWantedCount);
}

// Once the board has been seen, only a finished bounty counts, until there are new ones.
void RoleTip::OnCheckTabState(Page page) {
    // WantedTipAble is asked directly, not through WantedCount, so the result does not hang on
    // whether OnPageShow has marked the page as seen yet.
    if (page == Page::Role_WantedTask) InsertPage(page, Calculation::I().WantedTipAble());
}

void RoleTip::OnChangeWantedCount() {
    // The page must be forgotten before the recount, since WantedCount heeds unstarted bounties
    // only while the page is unseen.
    if (RemoveOldPage(Page::Role_WantedTask)) UpdateTipCount();
}

void RoleTip::UpdateTipCount() {
    auto& calc = Calculation::I();
    // Each skill and companion is measured against the whole of the gold, not against what is left
    // after the others: with 100 gold, two skills at 80 each count as 2.
    const BigNumber gold = calc.CurrentCacheGold();
    InsertPage(Page::Role_Hero, CountIf(calc.Skills.GetSkillList(), [&](const CalcActiveSkill* skill) {
                   return !skill->IsUnlocked() && calc.Player.currentLevel >= skill->cfgRequireLv &&
                          gold >= skill->UnlockCost();
               }));
    InsertPage(Page::Role_Partner, CountIf(calc.Heros.Heros, [&](const CalcHero& hero) {
                   return !hero.IsUnlocked() && gold >= hero.actualUnlockCost;
               }));
    InsertPage(Page::Role_WantedTask, WantedCount());
    // The comparison makes this 1 or 0, however many portraits are new.
    InsertPage(Page::Role_HeadPortrait, calc.BaseInfo.GetTipsCount() > 0 && IsOpen(FuncType::PlayerHead));
}

// Gives 1 or 0, not the number of bounties. One that WantedTipAble reports counts whether or not
// the page was seen; unstarted ones count only before the page is seen and once the role tab
// itself is open.
int RoleTip::WantedCount() const {
    if (!IsOpen(FuncType::Wanted)) return 0;
    auto& calc = Calculation::I();
    const auto unstarted = [](const CalcWanted* wanted) { return wanted->curState == WantedStatus::UnStarted; };
    return calc.WantedTipAble() || (!OnceOpen(Page::Role_WantedTask) && IsOpen(FuncType::RoleTab) &&
                                    std::ranges::any_of(calc.GetWantedList(), unstarted));
}

EquipTip::EquipTip()
    : TipBase(MainUITabType::Equip, {Page::Equip_1, Page::Equip_2, Page::Equip_3, Page::Equip_4, Page::Equip_5}, {}) {
    for (std::string_view event : {UIEvent::UpdateEquipment, UserEvent::EquipDelete, UserEvent::RecieveMapEquip,
                                   UserEvent::ClearSuitNotice, UserEvent::RecieveMultipleMapEquip})
        AddDirtyEvent(event);
}

// Stores the counts itself instead of calling InsertPage, so that four slot pages share one
// announcement, under Equip_1. While the equipment function is closed, the slot counts stay as
// they were.
void EquipTip::UpdateTipCount() {
    auto& calc = Calculation::I();
    if (IsOpen(FuncType::Equip)) {
        bool changed = false;
        int position = 1;
        for (Page page : {Page::Equip_1, Page::Equip_2, Page::Equip_3, Page::Equip_4}) {
            // The compound |= calls StoreCount for each page, even after a change was found; a
            // short-circuiting || would leave the later slots with old counts.
            changed |= StoreCount(page, calc.GetNewEquipCount(position++));
        }
        if (changed) DispatchTip(Page::Equip_1);
    }
    const bool suitGrown = calc.Suit.AllSuits.Find(&CalcSuit::NeedNotice) != nullptr;
    // StoreCount must stand first, or a grown suit would skip the storing. A grown suit is
    // announced at every recount, changed or not, and once more when the notice is gone.
    if (StoreCount(Page::Equip_5, suitGrown) || suitGrown) DispatchTip(Page::Equip_5);
}

PetTip::PetTip() : TipBase(MainUITabType::Pet, {Page::Pet}, {}) {
    for (std::string_view event : {UserEvent::PetRecieveEgg, UIEvent::PetEggCountChange}) AddDirtyEvent(event);
}

void PetTip::UpdateTipCount() {
    InsertPage(Page::Pet, IsOpen(FuncType::TabPet) ? Calculation::I().GetPetEggCount() : 0);
}

ShopTip::ShopTip()
    : TipBase(MainUITabType::Shop, {Page::Shop_1, Page::Shop_2}, {.alwaysLoop = true, .refreshOnShow = true}) {}

void ShopTip::UpdateTipCount() {
    // Only the second page ever gets a count, 1 or 0. When it goes from 0 to 1, ResetOldPage
    // forgets the visits to both pages, and the tab can show its dot again.
    InsertPage(Page::Shop_2, IsOpen(FuncType::ShopTab) && IsOpen(FuncType::PetShop) && Calculation::I().Shop.EggAble());
}
