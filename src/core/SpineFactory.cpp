/*
 * Hands out skeletons by name and keeps returned ones for reuse, in one pool per name. A returned
 * skeleton is stopped, reset and parked, inactive, under a node that belongs to the factory; the
 * next request for that name takes it out again and activates it. The pools hold weak handles, so
 * a skeleton destroyed while parked is skipped when its turn comes.
 */
#include "core/SpineFactory.h"

#include "core/BLog.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace {

void PlaceAtOrigin(engine::Node& node, engine::Node* parent) {
    node.SetParent(parent);
    node.position = {};
    node.scale = {1, 1};
    node.rotation = 0;
}

}  // namespace

// Without a parent, a new skeleton goes under the scene root, while a pooled one stays under the
// factory's node, where RecoveryToPool has already put it at the origin.
engine::Skeleton* SpineFactory::GetSpineAnimation(std::string_view name, engine::Node* parent) {
    if (name.empty()) return nullptr;
    engine::Skeleton* spine = TakeFromPool(name);
    if (!spine) return (parent ? *parent : engine::Scene::I().Root()).Add<engine::Skeleton>(name);
    if (parent) PlaceAtOrigin(*spine, parent);
    spine->SetActive(true);
    return spine;
}

engine::Skeleton* SpineFactory::TakeFromPool(std::string_view name) {
    const auto entry = _spineObjs.find(name);
    if (entry == _spineObjs.end()) return nullptr;
    engine::Skeleton* spine = nullptr;
    // The pop also runs after the pass that finds a live skeleton, so the one handed out leaves
    // the pool. With [A, gone], the first pass drops the dead handle and the second takes A,
    // leaving the pool empty.
    for (auto& pool = entry->second; !spine && !pool.empty(); pool.pop_back()) spine = pool.back().Get();
    return spine;
}

void SpineFactory::RecoveryToPool(engine::Node* spineObj) {
    if (!spineObj || spineObj->Destroyed()) return;
    auto* spine = dynamic_cast<engine::Skeleton*>(spineObj);
    if (!spine) return spineObj->Destroy();

    // The parent test below spares most returns the search, but cannot decide alone: a skeleton
    // taken without a parent is still under the factory's node while in use.
    auto& pool = _spineObjs[spine->name];
    // Pooled twice, it would later be handed to two owners.
    if (spine->Parent() == _root.Get() && std::find(pool.begin(), pool.end(), spine) != pool.end()) return;

    // Whatever the last user set is put back to defaults here, since GetSpineAnimation only places
    // and activates a pooled skeleton.
    spine->Stop();
    spine->EndActivity();
    spine->timeScale = 1;
    spine->unscaledTime = false;
    spine->color = {};
    spine->masked = false;
    spine->SetActive(false);
    // The handle is weak, so the node is made on the first return and again if it has been
    // destroyed since.
    if (!_root) _root = engine::Scene::I().Root().Add("SpineFactory");
    PlaceAtOrigin(*spine, _root.Get());
    pool.emplace_back(spine);
}

// Skeletons still in use are not in a pool and so are left alone.
void SpineFactory::Destory() {
    for (const auto& [name, pool] : _spineObjs)
        for (const auto& spine : pool)
            if (spine) spine->Destroy();
    _spineObjs.clear();
}

bool SpineFactory::ChangeSlot(engine::Skeleton* spine, std::string_view targetSlotName, std::string_view newSpPath) {
    return SpineLogic::ChangeSlot(spine, targetSlotName, newSpPath);
}

engine::Rect SpineFactory::ParseSpineRect(const engine::Skeleton* spine, std::string_view slotName,
                                          std::string_view boxName) {
    return spine->BoundingBox(slotName, boxName).value_or(engine::Rect());
}

bool SpineLogic::ChangeSlot(engine::Skeleton* spine, std::string_view targetSlotName, std::string_view newSpPath) {
    // An empty path fails silently, while the failures below are logged.
    if (newSpPath.empty()) return false;
    const engine::Picture* picture = engine::FindPicture(newSpPath);
    if (!picture) {
        BLog::LogError("替换部件失败：未找到Sprite资源 => {0}", newSpPath);
    } else if (spine->Data().FindSlot(targetSlotName) < 0) {
        BLog::LogError("替换部件失败 未找到Slot : {0}[{1}]", spine->name, targetSlotName);
    } else if (!spine->SetSlotPicture(targetSlotName, picture)) {
        BLog::LogError("替换部件失败 Attachment为null : {0}[{1}]", spine->name, targetSlotName);
    } else {
        return true;
    }
    return false;
}
