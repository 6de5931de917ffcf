/*
 * Hands out rewarded videos from a set of slots and tells the asker whether the reward was earned.
 * InitAd builds one slot per configured id and starts loading once the service is ready; Update
 * then drives their timers. ShowRewardVideo keeps the asker's callback until the VideoClosed event
 * brings the result to OnClosed, which refills the slots and answers. When no slot can play, the
 * house advertisement answers instead.
 */
#include "online/ads/AdMgr.h"

#include <algorithm>
#include <utility>

#include "config/SDKConfig.h"
#include "contracts/SDKEvent.h"
#include "contracts/UiPort.h"
#include "core/AudioMgr.h"
#include "core/BEventMgr.h"
#include "online/services/Analytics.h"
#include "playerdata/PlayerUtil.h"

namespace {

// Some sources never report the reward, so a watch this long counts without it.
constexpr double watchedSeconds = 28;

}  // namespace

void AdMgr::InitAd() {
    if (std::exchange(_init, true) || !service) return;
    // A slot's callbacks hold its address, so the slots live in a deque, where emplace_back leaves
    // the earlier ones in place.
    for (const std::string& id : SDKConfig::I().AndroidVideoId) videos.emplace_back(*service, id);
    service->Initialise([this] {
        _adInitSuccess = true;
        PreloadVideo();
    });
    BEventMgr::I().addEvent(SDKEvent::VideoClosed, this, &AdMgr::OnClosed);
}

void AdMgr::Update(float dt) {
    if (!_adInitSuccess) return;
    for (MobileVideo& slot : videos) slot.Update(dt);
}

VideoLoadState AdMgr::GetVideoState() const {
    const auto any = [&](VideoLoadState state) { return std::ranges::count(videos, state, &MobileVideo::State) > 0; };
    if (PlayerUtil::I().NoAds() || any(VideoLoadState::LoadSuccess)) return VideoLoadState::LoadSuccess;
    return any(VideoLoadState::Loading) ? VideoLoadState::Loading : VideoLoadState::LoadFailed;
}

void AdMgr::PreloadVideo() {
    for (MobileVideo& slot : videos) slot.Load(false);
}

void AdMgr::DestroyVideo() {
    for (MobileVideo& slot : videos) slot.Destroy();
}

MobileVideo* AdMgr::ReadySlot(const std::string& pos) {
    // With one configured id, index 1 is out of range and the search below takes slot 0 if it is
    // loaded.
    const size_t preferred = pos == "GoldRewardPop" ? 0 : 1;
    if (preferred < videos.size() && videos[preferred].State() == VideoLoadState::LoadSuccess)
        return &videos[preferred];
    const auto first = std::ranges::find(videos, VideoLoadState::LoadSuccess, &MobileVideo::State);
    return first == videos.end() ? nullptr : &*first;
}

void AdMgr::ShowRewardVideo(VideoCallBack callBack, std::string pos) {
    _adStartTime = DateTime::Now();
    if (pos.empty()) pos = "none";
    if (MobileVideo* slot = ReadySlot(pos); slot && slot->Play()) {
        FireBaseSDK::I().LogAdPos(pos, "success");
        AudioMgr::I().PauseBGM(0);
        _callback = std::move(callBack);
        return;
    }
    // Our own film stands in, and what is worth knowing is whether it gave the reward: the service's own failures have
    // events of their own.
    UiPort::I().ShowHouseAd([callBack = std::move(callBack), pos](bool watched) {
        FireBaseSDK::I().LogAdPos(pos, watched ? "house" : "house_failed");
        if (callBack) callBack(watched);
    });
}

void AdMgr::OnClosed(AdResultInfo result) {
    // Destroy leaves a ready slot's state at LoadSuccess; PreloadVideo below finds its video gone
    // and requests a new one.
    DestroyVideo();
    // Counted from the request to show: closing after 30 seconds without a reported reward still
    // pays, as 30 is at least 28, while closing after 10 does not.
    const bool longEnough = (DateTime::Now() - _adStartTime).TotalSeconds() >= watchedSeconds;
    FireBaseSDK::I().LogVideoEvent(result.success ? RecordEvent::VideoWatchSuccess
                                   : longEnough   ? RecordEvent::VideoWatchSuccess2
                                                  : RecordEvent::VideoWatchFailed,
                                   result.adSource);
    PreloadVideo();
    // The callback is taken out before it runs, so a second VideoClosed pays nothing and the asker
    // may request another video from inside it.
    if (const VideoCallBack asker = std::exchange(_callback, {})) asker(result.success || longEnough);
    AudioMgr::I().ResumeBGM();
}
