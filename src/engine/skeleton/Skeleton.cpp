/*
 * Plays the animations of a SkeletonData and draws the resulting pose. Update and Advance move the
 * track and report what it crosses, while Show merely records the animation and time to display
 * and marks the pose stale. RefreshPose rebuilds bones and slots from that record; Draw,
 * BonePosition and Bounds call it before they read them.
 */
#include "engine/skeleton/Skeleton.h"

#include <utility>

#include "engine/ResourceCache.h"
#include "engine/base/Global.h"
#include "engine/draw/DrawList.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Stands in for a null source, so that `data` can be followed without a check. Play knows it by
// its address and then reports no missing animations.
const SkeletonData noData;

Rect InUnits(const Rect& pixels) { return Rect::Between(pixels.Min() / PixelsPerUnit, pixels.Max() / PixelsPerUnit); }

}  // namespace

// Without data the other constructor takes the name from noData, so the requested path is put in
// afterwards.
Skeleton::Skeleton(std::string_view path) : Skeleton(LoadSkeleton(path)) { name = path; }

Skeleton::Skeleton(const SkeletonData* source) : data(source ? source : &noData) {
    name = data->path;
    drawable = true;
}

void Skeleton::Play(std::string_view animation, bool loop, float startTime) {
    track = {
        .name = std::string(animation), .animation = data->FindAnimation(animation), .loop = loop, .running = true};
    if (track.animation) {
        const auto& events = track.animation->events;
        track.time = std::clamp(startTime, 0.f, track.animation->duration);
        // Skips the events before the start but keeps one at the start itself: with events at 0.2,
        // 0.5 and 0.9, starting at 0.5 makes the second one next.
        track.nextEvent = static_cast<size_t>(
            std::ranges::lower_bound(events, track.time - TimeTolerance, {}, &SkeletonData::Event::time) -
            events.begin());
    } else if (data != &noData) {
        Global<ResourceCache<SkeletonData>>().ReportMissing("animation", data->path + ": " + track.name);
    }
    Show(track.animation, track.time);
}

void Skeleton::Stop() { track = {}; }

void Skeleton::SetToSetupPose() { Show(nullptr, 0); }

void Skeleton::PoseAt(std::string_view animation, float time) { Show(data->FindAnimation(animation), time); }

void Skeleton::Show(const SkeletonData::Animation* animation, float time) {
    shown = animation;
    shownTime = time;
    poseStale = true;
}

void Skeleton::Update(float dt) {
    // timeScale is applied here, so a direct call of Advance is not scaled.
    if (track.running) Advance((unscaledTime ? Time::I().UnscaledDelta() : dt) * timeScale);
}

void Skeleton::Advance(float seconds) {
    const SkeletonData::Animation* animation = track.animation;
    const float duration = animation ? animation->duration : 0;
    // Zero seconds still pass when there is no duration, so that a missing animation can complete.
    if (!track.running || (seconds <= 0 && duration > 0)) return;

    // The track is moved all the way before anyone is told, as a listener may replace it. Null stands for a completion.
    std::vector<const SkeletonData::Event*> crossed;
    track.time += seconds;
    // Each turn handles one round. A loop of length 1 at 0.9, moved by 1.3, stands at 2.2: it
    // completes twice, with the events of each round in between, and ends at 0.2.
    while (track.running) {
        for (; animation && track.nextEvent < animation->events.size(); ++track.nextEvent) {
            const auto& event = animation->events[track.nextEvent];
            if (event.time > track.time + TimeTolerance) break;
            crossed.push_back(&event);
        }
        // A loop without length has to leave here, as subtracting its duration would never bring
        // the time down.
        if (track.time + TimeTolerance < duration || (track.loop && duration <= TimeTolerance)) break;
        crossed.push_back(nullptr);
        track.running = track.loop;
        // A round may end within the tolerance, just short of the duration, which would leave a
        // loop's remainder slightly negative.
        track.time = track.loop ? std::max(0.f, track.time - duration) : duration;
        track.nextEvent = 0;
    }
    Show(animation, track.time);
    if (crossed.empty()) return;

    // A copy, since a listener may call Play and overwrite the track's name while later signals
    // still need it. The events in `crossed` belong to the shared data and outlast the track.
    const std::string played = track.name;
    const Lease activity = Activity();
    for (const SkeletonData::Event* event : crossed) {
        if (!activity.Valid()) return;
        event ? eventFired.Emit(played, event->name) : completed.Emit(played);
    }
}

