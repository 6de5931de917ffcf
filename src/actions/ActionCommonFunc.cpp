/*
 * Grants rewards and drops in two steps: Grant changes the save and the model and lists the things
 * that came of it, and Describe turns that list into notices for the player's message queue.
 * GainReward does both for one reward, while GainRewards collects the notices of several and puts
 * them on one page. AddReward and RewardPop set the steps apart in time, with a global list by
 * reward kind between them. Drops take their own path: MonsterDrop writes the save when something
 * falls, and RecieveDrop hands it on when its icon is collected.
 */
#include "actions/ActionCommonFunc.h"

#include <map>
#include <utility>
#include "actions/frame/ActionFrame.h"
#include "contracts/BattleParams.h"
#include "contracts/GameEvent.h"
#include "contracts/UIEvent.h"
#include "model/equip/CalcEquip.h"
#include "model/equip/CalcEquipAll.h"
#include "model/equip/EquipLogic.h"
#include "model/features/favor/CalcHeroFavor.h"
#include "model/features/guide/CalcGuide.h"
#include "model/features/shop/CalcDiamondShop.h"
#include "model/features/talents/CalcTalent.h"
#include "model/features/wanted/WantedRandLogic.h"
#include "playerdata/comps/CompCash.h"
#include "playerdata/comps/CompEquip.h"
#include "playerdata/comps/CompHeroFavor.h"
#include "playerdata/comps/CompItem.h"
#include "playerdata/comps/CompPet.h"
#include "tables/HeroTables.h"

using namespace action;

