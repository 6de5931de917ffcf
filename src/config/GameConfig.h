#pragma once

#include "config/ConfigRecords.h"
#include "config/Constants.h"

#include <string>
#include <string_view>
#include <vector>

NAMED_ENUM(LanguageType, English = 1, Chinese, Spanish, ChineseTraditional);

// The settings that are not balance: timers, one-time rewards, prompts, links and file names.
struct GameConfig : Constants<GameConfig> {
    static constexpr std::string_view Section = "GameConfig";

    LanguageType DefaultLanguage = LanguageType::English;
    bool OpenAllGoods = false;    // puts every gift pack on offer
    float LocalDataSaveTime = 1;  // seconds, like every time here
    float CloudDataSaveTime = 120;
    float TimeCheckBuffer = 87000;     // unused
    float TimeEventInterval = 60;      // a longer gap between frames is a clock change
    int BackgroundIdleTimeLimit = 60;  // a shorter absence earns nothing
    int GoldMaxLength = 1000;          // the highest power of ten
    int LoadingTipInterval = 4;
    std::vector<LoadingTipInfo> LoadingTips;
    int ScoreRewardDiamondCount = 50;
    int LoginGPRewardDiamond = 50;
    int AppStoreTime = 8;  // a visit this long earns the rating reward
    float TipShowHeight = 80;
    float TipRightHeight = 100;
    float FirstTipInterval = 0;  // a distance, below the gold
    int BoardClickCount = 6;
    int AdNeedTime = 15;                        // the length of our own advert
    int IceWatchAdCd = 180;                     // between videos for a skill or an item
    int ExitClickTime = 3;                      // to press back again and quit
    float BgmVolume = 0.5f;                     // unused
    float SoundVolume = 1;                      // unused
    std::vector<int> ShowScoreStage1 = {5, 1};  // stage and floor
    std::vector<int> ShowScoreStage2 = {10, 1};
    std::vector<int> ShowGpLogin = {6, 1};
    int FastUpgrade = 2000;         // unused
    int PlayerNameUpperLimit = 16;  // as measured by GuildText::NameWidth; the server holds names to the same 16
    std::string GP_URL;             // our store page
    std::string IOS_URL;            // unused
    std::string CLAUSE_URL;         // the terms of service
    std::string PRIVACY_URL;
    std::string MUSIC_APP_URL;  // where our own advert leads
    std::string MUSIC_APP_VIDEO = "video/house_ad";
    std::string CACHE_FILE = "hero_report_info.txt";  // the copy of the save for bug reports
    std::string EMAIL;
    std::string CipherKey;  // four characters, for the reports of older versions

    // Whether this copy was shipped with that web or mail address: not for an empty one, nor for a placeholder in
    // the reserved domain ".example". A button that would lead to no such address is not shown.
    static bool IsSetUp(std::string_view address) {
        if (const size_t scheme = address.find("://"); scheme != address.npos) address.remove_prefix(scheme + 3);
        const std::string_view host = address.substr(0, address.find_first_of("/:?#"));
        return !host.empty() && !host.ends_with(".example");
    }

    RECORD_FIELDS(DefaultLanguage, OpenAllGoods, LocalDataSaveTime, CloudDataSaveTime, TimeCheckBuffer,
                  TimeEventInterval, BackgroundIdleTimeLimit, GoldMaxLength, LoadingTipInterval, LoadingTips,
                  ScoreRewardDiamondCount, LoginGPRewardDiamond, AppStoreTime, TipShowHeight, TipRightHeight,
                  FirstTipInterval, BoardClickCount, AdNeedTime, IceWatchAdCd, ExitClickTime, BgmVolume, SoundVolume,
                  ShowScoreStage1, ShowScoreStage2, ShowGpLogin, FastUpgrade, PlayerNameUpperLimit, GP_URL, IOS_URL,
                  CLAUSE_URL, PRIVACY_URL, MUSIC_APP_URL, MUSIC_APP_VIDEO, CACHE_FILE, EMAIL, CipherKey)
};
