/*
 * Names the messages by which the interface's parts talk without knowing each other. A name is its
 * constant's own name behind "UI_", which keeps it apart from the "net_" names of the guild
 * client's answers. The type noted beside a name is an agreement between sender and listener that
 * nothing here enforces, so changing a payload means changing both ends. The views point at string
 * literals and stay valid for the whole run.
 */
#pragma once

#include <string_view>

// Events that windows, widgets and the models behind them exchange. One without a payload named here carries none.
struct UIEvent {
    // Windows
    static constexpr std::string_view DebugUISettingChange = "UI_DebugUISettingChange";  // DebugUISettingType
    // Opening and closing are announced under one name for all windows, so a listener that waits
    // for a certain window must compare the UIId.
    static constexpr std::string_view WinOpen = "UI_WinOpen";                            // UIId
    static constexpr std::string_view WinClose = "UI_WinClose";                          // UIId
    // Does not say which language is now set; a listener has to ask for it.
    static constexpr std::string_view LanguageChange = "UI_LanguageChange";
    static constexpr std::string_view HideCommonPop = "UI_HideCommonPop";

    // The main window
    static constexpr std::string_view MainMenuTabChange = "UI_MainMenuTabChange";    // ChangeMainUITabInfo
    // Show and hide carry the same payload type, so just the name tells them apart.
    static constexpr std::string_view TabInnerPageShow = "UI_TabInnerPageShow";      // MainUIInnerPage
    static constexpr std::string_view TabInnerPageHide = "UI_TabInnerPageHide";      // MainUIInnerPage
    // The float belongs to this event alone; the touch event below brings no value.
    static constexpr std::string_view MainMenuTabOpenAll = "UI_MainMenuTabOpenAll";  // float
    static constexpr std::string_view MainMenuTabTouchOpen = "UI_MainMenuTabTouchOpen";
    static constexpr std::string_view MainUITipUpdate = "UI_MainUITipUpdate";  // UITipParam
    static constexpr std::string_view UpdateCash = "UI_UpdateCash";
    static constexpr std::string_view BagJumpToShop = "UI_BagJumpToShop";  // JumpToShopInfo

    // Tasks and activities
    static constexpr std::string_view DailyTaskChange = "UI_DailyTaskChange";  // int
    // Carries an int, whereas the world activity's event below carries nothing, so one handler
    // cannot read both alike.
    static constexpr std::string_view ActivityChange = "UI_ActivityChange";    // int
    static constexpr std::string_view WorldActivityChange = "UI_WorldActivityChange";
    static constexpr std::string_view DbDataLoadStateChange = "UI_DbDataLoadStateChange";
    static constexpr std::string_view UpdateWantedFreshPrice = "UI_UpdateWantedFreshPrice";
    // Carries an int, while the price and count events around it say merely that something changed
    // and leave the listener to read the new value.
    static constexpr std::string_view UpdateWantedItem = "UI_UpdateWantedItem";  // int
    static constexpr std::string_view UpdateWantedCount = "UI_UpdateWantedCount";
    // Dispatching and removing both send a bare int; a handler shared by the two could not tell
    // from the payload which one happened.
    static constexpr std::string_view DispatchHero = "UI_DispatchHero";                      // int
    static constexpr std::string_view RemoveDispatchHero = "UI_RemoveDispatchHero";          // int
    static constexpr std::string_view RefreshWantedTaskSpine = "UI_RefreshWantedTaskSpine";  // int

    // Equipment
    static constexpr std::string_view UpdateEquipment = "UI_UpdateEquipment";  // int
    // No payload: it tells that there was a drop, not which piece.
    static constexpr std::string_view EquipMapDrop = "UI_EquipMapDrop";
    static constexpr std::string_view ChangeEquipTab = "UI_ChangeEquipTab";    // int
    // Sends a whole EquipCellInfo, unlike the lock and unlock events below, which send an int.
    static constexpr std::string_view OpenEquipInfo = "UI_OpenEquipInfo";      // EquipCellInfo
    static constexpr std::string_view LockEquipDetail = "UI_LockEquipDetail";  // int
    static constexpr std::string_view UnlockEquip = "UI_UnlockEquip";          // int
    static constexpr std::string_view EquipBagMaxChange = "UI_EquipBagMaxChange";
    static constexpr std::string_view SuitChange = "UI_SuitChange";

    // The shop
    static constexpr std::string_view GiftPackChange = "UI_GiftPackChange";
    // The shop's events carry no payload, so a widget that hears one must read its state afresh.
    static constexpr std::string_view UpdateVideoEgg = "UI_UpdateVideoEgg";
    static constexpr std::string_view UpdateShopItem = "UI_UpdateShopItem";
    static constexpr std::string_view UpdateLimitGoods = "UI_UpdateLimitGoods";
    static constexpr std::string_view UpdateShopFreshPrice = "UI_UpdateShopFreshPrice";
    static constexpr std::string_view SuitPackChange = "UI_SuitPackChange";

    // Heroes, pets, artifacts and talents
    static constexpr std::string_view MoveFriendList = "UI_MoveFriendList";                  // int
    // A name apart from MoveFriendList, though both send an int, so that moving one list does not
    // move the other.
    static constexpr std::string_view MoveHandbookFriendList = "UI_MoveHandbookFriendList";  // int
    static constexpr std::string_view AddDisplayableHero = "UI_AddDisplayableHero";
    static constexpr std::string_view ChangeChooseHeadPortrait = "UI_ChangeChooseHeadPortrait";  // int
    static constexpr std::string_view PetEggCountChange = "UI_PetEggCountChange";                // int
    // Needs its own parameter type, where selecting a talent below gets by with an int.
    static constexpr std::string_view ArtifactOpenInfo = "UI_ArtifactOpenInfo";          // ArtifactInfoOpenParam
    static constexpr std::string_view SelectTalentTreeItem = "UI_SelectTalentTreeItem";  // int
    // Cache and points are announced separately, so a view that shows both has to listen to both.
    static constexpr std::string_view TalentCacheChange = "UI_TalentCacheChange";
    static constexpr std::string_view TalentPointChange = "UI_TalentPointChange";

    // The suit-skill preview
    static constexpr std::string_view SuitSkillGrowUp = "UI_SuitSkillGrowUp";
    static constexpr std::string_view SuitSkillSlowDown = "UI_SuitSkillSlowDown";
    static constexpr std::string_view SuitSkillFriendActionEnd = "UI_SuitSkillFriendActionEnd";
    static constexpr std::string_view SuitSkillHurt = "UI_SuitSkillHurt";  // PreviewSuitSkillHurtParam
    static constexpr std::string_view UIParentEntityAtkEnd = "UI_UIParentEntityAtkEnd";
    static constexpr std::string_view SuitSkillMonk = "UI_SuitSkillMonk";
    // One string holds two words parted by a space, the animation first: "attack hit" would be
    // event "hit" of animation "attack". A listener must split it before comparing.
    static constexpr std::string_view SuitSkillEvent = "UI_SuitSkillEvent";  // string, "animation event"
};
