/*
 * Moves equipment from the battle map to the bag, and from there onto the player, into a sale or
 * through a new roll of its properties. Pieces are named by identity in both the model and the
 * save, and a handler changes the model first and then repeats the change in the save. Pointers
 * from the model show its current state, so a value needed from before a change is copied or
 * looked up first.
 */
#include "actions/handlers/EquipHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "config/CalcUtil.h"
#include "config/ResUtil.h"
#include "contracts/BattlePort.h"
#include "contracts/GuideTypes.h"
#include "contracts/UIEvent.h"
#include "contracts/UiPort.h"
#include "model/equip/CalcEquip.h"
#include "model/equip/CalcEquipAll.h"
#include "model/features/suits/CalcSuit.h"
#include "playerdata/comps/CompEquip.h"
#include "tables/EquipTables.h"

using namespace action;

namespace {

// Moves a drop into the bag, or sends the reason why not.
bool PickUp(const CalcEquip* drop, bool removeIcon) {
    // Both failures go out under the single pick-up's event, also when a whole list is being
    // picked up.
    if (!drop) return Refuse(UserEvent::RecieveMapEquip);
    if (Model().IsEquipBagFull()) return Refuse(UserEvent::RecieveMapEquip, ErrorCode::EquipBagLimit);

    // Copied out first, because the drop leaves the map in the next line and the pointer is not
    // used after that.
    const int id = drop->identityId;
    Model().RecieveMapEquip(id);
    Saved<CompEquip>().RecieveMapEquip(id);
    Model().DealWithGuideAct(GuideActType::EquipRecieve);
    if (removeIcon) BattlePort::I().RemoveDropIcon(DropIconType::Equip, id);
    return true;
}

// Gathers the identities before anything is deleted, so the bag does not change while it is being
// walked.
std::vector<int> PiecesToSell(const ActionEquipDelete::MessageData& request) {
    std::vector<int> identities;
    for (const CalcEquip* piece : Model().GetBagEquipList()) {
        const bool named = request.identityId >= 1
                               ? piece->identityId == request.identityId
                               : RecordLists::Contains(request.qualityList, piece->cfgEquip->Quality);
        // Worn and locked pieces stay, even when the request names one by its identity.
        if (named && !piece->dressed && !piece->locked) identities.push_back(piece->identityId);
    }
    return identities;
}

}  // namespace

bool ActionEquipRecieveMapBag::TakeAction(const MessageData& request) {
    const bool unnamed = request.identityId < 1;
    const CalcEquip* drop = unnamed ? Model().GetDefaultMapEquip() : Model().GetMapEquip(request.identityId);
    const int id = drop ? drop->identityId : 0;
    // With -1 the default drop is taken and its icon removed. With 0 the same drop is taken but
    // the icon is left to the caller, as it is for a named piece. If PickUp fails it has already
    // sent the refusal, and no answer follows.
    return PickUp(drop, request.identityId < 0) &&
           Answer(UserEvent::RecieveMapEquip, S2CEquipRecieveMapDrop{{}, id, unnamed});
}

// What was picked up before the bag filled stays picked up.
bool ActionMultipleEquipReceiveMapBag::TakeAction(const MessageData& request) {
    for (const IdNum& drop : request.ReceiveEquipList) {
        // A missing drop or a full bag ends the loop, and then neither the reward call nor the
        // combined answer happens.
        if (!PickUp(Model().GetMapEquip(drop.Id), true)) return false;
    }
    ActionCommonFunc::GainReward(RewardType::Equip, request.ReceiveEquipList, true);
    return Answer(UserEvent::RecieveMultipleMapEquip, S2CMultipleEquipMapDrop{{}, request.ReceiveEquipList});
}

bool ActionEquipPutOn::TakeAction(const MessageData& request) {
    auto& model = Model();
    const CalcEquip* piece = model.GetEquip(request.identityId);
    if (!piece) return Refuse(UserEvent::EquipPutOn);
    const int position = piece->cfgEquip->Position;
    // Looked up before the change, because afterwards the slot holds the new piece. It is null for
    // an empty slot.
    const CalcEquip* worn = model.GetDressedEquip(position);
    // When the model changes nothing, the save stays as it is and no answer is sent.
    if (!model.PutOnEquip(request.identityId)) return true;

    auto& saved = Saved<CompEquip>();
    if (worn) saved.UpdateDressState(worn->identityId, false);
    saved.UpdateDressState(request.identityId, true);
    model.DealWithGuideAct(GuideActType::EquipPutOn);
    return Answer(UserEvent::EquipPutOn, S2CEquipPutOn{{}, position, request.identityId});
}

