/*
 * Keeps the player's pieces in two owning lists, bag and map, and finds or moves a piece by its
 * identity. SetData rebuilds both from the save. New pieces come from Create, which numbers them,
 * then enter the bag through AddNewEquip or the map through AddMapEquip. Dressed stores
 * identities, not pointers, so a worn piece is looked up in the bag. DropLogic only picks ids;
 * this class turns them into pieces.
 */
#include "model/equip/CalcEquipAll.h"

#include <algorithm>

#include "config/CalcUtil.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"
#include "model/bonus/StatBonus.h"
#include "model/equip/EquipLogic.h"
#include "model/features/guide/CalcGuide.h"
#include "model/features/guide/GuideSteps.h"
#include "playerdata/comps/CompEquip.h"
#include "tables/EquipTables.h"

namespace {

auto Locate(CalcEquipAll::EquipList& list, int identity) {
    return std::ranges::find_if(list, [&](const auto& equip) { return equip->identityId == identity; });
}

CalcEquip* Find(CalcEquipAll::EquipList& list, int identity) {
    const auto found = Locate(list, identity);
    return found == list.end() ? nullptr : found->get();
}

std::unique_ptr<CalcEquip> Take(CalcEquipAll::EquipList& list, int identity) {
    const auto found = Locate(list, identity);
    if (found == list.end()) return nullptr;
    // The piece leaves its slot before the erase, which would otherwise destroy it.
    auto equip = std::move(*found);
    list.erase(found);
    return equip;
}

}  // namespace

void CalcEquipAll::Reset() {
    *this = {};
    // Clearing leaves BagMax at 0, and IsFull would then call an empty bag full. The bag bonus is
    // not counted until RefreshEquipBagNum runs.
    BagMax = CalcUtil::I().EquipBagMax;
}

void CalcEquipAll::SetData(const CompEquip& equip) {
    Reset();
    EquipCoin = equip.EquipCoin;
    DropLogic.SetData(equip);
    for (const EquipInfo& info : equip.MapEquipList) InsertUserEquip(MapEquipList, info);
    for (const EquipInfo& info : equip.GetEquipList()) InsertUserEquip(HoldEquipList, info);
    // Runs after the bag is filled, as PutOnEquip looks pieces up there. If two pieces of one slot
    // are saved as worn, the later one stays on.
    for (const auto& held : HoldEquipList) {
        if (held->dressed) PutOnEquip(held->identityId);
    }
}

// Saved identities 3, 9 and 5 leave the counter at 9, so Create does not hand one of them out
// again.
void CalcEquipAll::InsertUserEquip(EquipList& list, const EquipInfo& info) {
    // A piece of an unknown kind stays in the save, and so keeps its identity.
    Identity = std::max(Identity, info.id);
    if (EquipLogic::EquipExists(info.cfgId)) list.emplace_back(std::make_unique<CalcEquip>())->SetData(info);
}

CalcEquip* CalcEquipAll::GetEquipInfo(int id) { return Find(HoldEquipList, id); }

CalcEquip* CalcEquipAll::GetMapEquip(int id) { return Find(MapEquipList, id); }

CalcEquip* CalcEquipAll::GetDressedEquip(int position) {
    const auto worn = Dressed.find(position);
    return worn == Dressed.end() ? nullptr : GetEquipInfo(worn->second);
}

bool CalcEquipAll::PutOnEquip(int id) {
    CalcEquip* equip = GetEquipInfo(id);
    if (!equip) return false;

    const int position = equip->cfgEquip->Position;
    // The old piece comes off first: it may be the very piece being put on, which must end up
    // dressed.
    if (CalcEquip* before = GetDressedEquip(position)) before->SetDressed(false);
    equip->SetDressed(true);
    Dressed[position] = id;
    return true;
}

int CalcEquipAll::DeleteEquip(int id) {
    const auto sold = Take(HoldEquipList, id);
    return sold ? sold->cfgQuality->Price : 0;
}

bool CalcEquipAll::RandEquipProp(int identityId, int lockProp) {
    CalcEquip* equip = GetEquipInfo(identityId);
    if (equip) equip->RandProp(lockProp);
    return equip != nullptr;
}

