#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/RewardRecords.h"
#include "core/DateTime.h"

// What actions answer with. A result travels as JSON text under its UserEvent name, so a listener reads any answer,
// a bare failure included, as the type it expects: see ActionUtil::NetObjToClient.

enum class ErrorCode {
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
    ErrorCode result = ErrorCode::Succeed;
    std::string errMsg{};
    std::string errExtra{};
    RECORD_FIELDS(result, errMsg, errExtra)

    bool Succeed() const { return result == ErrorCode::Succeed; }
    bool HasError() const { return !Succeed(); }
};

// The field list of a result: those of the base, then its own.
#define RESULT_FIELDS(...) RECORD_FIELDS(result, errMsg, errExtra, __VA_ARGS__)

// Heroes and skills

struct S2CFriendUnlock : ActionMessageBase {
    int heroId = 0;
    RESULT_FIELDS(heroId)
};

struct S2CFriendUpgrade : ActionMessageBase {
    int heroId = 0;
    RESULT_FIELDS(heroId)
};

struct S2CFriendEvolve : ActionMessageBase {
    int heroId = 0;
    RESULT_FIELDS(heroId)
};

struct S2CFriendReborn : ActionMessageBase {
    int heroId = 0;
    RESULT_FIELDS(heroId)
};

struct S2CChangeAddLevel : ActionMessageBase {
    int addLevel = 0;
    RESULT_FIELDS(addLevel)
};

struct S2CSkillUnlock : ActionMessageBase {
    int heroId = 0;
    int skillId = 0;
    RESULT_FIELDS(heroId, skillId)
};

struct S2CSkillUpgrade : ActionMessageBase {
    int skillId = 0;
    RESULT_FIELDS(skillId)
};

struct S2CDiamondSkillUpdate : ActionMessageBase {
    int skillId = 0;
    RESULT_FIELDS(skillId)
};

struct S2CSkillUse : ActionMessageBase {
    int skillId = 0;
    SkillState skillState{};
    DateTime stateStartTime{};
    double skillStateNeedTime = 0;
    BigNumber skillDamage{};
    RESULT_FIELDS(skillId, skillState, stateStartTime, skillStateNeedTime, skillDamage)
};

struct S2CApplyTalent : ActionMessageBase {};

struct S2CSwitchTalent : ActionMessageBase {};

struct S2CResetTalent : ActionMessageBase {};

// Items and rewards

struct S2CItemUse : ActionMessageBase {
    int itemId = 0;
    RESULT_FIELDS(itemId)
};

struct S2CUpdateItemState : ActionMessageBase {
    int itemId = 0;
    int itemCount = 0;
    RESULT_FIELDS(itemId, itemCount)
};

struct S2CFairyReward : ActionMessageBase {
    int fairyIndex = 0;
    bool showVideo = false;
    std::optional<FairyRewardInfo> rewardInfo{};
    RESULT_FIELDS(fairyIndex, showVideo, rewardInfo)
};

struct S2CDailyTaskReward : ActionMessageBase {
    int taskId = 0;
    RewardType rewardType{};
    std::string value1{};
    std::string value2{};
    RESULT_FIELDS(taskId, rewardType, value1, value2)
};

struct S2CMainTaskReward : ActionMessageBase {
    int taskId = 0;
    RewardType rewardType{};
    std::string value1{};
    std::string value2{};
    RESULT_FIELDS(taskId, rewardType, value1, value2)
};

struct S2CWantedStart : ActionMessageBase {
    int wantedId = 0;
    RESULT_FIELDS(wantedId)
};

struct S2CWantedRecieve : ActionMessageBase {
    int wantedId = 0;
    RESULT_FIELDS(wantedId)
};

struct S2CReceiveExchangeCode : ActionMessageBase {
    int CodeId = 0;
    RESULT_FIELDS(CodeId)
};

struct S2CGetWorldReward : ActionMessageBase {
    int activityId = 0;
    int index = 0;
    int id = 0;
    RESULT_FIELDS(activityId, index, id)
};

// Artifacts

struct S2CArtifactUnlock : ActionMessageBase {
    int artifactId = 0;
    RESULT_FIELDS(artifactId)
};

struct S2CArtifactUpgrade : ActionMessageBase {
    int artifactId = 0;
    RESULT_FIELDS(artifactId)
};

struct S2CArtifactReOpen : ActionMessageBase {
    int artifactId = 0;
    RESULT_FIELDS(artifactId)
};

struct S2CArtifactRecover : ActionMessageBase {
    int artifactId = 0;
    BigNumber returnPoint{};
    RESULT_FIELDS(artifactId, returnPoint)
};

struct S2CArtifactChangeAddLv : ActionMessageBase {
    int artifactAddLevel = 0;
    int artifactId = 0;
    RESULT_FIELDS(artifactAddLevel, artifactId)
};

// Equipment

struct S2CEquipPutOn : ActionMessageBase {
    int position = 0;
    int equipIdentityId = 0;
    RESULT_FIELDS(position, equipIdentityId)
};

struct S2CEquipDelete : ActionMessageBase {
    int totalPrice = 0;
    std::vector<int> deleteList{};
    RESULT_FIELDS(totalPrice, deleteList)
};

struct S2CEquipRandProp : ActionMessageBase {
    int identityId = 0;
    int lockProp = 0;
    RESULT_FIELDS(identityId, lockProp)
};

struct S2CEquipRecieveMapDrop : ActionMessageBase {
    int identityId = 0;
    bool isSelfTouch = false;
    RESULT_FIELDS(identityId, isSelfTouch)
};

struct S2CMultipleEquipMapDrop : ActionMessageBase {
    std::vector<IdNum> EquipList{};
    RESULT_FIELDS(EquipList)
};

// Pets and favour

struct S2CPetSetToFight : ActionMessageBase {
    int preId = 0;
    int nowId = 0;
    RESULT_FIELDS(preId, nowId)
};

struct S2CPetRecieveEgg : ActionMessageBase {
    std::vector<IdNum> petList{};
    RESULT_FIELDS(petList)
};

struct S2CUseFood : ActionMessageBase {
    int heroId = 0;
    int foodId = 0;
    int foodNum = 0;
    RESULT_FIELDS(heroId, foodId, foodNum)
};

// The shop

struct S2CBuyGoods : ActionMessageBase {
    int productId = 0;
    std::vector<int> unlockRightThisTime{};
    ShopGoodsType type{};
    RESULT_FIELDS(productId, unlockRightThisTime, type)
};

struct S2CDiamondShopBuyItem : ActionMessageBase {
    int index = 0;
    RESULT_FIELDS(index)
};

struct S2CDiamondShopEgg : ActionMessageBase {
    int eggPackId = 0;
    RESULT_FIELDS(eggPackId)
};

struct S2CDiamondShopBox : ActionMessageBase {
    int boxId = 0;
    RESULT_FIELDS(boxId)
};

struct S2CBuySuitPack : ActionMessageBase {
    std::vector<int> equipList{};
    RESULT_FIELDS(equipList)
};

// Profile and settings

struct S2CVolumeChange : ActionMessageBase {
    bool IsMusic = false;
    int CurIndex = 0;
    RESULT_FIELDS(IsMusic, CurIndex)
};

struct S2CAddHeadPortrait : ActionMessageBase {
    int HeadId = 0;
    RESULT_FIELDS(HeadId)
};
