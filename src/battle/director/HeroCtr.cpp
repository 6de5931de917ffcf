/*
 * Holds the party of the current map as plain pointers and passes what happens in the battle on to
 * its figures. CreateParty, AddPartnerToFloor and InsertPet get figures from EntityFactory; Clear,
 * RemoveHero and the end of a pet change recycle them and drop the pointers. Update drives the
 * figures each frame, unless a boss skill holds the party, and completes a pet change once the old
 * pet has faded. Damage goes to the hero, and the companions only hear whether the hero lived.
 * Clear has to come before a new party, because CreateParty adds to what is there.
 */
#include "battle/director/HeroCtr.h"

#include <algorithm>
#include <utility>

#include "battle/director/GameMgr.h"
#include "battle/director/GoblinCtr.h"
#include "battle/entities/EntityFactory.h"
#include "battle/entities/HeroEntity.h"
#include "battle/entities/PartnerEntity.h"
#include "battle/entities/PetEntity.h"
#include "battle/map/HeroPathLogic.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/skills/CalcActiveSkill.h"
#include "model/stage/CalcStage.h"
#include "tables/StageTables.h"

namespace {

// For a figure that appears while the skill is already running.
void WearIfActive(BaseEntity& member, ActiveSkillType type) {
    // No record of the skill counts as not running, so the figure stays plain.
    const CalcActiveSkill* skill = Calculation::I().GetActiveSkillInfoByType(type);
    if (skill && skill->IsActive()) member.PlayEffect(type, true);
}

}  // namespace

// Visits the hero first, then the companions, and leaves out the pet. The visitor must not add or
// remove companions, as that would upset the loop over _partners.
template <class Visit>
void HeroCtr::ForEachFighter(Visit visit) {
    if (_hero) visit(*_hero);
    for (PartnerEntity* partner : _partners) visit(*partner);
}

// Covers _curPet but not _prePet, so Clear and ShiftY treat the fading pet on their own. The
// visitor is handed on by value, so one that gathers a result must capture it by reference, as in
// CheckMaskOver.
template <class Visit>
void HeroCtr::ForEachMember(Visit visit) {
    ForEachFighter(visit);
    if (_curPet) visit(*_curPet);
}

void HeroCtr::Clear() {
    // A companion's skill must end while the others are still there to be thawed.
    Pause();
    ForEachMember([](BaseEntity& member) { member.Recycle(); });
    if (_prePet) _prePet->Recycle();
    _hero = nullptr;
    _partners.clear();
    _curPet = _prePet = nullptr;
    nextPet.reset();
    MoveOutCount = 0;
    controlTime = 0;
}

// While controlTime runs, no figure is updated and no pet change is completed. The frame in which
// it runs out still returns early, so the party moves again from the next one.
void HeroCtr::Update(float dt) {
    if (controlTime > 0) {
        controlTime -= dt;
        if (controlTime <= 0) RemoveControlEffect();
        return;
    }
    ForEachMember([dt](BaseEntity& member) { member.Update(dt); });
    if (_prePet && _prePet->State == PartnerState::Disappeared) {
        // nextPet is filled whenever _prePet is set, so it can be read unchecked here. The old pet
        // is recycled last because TakeOver still reads from it.
        InsertPet(*std::exchange(nextPet, {}), _prePet);
        std::exchange(_prePet, nullptr)->Recycle();
    }
}

bool HeroCtr::HeroAlive() const { return _hero && _hero->Alive(); }

// ---- Who is in it

void HeroCtr::GenerateHero(const MapFloor& floor, const std::vector<GameHeroParam>& party) {
    CreateParty(party, floor.FloorId, floor.PosY());
    // CheckMaskOver counts this down as members leave the door. Companions who join later by
    // InsertHero are not added to it.
    MoveOutCount = static_cast<int>(party.size());
    if (_hero) {
        WearIfActive(*_hero, ActiveSkillType::TapDamage);
        WearIfActive(*_hero, ActiveSkillType::CritChance);
    }
    for (PartnerEntity* partner : _partners) WearIfActive(*partner, ActiveSkillType::HeroDamage);
}