void Skeleton::RefreshPose() {
    if (!std::exchange(poseStale, false)) return;

    bones.clear();
    slots.clear();
    // Starts from the setup pose every time. The keyed values below add to it or multiply it, and
    // would pile up on an earlier result.
    for (const auto& bone : data->bones) bones.push_back({bone.position, bone.scale, bone.rotation, {}});
    for (const auto& slot : data->slots) slots.push_back({slot.attachment, slot.color});

    for (const auto& keyed : shown ? std::span(shown->tracks) : std::span<const SkeletonData::Track>()) {
        using enum SkeletonData::Property;
        const auto target = static_cast<size_t>(keyed.target);
        const float value = keyed.ValueAt(shownTime);
        switch (keyed.property) {
            // Position and rotation are offsets and scale is a factor, while colours replace the
            // setup value: x 10 with a keyed 5 gives 15, scale 2 with a keyed 0.5 gives 1.
            case X: bones[target].position.x += value; break;
            case Y: bones[target].position.y += value; break;
            case Rotation: bones[target].rotation += value; break;
            case ScaleX: bones[target].scale.x *= value; break;
            case ScaleY: bones[target].scale.y *= value; break;
            case Alpha: slots[target].color.a = value; break;
            case Red: slots[target].color.r = value; break;
            case Green: slots[target].color.g = value; break;
            case Blue: slots[target].color.b = value; break;
            case Attachment:
                // ValueAt gives the first key's value even before its time, so this check keeps
                // the setup attachment until then. A value of -1 empties the slot.
                if (shownTime >= keyed.keys.front().time) slots[target].attachment = static_cast<int>(value);
                break;
        }
    }

    for (size_t i = 0; i < bones.size(); ++i) {
        BonePose& bone = bones[i];
        const int above = data->bones[i].parent;
        bone.transform = Affine::From(bone.position, bone.rotation, bone.scale);
        // Parents come before their children in the list, so the one above already has its final
        // transform and a single pass is enough.
        if (above >= 0) bone.transform = bones[static_cast<size_t>(above)].transform * bone.transform;
    }
}

// Needs a refreshed pose, and its bone pointer holds only until the next rebuild. The picture is
// null for an empty slot and for a bounding box, which callers skip.
Skeleton::Piece Skeleton::PieceIn(size_t slot) const {
    if (slots[slot].attachment < 0) return {};
    const auto index = static_cast<size_t>(slots[slot].attachment);
    const auto& attachment = data->attachments[index];
    const Affine* bone = &bones[static_cast<size_t>(data->slots[slot].bone)].transform;
    // Replacements belong to attachments, not slots: when an animation switches the slot to
    // another attachment, that one appears with its own picture.
    if (const Picture* replacement = replacements.empty() ? nullptr : replacements[index]) {
        return {replacement, Rect::Around(attachment.area.Center(), replacement->size), bone};
    }
    return {attachment.picture, attachment.area, bone};
}

void Skeleton::Draw(DrawList& list) {
    RefreshPose();
    // Bones and areas are in logical pixels, so they are scaled to world units before the node's
    // transform applies.
    const Affine toScreen = list.Current().transform * Affine::Scaling(Vec2{1, 1} / PixelsPerUnit);
    const bool allAdditive = list.Current().additive;
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto [picture, area, bone] = PieceIn(i);
        if (!picture) continue;
        list.SetTransform(toScreen * *bone);
        list.SetAdditive(allAdditive || data->slots[i].additive);
        list.Draw(*picture, {area.x, area.MaxY(), area.width, -area.height}, slots[i].color);
    }
}

std::optional<Vec2> Skeleton::BonePosition(std::string_view bone) {
    const int index = data->FindBone(bone);
    if (index < 0) return std::nullopt;
    RefreshPose();
    return bones[static_cast<size_t>(index)].transform.origin / PixelsPerUnit;
}

Rect Skeleton::Bounds() {
    RefreshPose();
    // Stays empty until something visible is found, which keeps a default rectangle from being
    // joined into the box.
    std::optional<Rect> all;
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto [picture, area, bone] = PieceIn(i);
        if (picture && slots[i].color.a > 0) all = bone->Bounds(area).Union(all.value_or(bone->Bounds(area)));
    }
    return InUnits(all.value_or(Rect{}));
}

std::optional<Rect> Skeleton::BoundingBox(std::string_view slot, std::string_view attachment) const {
    const int index = data->FindAttachment(data->FindSlot(slot), attachment);
    if (index < 0) return std::nullopt;
    return InUnits(data->attachments[static_cast<size_t>(index)].area);
}

bool Skeleton::SetSlotPicture(std::string_view slot, const Picture* picture) {
    const int index = data->FindSlot(slot);
    // Taken from the setup data and not from the present pose, so the result does not depend on
    // what is playing.
    const int attachment = index < 0 ? -1 : data->slots[static_cast<size_t>(index)].attachment;
    if (attachment < 0) return false;
    // Grows the list on first use, with null for each attachment that has no replacement; later
    // calls keep the entries.
    replacements.resize(data->attachments.size());
    replacements[static_cast<size_t>(attachment)] = picture;
    return true;
}

}  // namespace engine
