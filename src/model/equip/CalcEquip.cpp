/*
 * Builds a piece of equipment from its saved record, draws its random properties and reports
 * changes by identity. Loading looks up the table rows first, because the properties, their number
 * and the new mark all depend on them. The setters raise isDirty when a state changes, and
 * DispatchDirty sends the event.
 */
#include "model/equip/CalcEquip.h"

#include <utility>

#include "contracts/SaveRecords.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "model/equip/EquipLogic.h"
#include "tables/DataCache.h"
#include "tables/EquipTables.h"

namespace {

constexpr int CommonQuality = 1;

}  // namespace

void CalcEquip::SetData(const EquipInfo& info) {
    identityId = info.id;
    cfgId = info.cfgId;
    level = info.level;
    cfgEquip = DataCache::GetById<TableEquipment>(cfgId);
    cfgQuality = EquipLogic::GetQuality(cfgEquip->Quality);
    baseProp = MakeProp(EquipLogic::GetPositionProp(cfgEquip->Position));
    SetExtraProps(info.propIds);
    SetNew(info.isNew);
    dressed = info.dressed;
    locked = info.locked;
    // SetNew may have raised the flag, but loading does not count as a change.
    isDirty = false;
}

void CalcEquip::SetData(int id, int equipCfgId, int equipLevel) {
    SetData(EquipInfo{.id = id, .cfgId = equipCfgId, .level = equipLevel});
}

CalcEquipProp CalcEquip::MakeProp(int propId) const {
    CalcEquipProp prop;
    prop.SetData(propId, level, cfgEquip->Quality, cfgEquip->Position);
    return prop;
}

void CalcEquip::SetExtraProps(const std::vector<int>& propIds) {
    extraProps.clear();
    for (int index = 0; index < cfgQuality->PropCount; ++index) {
        const bool known = index < std::ssize(propIds) && EquipLogic::PropExsits(propIds[index]);
        // Each draw is given the ids placed so far, so the order of the loop matters. A short or
        // empty list simply leads to more draws.
        extraProps.push_back(MakeProp(known ? propIds[index] : EquipLogic::RandProp(GetExtraPropIdList())));
    }
}

std::vector<int> CalcEquip::GetExtraPropIdList() const {
    std::vector<int> ids;
    for (const CalcEquipProp& prop : extraProps) ids.push_back(prop.propId);
    return ids;
}

void CalcEquip::RandProp(int lockIndex) {
    std::vector<int> taken;
    // The locked id goes in first, so that draws for earlier places know of it too. An index out
    // of range, such as 0, locks nothing.
    if (lockIndex >= 1 && lockIndex <= std::ssize(extraProps)) taken.push_back(extraProps[lockIndex - 1].propId);

    for (int number = 1; CalcEquipProp & prop : extraProps) {
        if (number++ == lockIndex) continue;
        // The old id joins the list for its own draw and is then overwritten by the result. With
        // ids 4, 5, 6 and the second locked, the first draw gets 5 and 4; if it yields 9, the next
        // gets 5, 9 and 6.
        taken.push_back(prop.propId);
        taken.back() = EquipLogic::RandProp(taken);
        prop = MakeProp(taken.back());
    }
}

void CalcEquip::RefreshMainProp() {
    baseProp.RefreshPropValue();
    isDirty = true;
}

void CalcEquip::SetNew(bool state) {
    isDirty |= isNew != state;
    isNew = state && cfgEquip->Quality != CommonQuality;
}

void CalcEquip::SetDressed(bool state) { isDirty |= std::exchange(dressed, state) != state; }

void CalcEquip::SetLocked(bool state) { isDirty |= std::exchange(locked, state) != state; }

void CalcEquip::DispatchDirty(bool force) {
    // The exchange stands first so that a forced call clears the flag as well.
    if (std::exchange(isDirty, false) || force) BEventMgr::I().dispatchEvent(UIEvent::UpdateEquipment, identityId);
}