// The arena is deep and its boss takes up half of it, so the file closes up into a crowd.
void HeroCtr::GenerateHero(std::vector<GameHeroParam> party, int floorId, float posY) {
    for (GameHeroParam& param : party) {
        // Beyond about 0.65 the distances shrink: a PosX of 2 becomes 0.4 + 0.76 = 1.16, while 0.5
        // stays as it is. The list is taken by value, so the caller's figures keep their places.
        param.PosX = std::min(param.PosX, 0.4f + param.PosX * 0.38f);
        // The root spreads the low orders more than the high ones: order 0 gives -0.5, order 4
        // gives -0.16 and order 9 gives 0.01. A negative order counts as 0, since its root would
        // not be a number.
        param.OffsetY = -0.5f + 0.17f * std::sqrt(static_cast<float>(std::max(param.Order, 0)));
    }
    CreateParty(party, floorId, posY);
}

// Expects at most one Player and one Pet in the list, because a second would replace the pointer
// to the first. Any other type becomes a companion.
void HeroCtr::CreateParty(const std::vector<GameHeroParam>& party, int floorId, float posY) {
    EntityFactory& factory = EntityFactory::I();
    for (const GameHeroParam& param : party) {
        // PosX is the distance behind the starting point, so a larger one stands further left.
        const engine::Vec2 start{MapConfig::BornPosX - param.PosX, param.OffsetY + posY - MapUtil::LayerHarfH};
        WalkingEntity* member = nullptr;
        switch (param.HeroType) {
            case HeroType::Player: member = _hero = factory.CreateHero(root, param, floorId); break;
            case HeroType::Pet: member = _curPet = factory.CreatPet(root, param, floorId); break;
            default: member = _partners.emplace_back(factory.CreatPartner(root, param, floorId));
        }
        member->SetPosition(start);
        member->SetDicrection(Direction::Right);
    }
    if (_curPet) _curPet->BindAtkProgress();
}

// Looks among the companions only; the ids of the hero and the pet give null.
PartnerEntity* HeroCtr::FindPartner(int heroId) const {
    const auto found = std::ranges::find(_partners, heroId, &PartnerEntity::Id);
    return found == _partners.end() ? nullptr : *found;
}

// Does nothing for a companion who is already in the party, or when the path logic finds no place.
void HeroCtr::InsertHero(const GameHeroParam& param) {
    if (FindPartner(param.Id)) return;
    if (const auto place = HeroPathLogic::GetInsertPartnerData(param)) AddPartnerToFloor(param, *place);
}

void HeroCtr::AddPartnerToFloor(const GameHeroParam& param, const InsertPartnerData& place) {
    PartnerEntity& partner = *_partners.emplace_back(EntityFactory::I().CreatPartner(root, param, place.floorId));
    partner.Join(place);
    WearIfActive(partner, ActiveSkillType::HeroDamage);
    partner.effectComp.ShowComeEffect();
}

void HeroCtr::RemoveHero(int heroId) {
    PartnerEntity* partner = FindPartner(heroId);
    if (!partner) return;
    // Taken off the list before it is recycled, so that no later loop meets a recycled figure.
    std::erase(_partners, partner);
    partner->Recycle();
}

// The companion never left _partners, so it only joins again and no new figure is made.
bool HeroCtr::PartnerReborn(PartnerEntity& partner) {
    const auto place = HeroPathLogic::GetInsertPartnerData(partner.Param());
    if (place) partner.Join(*place);
    return place.has_value();
}

// Only one pet is in view at a time, and the latest request wins. If pet 1 is fading for pet 2 and
// pet 3 is asked for, nextPet is overwritten and pet 2 never appears. A request for the pet
// already out merely updates its values.
void HeroCtr::RefreshPet(const GameHeroParam& param) {
    if (_prePet) {
        nextPet = param;
    } else if (!_curPet) {
        InsertPet(param, nullptr);
    } else if (_curPet->Id() == param.Id) {
        _curPet->RefreshProperty(param);
    } else {
        nextPet = param;
        // From here until Update brings in the successor, _curPet is null, so Pet() returns null
        // and the pet's share of each call is skipped.
        _prePet = std::exchange(_curPet, nullptr);
        _prePet->FadeOut();
    }
}