namespace {

// The things a reward came to, where it is of a kind that has things: pieces by identity, pets, foods or items.
using Things = std::vector<IdNum>;

// What each kind has granted since the last reset, until its notice is due.
struct TempRewardList : std::map<RewardType, Things> {};

void AnnounceItemState(int itemId) { Raise(UserEvent::UpdateItemState, S2CUpdateItemState{{}, itemId}); }

// Saves one piece per call, whatever `count` says; the count is only recorded beside the piece's
// identity. A null piece adds nothing to `things`, and that is how Grant learns that nothing was
// gained.
void KeepPiece(CalcEquip* piece, int count, Things& things) {
    if (!piece) return;
    Saved<CompEquip>().AddEquip(piece->identityId, piece->cfgId, piece->level, piece->GetExtraPropIdList());
    piece->DispatchDirty(true);
    things.push_back({piece->identityId, count});
}

// Writes to the save alone, so the model has to be given the pets separately, as the Pet case of
// Grant does first.
void KeepPets(const Things& pets) {
    for (const auto& [petId, copies] : pets) Saved<CompPet>().AddPet(petId, copies);
}

// The id is looked up before anything changes, so an unknown food leaves the model and the save
// alike untouched. Things are appended, since one reward can bring several foods.
void GrantFood(int foodId, int count, Things& things) {
    if (!DataCache::GetById<TableFood>(foodId)) return;
    Model().AddFood(foodId, count);
    Saved<CompHeroFavor>().AddFood(foodId, count);
    things.push_back({foodId, count});
}

// The save comes first, because the model is then given the save's own entry for the item.
void GrantItem(int itemId, int count, Things& things) {
    if (!Model().GetItem(itemId)) return;
    auto& items = Saved<CompItem>();
    items.AddItem(itemId, count);
    Model().AddItem(items.GetItem(itemId));
    AnnounceItemState(itemId);
    things.push_back({itemId, count});
}

// Raises the talent by one level, whatever count the reward carries. The result of Answer becomes
// that of Grant, and so decides whether a notice can follow.
bool GrantTalentLevel(int talentId) {
    if (!Model().GetTalent(talentId)) return false;
    Model().ApplyTalent({{talentId, 1}});
    PlayerUtil::I().UpdateTalent(Model().TalentAll);
    return Answer(UserEvent::DiamondSkillUnlock, S2CDiamondSkillUpdate{{}, talentId});
}

// SyncHeroFavor is told the hero but no amount, so it has to run after the XP has reached the
// model.
bool GrantFavor(int heroId, int amount) {
    CalcHeroFavor* favor = Model().GetFavorInfo(heroId);
    if (!favor) return false;
    favor->AddFavorXP(amount);
    Saved<CompHeroFavor>().SyncHeroFavor(heroId);
    return true;
}

// Changes the save and the model, and shows nothing. False when there was nothing to grant.
bool Grant(RewardType type, int id, int count, Things& things) {
    auto& model = Model();
    // The first group of kinds has no things to list, so each case returns its own result. The
    // second group fills `things` and breaks to the last line, which judges success by whether
    // anything is there.
    switch (type) {
        case RewardType::Diamond: Saved<CompCash>().AddDiamon(count, true); return true;
        // The count is a multiplier here: with GetDiamondReviveNum at 50, a count of 3 grants 150
        // points. ArtifactPointCount below would grant just 3.
        case RewardType::ArtifactPoint:
            return Saved<CompCash>().Add(CashType::ArtifactPoint, ActionCommonFunc::GetRewardArtifactPointNum(count),
                                         true);
        case RewardType::ArtifactPointCount: return Saved<CompCash>().Add(CashType::ArtifactPoint, count, true);
        case RewardType::ActivityCoin: model.RecieveActivityDrop(count); return true;
        // The save adds and the model is then set to the save's total. Talent points go the other
        // way: the model adds and the save is updated from it.
        case RewardType::EquipCoin:
            Saved<CompEquip>().AddEquipCoin(count);
            model.Equip.SetEquipCoin(Saved<CompEquip>().EquipCoin);
            return true;
        case RewardType::TalentPoint:
            model.AddTalentPoint(count);
            PlayerUtil::I().UpdateTalent(model.TalentAll);
            Raise(GameEvent::OnAddTalentPoint);
            return true;
        case RewardType::DiamondSkill: return GrantTalentLevel(id);
        case RewardType::HeroFavorExp: return GrantFavor(id, count);
        // The portrait's own action adds it, and comes here for the notice.
        case RewardType::HeadPortrait: return true;

        // One piece for any count, which goes into the record only.
        case RewardType::Equip: KeepPiece(model.GainRewardEquip(id), count, things); break;
        // The count is the level of the piece here, so a count of 30 means one piece at level 30,
        // recorded with the number 1.
        case RewardType::EquipLevel: KeepPiece(model.GainRewardLevelEquip(id, count), 1, things); break;
        // The id stands for the quality, and the count only switches the grant on: 1 and 5 both
        // give one piece, 0 gives none.
        case RewardType::EquipQuality:
            if (count > 0) KeepPiece(model.GainRewardEquipByQuality(id), 1, things);
            break;
        // Each round draws anew, so a count of 3 can list three different pieces. The reward's id
        // is not used.
        case RewardType::EquipRandom:
            for (int i = 0; i < count; ++i) KeepPiece(model.GainRewardEquip(model.RandOneEquip()), 1, things);
            break;
        // The assignment yields `things` itself, so the same list is both recorded and saved.
        case RewardType::Pet:
            if (!DataCache::GetById<TablePet>(id)) break;
            model.AddPet(id, count);
            KeepPets(things = {{id, count}});
            break;
        case RewardType::PetEgg: KeepPets(things = model.RandomMultiPets(count)); break;
        case RewardType::Food: GrantFood(id, count, things); break;
        case RewardType::FoodQuality:
            for (const auto& food : WantedRandLogic::GetRandFoodRewardListByQuality(id, count))
                GrantFood(food.id, food.num, things);
            break;
        case RewardType::Item: GrantItem(id, count, things); break;
        case RewardType::ItemRand:
            for (const auto& item : model.Shop.GetRandItemReward(count)) GrantItem(item.id, item.num, things);
            break;
        default: break;
    }
    // Kinds without a case end here too, with an empty list, and so count as nothing granted.
    return !things.empty();
}

// Equip and EquipLevel are left out: those rewards name their piece and obey the caller's wish to
// stay silent.
bool IsAlwaysAnnounced(RewardType type) {
    using enum RewardType;
    return type == ArtifactPoint || type == ArtifactPointCount || type == EquipQuality || type == EquipRandom ||
           type == PetEgg;
}

// The notices that a grant has earned, in the order they are to be seen.
using Notices = std::vector<DataMsgInfo>;

void Note(Notices& notices, PropertyType kind, BigNumber count, int id, Things things = {}) {
    notices.push_back({.proType = kind, .propId = id, .rewardCount = count, .RewardList = std::move(things)});
}

void Queue(Notices notices) {
    for (DataMsgInfo& notice : notices) PlayerUtil::I().PushMessage(std::move(notice));
}

// A notice that lists things is never shown empty.
void NoteThings(Notices& notices, PropertyType kind, int count, int id, const Things& things) {
    if (things.empty()) return;
    Note(notices, kind, count, id, things);
    // Runs only where pieces are announced. An Equip reward granted with its message off never
    // gets here, and pieces from AddReward get here when RewardPop announces them.
    if (kind == PropertyType::Equip) Model().CheckUnFullSuit(things);
}

void Describe(RewardType type, int id, int count, const Things& things, Notices& notices) {
    switch (type) {
        case RewardType::Diamond: return Note(notices, PropertyType::Diamond, count, id);
        case RewardType::EquipCoin: return Note(notices, PropertyType::EquipCoin, count, id);
        case RewardType::ActivityCoin: return Note(notices, PropertyType::ActivityCoin, count, id);
        case RewardType::TalentPoint: return Note(notices, PropertyType::TalentPoint, count, id);
        case RewardType::DiamondSkill: return Note(notices, PropertyType::DiamondSkill, count, id);
        case RewardType::HeroFavorExp: return Note(notices, PropertyType::HeroFavorExp, count, id);
        case RewardType::HeadPortrait: return Note(notices, PropertyType::HeadPortrait, count, id);
        case RewardType::ArtifactPoint:
            // The same conversion as in Grant, so that the notice shows points and not the
            // multiplier.
            return Note(notices, PropertyType::Reborn, ActionCommonFunc::GetRewardArtifactPointNum(count), 0);
        case RewardType::ArtifactPointCount: return Note(notices, PropertyType::Reborn, count, 0);
        case RewardType::Equip:
        case RewardType::EquipLevel:
            // The id is worked out before NoteThings can turn an empty list away, so front() needs
            // its own guard.
            return NoteThings(notices, PropertyType::Equip, count, things.empty() ? 0 : things.front().Id, things);
        case RewardType::EquipQuality:
        // Drawn pieces have no single id or count to show, so both are 0 and the list says it all.
        case RewardType::EquipRandom: return NoteThings(notices, PropertyType::Equip, 0, 0, things);
        case RewardType::Pet: return NoteThings(notices, PropertyType::Pet, count, id, things);
        // The eggs' count is for a bundle's page; the pets' own page shows what hatched.
        case RewardType::PetEgg: return NoteThings(notices, PropertyType::PetEgg, count, 0, things);
        case RewardType::Food:
        case RewardType::FoodQuality: return NoteThings(notices, PropertyType::Food, count, id, things);
        // Items get a notice each instead of one with a list, so a random reward of two items
        // queues two notices, and an empty list queues none.
        case RewardType::Item:
        case RewardType::ItemRand:
            for (const auto& [itemId, num] : things) Note(notices, PropertyType::Item, num, itemId);
            return;
        default: return;
    }
}

void Announce(RewardType type, int id, int count, const Things& things) {
    Notices notices;
    Describe(type, id, count, things, notices);
    Queue(std::move(notices));
}

// What a bundle's page lists of a notice. Pieces and foods come one a line; the pets hatched are counted as eggs.
void ListOnPage(const DataMsgInfo& notice, std::vector<GainLine>& lines) {
    // Two pieces in one Equip notice make two lines, while five hatched eggs make one line with
    // the count 5. Kinds that fall to the default add no line, which KeepsOwnPage relies on.
    const auto line = [&](int id, int count) { lines.push_back({notice.proType, {id, count}}); };
    switch (notice.proType) {
        case PropertyType::Equip:
        case PropertyType::Food:
            for (const IdNum& thing : notice.RewardList) line(thing.Id, thing.Num);
            return;
        case PropertyType::Diamond:
        case PropertyType::EquipCoin:
        case PropertyType::ActivityCoin:
        case PropertyType::TalentPoint:
        case PropertyType::DiamondSkill:
        case PropertyType::HeadPortrait:
        case PropertyType::Item:
        case PropertyType::Pet:
        case PropertyType::PetEgg: return line(notice.propId, notice.rewardCount.ToInt());
        default: return;
    }
}

// A pet has a page of its figure, and what else the page cannot show (points of rebirth, a hero's favour) keeps its
// own window.
bool KeepsOwnPage(const DataMsgInfo& notice) {
    if (notice.proType == PropertyType::Pet || notice.proType == PropertyType::PetEgg) return true;
    std::vector<GainLine> lines;
    // Asks ListOnPage itself instead of keeping a second list of kinds, so a kind given a line
    // there stops keeping its own window here.
    ListOnPage(notice, lines);
    return lines.empty();
}

// Several gains at once are seen together on one page, and before the pages of their pets.
void QueueTogether(Notices notices) {
    DataMsgInfo bundle{.proType = PropertyType::Bundle};
    for (const DataMsgInfo& notice : notices) ListOnPage(notice, bundle.lines);
    // Lines are counted, not notices. Diamonds with a hero's favour make one line, so both keep
    // their own windows; diamonds with two foods make three and share a page.
    if (bundle.lines.size() < 2) return Queue(std::move(notices));

    // The lines have to be gathered before this, because it removes the notices they were taken
    // from.
    std::erase_if(notices, [](const DataMsgInfo& notice) { return !KeepsOwnPage(notice); });
    notices.insert(notices.begin(), std::move(bundle));
    Queue(std::move(notices));
}

// A skill can be won before the talents are unlocked, and then unlocks them.
bool OpensTalents(RewardType type) {
    // Ask this before CheckSpecialFunctionOpen runs, as both callers do, since the answer depends
    // on the talents still being closed.
    return type == RewardType::DiamondSkill && !Model().CheckFuncOpen(FuncType::Talent);
}

// The pieces must not be null. The event is raised once for the whole batch, after the last piece
// is in the save, so a listener that reads the save finds them all.
void LeaveOnFloor(const std::vector<CalcEquip*>& pieces) {
    auto& saved = Saved<CompEquip>();
    saved.UpdateDropData(Model().Equip.DropLogic);
    for (const CalcEquip* piece : pieces)
        saved.AddMapEquip(piece->identityId, piece->cfgId, piece->level, piece->GetExtraPropIdList());
    Raise(UIEvent::EquipMapDrop);
}

CalcEquip* GrantAndDescribe(RewardType type, int id, int count, bool show, Notices& notices) {
    // Becomes an EquipLevel reward whose count is the highest level for the furthest stage
    // reached; if that is 40, the piece comes at level 40. The reward's own count is ignored, and
    // the piece is not returned.
    if (type == RewardType::EquipMaxLevel) {
        const int level = EquipLogic::GetEquipLevelRange(Model().HistoryStage()).maxLevel;
        GrantAndDescribe(RewardType::EquipLevel, id, level, show, notices);
        return nullptr;
    }

    Things things;
    if (!Grant(type, id, count, things)) return nullptr;
    const bool opensTalents = OpensTalents(type);
    // A skill that comes while the talents are still closed is announced even if the caller asked
    // for silence.
    if (show || opensTalents || IsAlwaysAnnounced(type)) Describe(type, id, count, things, notices);
    if (opensTalents) Model().Guide.CheckSpecialFunctionOpen();
    const bool isOnePiece = type == RewardType::Equip || type == RewardType::EquipLevel;
    // For these two kinds Grant returns true only with a piece in the list, so front() is there to
    // read.
    return isOnePiece ? Model().GetEquip(things.front().Id) : nullptr;
}

}  // namespace

