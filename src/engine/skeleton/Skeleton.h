#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Plays one animation at a time of a baked figure or effect. It keeps time and reports events whenever it is active,
// seen or not, and works out its pose only when something draws it or asks. Results are in world units.
class Skeleton : public Behaviour {
public:
    // Named after the path. Without data it shows nothing, and every animation counts as missing.
    explicit Skeleton(std::string_view path);
    explicit Skeleton(const SkeletonData* data);

    const SkeletonData& Data() const { return *data; }
    bool HasAnimation(std::string_view animation) const { return data->FindAnimation(animation); }

    // Replaces what was playing, and shows the new animation's pose at `startTime` at once. A missing animation is
    // logged, shows the setup pose and, unless it loops, completes at the next update.
    void Play(std::string_view animation, bool loop = false, float startTime = 0);
    // Clears the track, without completion. The pose stays.
    void Stop();
    // The animation on the track, also after it has completed; empty for none.
    const std::string& AnimationName() const { return track.name; }

    // Neither touches the track: one that is playing takes over again when its time next moves.
    void SetToSetupPose();
    void PoseAt(std::string_view animation, float time = 0);

    // In the present pose, relative to this node.
    std::optional<Vec2> BonePosition(std::string_view bone);
    // The box around all that is shown in the present pose, relative to this node.
    Rect Bounds();
    // An attachment's rectangle as authored, whatever the pose.
    std::optional<Rect> BoundingBox(std::string_view slot, std::string_view attachment) const;

    // Shows `picture`, at its own size, in place of the slot's setup attachment; null restores that. False when there
    // is no such slot or it has no attachment.
    bool SetSlotPicture(std::string_view slot, const Picture* picture);

    // All that one update crosses is reported, in order, even if a listener plays something else meanwhile. Only
    // EndActivity() or Destroy() cuts that short. A loop completes at the end of every round.
    Signal<const std::string&, const std::string&> eventFired;  // animation, event
    Signal<const std::string&> completed;                       // animation

    float timeScale = 1;
    bool unscaledTime = false;

    // Moves the track on by that much animation time. The scene does so in every frame.
    void Advance(float seconds);

private:
    struct Track {
        std::string name;
        const SkeletonData::Animation* animation = nullptr;
        float time = 0;
        size_t nextEvent = 0;
        bool loop = false, running = false;
    };
    struct BonePose {
        Vec2 position, scale;
        float rotation;
        Affine transform;
    };
    struct SlotPose {
        int attachment;
        Color color;
    };
    struct Piece {
        const Picture* picture = nullptr;
        Rect area;
        const Affine* bone = nullptr;
    };

    void Update(float dt) override;
    void Draw(DrawList& list) override;
    void Show(const SkeletonData::Animation* animation, float time);
    void RefreshPose();
    Piece PieceIn(size_t slot) const;

    const SkeletonData* data;
    Track track;
    const SkeletonData::Animation* shown = nullptr;
    float shownTime = 0;
    bool poseStale = true;
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    std::vector<const Picture*> replacements;  // by attachment; empty until the first
};

}  // namespace engine