// With a clone the new pet takes over from the old one on its floor and needs no place. Without
// one it needs a place from the path logic, and the request is dropped if there is none.
void HeroCtr::InsertPet(const GameHeroParam& param, const PetEntity* clone) {
    const auto place = clone ? std::nullopt : HeroPathLogic::GetInsertPartnerData(param);
    if (!clone && !place) return;
    _curPet = EntityFactory::I().CreatPet(root, param, clone ? clone->FloorId : place->floorId);
    clone ? _curPet->TakeOver(*clone) : _curPet->Join(*place);
    _curPet->BindAtkProgress();
    _curPet->FadeIn();
    _curPet->effectComp.ShowPetInitEffect();
}

void HeroCtr::RefreshHeroProperty(const std::vector<GameHeroParam>& params) {
    // In the arena everybody fights with the same fixed strength.
    if (Calculation::I().Stage.isWorldActivity) return;
    for (const GameHeroParam& param : params) RefreshProperty(param);
}

// The ids are compared with the hero, the pet and then the companions, and the first match takes
// the values. An id that is not in the party is ignored.
void HeroCtr::RefreshProperty(const GameHeroParam& param) {
    if (_hero && _hero->Id() == param.Id) {
        _hero->RefreshProperty(param);
        // The goblin's speed follows the hero's, so it has to be set again with every change.
        GameMgr::I().GoblinCtr.UpdateGoblinSpeed(static_cast<float>(param.Speed) * GoblinCtr::SpeedFactor);
    } else if (_curPet && _curPet->Id() == param.Id) {
        _curPet->RefreshProperty(param);
    } else if (PartnerEntity* partner = FindPartner(param.Id)) {
        partner->RefreshProperty(param);
    }
}

// ---- Walking

void HeroCtr::MoveToFloor(const MapFloor& floor) {
    if (_hero) _hero->MoveToFloor(floor);
    if (_curPet) _curPet->CatchUp();
    for (PartnerEntity* partner : _partners) partner->CatchUp();
    // Sent last, so that listeners find the whole party already told to move.
    BEventMgr::I().dispatchEvent(GameEvent::OnMoveToFloor);
}

void HeroCtr::SetPartnerNewStage() {
    for (PartnerEntity* partner : _partners) partner->HeroOnNewStage();
    if (_curPet) _curPet->HeroOnNewStage();
}

// Whoever is a floor further on counts again in every frame, so a straggler cannot keep the door lit.
bool HeroCtr::CheckMaskOver(int floorId, float posX) {
    // With a party of 5, five reports of 1 bring the count to 0. It can drop below that, which is
    // why the test is not for exactly 0.
    ForEachMember([&](BaseEntity& member) { MoveOutCount -= member.CheckMaskOver(floorId, posX); });
    return MoveOutCount <= 0;
}

void HeroCtr::ShiftY(float by) {
    ForEachMember([by](BaseEntity& member) { member.ShiftY(by); });
    if (_prePet) _prePet->ShiftY(by);
}

// ---- Fighting

void HeroCtr::ClickScene() {
    if (controlTime > 0) return;
    if (_hero) _hero->ClickAttack();
    if (_curPet) _curPet->AddEnergy();
}

void HeroCtr::ClickRunAway() {
    if (_hero) _hero->ClickRunAway();
    for (PartnerEntity* partner : _partners) partner->Pause();
    if (_curPet) _curPet->Pause();
}

void HeroCtr::OnEnemyDead(const EnemyEntity& enemy) {
    if (_hero) _hero->OnEnemyDead(enemy);
}

void HeroCtr::OnEnemyFlyTop() {
    for (PartnerEntity* partner : _partners) partner->OnEnemyFlyTop();
}

