/*
 * Turns the frame's signals and a periodic network check into SDKEvents, and passes video requests
 * on to the ad manager. Init connects the handlers, and from then on Update drives the polling;
 * the ad manager's own Update runs only while the last poll found a network.
 */
#include "online/services/SDKMgr.h"

#include "contracts/SDKEvent.h"
#include "core/BEventMgr.h"
#include "engine/frame/Frame.h"
#include "engine/input/Input.h"
#include "online/ads/AdMgr.h"
#include "online/net/NetMgr.h"

namespace {

constexpr float networkPollSeconds = 2;

}  // namespace

void SDKMgr::Init() {
    engine::Frame& frame = engine::Frame::I();
    frame.update.Connect(this, &SDKMgr::Update);
    frame.paused.Connect(this, &SDKMgr::OnPause);
    frame.resumed.Connect(this, &SDKMgr::OnResume);
}

engine::Routine SDKMgr::InitSDK() {
    AdMgr::I().InitAd();
    co_await engine::NextFrame{};
}

void SDKMgr::WatchVideo(VideoCallBack callBack, const std::string& pos) {
    AdMgr::I().ShowRewardVideo(std::move(callBack), pos);
}
void SDKMgr::OnPause() { BEventMgr::I().dispatchEvent(SDKEvent::OnAppPause); }
void SDKMgr::OnResume(double secondsAway) { BEventMgr::I().dispatchEvent(SDKEvent::OnAppResume, secondsAway); }

void SDKMgr::Update(float dt) {
    // The rest of the update is skipped when this fires, so neither the poll timer nor the ads
    // advance on that frame.
    if (engine::Input::I().KeyPressed(engine::Key::Escape)) return BEventMgr::I().dispatchEvent(SDKEvent::OnTouchBack);

    if ((_timer += dt) > networkPollSeconds) {
        _timer = 0;
        // Only a change is announced. `netState` starts false, so the first poll that finds a
        // network preloads a video and dispatches the event.
        if (netState != NetMgr::NetEnable()) {
            netState = !netState;
            if (netState) AdMgr::I().PreloadVideo();
            BEventMgr::I().dispatchEvent(SDKEvent::OnNetChanged, netState);
        }
    }
    if (netState) AdMgr::I().Update(dt);
}
