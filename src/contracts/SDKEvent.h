#pragma once

#include <string_view>

// What the device and its services report. One without a payload named here carries none.
struct SDKEvent {
    static constexpr std::string_view OnTouchBack = "OnTouchBack";
    static constexpr std::string_view OnAppPause = "OnAppPause";
    static constexpr std::string_view OnAppResume = "OnAppResume";    // double, seconds away
    static constexpr std::string_view OnNetChanged = "OnNetChanged";  // bool, reachable
    static constexpr std::string_view VideoLoading = "VideoLoading";
    static constexpr std::string_view VideoLoadSuccess = "VideoLoadSuccess";
    static constexpr std::string_view VideoLoadFailed = "VideoLoadFailed";
    static constexpr std::string_view VideoClosed = "VideoClosed";                  // AdResultInfo
    static constexpr std::string_view GooglePlayLoginBack = "GooglePlayLoginBack";  // bool, signed in
    static constexpr std::string_view GooglePlayLogoutBack = "GooglePlayLogoutBack";
    static constexpr std::string_view IOSCloudDataBack = "IOSCloudDataBack";
    static constexpr std::string_view NoticePopCallBack = "NoticePopCallBack";  // bool, opens the settings
};
