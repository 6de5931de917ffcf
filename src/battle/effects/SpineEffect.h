#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/Skeleton.h"

// An effect that the scene keeps until it is over. Destroying one takes it off the screen.
class IGameEffect : public engine::Owner {
public:
    virtual void Update(float /*dt*/) {}
    virtual bool IsOver() const = 0;
};

using SpineAnimateEnd = engine::Signal<const std::string&>;                        // animation
using SpineAnimateEvent = engine::Signal<const std::string&, const std::string&>;  // animation, event

// One animated effect, on a skeleton borrowed from the pool. A listener may recycle or destroy it.
class SpineEffect : public IGameEffect {
public:
    // Without a parent the caller finds a place for Object(), as in a window.
    SpineEffect(engine::Node* parent, std::string_view res);
    SpineEffect(const SpineEffect&) = delete;
    ~SpineEffect() override;

    void Play(std::string_view name, bool loop = false);
    // Fades out for a second and then goes back to the pool, even if this object is destroyed meanwhile.
    void FadeAway();
    void Recycle();

    // True from the first time an animation has played to its end.
    bool IsOver() const override { return over; }
    // Null once recycled.
    engine::Skeleton* Object() const { return _spine.Get(); }
    engine::Vec3 Position() const { return _spine->position; }
    void SetPosition(engine::Vec3 position) { _spine->position = position; }
    void SetScale(engine::Vec2 scale) { _spine->scale = scale; }
    void SetTimeScale(float scale) { _spine->timeScale = scale; }
    void SetVisible(bool visible) { _spine->SetActive(visible); }

    // Both are silent while it loops.
    SpineAnimateEnd Complete;
    SpineAnimateEvent SpineEvent;

private:
    void StopListening();

    engine::Weak<engine::Skeleton> _spine;
    bool _loop = false, over = false, fading = false;
};
