#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

struct Picture;

// A baked figure or effect, shared by every Skeleton that shows it. Logical pixels, y up, degrees, seconds.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;  // always an earlier bone
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    // Back to front.
    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = -1;
        Color color;
        bool additive = false;
    };
    struct Attachment {
        int slot = 0;
        std::string name;
        const Picture* picture = nullptr;  // none: a bounding box
        Rect area;                         // in the space of the slot's bone
    };

    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Red, Green, Blue, Attachment };
    enum class Curve { Linear, Step, InQuad, OutQuad, InOutSine, OutBack };
    struct Key {
        float time, value;
        Curve curve;  // leads to the next key
    };
    struct Track {
        int target = 0;  // a bone or a slot
        Property property = Property::X;
        std::vector<Key> keys;

        bool MovesBone() const { return property <= Property::ScaleY; }
        float ValueAt(float time) const;
    };
    struct Event {
        float time;
        std::string name;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Track> tracks;
        std::vector<Event> events;  // in time order

        bool HasEvent(std::string_view eventName) const;
    };

    // Throws std::runtime_error on a text that is not a sound skeleton.
    static SkeletonData Parse(std::string path, std::string_view json);

    // Indices; -1 for none.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindAttachment(int slot, std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    std::string path;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Attachment> attachments;
    std::vector<Animation> animations;
};

// By resource path; the data lives until ResetGlobals().
const SkeletonData* FindSkeleton(std::string_view path);
// The same, but a missing skeleton is logged as an error, once.
const SkeletonData* LoadSkeleton(std::string_view path);
// Every skeleton whose path starts so, sorted.
std::vector<std::string> SkeletonPaths(std::string_view prefix = {});

}  // namespace engine
