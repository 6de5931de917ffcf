/*
 * Builds a complete save as an ordered map from component names to the JSON text of each
 * component. The save tests use it in two ways: as input to be loaded, damaged or rewritten, and
 * as the exact output expected, with the order of the names taken as the order in a new save. A
 * component or member added to the game therefore belongs here at the very place where it is
 * written. The texts carry @ where a time is due, and a loop fills it in before the map is
 * returned.
 */
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"

// A save that uses every member of every component, exactly as it is stored, as of the fixture's day.
inline engine::OrderedMap<std::string, std::string> FullSave() {
    // Many values are there to expose a careless round trip. GameTime is 2^53 + 1, which a double
    // would turn into 9007199254740992. The keys of cashDic run 3, 2 and those of
    // DropLevelInterval 4, 3, so sorting them would show; boughtProducts holds 1001 twice, so
    // dropping duplicates would show too. Fractions of a second appear with two digits and with
    // seven, and the name mixes escaped quotes with characters beyond ASCII. Where a text is split
    // over several literals, the compiler joins them, so the comma closing a piece belongs to the
    // JSON.
    engine::OrderedMap<std::string, std::string> save = {
        {"CompMessage", R"({"messageId":7,"lastSendId":0})"},
        {"CompBase",
         R"({"BindID":"g1","LogutGP":false,"DbUuid":"u1","UnionId":"n1","RegisterTime":"2027-01-02T03:04:05.12+01:00","LoginTime":@,)"
         R"("SendCloudTime":"0001-01-01T00:00:00","LoginCount":0,"LoginDayNum":3,"AccountInfo":{"Name":"勇者 \"Pip\"","HeadPortraitId":100001,"ChangeTime":@},)"
         R"("HeadPortraitList":[{"Id":100001,"IsNew":true}],"UpdateCompensateList":[1]})"},
        {"CompStage",
         R"({"ReviveNum":1,"HistoryStage":40,"CurrentStage":12,"CurrentFloor":2,"IsEndless":false,"OffLineStartTime":@,)"
         R"("UnCatchedOfflineGold":{"Value":1.5,"Length":3},"OffLineGoldTime":60,"StageNewRecord":true})"},
        {"CompPlayer",
         R"({"heroInfo":{"heroId":10000,"level":30,"reborn":0,"skillList":[50001],"isNewHero":false,"ShowToListTop":false},)"
         R"("currentMp":80,"selectAddLevel":10,"isAutoLevelUp":true,"lastReviveTime":@})"},
        {"CompSkill", R"({"skillList":[{"skillId":50001,"skillLevel":2,"skillState":3,"stateStartTime":@}]})"},
        {"CompCash",
         R"({"cashDic":{"3":{"Value":1.0,"Length":1},"2":{"Value":2.5,"Length":400}},"diamondCash":120.0})"},
        {"CompHero",
         R"({"friendList":[{"heroId":10001,"level":5,"reborn":1,"skillList":[],"isNewHero":true,"ShowToListTop":true}],)"
         R"("shownList":[10001],"HandbookList":[10001],"NewHeroInfo":{"HeroId":10001,"IsOpen":true}})"},
        {"CompArtifact",
         R"({"artifactList":[{"artifactId":80301,"artifactLevel":0,"bigLv":{"Value":3.0,"Length":0},"relics":{"Value":5.0,"Length":0}}],)"
         R"("rubishBag":[80302],"artifactSelectAddLevel":25,"relicsCost":{"Value":6.0,"Length":0},"PreArtifactId":0})"},
        {"CompItem",
         R"({"itemList":[{"itemId":90002,"count":2,"useCount":1,"isActive":true,"activeTime":600,"startTime":@}],"unlockedItem":[90003]})"},
        {"CompDiamondSkill",
         R"({"skillList":[{"skillId":71002,"level":1,"unlockProgress":2,"lastWatch":@,"isNew":true}],"IsSync":true})"},
        {"CompRecord",
         R"({"GameTime":9007199254740993,"CritCount":1,"ClickCount":2,"ClickFairyCount":3,"KilledEnemyCount":4,"KilledBossCount":5,)"
         R"("KilledBoxCount":6,"KilledMpCount":7,"KilledJumpCount":8,"AllGold":{"Value":0.0,"Length":0},"ArtifactCount":1,)"
         R"("WatchADCount":9,"DailyTaskCount":10,"HeroLevel":11.0})"},
        {"CompSignIn", R"({"signInDays":2,"totalSignInDays":2,"lastSignInTime":@,"isNovice":true})"},
        {"CompFairy",
         R"({"LastDiamondRecieveTime":@,"RecieveDiamondTimes":2,"fairySkills":[{"skillId":71002,"level":3,"timeLast":60,"startTime":@}]})"},
        {"CompShop",
         R"({"unlockedRights":[1],"boughtProducts":[1001,1001],"limitActiviyGoods":[{"itemId":2002,"sell":true,"startTime":@}],"Bought":true})"},
        {"CompGuide",
         R"({"hasLike":true,"receiveReward":true,"receiveGpReward":false,"finishedGuide":[2,1],"openedFunc":[1],"noticeVersions":["1.0.0"],"eventIds":[4]})"},
        {"CompDailyTask", R"({"lastRefreshTime":@,"tasks":[{"id":1,"progress":5,"state":1}]})"},
        {"CompMainTask", R"({"receiveTasks":[1,2]})"},
        {"CompEquip",
         R"({"EquipCoin":-2,"DropCount":3,"DailyDropCount":1,"LastDropStage":9,"LastRefreshTime":@,"DropLevelInterval":{"4":3,"3":1},)"
         R"("EquipList":[{"dressed":true,"locked":true,"isNew":false,"id":1,"cfgId":120101,"level":2,"propIds":[]}],)"
         R"("MapEquipList":[{"dressed":false,"locked":false,"isNew":true,"id":2,"cfgId":120102,"level":1,"propIds":[5]}],)"
         R"("SellQualityList":[1],"HisEquipList":[120101],"NoticeSuit":[{"id":1,"step":1}],"LastChooseTabIndex":1})"},
        {"CompActivity",
         R"({"finishedList":[210002],"currentActivity":{"activityId":210001,"state":2,"freshTime":@,"tipTime":@,"bagNum":5,"killBoss":1,)"
         R"("killMonster":2,"dailyDrop":3,"recieved":[{"id":1,"rwdType":4,"rwdId":120101,"rwdNum":1,"rwdLv":2}]}})"},
        {"CompPet",
         R"({"eggNum":2,"randEggs":1,"shownUp":true,"eggTime":"9999-12-31T23:59:59.9999999","usingId":140001,"petList":[{"id":140001,"level":2}]})"},
        {"CompSetting",
         R"({"CurMusicIndex":0,"CurSoundIndex":5,"upToTenPower":true,"VolumeList":[0.0,0.1,0.3,0.5,0.7,1.0],"ReceivedCodeList":[1]})"},
        {"CompDiamondShop",
         R"({"dailyEggNum":1,"dailyEggTime":@,"dailyFreshNum":2,"dailyFreshTime":@,"shopItemFreshTime":@,)"
         R"("itemList":[{"cfgId":1,"bought":true,"itemType":3,"itemId":90001,"itemNum":1}],"IsClickShopTab":true})"},
        {"CompHeroFavor",
         R"({"heroFavorInfos":[{"HeroId":10001,"SumExp":30,"UnlockLikes":[1],"UnlockHates":[2]}],"foodMap":{"7":2}})"},
        {"CompWorldActivity",
         R"({"rewardIds":[1],"lastAtkBossIndex":2,"atkCount":3,"cacheDiamond":4,)"
         R"("unsentReports":[{"id":"k3x9","activityId":310009,"bossIndex":2,"damage":{"Value":2.18,"Length":4}}]})"},
        {"CompWanted",
         R"({"dailyFreshNum":1,"dailyFreshTime":@,"wantedList":[{"id":1,"quality":2,"state":2,"startTime":@,"heros":[10001],"themeId":1001}]})"},
        {"CompTalent",
         R"({"TotalTalentPoint":3,"list_talent":[{"talentId":71001,"level":1,"historyMaxLv":2,"open":false,"isNew":true,"lastWatch":@,)"
         R"("unlockProgress":0}],"RewardPointStage":150})"},
        {"CompSuitPack", R"({"suitId":2,"startTime":@})"},
        {"CompSociaty",
         R"({"chatList":[{"id":"1","msg":"hi\n","uid":"u2","name":"Ann","icon":3,"pos":9,"time":"t"}],)"
         R"("sysList":[{"type":2,"id":"2","name":"Bo","time":"t","uid":"u3","pos":1}],"unionLv":4,"lastQuitTime":@,)"
         R"("unsentChat":[{"id":"q7w8","unionId":"7","text":"hi","written":@}],)"
         R"("unsentTasks":[{"unionId":"7","task":2,"id":"r5t6"}]})"},
    };
    // Goes through the entries by reference, so the texts change inside the map itself. All the
    // times become the same moment on the fixture's day; with an older date, loading would clear
    // daily progress such as the tasks, and the texts would no longer come back as they went in.
    // An @ may not stand for itself in any text, as it would be replaced too.
    for (auto& [name, text] : save) {
        // Searches from the start each time and ends because the replacement contains no @ of its
        // own. CompBase has two, for LoginTime and ChangeTime, so it takes two replacements and a
        // third search that finds nothing; CompMessage has none and stays as it is. The quotes are
        // part of the replacement, which is why the mark stands bare in the texts.
        for (size_t at; (at = text.find('@')) != std::string::npos;)
            text.replace(at, 1, R"("2027-03-01T11:59:30+01:00")");
    }
    // Each call builds a map of its own, so a test may damage what it gets without touching
    // another's.
    return save;
}
