#pragma once

#include <deque>

#include "core/Singleton.h"
#include "online/ads/MobileVideo.h"
#include "online/services/SDKMgr.h"

// Serves every request for a rewarded video: from a slot that is ready, or else with the house advertisement.
class AdMgr : public BSingleton<AdMgr> {
public:
    // Before InitAd. Without a service there are no slots.
    void SetService(std::unique_ptr<platform::AdService> value) { service = std::move(value); }
    void InitAd();
    void Update(float dt);

    VideoLoadState GetVideoState() const;
    void PreloadVideo();
    void DestroyVideo();
    // `pos` names the place in the game that asks.
    void ShowRewardVideo(VideoCallBack callBack, std::string pos);

private:
    MobileVideo* ReadySlot(const std::string& pos);
    void OnClosed(AdResultInfo result);

    std::unique_ptr<platform::AdService> service;
    std::deque<MobileVideo> videos;
    bool _init = false;
    bool _adInitSuccess = false;
    VideoCallBack _callback;
    DateTime _adStartTime;
};