bool ActionEquipLook::TakeAction(const MessageData& request) {
    CalcEquip* piece = Model().GetEquip(request.identityId);
    if (!piece) return false;
    piece->SetNew(false);
    Saved<CompEquip>().UpdateTipState(request.identityId, false);
    return true;
}

bool ActionEquipSwitchLock::TakeAction(const MessageData& request) {
    CalcEquip* piece = Model().GetEquip(request.identityId);
    if (!piece) return false;
    piece->SetLocked(!piece->locked);
    // Saves the state after the flip. The event below is raised for locking as well as unlocking.
    Saved<CompEquip>().UpdateLockState(request.identityId, piece->locked);
    Raise(UIEvent::UnlockEquip, request.identityId);
    return true;
}

bool ActionEquipDelete::TakeAction(const MessageData& request) {
    const std::vector<int> sold = PiecesToSell(request);
    int total = 0;
    for (int id : sold) {
        total += Model().DeleteEquip(id);
        Saved<CompEquip>().RemoveEquipInfo(id);
    }

    // Paid as one sum after the loop. With nothing to sell the total is 0, and the answer still
    // goes out with an empty list.
    ActionCommonFunc::GainReward(RewardType::EquipCoin, 0, total, false);
    if (total > 0) {
        Model().DealWithGuideAct(GuideActType::EquipDelete);
        UiPort::I().ShowTipRight(ResUtil::I().EquipCashRes, std::to_string(total), RewardType::EquipCoin);
    }
    return Answer(UserEvent::EquipDelete, S2CEquipDelete{{}, total, sold});
}

bool ActionEquipRandProp::TakeAction(const MessageData& request) {
    const auto [id, lockProp] = request;
    const auto& prices = CalcUtil::I();
    auto& saved = Saved<CompEquip>();
    const CalcEquip* piece = Model().GetEquip(id);
    // A lockProp of 0 or less keeps nothing but still needs one property to roll. A lockProp of 3
    // needs at least three.
    if (!piece || std::ssize(piece->extraProps) < std::max(lockProp, 1)) return Refuse(UserEvent::EquipRandProp);
    // The coins are checked before the diamonds are taken, so a lack of coins cannot cost
    // diamonds. The coins themselves go last, when both prices are known to be covered.
    if (saved.EquipCoin < prices.EquipRandPropCost) return Refuse(UserEvent::EquipRandProp);
    if (lockProp > 0 && !PayDiamonds(prices.EquipRandPropLockDiamond))
        return Refuse(UserEvent::EquipRandProp, ErrorCode::DiamondLimit);
    saved.ReduceEquipCoin(prices.EquipRandPropCost);
    // The model keeps its own copy of the balance, which must follow the save.
    Model().Equip.SetEquipCoin(saved.EquipCoin);

    Model().RandEquipProp(id, std::max(lockProp, 0));
    // Reads the ids through the piece after the roll, so the save gets the new properties.
    saved.UpdateEquipProp(id, piece->GetExtraPropIdList());
    return Answer(UserEvent::EquipRandProp, S2CEquipRandProp{{}, id, lockProp});
}

bool ActionChangeSellQualityEquip::TakeAction(const MessageData& request) {
    Saved<CompEquip>().ChangeSellQualityList(request.EquipQualityList);
    return true;
}

bool ActionChangeSuitChooseTabIndex::TakeAction(const MessageData& request) {
    Saved<CompEquip>().ChangeChooseIndex(request.CurIndex);
    return true;
}

bool ActionSuitNoticeClear::TakeAction(const MessageData& request) {
    bool cleared = false;
    for (CalcSuit* suit : request.isPlayer ? Model().PlayerSuits() : Model().HeroSuits()) {
        if (!suit->NeedNotice()) continue;
        // Stores the step reached, not a plain mark, in the model and in the save alike.
        suit->SetNoticeStep(suit->curActiveStep);
        Saved<CompEquip>().AddNoticeSuit(suit->cfgId, suit->curActiveStep);
        cleared = true;
    }
    // Answers just when a notice was cleared. Otherwise it returns false and sends nothing.
    return cleared && Answer(UserEvent::ClearSuitNotice);
}
