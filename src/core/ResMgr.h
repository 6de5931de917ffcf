#pragma once

#include "core/BundleLoader.h"
#include "core/Singleton.h"
#include "engine/time/Routine.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class Node;
struct Picture;
struct SkeletonData;
}  // namespace engine

struct AudioClip {
    std::string path;
};

struct TextAsset {
    std::string text;
};

// One loaded asset, of whatever kind its path names.
struct ResItem {
    std::variant<AudioClip, TextAsset, const engine::Picture*, const engine::SkeletonData*> asset;

    template <class T>
    const T* As() const {
        if constexpr (std::is_same_v<T, AudioClip> || std::is_same_v<T, TextAsset>)
            return std::get_if<T>(&asset);
        else
            return std::holds_alternative<const T*>(asset) ? std::get<const T*>(asset) : nullptr;
    }
};

// Loads assets by path, from downloaded bundles first, and keeps them. Letter case in a path does not matter.
class ResMgr : public BMonoSingleton<ResMgr> {
public:
    // Null when there is nothing at the path, or something of another kind.
    template <class T>
    const T* LoadAssetSync(std::string_view path) {
        const ResItem* item = Load(path);
        return item ? item->As<T>() : nullptr;
    }

    // Calls back exactly once: at once for a cached asset, else on a later frame.
    template <class T>
    engine::Routine LoadAssetAsync(std::string path, std::function<void(const T*)> callback) {
        if (!Cached(path)) co_await engine::NextFrame{};
        callback(LoadAssetSync<T>(path));
    }

    // A new scene object at the scene's root that shows the skeleton or picture at the path, named after the path's
    // last part. Throws std::runtime_error when there is neither.
    engine::Node* LoadGoSync(std::string_view path);

    BundleLoader bundleLoader;

private:
    const ResItem* Cached(std::string_view path) const;
    const ResItem* Load(std::string_view path);
    std::optional<ResItem> Fetch(std::string_view path);

    std::map<std::string, ResItem> resItemMap;
};
