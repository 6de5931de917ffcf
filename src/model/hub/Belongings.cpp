/*
 * Passes the hub's calls about artifacts, equipment, suits and currencies on to the models that
 * hold them, and adds the follow-up work that a change needs. An accepted artifact change goes
 * through OnArtifactChanged to the bonuses. A change to worn equipment first gathers the bonus
 * types it touches and then hands them to OnWornPropsChanged. Incoming money is followed by a
 * tutorial check. Code that changes a model directly skips these follow-ups.
 */
#include <algorithm>

#include "contracts/RewardRecords.h"
#include "model/hub/AllModels.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/RecordLists.h"
#include "tables/EquipTables.h"

namespace {

void ListPropTypes(const CalcEquip* equip, std::vector<BonusType>& types) {
    // An empty slot comes in as null and adds nothing, so PutOnEquip can pass whatever the slot
    // holds.
    if (!equip) return;
    RecordLists::AddOnce(types, equip->baseProp.propType);
    for (const CalcEquipProp& prop : equip->extraProps) RecordLists::AddOnce(types, prop.propType);
}

// The types of the properties in `props` that `others` lacks.
void ListPropTypesMissing(const std::vector<CalcEquipProp>& props, const std::vector<CalcEquipProp>& others,
                          std::vector<BonusType>& types) {
    for (const CalcEquipProp& prop : props) {
        // Compares how often a propId occurs, not just whether it does, because a piece may carry
        // the same property twice. With {5, 5} in `props` and {5} in `others`, 2 > 1 reports the
        // type of 5.
        const auto count = [&](const auto& list) {
            return std::ranges::count(list, prop.propId, &CalcEquipProp::propId);
        };
        if (count(props) > count(others)) RecordLists::AddOnce(types, prop.propType);
    }
}

}  // namespace

// Artifacts

int Calculation::OwnArtifactCount() const { return Artifacts.OwnerArtifactNum; }
CalcArtifact* Calculation::GetArtifact(int id) { return Artifacts.GetArtifact(id); }
BigNumber Calculation::NextArtifactCost() const { return Artifacts.NextArtifactCost(); }
bool Calculation::ArtifactReOpenAble(int id) { return Artifacts.ReOpenAble(id); }

BigNumber Calculation::GetArtifactRecoverPoint(int id) {
    const CalcArtifact* artifact = GetArtifact(id);
    // An unknown id gives a zero amount, not an error. For a known one the current PreArtifactCost
    // is added on top of the artifact's own relics.
    return artifact ? artifact->GetSalvageRelics() + Artifacts.PreArtifactCost() : BigNumber();
}

bool Calculation::UnlockArtifact(int id, const BigNumber& cost) {
    return OnArtifactChanged(id, Artifacts.UnlockArtifact(id, cost));
}

bool Calculation::UpgradeArtifact(int id, const BigNumber& levels, const BigNumber& cost) {
    return OnArtifactChanged(id, Artifacts.UpgradeArtifact(id, levels, cost));
}

bool Calculation::RecoverArtifact(int id, const BigNumber& returnPoint) {
    return OnArtifactChanged(id, Artifacts.RecoverArtifact(id, returnPoint));
}

bool Calculation::ReOpenArtifact(int id, const BigNumber& cost) {
    return OnArtifactChanged(id, Artifacts.ReOpenArtifact(id, cost));
}

// The model's call is an argument here, so it has already run when this body starts and the
// bonuses are computed from the new state. A refused change touches no bonus, and the caller gets
// the model's answer unchanged.
bool Calculation::OnArtifactChanged(int id, bool accepted) {
    if (accepted) OnArtifactLevelChange(id);
    return accepted;
}

// Equipment