std::unique_ptr<CalcEquip> CalcEquipAll::Create(int cfgId, int level) {
    if (!EquipLogic::EquipExists(cfgId)) return nullptr;
    auto equip = std::make_unique<CalcEquip>();
    equip->SetData(AddToCounter(Identity, 1), cfgId, level == 0 ? EquipLogic::RandEquipLevel() : level);
    return equip;
}

// Passes null through, so callers can hand over the result of Take or Create unchecked. The
// returned pointer survives growth of the bag, because the list holds owners and not the pieces
// themselves.
CalcEquip* CalcEquipAll::AddNewEquip(std::unique_ptr<CalcEquip> equip) {
    if (!equip) return nullptr;
    CalcEquip* held = HoldEquipList.emplace_back(std::move(equip)).get();
    held->SetNew(true);
    // The bonus on its slot may have changed while it lay on the map.
    held->RefreshMainProp();
    Calculation::I().OnGainNewEquip(held->cfgId);
    return held;
}

void CalcEquipAll::RecieveMapEquip(int identityId) {
    if (CalcEquip* held = AddNewEquip(Take(MapEquipList, identityId))) held->UnDirty();
}

CalcEquip* CalcEquipAll::GainRewardLevelEquip(int cfgId, int level) { return AddNewEquip(Create(cfgId, level)); }

CalcEquip* CalcEquipAll::AddMapEquip(int cfgId, int level) {
    auto equip = Create(cfgId, level);
    return equip ? MapEquipList.emplace_back(std::move(equip)).get() : nullptr;
}

CalcEquip* CalcEquipAll::OnMonsterDropEquip(int stage, int floor, int monIdx) {
    const auto* guide = Calculation::I().Guide.GetGuideData<GuideEquipDrop>(GuideType::EquipDrop);
    if (!guide || !guide->IsGuideMonster(stage, floor, monIdx)) {
        return AddMapEquip(DropLogic.OnMonsterDropEquip(stage, floor, monIdx), 0);
    }
    // The guide's gift bypasses DropLogic, so it changes neither the drop counts nor the
    // guarantees. Level 1 is fixed; 0 would draw a random level.
    CalcEquip* gift = AddMapEquip(guide->guideEquipId, 1);
    if (gift) gift->SetExtraProps(guide->guidePropIds);
    return gift;
}

std::vector<CalcEquip*> CalcEquipAll::GetEquipDropByStageSkip(int curStage, int skipStage) {
    std::vector<CalcEquip*> drops;
    // From stage 10 with 3 skipped, this asks stages 10, 11 and 12. The order must rise, because
    // DropEquipAtStage refuses stages at or below the last one that paid.
    for (int passed = 0; passed < skipStage; ++passed) {
        if (CalcEquip* drop = AddMapEquip(DropLogic.DropEquipAtStage(curStage + passed), 0)) drops.push_back(drop);
    }
    return drops;
}

void CalcEquipAll::RefreshEquipBagNum() {
    BagMax = (StatBonus(BonusType::EquipBag).Round() + CalcUtil::I().EquipBagMax).ToInt();
}

void CalcEquipAll::RefreshAllEquipMainProp() {
    for (const auto& equip : HoldEquipList) equip->RefreshMainProp();
}

// Pieces on the map are left out, as AddNewEquip refreshes them on pickup.
void CalcEquipAll::RefreshEquipPorp(int position) {
    for (const auto& equip : HoldEquipList) {
        if (equip->cfgEquip->Position == position) equip->RefreshMainProp();
    }
}

void CalcEquipAll::RefreshDataByBonusChange(BonusType btype) {
    if (btype != BonusType::EquipBag) return;
    // BagMax is set before the event goes out, so a listener that reads it gets the new size.
    RefreshEquipBagNum();
    BEventMgr::I().dispatchEvent(UIEvent::EquipBagMaxChange);
}

void CalcEquipAll::UnDirty() {
    for (const auto& equip : HoldEquipList) equip->UnDirty();
}

void CalcEquipAll::DispatchDirty() {
    for (const auto& equip : HoldEquipList) equip->DispatchDirty();
}