CalcEquip* ActionCommonFunc::GainReward(RewardType type, int rewardId, int rewardCount, bool showUserMessage) {
    Notices notices;
    CalcEquip* piece = GrantAndDescribe(type, rewardId, rewardCount, showUserMessage, notices);
    Queue(std::move(notices));
    return piece;
}

void ActionCommonFunc::GainRewards(const std::vector<RewardInfo>& rewards) {
    Notices notices;
    // Every line is granted before any notice is queued, and a line that grants nothing does not
    // stop those after it.
    for (const RewardInfo& reward : rewards) GrantAndDescribe(reward.type, reward.value, reward.num, true, notices);
    QueueTogether(std::move(notices));
}

void ActionCommonFunc::GainReward(RewardType type, const std::vector<IdNum>& idNums, bool isAdd) {
    Notices notices;
    // Pieces are only announced here, never saved. Another kind than these two, or an empty list,
    // queues nothing.
    if (type == RewardType::Equip) NoteThings(notices, PropertyType::Equip, 0, 0, idNums);
    if (type == RewardType::PetEgg) {
        if (isAdd) KeepPets(idNums);
        NoteThings(notices, PropertyType::PetEgg, 0, 0, idNums);
    }
    Queue(std::move(notices));
}

BigNumber ActionCommonFunc::GetRewardArtifactPointNum(int power) { return Model().GetDiamondReviveNum() * power; }

