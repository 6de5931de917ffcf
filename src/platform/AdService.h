#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// A loaded video. Destroying it releases it.
class RewardedAd {
public:
    struct Listener {
        std::function<void()> opened, rewarded, closed, failed;
    };

    virtual ~RewardedAd() = default;
    virtual bool CanShow() const = 0;
    virtual void Show(Listener listener) = 0;
    // Who served it, as a dotted class name; may be empty.
    virtual std::string Adapter() const = 0;
};

// A source of rewarded videos, which answers on the main thread on a later frame. A desktop has none.
class AdService {
public:
    // Gets the video, or null and the reason.
    using Loaded = std::function<void(std::unique_ptr<RewardedAd>, const std::string& error)>;

    virtual ~AdService() = default;
    virtual void Initialise(std::function<void()> ready) = 0;
    virtual void Load(const std::string& unit, Loaded loaded) = 0;
};

}  // namespace platform
