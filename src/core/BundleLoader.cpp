/*
 * Finds a text asset by path in the map that LoadAbConfig reads, then fetches its content from the
 * bundle the map names. LoadAssetSync loads the dependencies first and then the bundle itself; the
 * cache holds what has been read, so repeated requests skip the disk. The async routines fill the
 * same cache over several frames and leave the final lookup to LoadAssetSync.
 */
#include "core/BundleLoader.h"

#include "core/BLog.h"
#include "core/FileHelper.h"
#include "core/Util.h"
#include "engine/base/Files.h"

namespace {

namespace fs = std::filesystem;

std::string WithoutExtension(std::string_view path) {
    return Strings::ToLower(fs::path(path).replace_extension().string());
}

std::optional<BundleLoader::AssetBundle> ReadBundle(const fs::path& file) {
    try {
        if (const auto bytes = engine::ReadFile(file))
            return engine::FromJson<BundleLoader::AssetBundle>(Util::Decompress(*bytes));
    } catch (const std::runtime_error& error) {
        BLog::LogError("damaged bundle {0}: {1}", file.string(), error.what());
    }
    return std::nullopt;
}

}  // namespace

void BundleLoader::LoadAbConfig() {
    if (auto map = engine::TryFromJson<decltype(bundleInfoMap)>(FileHelper::ReadFile(AB_CONFIG_NAME, true)))
        bundleInfoMap = std::move(*map);
    assetBundleCache.clear();
}

const std::pair<std::string, BundleInfo>* BundleLoader::GetBundleInfoByAssetPath(std::string_view assetPath) const {
    // Both sides are compared in lower case and without extension, so neither tells two assets
    // apart; the first match in the map wins.
    const std::string wanted = WithoutExtension(Format("{0}/{1}", AB_PATH_ROOT, assetPath));
    for (const auto& entry : bundleInfoMap)
        if (WithoutExtension(entry.first) == wanted) return &entry;
    return nullptr;
}

const std::string* BundleLoader::LoadAssetSync(std::string_view assetPath) {
    const auto* entry = GetBundleInfoByAssetPath(assetPath);
    if (!entry) return nullptr;
    const auto& [fullPath, info] = *entry;
    // The results are ignored: a missing dependency does not stop the asset.
    for (const std::string& dependency : info.deps) LoadAssetBundleSync(dependency);
    const AssetBundle* bundle = LoadAssetBundleSync(info.inABName);
    return bundle ? bundle->Find(fullPath) : nullptr;
}

const BundleLoader::AssetBundle* BundleLoader::LoadAssetBundleSync(std::string_view bundleName) {
    if (!ResUtils::StaysInside(bundleName)) return nullptr;
    const std::string key = Strings::ToLower(bundleName);
    if (const auto cached = assetBundleCache.find(key); cached != assetBundleCache.end()) return &cached->second;
    auto bundle = ReadBundle(fs::path(ResUtils::GetPersistentPath()) / bundleName);
    if (!bundle) bundle = ReadBundle(engine::ContentPath(ASSET_BUNDLES_ROOT) / bundleName);
    // A failed read is not remembered, so the next request tries the disk again. References into a
    // std::map survive later insertions, which keeps pointers handed out earlier valid.
    return bundle ? &(assetBundleCache[key] = std::move(*bundle)) : nullptr;
}

engine::Routine BundleLoader::LoadAssetAsync(std::string assetPath, std::function<void(const std::string*)> callback) {
    if (const auto* entry = GetBundleInfoByAssetPath(assetPath)) {
        // A copy, since the map may be replaced while we wait.
        const BundleInfo info = entry->second;
        for (const std::string& dependency : info.deps) co_await LoadAssetBundleAsync(dependency);
        co_await LoadAssetBundleAsync(info.inABName);
    }
    // Looks the entry up afresh. An unknown asset arrives here without waiting, and the callback
    // still runs, with null.
    callback(LoadAssetSync(assetPath));
}

engine::Routine BundleLoader::LoadAssetBundleAsync(std::string bundleName) {
    if (assetBundleCache.contains(Strings::ToLower(bundleName))) co_return;
    co_await engine::NextFrame{};
    LoadAssetBundleSync(bundleName);
}
