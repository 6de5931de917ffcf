#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Record.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Which bundle holds an asset, and which must be loaded before it.
struct BundleInfo {
    std::string inABName;
    uint32_t CRC = 0;
    std::string Hash128;
    std::vector<std::string> deps;
    RECORD_FIELDS(inABName, CRC, Hash128, deps)
};

// Serves text assets from bundles, so that an update can replace what shipped. A bundle is a gzipped JSON object from
// asset path to content. Until LoadAbConfig has found a map, it has nothing.
class BundleLoader {
public:
    using AssetBundle = engine::OrderedMap<std::string, std::string>;

    static constexpr std::string_view AB_PATH_ROOT = "assets";
    static constexpr std::string_view AB_CONFIG_NAME = "sourceJsonInfo.json";
    static constexpr std::string_view ASSET_BUNDLES_ROOT = "AssetBundles";

    // Reads the map in the data folder, keeping the old one if that fails, and forgets the loaded bundles.
    void LoadAbConfig();

    // The asset's content, valid until the next LoadAbConfig; null when no bundle has it.
    const std::string* LoadAssetSync(std::string_view assetPath);
    // A downloaded bundle comes before a shipped one.
    const AssetBundle* LoadAssetBundleSync(std::string_view bundleName);

    // The same at one bundle a frame.
    engine::Routine LoadAssetAsync(std::string assetPath, std::function<void(const std::string*)> callback);
    engine::Routine LoadAssetBundleAsync(std::string bundleName);

private:
    // The map's entry, whose key is the asset's full path.
    const std::pair<std::string, BundleInfo>* GetBundleInfoByAssetPath(std::string_view assetPath) const;

    engine::OrderedMap<std::string, BundleInfo> bundleInfoMap;
    std::map<std::string, AssetBundle> assetBundleCache;
};