// Forgets only what was waiting to be announced; the rewards themselves were granted in AddReward
// and stay.
void ActionCommonFunc::ResetTempRewardList() { engine::Global<TempRewardList>().clear(); }

void ActionCommonFunc::AddReward(RewardType type, int rewardId, int rewardCount) {
    Things things;
    if (!Grant(type, rewardId, rewardCount, things)) return;
    if (OpensTalents(type)) Model().Guide.CheckSpecialFunctionOpen();
    // The lookup creates the entry even when there are no things, as with diamonds. RewardPop
    // needs that, because it goes by the entry's presence to tell that the kind was granted.
    Things& recorded = engine::Global<TempRewardList>()[type];
    recorded.insert(recorded.end(), things.begin(), things.end());
}

void ActionCommonFunc::RewardPop(RewardType type, int rewardId, int rewardCount) {
    auto& granted = engine::Global<TempRewardList>();
    // A kind with no successful grant since the reset has no entry, so its row shows nothing.
    if (!granted.contains(type)) return;
    // The first row of a kind announces the things of all its rows.
    Things things = std::exchange(granted[type], {});
    // The entry stays, now with an empty list, so a second row of the same kind still gets this
    // far. If it is food, nothing is left to announce; if it is diamonds, it announces its own
    // count.
    switch (type) {
        case RewardType::Equip:
        case RewardType::EquipLevel:
        case RewardType::EquipQuality:
        case RewardType::EquipRandom:
            // A piece may have left the model between AddReward and this call, and is then not
            // shown.
            std::erase_if(things, [](const IdNum& piece) { return !Model().GetEquip(piece.Id); });
            return GainReward(RewardType::Equip, things, false);
        // Passes false because Grant has saved the pets already; true would add them a second
        // time.
        case RewardType::Pet: return GainReward(RewardType::PetEgg, things, false);
        case RewardType::DiamondSkill:
        case RewardType::HeroFavorExp: return;
        default: return Announce(type, rewardId, rewardCount, things);
    }
}

