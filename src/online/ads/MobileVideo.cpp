/*
 * Keeps one rewarded video loaded and plays it. Load requests a video, OnLoaded stores it or plans
 * a retry, and Update runs the timers for slow requests, retries and ageing. Play shows the video,
 * and its end or failure goes through OnClosed, which dispatches VideoClosed and loads the next.
 */
#include "online/ads/MobileVideo.h"

#include "config/SDKConfig.h"
#include "contracts/SDKEvent.h"
#include "core/BEventMgr.h"
#include "online/services/Analytics.h"

namespace {

constexpr float ageCheckSeconds = 30;
constexpr double staleMinutes = 50;
constexpr double clockSetBackMinutes = 10;

}  // namespace

void MobileVideo::Load(bool force) {
    if (!force && _video && _video->CanShow()) {
        state = VideoLoadState::LoadSuccess;
        return;
    }
    // Even a forced load is dropped while a request is under way.
    if (state == VideoLoadState::Loading) return;
    state = VideoLoadState::Loading;
    _loadTimer = 0;
    service.Load(_id, [this](auto video, const std::string& error) { OnLoaded(std::move(video), error); });
    BEventMgr::I().dispatchEvent(SDKEvent::VideoLoading);
    FireBaseSDK::I().LogEvent(RecordEvent::VideoRequest);
}

void MobileVideo::OnLoaded(std::unique_ptr<platform::RewardedAd> video, const std::string& error) {
    _video = std::move(video);
    if (!_video) {
        state = VideoLoadState::LoadFailed;
        BEventMgr::I().dispatchEvent(SDKEvent::VideoLoadFailed);
        FireBaseSDK::I().LogVideoFailed(RecordEvent::VideoLoadFailed, error);
        // With a ReloadMaxCount of 3, the first three failures in a row each plan a retry and the
        // fourth does not. A success resets the count.
        if (curRetryCount >= SDKConfig::I().ReloadMaxCount) return;
        needRetry = true;
        ++curRetryCount;
        return;
    }
    state = VideoLoadState::LoadSuccess;
    successTime = DateTime::Now();
    curRetryCount = 0;
    const std::string adapter = _video->Adapter();
    // "a.b.Cde" becomes "Cde". Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the
    // whole name stays.
    adSource = adapter.empty() ? AdResultInfo::DefaultSource : adapter.substr(adapter.rfind('.') + 1);
    BEventMgr::I().dispatchEvent(SDKEvent::VideoLoadSuccess);
    FireBaseSDK::I().LogVideoEvent(RecordEvent::VideoLoadSuccess, adSource);
}

void MobileVideo::Update(float dt) {
    // The request is not cancelled here. A video that arrives later still goes to OnLoaded, which
    // takes it in any state.
    if (state == VideoLoadState::Loading && (_loadTimer += dt) >= SDKConfig::I().LoadMaxTime) {
        state = VideoLoadState::LoadFailed;
        BEventMgr::I().dispatchEvent(SDKEvent::VideoLoadFailed);
        FireBaseSDK::I().LogEvent(RecordEvent::VideoOverTime);
    }
    if (state == VideoLoadState::LoadSuccess && (_lifeTimer += dt) >= ageCheckSeconds) CheckAge();
    if (needRetry && (_timer += dt) >= SDKConfig::I().ReloadSpace) {
        needRetry = false;
        _timer = 0;
        Load(false);
    }
}

void MobileVideo::CheckAge() {
    _lifeTimer = 0;
    const double minutes = (DateTime::Now() - successTime).TotalMinutes();
    if (minutes > staleMinutes) FireBaseSDK::I().LogEvent(RecordEvent::VideoLoadNewAd);
    // At 51 minutes the video is replaced, at 40 it stays. A clock turned back makes the age
    // negative: -5 is tolerated, -11 reloads. The load is forced because a stale video may still
    // say that it can show.
    if (minutes > staleMinutes || minutes < -clockSetBackMinutes) Load(true);
}

bool MobileVideo::Play() {
    if (!_video || !_video->CanShow()) {
        Load(false);
        return false;
    }
    _rewardSuccess = false;
    _video->Show({
        .opened = [this] { FireBaseSDK::I().LogVideoEvent(RecordEvent::VideoShow, adSource); },
        .rewarded = [this] { _rewardSuccess = true; },
        .closed = [this] { OnClosed(_rewardSuccess); },
        .failed =
            [this] {
                FireBaseSDK::I().LogVideoEvent(RecordEvent::VideoShowFailed, adSource);
                // A failed show closes as unrewarded, so VideoClosed follows here too.
                OnClosed(false);
            },
    });
    return true;
}

void MobileVideo::OnClosed(bool rewarded) {
    BEventMgr::I().dispatchEvent(SDKEvent::VideoClosed, AdResultInfo{rewarded, adSource});
    Load(false);
}
