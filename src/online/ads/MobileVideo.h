#pragma once

#include <memory>
#include <string>

#include "core/DateTime.h"
#include "engine/base/NamedEnum.h"
#include "platform/AdService.h"

NAMED_ENUM(VideoLoadState, None, Loading, LoadSuccess, LoadFailed);

struct AdResultInfo {
    static constexpr const char* DefaultSource = "defaultAd";

    bool success = false;
    std::string adSource = DefaultSource;
};

// One advert unit's slot. It keeps a video ready: it loads one, retries after a failure, and replaces one grown stale.
class MobileVideo {
public:
    MobileVideo(platform::AdService& service, std::string id) : service(service), _id(std::move(id)) {}

    VideoLoadState State() const { return state; }
    void Load(bool force);
    void Update(float dt);

    // False when the video turns out not to be showable. Otherwise SDKEvent::VideoClosed follows.
    bool Play();
    void Destroy() { _video.reset(); }

private:
    void OnLoaded(std::unique_ptr<platform::RewardedAd> video, const std::string& error);
    void OnClosed(bool rewarded);
    void CheckAge();

    platform::AdService& service;
    std::string _id;
    std::unique_ptr<platform::RewardedAd> _video;
    VideoLoadState state = VideoLoadState::None;
    std::string adSource = AdResultInfo::DefaultSource;
    DateTime successTime;
    bool _rewardSuccess = false;
    bool needRetry = false;
    int curRetryCount = 0;
    float _timer = 0;  // towards the next retry
    float _loadTimer = 0;
    float _lifeTimer = 0;
};
