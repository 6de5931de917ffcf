#pragma once

#include "config/ConfigRecords.h"
#include "config/Constants.h"

#include <string>
#include <vector>

NAMED_ENUM(LanguageType, English = 1, Chinese, Spanish, ChineseTraditional);

// The settings that are not balance: timers, one-time rewards, prompts, links and file names.
struct GameConfig : Constants<GameConfig> {
    static constexpr std::string_view Section = "GameConfig";

    LanguageType DefaultLanguage = LanguageType::English;  // when neither a stored choice nor the device decides
    bool OpenAllGoods = false;         // when true every gift package counts as on offer, whatever its start rule
    float LocalDataSaveTime = 1;       // seconds of the batched local save
    float CloudDataSaveTime = 120;     // seconds between two cloud copies of the save
    float TimeCheckBuffer = 87000;     // unused
    float TimeEventInterval = 60;      // a longer jump between two frames is a clock change
    int BackgroundIdleTimeLimit = 60;  // seconds away that earn offline income
    int GoldMaxLength = 1000;          // highest decimal exponent of a cash amount; larger amounts are clamped
    int LoadingTipInterval = 4;        // seconds between two tips on the loading screen
    std::vector<LoadingTipInfo> LoadingTips;
    int ScoreRewardDiamondCount = 50;  // diamonds granted once for rating the game
    int LoginGPRewardDiamond = 50;     // diamonds granted once for signing in to the platform's game services
    int AppStoreTime = 8;              // seconds in the store that earn the rating reward
    float TipShowHeight = 80;          // vertical step between stacked tips
    float TipRightHeight = 100;        // vertical position of tips shown at the right
    float FirstTipInterval = 0;        // offset of the first tip
    int BoardClickCount = 6;           // taps on the hero information board before it flips
    int AdNeedTime = 15;               // seconds away that count as following our own advert
    int IceWatchAdCd = 180;            // seconds between two video unlocks of a diamond skill or an item
    int ExitClickTime = 3;             // seconds within which a second press of the back key quits from the main window
    float BgmVolume = 0.5f;            // unused
    float SoundVolume = 1;             // unused
    std::vector<int> ShowScoreStage1 = {5, 1};        // stage and floor at which we ask for a rating
    std::vector<int> ShowScoreStage2 = {10, 1};       // second stage and floor for the same
    std::vector<int> ShowGpLogin = {6, 1};            // stage and floor at which we offer signing in
    int FastUpgrade = 2000;                           // unused
    int PlayerNameUpperLimit = 16;                    // as measured by Strings::NameWidth
    std::string GP_URL;                               // link to the application's store page; unused
    std::string IOS_URL;                              // link to the review page in the other platform's store; unused
    std::string CLAUSE_URL;                           // link to the terms of service, opened from the settings
    std::string PRIVACY_URL;                          // link to the privacy policy, opened from the settings
    std::string MUSIC_APP_URL;                        // store link of the product promoted by the house advertisement
    std::string MUSIC_APP_VIDEO = "video/house_ad";   // video of the house advertisement
    std::string CACHE_FILE = "hero_report_info.txt";  // the copy of the save for bug reports
    std::string EMAIL;                                // support address that bug reports are mailed to
    std::string CipherKey;                            // four characters; scrambles the copy of the save in a bug report

    RECORD_FIELDS(DefaultLanguage, OpenAllGoods, LocalDataSaveTime, CloudDataSaveTime, TimeCheckBuffer,
                  TimeEventInterval, BackgroundIdleTimeLimit, GoldMaxLength, LoadingTipInterval, LoadingTips,
                  ScoreRewardDiamondCount, LoginGPRewardDiamond, AppStoreTime, TipShowHeight, TipRightHeight,
                  FirstTipInterval, BoardClickCount, AdNeedTime, IceWatchAdCd, ExitClickTime, BgmVolume, SoundVolume,
                  ShowScoreStage1, ShowScoreStage2, ShowGpLogin, FastUpgrade, PlayerNameUpperLimit, GP_URL, IOS_URL,
                  CLAUSE_URL, PRIVACY_URL, MUSIC_APP_URL, MUSIC_APP_VIDEO, CACHE_FILE, EMAIL, CipherKey)
};
