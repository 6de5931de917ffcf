#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/GuildMessages.h"
#include "contracts/RewardRecords.h"
#include "contracts/SaveRecords.h"
#include "contracts/UIId.h"

// What windows are opened with, and the payloads of UIEvent.

struct TableShopDiamondBoxReward;

// Called by a window once it has hidden, with its answer.
using UICallBack = std::function<void(const std::any&)>;

enum class MainUITabType { None, Bag, Role, Equip, Pet, Artifact, Shop };

enum class MainUIInnerPage {
    None,
    Bag_Item,
    Bag_Skill,
    Role_Hero,
    Role_Partner,
    Role_WantedTask,
    Role_HeadPortrait,
    Equip_1,
    Equip_2,
    Equip_3,
    Equip_4,
    Equip_5,
    Pet,
    Artifact,
    Shop_1,
    Shop_2
};

// Where in the shop a button sends the player.
struct JumpToShopInfo {
    MainUITabType MainUiTabType = MainUITabType::None;
    ::ShopGoodsType ShopGoodsType = ::ShopGoodsType::None;
    MainUIInnerPage JumpTabIndex = MainUIInnerPage::None;
    int CfgId = 0;
    ::VipRightType VipRightType = ::VipRightType::None;
};

struct ChangeMainUITabInfo {
    MainUITabType MainUiTabType = MainUITabType::None;
    std::optional<JumpToShopInfo> ShopInfo{};
};

struct UITipParam {
    MainUIInnerPage page = MainUIInnerPage::None;
    MainUITabType type = MainUITabType::None;
    int count = 0;
};

struct ArtifactInfoOpenParam {
    int row = 0;
    int artifactId = 0;  // -1 closes the detail
};

struct EquipCellInfo {
    int cellRow = 0;
    int equipIdentityId = 0;
};

struct PreviewSuitSkillHurtParam {
    ::HurtSource HurtSource = ::HurtSource::None;
    int MonsterIndex = 0;
};

enum class LoadingType { Login, Game, BackToLogin };

struct LoadingUIOpenData {
    LoadingType openType = LoadingType::Login;
    int stageId = -1;
};

struct MainUIParam {
    UIId fromUI = UIId::None;
};

struct ScorePopParam {
    bool isReviveReward = false;  // the reward for rating has been paid
    bool isGuide = false;         // the game opened it, not the player
};

struct SettingUIParam {
    int CurMusicIndex = 0;
    int CurSoundIndex = 0;
};

// One side of the choice between the local save and the cloud's.
struct SetGameDataInfo {
    DateTime SaveTime{};
    std::int64_t MaxStage = 0;
    std::int64_t GameStage = 0;
    std::int64_t GameTime = 0;
};

struct CloudPopParam {
    UserAccountState State = UserAccountState::None;
    SetGameDataInfo CloudDataInfo{};
    SetGameDataInfo LocalDataInfo{};
    bool HideCloseBtn = false;
};

struct IdleCashPopParam {
    OfflineIncomeInfo incomeInfo{};
};

struct ConfirmPurchasePopParam {
    RewardType Type = RewardType::None;
    int CfgId = 0;
    DiamondShopItemInfo ItemInfo{};
    int Index = 0;
};

struct DiamondBoxDetailPopParam {
    int CfgId = 0;
};

struct CommonRewardPopParam {
    int CfgId = 0;
    std::vector<const TableShopDiamondBoxReward*> RewardList{};  // empty for a pack of eggs
};

struct HandbookPopParam {
    std::vector<int> HandbookList{};
};

struct FoodPopParam {
    int heroId = 0;
};

struct FeedSuccPopParam {
    int heroId = 0;
    int foodId = 0;
    int expNum = 0;
};

enum class SmelterAniType { Recover, ReOpen };

struct ArtifactSmelterAniPopParam {
    int artifactId = 0;
    SmelterAniType aniType = SmelterAniType::Recover;
};

struct UIParam {
    static MainUIParam FormatMainUIParam(UIId fromUI) { return {fromUI}; }

    struct SociatyTipsParam {
        int btnnum = 1;  // more than one adds Cancel
        std::string desc{};
        UICallBack confirmCallBack{};  // gets a bool
    };

    struct AssignMemberResp {
        std::string Id{};
        UnionPosition Position = UnionPosition::None;
    };
};
