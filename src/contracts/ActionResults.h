/*
 * Defines the outcome codes and the records in which actions report back. Each record builds on
 * ActionMessageBase, so the outcome and its error texts travel together with the details of that
 * action. A bare failure carries no such details, so a listener should test Succeed() before it
 * relies on the other fields.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/RewardRecords.h"
#include "core/DateTime.h"

// What actions answer with. A result travels as JSON text under its UserEvent name, so a listener reads any answer,
// a bare failure included, as the type it expects: see ActionUtil::NetObjToClient.

enum class ErrorCode {
    // The only code with a written number; the rest count up from it, so Succeed is 0, Error is 1
    // and RecieveWanted is 24. A code inserted in the middle shifts the number of every later one.
    GMError = -1,
    Succeed,
    Error,
    GoldLimit,
    DiamondLimit,
    ArtifactPointLimit,
    HeroUpgrade,
    HeroRevive,
    SkillUnlock,
    SkillUpgrade,
    FriendUnlock,
    FriendUpgrade,
    FriendEvolve,
    FriendReborn,
    ChangeAddLevel,
    ArtifactUnlock,
    ArtifactUpgrade,
    ArtifactRecover,
    ArtifactReOpen,
    ArtifactChangeAddLv,
    SignIn,
    Goods,
    LikeGame,
    EquipBagLimit,
    StartWanted,
    RecieveWanted
};

struct ActionMessageBase {
    // A new record already counts as a success, so an action that fails has to set this itself.
    ErrorCode result = ErrorCode::Succeed;
    std::string errMsg{};
    std::string errExtra{};
    RECORD_FIELDS(result, errMsg, errExtra)

    bool Succeed() const { return result == ErrorCode::Succeed; }
    // Whatever differs from Succeed is an error, GMError with its -1 included, so a test for codes
    // above 0 would not be equivalent.
    bool HasError() const { return !Succeed(); }
};

// Heroes and skills

struct S2CFriendUnlock : ActionMessageBase {
    int heroId = 0;
    // Naming the base brings result, errMsg and errExtra in beside heroId. A field added to one of
    // these structs must be added to its list too, or it is left out when the answer travels.
    RECORD_FIELDS_AND_BASE(ActionMessageBase, heroId)
};

struct S2CFriendUpgrade : ActionMessageBase {
    int heroId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, heroId)
};

struct S2CFriendEvolve : ActionMessageBase {
    int heroId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, heroId)
};

struct S2CFriendReborn : ActionMessageBase {
    int heroId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, heroId)
};

struct S2CChangeAddLevel : ActionMessageBase {
    int addLevel = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, addLevel)
};

struct S2CSkillUnlock : ActionMessageBase {
    int heroId = 0;
    int skillId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, heroId, skillId)
};

struct S2CSkillUpgrade : ActionMessageBase {
    int skillId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, skillId)
};

struct S2CDiamondSkillUpdate : ActionMessageBase {
    int skillId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, skillId)
};

struct S2CSkillUse : ActionMessageBase {
    int skillId = 0;
    // The empty braces give the state numbered 0, whatever that is called, so on a failed answer
    // this is a filler and not news about the skill.
    SkillState skillState{};
    DateTime stateStartTime{};
    double skillStateNeedTime = 0;
    BigNumber skillDamage{};
    RECORD_FIELDS_AND_BASE(ActionMessageBase, skillId, skillState, stateStartTime, skillStateNeedTime, skillDamage)
};

// Adds no fields and so uses the field list of the base. It is still a type of its own, as are the
// two below, and a field for one of them would need its own list with the base named.
struct S2CApplyTalent : ActionMessageBase {};

struct S2CSwitchTalent : ActionMessageBase {};

struct S2CResetTalent : ActionMessageBase {};

// Items and rewards

struct S2CItemUse : ActionMessageBase {
    int itemId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, itemId)
};

struct S2CUpdateItemState : ActionMessageBase {
    int itemId = 0;
    int itemCount = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, itemId, itemCount)
};

struct S2CFairyReward : ActionMessageBase {
    int fairyIndex = 0;
    bool showVideo = false;
    // Empty is different from a reward whose fields are all at their defaults, so check that it
    // holds something before reading it.
    std::optional<FairyRewardInfo> rewardInfo{};
    RECORD_FIELDS_AND_BASE(ActionMessageBase, fairyIndex, showVideo, rewardInfo)
};

struct S2CDailyTaskReward : ActionMessageBase {
    int taskId = 0;
    RewardType rewardType{};
    // Both values are text, so a reader must convert them before calculating, and must expect them
    // to be empty when the answer is a failure.
    std::string value1{};
    std::string value2{};
    RECORD_FIELDS_AND_BASE(ActionMessageBase, taskId, rewardType, value1, value2)
};

// Has the same fields as S2CDailyTaskReward but is unrelated to it by type, so a change meant for
// both has to be made twice.
struct S2CMainTaskReward : ActionMessageBase {
    int taskId = 0;
    RewardType rewardType{};
    std::string value1{};
    std::string value2{};
    RECORD_FIELDS_AND_BASE(ActionMessageBase, taskId, rewardType, value1, value2)
};

struct S2CWantedStart : ActionMessageBase {
    int wantedId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, wantedId)
};

struct S2CWantedRecieve : ActionMessageBase {
    int wantedId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, wantedId)
};

struct S2CReceiveExchangeCode : ActionMessageBase {
    int CodeId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, CodeId)
};

struct S2CGetWorldReward : ActionMessageBase {
    int activityId = 0;
    // Starts at 0, which can also be a real position, so 0 alone does not show that an entry was
    // chosen; result has to tell.
    int index = 0;
    int id = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, activityId, index, id)
};

// Artifacts

struct S2CArtifactUnlock : ActionMessageBase {
    int artifactId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, artifactId)
};

struct S2CArtifactUpgrade : ActionMessageBase {
    int artifactId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, artifactId)
};

struct S2CArtifactReOpen : ActionMessageBase {
    int artifactId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, artifactId)
};

struct S2CArtifactRecover : ActionMessageBase {
    int artifactId = 0;
    // A BigNumber, like skillDamage, where most amounts here are int; putting it into an int could
    // lose part of it.
    BigNumber returnPoint{};
    RECORD_FIELDS_AND_BASE(ActionMessageBase, artifactId, returnPoint)
};

struct S2CArtifactChangeAddLv : ActionMessageBase {
    int artifactAddLevel = 0;
    int artifactId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, artifactAddLevel, artifactId)
};

// Equipment

struct S2CEquipPutOn : ActionMessageBase {
    int position = 0;
    int equipIdentityId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, position, equipIdentityId)
};

struct S2CEquipDelete : ActionMessageBase {
    int totalPrice = 0;
    // One answer can cover several deletions, while totalPrice is a single figure that cannot be
    // divided among them from this record alone.
    std::vector<int> deleteList{};
    RECORD_FIELDS_AND_BASE(ActionMessageBase, totalPrice, deleteList)
};

struct S2CEquipRandProp : ActionMessageBase {
    int identityId = 0;
    int lockProp = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, identityId, lockProp)
};

struct S2CEquipRecieveMapDrop : ActionMessageBase {
    int identityId = 0;
    bool isSelfTouch = false;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, identityId, isSelfTouch)
};

struct S2CMultipleEquipMapDrop : ActionMessageBase {
    // The entries are IdNum records, not bare numbers as in deleteList.
    std::vector<IdNum> EquipList{};
    RECORD_FIELDS_AND_BASE(ActionMessageBase, EquipList)
};

// Pets and favour

struct S2CPetSetToFight : ActionMessageBase {
    // With both ids in one answer, a listener can update the two pets without remembering the
    // earlier one.
    int preId = 0;
    int nowId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, preId, nowId)
};

struct S2CPetRecieveEgg : ActionMessageBase {
    std::vector<IdNum> petList{};
    RECORD_FIELDS_AND_BASE(ActionMessageBase, petList)
};

struct S2CUseFood : ActionMessageBase {
    int heroId = 0;
    int foodId = 0;
    int foodNum = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, heroId, foodId, foodNum)
};

// The shop

struct S2CBuyGoods : ActionMessageBase {
    int productId = 0;
    // May be empty or hold several entries, so go through the list and do not count on a first
    // one.
    std::vector<int> unlockRightThisTime{};
    ShopGoodsType type{};
    RECORD_FIELDS_AND_BASE(ActionMessageBase, productId, unlockRightThisTime, type)
};

struct S2CDiamondShopBuyItem : ActionMessageBase {
    // The same default of 0 as a first position would have, so read it only after a success.
    int index = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, index)
};

struct S2CDiamondShopEgg : ActionMessageBase {
    int eggPackId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, eggPackId)
};

struct S2CDiamondShopBox : ActionMessageBase {
    int boxId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, boxId)
};

struct S2CBuySuitPack : ActionMessageBase {
    std::vector<int> equipList{};
    RECORD_FIELDS_AND_BASE(ActionMessageBase, equipList)
};

// Profile and settings

struct S2CVolumeChange : ActionMessageBase {
    // Tells which of two volumes CurIndex belongs to, so the index means little without it. The
    // default is false, so a change to the music must set it.
    bool IsMusic = false;
    int CurIndex = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, IsMusic, CurIndex)
};

struct S2CAddHeadPortrait : ActionMessageBase {
    // The field's name is also its key in the text, capital included: a listener that looks for
    // headId would not find it.
    int HeadId = 0;
    RECORD_FIELDS_AND_BASE(ActionMessageBase, HeadId)
};