void ActionCommonFunc::MonsterDrop(MonsterType monType, engine::Vec2 monPos, const DropIconInfo& dropInfo) {
    switch (dropInfo.iconType) {
        // The save gets the money now, and the model gets the same amount from RecieveDrop when
        // the icon is collected.
        case DropIconType::Gold: Saved<CompCash>().Add(CashType::Gold, dropInfo.bigValue, false); break;
        case DropIconType::Diamond: Saved<CompCash>().AddDiamon(dropInfo.intValue, false); break;
        case DropIconType::Equip: {
            CalcEquip* piece = Model().GetMapEquip(dropInfo.dropId);
            // Returns instead of breaking, so that no event is raised and no icon shown for a
            // piece the model does not know.
            if (!piece) return;
            LeaveOnFloor({piece});
            break;
        }
        // Other kinds, activity drops among them, change nothing yet but still raise the event;
        // activity drops count once RecieveDrop gets them.
        default: break;
    }
    Raise(GameEvent::MonsterDrop, GameDropIconParam{monPos, monType, dropInfo});
}

void ActionCommonFunc::RecieveDrop(const DropIconInfo& dropInfo, bool recieveByUser) {
    switch (dropInfo.iconType) {
        case DropIconType::Gold: return Model().RecieveCash(CashType::Gold, dropInfo.bigValue);
        case DropIconType::Diamond: return Model().RecieveCash(CashType::Diamond, dropInfo.intValue);
        case DropIconType::Activity: return Model().RecieveActivityDrop(dropInfo.intValue);
        // If the user did not collect it, the piece stays on the floor, where the save already has
        // it.
        case DropIconType::Equip:
            if (recieveByUser) ActionUtil::RecieveMapEquip(dropInfo.dropId);
            return;
        default: return;
    }
}

int ActionCommonFunc::DropEquipByJumpStage(int fromStage, int skipNum) {
    // Zero or fewer stages passed over ends here, before the model is asked for any drops.
    if (skipNum <= 0) return 0;
    const auto pieces = Model().GetEquipDropByStageSkip(fromStage, skipNum);
    // With no pieces the drop data is left alone and no event is raised.
    if (!pieces.empty()) LeaveOnFloor(pieces);
    return static_cast<int>(pieces.size());
}