// A hero who is already dead takes no more hits and sends no event. The hero is hit first, because
// the companions are told the outcome.
void HeroCtr::BeAttack(double damage) {
    if (!HeroAlive()) return;
    _hero->BeAttack(damage);
    for (PartnerEntity* partner : _partners) partner->BeAttack(_hero->Alive());
    BEventMgr::I().dispatchEvent(GameEvent::HeroBeAttack);
}

void HeroCtr::BeAttackBySkill(const TableBossSkill& cfg, int baseAtk) {
    if (!HeroAlive()) return;
    const double total = _hero->HP * cfg.Value_1 + cfg.DamageScale * static_cast<float>(baseAtk);
    // One call deals one share of the skill: a total of 200 with a DamageCount of 3 gives 66,
    // rounded down.
    BeAttack(cfg.DamageCount > 1 ? std::floor(static_cast<float>(total) / static_cast<float>(cfg.DamageCount)) : total);

    // The hero is checked again because the hit above may have been fatal, and a dead hero's party
    // is not held.
    if (Utils::GetEnum<BossKill>(cfg.Type) != BossKill::ControlDamage || !HeroAlive() || cfg.ControlTime <= 0) return;
    // A second hold replaces the time that is left and does not add to it. The pet gets no effect
    // below, but it stops as well, because Update skips everybody.
    controlTime = cfg.ControlTime;
    ForEachFighter([&](auto& fighter) { fighter.BeAttackBySkill(cfg.AtkEffect); });
}

void HeroCtr::RemoveControlEffect() {
    ForEachFighter([](BaseEntity& fighter) {
        fighter.effectComp.RemoveBeAtkEffect();
        // Back to the speed the battle has now, which need not be 1.
        fighter.SetTimeScale(GameMgr::I().FigureSpeed());
    });
}

// Healing sends the same event as damage, so a listener cannot take it for a loss of health. It is
// sent only when AddHp reports true.
void HeroCtr::AddHeroHp(double hp) {
    if (_hero && _hero->AddHp(hp)) BEventMgr::I().dispatchEvent(GameEvent::HeroBeAttack);
}

// ---- Time

void HeroCtr::Pause() {
    // With auto the visitor sees each figure as its own class, so Pause is looked up there and not
    // in BaseEntity.
    ForEachMember([](auto& member) { member.Pause(); });
}

// Stops everybody but the companion given. No timer is kept for it here; a later UpdateSpeed with
// a positive speed sets the others going again.
void HeroCtr::Frozen(const PartnerEntity& except) {
    ForEachMember([&](BaseEntity& member) {
        if (&member != &except) member.SetTimeScale(0);
    });
}

// For the pet's bar, the later of this call and SetShadeVisible decides: a speed of 1 or more
// shows it again.
void HeroCtr::UpdateSpeed(float speed) {
    ForEachMember([speed](BaseEntity& member) { member.SetTimeScale(speed); });
    // Its bar belongs to the interface, and would not follow the camera into a slow-motion close-up.
    if (_curPet) _curPet->SetShadeVisible(speed >= 1);
}

// ---- Looks

void HeroCtr::SetShadeVisible(bool visible) {
    ForEachMember([visible](BaseEntity& member) { member.SetShadeVisible(visible); });
}

// Companions only. A companion who joins later gets the effect from WearIfActive instead.
void HeroCtr::AddPartnerBuff(ActiveSkillType type) {
    for (PartnerEntity* partner : _partners) partner->PlayEffect(type, false);
}

void HeroCtr::HideParnterBuff(ActiveSkillType type) {
    for (PartnerEntity* partner : _partners) partner->HideEffect(type);
}

void HeroCtr::AddSpriteBuff(BonusType type) {
    // The hero and the companions wear it, the pet does not.
    ForEachFighter([type](BaseEntity& fighter) { fighter.effectComp.AddSpriteBuff(type); });
}

void HeroCtr::RemoveSpriteBuff() {
    ForEachFighter([](BaseEntity& fighter) { fighter.effectComp.RemoveSpriteBuff(); });
}
