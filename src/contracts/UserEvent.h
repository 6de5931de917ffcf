/*
 * Names the changes to the player's data that other code can listen for, as text constants shared
 * by the code that raises an event and the code that hears it. Through BEventMgr a name is looked
 * up by its whole text, and the payload waits in a queue until the next Update. Sender and
 * listener are tied by nothing but the name and the payload's type, which the compiler does not
 * compare. A mismatch therefore shows only on delivery, as std::bad_any_cast.
 */
#pragma once

#include <string_view>

// Events that report a change of the player's data. Unless a payload is named here, an event carries the JSON text of
// an action's result (see ActionResults.h).
struct UserEvent {
    // The save
    static constexpr std::string_view PopCloudSync = "USER_PopCloudSync";  // bool, or none
    // No payload is named here, so this carries JSON text. BEventMgr turns text into std::string
    // before queueing it, so a listener with a parameter must take std::string or std::any;
    // std::string_view would fail the cast.
    static constexpr std::string_view CloudDataSaved = "USER_CloudDataSaved";
    // The payload must be exactly a double. A float or an int put in the std::any is not
    // converted, and a listener that takes double would throw.
    static constexpr std::string_view TimeChange = "USER_TimeChange";  // double, seconds
    // With no payload, a listener that takes nothing fits best. One that takes std::any gets an
    // empty one and must check has_value before casting.
    static constexpr std::string_view DayChange = "USER_DayChange";    // none
    static constexpr std::string_view PropChange = "USER_PropChange";
    static constexpr std::string_view Login = "USER_Login";
    // Carries the struct itself and not JSON, so a listener written for std::string throws on this
    // name.
    static constexpr std::string_view UpdateCash = "USER_UpdateCash";        // CashPropInfo
    // Raise it with 5.0 and not 5: the second is stored as an int, which cannot be read back as a
    // double.
    static constexpr std::string_view UpdateDiamond = "USER_UpdateDiamond";  // double

    // Heroes and skills
    static constexpr std::string_view HeroUpgrade = "USER_HeroUpgrade";
    // BEventMgr keeps one queue for all names, so an upgrade raised before a revive is also heard
    // before it.
    static constexpr std::string_view HeroRevive = "USER_HeroRevive";
    static constexpr std::string_view UseSkill = "USER_UseSkill";
    static constexpr std::string_view SkillUnlock = "USER_SkillUnlock";
    static constexpr std::string_view SkillUpgrade = "USER_SkillUpgrade";
    static constexpr std::string_view FriendUnlock = "USER_FriendUnlock";
    static constexpr std::string_view FriendUpgrade = "USER_FriendUpgrade";
    static constexpr std::string_view FriendEvolve = "USER_FriendEvolve";
    static constexpr std::string_view FriendReborn = "USER_FriendReborn";
    static constexpr std::string_view ChangeAddLevel = "USER_ChangeAddLevel";
    static constexpr std::string_view ChangeAutoLevelUp = "USER_ChangeAutoLevelUp";
    static constexpr std::string_view SwitchLevelToTenPower = "USER_SwitchLevelToTenPower";

    // Artifacts
    static constexpr std::string_view ArtifactUnlock = "USER_ArtifactUnlock";
    static constexpr std::string_view ArtifactUpgrade = "USER_ArtifactUpgrade";
    // The payload is a bare int, unlike the JSON of the artifact events around it. A listener that
    // takes int would read 0 if the event were raised without one.
    static constexpr std::string_view ArtifactListChange = "USER_ArtifactListChange";  // int: the artifact's id
    static constexpr std::string_view ArtifactRecover = "USER_ArtifactRecover";
    static constexpr std::string_view ArtifactReOpen = "USER_ArtifactReOpen";
    static constexpr std::string_view ArtifactChangeAddLv = "USER_ArtifactChangeAddLv";