int Calculation::CurrentEquipCoin() const { return Equip.EquipCoin; }
int Calculation::EquipBagMax() const { return Equip.BagMax; }
int Calculation::MapEquipCount() const { return static_cast<int>(Equip.MapEquipList.size()); }
int Calculation::GetBagEquipCount() const { return static_cast<int>(Equip.HoldEquipList.size()); }
bool Calculation::IsEquipBagFull() const { return Equip.IsFull(); }
bool Calculation::HasDressedEquip() const { return Equip.HasDressedEquip(); }
CalcEquip* Calculation::GetEquip(int uniqueId) { return Equip.GetEquipInfo(uniqueId); }
CalcEquip* Calculation::GetDressedEquip(int position) { return Equip.GetDressedEquip(position); }
CalcEquip* Calculation::GetMapEquip(int uniqueId) { return Equip.GetMapEquip(uniqueId); }
CalcEquip* Calculation::GetDefaultMapEquip() { return Equip.GetDefaultMapEquip(); }
int Calculation::DeleteEquip(int uniqueId) { return Equip.DeleteEquip(uniqueId); }
void Calculation::RecieveMapEquip(int identityId) { Equip.RecieveMapEquip(identityId); }
CalcEquip* Calculation::GainRewardEquip(int cfgId) { return Equip.GainRewardEquip(cfgId); }
CalcEquip* Calculation::GainRewardLevelEquip(int cfgId, int level) { return Equip.GainRewardLevelEquip(cfgId, level); }
CalcEquip* Calculation::GainRewardEquipByQuality(int quality) { return Equip.GainRewardEquipByQuality(quality); }
int Calculation::RandOneEquip() { return Equip.RandOneEquip(); }
int Calculation::RandOneEquipByQuality(int quality) { return Equip.RandOneEquipByQuality(quality); }

CalcEquip* Calculation::OnMonsterDropEquip(int stage, int floor, int monIdx) {
    return Equip.OnMonsterDropEquip(stage, floor, monIdx);
}

std::vector<CalcEquip*> Calculation::GetEquipDropByStageSkip(int curStage, int skipStage) {
    return Equip.GetEquipDropByStageSkip(curStage, skipStage);
}

// The pointers are borrowed from HoldEquipList, which keeps the ownership. Don't hold them past a
// call that may delete a piece.
std::vector<CalcEquip*> Calculation::GetBagEquipList() {
    std::vector<CalcEquip*> list;
    for (const auto& equip : Equip.HoldEquipList) list.push_back(equip.get());
    return list;
}

int Calculation::GetNewEquipCount(int position) const {
    return static_cast<int>(std::ranges::count_if(Equip.HoldEquipList, [&](const auto& equip) {
        // Position 0 stands for every slot, so it counts all the new pieces in the bag.
        return equip->isNew && (position == 0 || equip->cfgEquip->Position == position);
    }));
}

int Calculation::GetEquipPrice(int equipIdentityId, const std::vector<int>& qualityList) {
    int price = 0;
    for (const auto& equip : Equip.HoldEquipList) {
        // Two ways to choose. A positive id prices that one piece, even when it is worn or locked.
        // Otherwise the whole bag is priced by quality, and worn and locked pieces are left out.
        // An id that is not in the bag gives 0.
        const bool chosen = equipIdentityId > 0 ? equip->identityId == equipIdentityId
                                                : !equip->dressed && !equip->locked &&
                                                      RecordLists::Contains(qualityList, equip->cfgEquip->Quality);
        if (chosen) price += equip->cfgQuality->Price;
    }
    return price;
}

bool Calculation::PutOnEquip(int id) {
    const CalcEquip* equip = GetEquip(id);
    if (!equip) return false;

    std::vector<BonusType> types;
    // Must be read before Equip.PutOnEquip, while the slot still holds the old piece. Its types
    // lose value and have to be recalculated too: swapping a piece with types A and B for one with
    // B and C refreshes A, B and C.
    ListPropTypes(GetDressedEquip(equip->cfgEquip->Position), types);
    ListPropTypes(equip, types);
    Equip.PutOnEquip(id);
    OnWornPropsChanged(types);
    return true;
}

