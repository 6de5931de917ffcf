/*
 * Declares the event names and the three recorders that write them. Callers pass a RecordEvent
 * name, with a detail such as a source or a result where the event has one, and it is logged at
 * once. PerformanceTunerMgr needs no calls after Init: it listens to the frames and reports by
 * itself.
 */
#pragma once

#include <string_view>

#include "contracts/GameEnums.h"
#include "core/Singleton.h"

// These strings reach the log exactly as written, so changing one separates new records from those
// already logged under the old name.
struct RecordEvent {
    static constexpr std::string_view VideoRequest = "ad_v_req", VideoLoadFailed = "ad_v_load_fail",
                                      VideoLoadSuccess = "ad_v_load_suc", VideoShow = "ad_v_show",
                                      VideoShowFailed = "ad_v_show_fail", VideoWatchFailed = "ad_v_watch_fail",
                                      VideoWatchSuccess = "ad_v_watch_suc", VideoWatchSuccess2 = "ad_v_watch_suc_2",
                                      VideoOverTime = "ad_v_over_time", VideoLoadNewAd = "ad_v_load_new";
    static constexpr std::string_view PopPushTip = "pop_push_tip", PopPushTipBack = "pop_push_back",
                                      PopPushCancel = "pop_push_cancel", PopPushOk = "pop_push_ok",
                                      FirstNoticeResult = "first_notice_result", NoticeResult = "notice_result";
    static constexpr std::string_view AdMusicStart = "ad_music_game_start", GoMusicLink = "go_music_game_link",
                                      CloseMusicLink = "close_music_game_link";
    static constexpr std::string_view FirstReborn = "first_reborn", ShowCarToon = "cartoon_start",
                                      HideCarToon = "cartoon_end", ShowMainScene = "show_main_scene";
    static constexpr std::string_view StartLoginGP = "login_start", LoginGpSuccess = "login_success",
                                      LoginGpFailed = "login_failed";
};

// LoadingEvent logs the number, not the name, so inserting a value shifts the meaning of those
// after it. The explicit 15 and 18 leave gaps that must stay: CheckPermissionEnd is 19 because it
// follows ShowPopNotice.
NAMED_ENUM(LoadingLogType, None, ShowLoading, StartLoadMgr, LoadAdSDK, LoadTable, LoadUIPkg, EndLoadMgr, LoadTipCfg,
           StartLoginLocal, SuccessLoginLocal, FailedLoginLocal, PrepareSceneData, StartLoadScene, EndLoadScene,
           CheckPermission = 15, ShowPopNotice = 18, CheckPermissionEnd, TryEnterGame, InitShopLogic, RefreshNotice,
           HideLoading);

// The analytics events. They go to a file in the data folder and nowhere else.
class FireBaseSDK : public BSingleton<FireBaseSDK> {
public:
    // Also lets the world boss start.
    void InitFireBase();

    void LogEvent(std::string_view name);
    void LogVideoEvent(std::string_view name, std::string_view source);
    // The message is logged under the key "reason".
    void LogVideoFailed(std::string_view name, std::string_view msg);
    void LogAdPos(std::string_view pos, std::string_view result);
    void LogNoticeResult(std::string_view name, bool open);
    void LogIdleCash(IdleCashLogType type);
    void LoadingEvent(LoadingLogType type);
};

// The milestones that count for attribution, in the same file.
class AFSDK : public BSingleton<AFSDK> {
public:
    void LogEvent(std::string_view name);
};

// Notes in the same file, once an hour, how many frames were slow.
class PerformanceTunerMgr : public BSingleton<PerformanceTunerMgr> {
public:
    // Connects OnFrame to the frame signal; frames before this are not counted.
    void Init() override;

private:
    void OnFrame(float seconds);

    // Seconds summed since the last report. It is a double because a float near 3600 moves in
    // steps of about 0.00024, which would add up over many short frames.
    double elapsed = 0;
    // Restarts together with slowFrames and elapsed, so slowFrames cannot exceed it. An hour at 60
    // frames a second gives 216,000.
    int frames = 0;
    int slowFrames = 0;
};