    // Items, diamond skills and talents
    static constexpr std::string_view UseItem = "USER_UseItem";
    static constexpr std::string_view UnlockItem = "USER_UnlockItem";
    // Another struct among JSON events; one handler with a std::string parameter cannot serve both
    // this and its neighbours.
    static constexpr std::string_view UpdateItemState = "USER_UpdateItemState";  // S2CUpdateItemState
    static constexpr std::string_view DiamondSkillProgress = "USER_DiamondSkillProgress";
    static constexpr std::string_view DiamondSkillUnlock = "USER_DiamondSkillUnlock";
    static constexpr std::string_view DiamondSkillUpgrade = "USER_DiamondSkillUpgrade";
    static constexpr std::string_view ApplyTalent = "USER_ApplyTalent";
    static constexpr std::string_view UnlockSpecialTalent = "USER_UnlockSpecialTalent";
    static constexpr std::string_view SwitchTalent = "USER_SwitchTalent";
    static constexpr std::string_view ResetTalent = "USER_ResetTalent";

    // Equipment
    static constexpr std::string_view EquipPutOn = "USER_EquipPutOn";
    static constexpr std::string_view EquipDelete = "USER_EquipDelete";
    static constexpr std::string_view EquipRandProp = "USER_EquipRandProp";
    static constexpr std::string_view RecieveMapEquip = "USER_RecieveMapEquip";
    // Names match whole and not by prefix, so listening for RecieveMapEquip does not bring this
    // one. An owner that needs both registers for each.
    static constexpr std::string_view RecieveMultipleMapEquip = "USER_RecieveMultipleMapEquip";
    static constexpr std::string_view EquipCoinChange = "USER_EquipCoinChange";  // none
    static constexpr std::string_view ClearSuitNotice = "USER_ClearSuitNotice";

    // Pets and favour
    static constexpr std::string_view PetRecieveEgg = "USER_PetRecieveEgg";
    static constexpr std::string_view PetSetToFight = "USER_PetSetToFight";
    static constexpr std::string_view UseFood = "USER_UseFood";

    // The shop
    static constexpr std::string_view PayBack = "USER_PayBack";
    static constexpr std::string_view BuyGoods = "USER_BuyGoods";
    static constexpr std::string_view FreshDiamondShop = "USER_FreshDiamondShop";
    static constexpr std::string_view DiamondShopBuyItem = "USER_DiamondShopBuyItem";
    static constexpr std::string_view ShopEgg = "USER_ShopEgg";
    // Callbacks are held per name, so one method can be registered for both ShopEgg and ShopBox
    // without either registration replacing the other.
    static constexpr std::string_view ShopBox = "USER_ShopBox";
    static constexpr std::string_view BuySuitPack = "USER_BuySuitPack";

    // Tasks and rewards
    static constexpr std::string_view FairyReward = "USER_FairyReward";
    static constexpr std::string_view SignIn = "USER_SignIn";
    static constexpr std::string_view LikeGame = "USER_LikeGame";
    static constexpr std::string_view DailyTaskReward = "USER_DailyTaskReward";
    static constexpr std::string_view MainTaskReward = "USER_MainTaskReward";
    static constexpr std::string_view FreshWanted = "USER_FreshWanted";
    static constexpr std::string_view StartWanted = "USER_StartWanted";
    static constexpr std::string_view RecieveWanted = "USER_RecieveWanted";
    static constexpr std::string_view RecieveExchangeCode = "USER_RecieveExchangeCode";
    static constexpr std::string_view GetWorldReward = "USER_GetWorldReward";
    static constexpr std::string_view ReceivedVersionUpdateCompensate = "USER_ReceivedVersionUpdateCompensate";

    // Profile and settings
    static constexpr std::string_view VolumeChange = "USER_VolumeChange";
    static constexpr std::string_view ChangeHeadPortrait = "USER_ChangeHeadPortrait";
    static constexpr std::string_view ChangePlayerName = "USER_ChangePlayerName";
    static constexpr std::string_view AddHeadPortrait = "USER_AddHeadPortrait";
    static constexpr std::string_view ClearHeadPortraitTips = "USER_ClearHeadPortraitTips";
    // A new name needs a text that no other constant has, since equal texts would share one list
    // of listeners. If its payload is not JSON text, name the type beside it.
    static constexpr std::string_view CreateUnion = "USER_CreateUnion";
};