bool Calculation::RandEquipProp(int identityId, int lockProp) {
    const CalcEquip* equip = GetEquip(identityId);
    if (!equip) return false;

    // A full copy, because `equip` points at the very piece that is rolled again. A reference
    // would show the new properties on both sides and the comparison below would find nothing.
    const std::vector<CalcEquipProp> before = equip->extraProps;
    Equip.RandEquipProp(identityId, lockProp);
    // A piece lying in the bag gives no bonus, so nothing needs recalculating for it.
    if (equip->dressed) {
        std::vector<BonusType> types;
        // Compared in both directions: the first call finds the types that were lost, the second
        // those that were gained.
        ListPropTypesMissing(before, equip->extraProps, types);
        ListPropTypesMissing(equip->extraProps, before, types);
        OnWornPropsChanged(types);
    }
    return true;
}

// Reads the worn pieces again. Taking values back out of a sum or a product would leave rounding behind.
void Calculation::OnWornPropsChanged(const std::vector<BonusType>& types) {
    // The equipment source must be parsed before OnBounsChanged, which builds the final values
    // from the sources. The other way round the models would refresh with the old numbers.
    CurrentBonus.BonusByEquip.ParseAll();
    OnBounsChanged(false, types);
}

// Suits

const std::vector<CalcSuit*>& Calculation::PlayerSuits() const { return Suit.PlayerSuits; }
const std::vector<CalcSuit*>& Calculation::HeroSuits() const { return Suit.HeroSuits; }
int Calculation::HeroSuitCount() const { return Suit.ActiveSuitCount(); }

CalcSuitSkill* Calculation::CheckSuitSkillActive(SkillActiveType activeType, int heroId) {
    return SuitSkill.CheckSkillActive(activeType, heroId);
}

CalcSuitSkill* Calculation::TryToForceActiveSkill(SuitSkillType skillType) {
    return SuitSkill.ForceActiveSkill(skillType);
}

void Calculation::CheckUnFullSuit(const std::vector<IdNum>& list) {
    // While a suit pack is active no other one is started. Further down, the first granted piece
    // that belongs to an unfinished hero suit starts that suit's pack and ends the search, so one
    // call starts at most one pack and the order of the list decides which.
    if (SuitPack.IsActive()) return;
    for (const IdNum& granted : list) {
        const CalcEquip* piece = GetEquip(granted.Id);
        // Ids that are no longer among the equipment, and pieces outside any suit, are passed over
        // without ending the search.
        if (!piece || !piece->cfgEquip->IsSuit) continue;
        for (const CalcSuit* suit : HeroSuits()) {
            if (suit->IsFull() || !suit->IsIncludeEquip(piece->cfgId)) continue;
            SuitPack.ActiveSuitPack(suit->cfgId);
            PlayerUtil::I().PushMessage(PropertyType::SuitPack, 0, 0);
            return;
        }
    }
}

// Currencies

BigNumber Calculation::CurrentCacheGold() const { return Cash.Gold.currentNum; }
BigNumber Calculation::CurrentCacheDiamond() const { return Cash.Diamond.currentNum; }
BigNumber Calculation::CurrentCacheArtifactPoint() const { return Cash.ArtifactPoint.currentNum; }
// Removal goes by `target`, so a listener has to be removed with the same owner it was added with.
void Calculation::RemoveCashChangeListener(const engine::Owner* target) { Cash.RemoveListener(target); }
void Calculation::OnCashChange(CashType type, const BigNumber& num) { Cash.ChangeCashTrulyNum(type, num); }

void Calculation::AddCashChangeListener(CashType type, const engine::Owner* target, const CashText& turningText,
                                        const CashChangeListener& changeCallback,
                                        const CashChangeListener& turningCallBack) {
    Cash.AddListener(type, target, turningText, changeCallback, turningCallBack);
}

// Some steps of the tutorial wait for money.
void Calculation::RecieveCash(CashType type, const BigNumber& num) {
    // The money is booked first, so that the tutorial check below sees the new balance.
    Cash.RecieveCash(type, num);
    Guide.TryOpenGuide();
}

void Calculation::RecieveCashAll(CashType type) {
    Cash.RecieveCashAll(type);
    Guide.TryOpenGuide();
}
