#pragma once

#include "core/Singleton.h"
#include "engine/skeleton/Skeleton.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Makes the animated figures and effects, and keeps those that are handed back for the next request.
class SpineFactory : public BSingleton<SpineFactory> {
public:
    // An active skeleton at the origin of `parent`; null for an empty name.
    engine::Skeleton* GetSpineAnimation(std::string_view name, engine::Node* parent = nullptr);
    // A skeleton is its own scene object.
    engine::Skeleton* GetSpineObject(std::string_view name, engine::Node* parent = nullptr) {
        return GetSpineAnimation(name, parent);
    }

    // Stops it and ends its tweens and timers. Its listeners and swapped pictures stay: the caller undoes those.
    // Anything that is not a skeleton is destroyed.
    void RecoveryToPool(engine::Node* spineObj);
    // Destroys what is in the pool.
    void Destory();

    static bool ChangeSlot(engine::Skeleton* spine, std::string_view targetSlotName, std::string_view newSpPath);
    // A hit or damage area as authored; empty when the skeleton has no such box.
    static engine::Rect ParseSpineRect(const engine::Skeleton* spine, std::string_view slotName,
                                       std::string_view boxName);
    static const engine::SkeletonData* BuildSkeletonDataAsset(std::string_view path) {
        return engine::LoadSkeleton(path);
    }

private:
    engine::Skeleton* TakeFromPool(std::string_view name);

    engine::Weak<engine::Node> _root;
    std::map<std::string, std::vector<engine::Weak<engine::Skeleton>>, std::less<>> _spineObjs;
};

class SpineLogic {
public:
    // Shows the picture at newSpPath in a slot. False, with the slot unchanged, when either is missing.
    static bool ChangeSlot(engine::Skeleton* spine, std::string_view targetSlotName, std::string_view newSpPath);
};
