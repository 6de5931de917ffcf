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
    bool OpenAllGoods = false;      // when true every gift package counts as on offer, whatever its start rule
    float LocalDataSaveTime = 1;    // seconds of the batched local save
    float CloudDataSaveTime = 120;  // seconds between two cloud copies of the save
    float TimeCheckBuffer = 87000;  // read by the main loop's clock check without effect on behaviour
    // A jump of the device clock by more than this many seconds between two frames is treated as a clock change.
    float TimeEventInterval = 60;
    // Seconds in the background after which offline earnings are granted on resume.
    int BackgroundIdleTimeLimit = 60;
    int GoldMaxLength = 1000;    // highest decimal exponent of a cash amount; larger amounts are clamped
    int LoadingTipInterval = 4;  // seconds between two tips on the loading screen
    // Groups of loading tips, each time (int: seconds of loading after which the group takes over) and text (string[]:
    // localisation keys shown in turn).
    std::vector<LoadingTipInfo> LoadingTips;
    int ScoreRewardDiamondCount = 50;  // diamonds granted once for rating the game
    int LoginGPRewardDiamond = 50;     // diamonds granted once for signing in to the platform's game services
    // Seconds the player must stay away in the store after opening it from the rating window for the rating reward to
    // be granted.
    int AppStoreTime = 8;
    float TipShowHeight = 80;    // vertical step between stacked tips
    float TipRightHeight = 100;  // vertical position of tips shown at the right
    float FirstTipInterval = 0;  // offset of the first tip
    int BoardClickCount = 6;     // taps on the hero information board before it flips
    // Seconds away from the game after opening the house advertisement that count as having followed it.
    int AdNeedTime = 15;
    int IceWatchAdCd = 180;  // seconds between two video unlocks of a diamond skill or an item
    int ExitClickTime = 3;   // seconds within which a second press of the back key quits from the main window
    float BgmVolume = 0.5f;  // unused
    float SoundVolume = 1;   // unused
    // Stage and floor on which the rating window opens (when the player stands at the highest stage reached and the
    // rating reward has not been taken).
    std::vector<int> ShowScoreStage1 = {5, 1};
    std::vector<int> ShowScoreStage2 = {10, 1};  // second stage and floor for the same
    // Stage and floor on which the platform sign-in is offered to a player not signed in.
    std::vector<int> ShowGpLogin = {6, 1};
    int FastUpgrade = 2000;  // unused
    // Longest player name, in width units: each UTF-16 unit below U+0100 counts 1, every other unit 2.
    int PlayerNameUpperLimit = 16;
    std::string GP_URL;                              // link to the application's store page; unused
    std::string IOS_URL;                             // link to the review page in the other platform's store; unused
    std::string CLAUSE_URL;                          // link to the terms of service, opened from the settings
    std::string PRIVACY_URL;                         // link to the privacy policy, opened from the settings
    std::string MUSIC_APP_URL;                       // store link of the product promoted by the house advertisement
    std::string MUSIC_APP_VIDEO = "video/house_ad";  // video of the house advertisement
    // File name, in the application's persistent data folder, of the copy of the save written for bug reports and read
    // in the debug mode that loads a local copy.
    std::string CACHE_FILE = "hero_report_info.txt";
    std::string EMAIL;      // support address that bug reports are mailed to
    std::string CipherKey;  // four characters; scrambles the copy of the save in a bug report

    RECORD_FIELDS(DefaultLanguage, OpenAllGoods, LocalDataSaveTime, CloudDataSaveTime, TimeCheckBuffer,
                  TimeEventInterval, BackgroundIdleTimeLimit, GoldMaxLength, LoadingTipInterval, LoadingTips,
                  ScoreRewardDiamondCount, LoginGPRewardDiamond, AppStoreTime, TipShowHeight, TipRightHeight,
                  FirstTipInterval, BoardClickCount, AdNeedTime, IceWatchAdCd, ExitClickTime, BgmVolume, SoundVolume,
                  ShowScoreStage1, ShowScoreStage2, ShowGpLogin, FastUpgrade, PlayerNameUpperLimit, GP_URL, IOS_URL,
                  CLAUSE_URL, PRIVACY_URL, MUSIC_APP_URL, MUSIC_APP_VIDEO, CACHE_FILE, EMAIL, CipherKey)
};
