/*
 * Finds assets by path, keeps them in a map and builds scene objects from them. Load asks Cached
 * first and calls Fetch only on a miss; LoadGoSync takes the same way through LoadAssetSync.
 * Entries are not removed, and a std::map leaves them in place as it grows, so pointers to them
 * stay valid while the manager lives.
 */
#include "core/ResMgr.h"

#include "core/Format.h"
#include "engine/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"

#include <stdexcept>

const ResItem* ResMgr::Cached(std::string_view path) const {
    const auto entry = resItemMap.find(Strings::ToLower(path));
    return entry == resItemMap.end() ? nullptr : &entry->second;
}

const ResItem* ResMgr::Load(std::string_view path) {
    if (const ResItem* item = Cached(path)) return item;
    std::optional<ResItem> item = Fetch(path);
    // A miss is not stored, so the next call looks again.
    return item ? &resItemMap.emplace(Strings::ToLower(path), std::move(*item)).first->second : nullptr;
}

// The first source that knows the path decides the kind, and a bundled file always becomes a
// TextAsset.
std::optional<ResItem> ResMgr::Fetch(std::string_view path) {
    if (const std::string* bundled = bundleLoader.LoadAssetSync(path)) return ResItem{TextAsset{*bundled}};
    if (engine::FindSound(path)) return ResItem{AudioClip{std::string(path)}};
    if (const auto* skeleton = engine::FindSkeleton(path)) return ResItem{skeleton};
    if (const auto* picture = engine::FindPicture(path)) return ResItem{picture};
    if (auto text = engine::FindText(path)) return ResItem{TextAsset{std::move(*text)}};
    return std::nullopt;
}

engine::Node* ResMgr::LoadGoSync(std::string_view path) {
    engine::Node& root = engine::Scene::I().Root();
    engine::Node* copy = nullptr;
    if (const auto* skeleton = LoadAssetSync<engine::SkeletonData>(path))
        copy = root.Add<engine::Skeleton>(skeleton);
    else if (const auto* picture = LoadAssetSync<engine::Picture>(path))
        copy = root.Add<engine::Sprite>("", picture);
    else
        throw std::runtime_error(Format("__not_found_prefab:{0}", path));
    // Split gives at least one piece, so back() is valid even for a path without a slash.
    copy->name = Strings::Split(path, '/').back();
    return copy;
}
