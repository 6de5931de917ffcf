#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/time/Routine.h"

// Hears true when the watch counts.
using VideoCallBack = std::function<void(bool)>;

// Where the game meets the device: it turns the back key, the network and absences into SDKEvents, and starts the
// videos.
class SDKMgr : public BSingleton<SDKMgr> {
public:
    void Init() override;
    engine::Routine InitSDK();

    // True in the development build, which says so as it starts.
    bool IsDebug() const { return debug; }
    void SetDebug(bool value) { debug = value; }

    // As last polled.
    bool NetAvailable() const { return netState; }

    void WatchVideo(VideoCallBack callBack, const std::string& pos);

    // The window reports these by itself. The house advertisement, which suspends nothing on a desktop, calls them.
    void OnPause();
    void OnResume(double secondsAway);

private:
    void Update(float dt);

    bool debug = false;
    bool netState = false;
    float _timer = 0;
};
