#pragma once

#include "core/BLocalization.h"
#include "platform/Device.h"

#include <string>
#include <string_view>

// The game's way to the device. Each call returns at once and learns nothing of the outcome.
class DeviceMgr {
public:
    // A brief message over the whole game.
    static void ShowTip(const std::string& msg) { platform::Device::I().toast.Emit(msg); }
    static void SendEmail(std::string_view to, std::string_view title, std::string_view body, std::string_view file) {
        platform::Device::I().SendEmail(to, title, body, file, BLocalization::Local("Device_NoMail", to, file));
    }
    static void OpenURL(std::string_view url) {
        platform::Device::I().OpenUrl(url, BLocalization::Local("Device_NoBrowser", url));
    }
    // Opens the folder that holds the file, or else says where it is.
    static void ShowFile(const std::filesystem::path& file) {
        const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
        platform::Device::I().OpenFolder(
            folder, BLocalization::Local("Device_NoFolder", file.filename().string(), folder.string()));
    }
};
