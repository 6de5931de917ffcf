#pragma once

#include "tables/TableEnums.h"

// What the player did, as far as the tutorial cares.
NAMED_ENUM(GuideActType, None, ClickScene, UpgradePlayer, UnlockHero, UseItem, ChallengeBoss, Revive, BuyArtifact,
           EquipDrop, EquipRecieve, EquipPutOn, EquipDelete, RecieveEgg, PetUse, FoodUse, StartWanted, RecieveWanted,
           ClickSociaty);

// The controls the tutorial can point at.
NAMED_ENUM(GuideArrowType, None, SceneHand, MainTab_Tool, MainTab_Role, MainTab_Artifact, MainTab_Shop, RoleTab_Player,
           RoleTab_Hero, ToolTab_Skill, ToolTab_Item, Player_Revive, Player_Upgrade, Hero_Unlock, Hero_Book,
           Hero_Wanted, Item_Use, Challenge_Boss, Buy_Artifact, Pop_Btn_Revive, Pop_Btn_Revive_Confirm,
           Pop_Btn_FairyVideo, Fairy_Node, MainTab_Equip, EquipMapBag, EquipTab_Position, EquipTab_Cell,
           EquipTab_BtnPutOn, MainTab_Pet, Pet_Egg, Pet_Cell, Pop_Btn_PetInfo_Use, Pop_HandBook_Cell, Pop_Food_BtnUse,
           Pop_Wanted_Cell, Pop_Wanted_Dispatch_Hero, Pop_Wanted_Dispatch_Start, MainLeft_Sociaty);

// The way an arrow points: Down stands above its target, Up below it, Left to its right, Right to its left. The
// sideways ones are for a control in a tight column or at the top of a list, where an arrow above or below would
// stand on the neighbour.
enum class GuideArrowDir { Down, Up, Left, Right };
