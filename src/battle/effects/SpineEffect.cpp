/*
 * Plays animations on one pooled skeleton and passes on its signals while it isn't looping.
 * Recycle and the destructor give the skeleton back at once, whereas FadeAway leaves that to a
 * tween that outlives this object.
 */
#include "battle/effects/SpineEffect.h"

#include <utility>

#include "core/SpineFactory.h"
#include "engine/scene/NodeTweens.h"

SpineEffect::SpineEffect(engine::Node* parent, std::string_view res)
    : _spine(engine::Weak<engine::Skeleton>::WhileActive(SpineFactory::I().GetSpineAnimation(res, parent))) {
    if (!_spine) return;
    _spine->completed.Connect(this, [this](const std::string& animation) {
        if (_loop) return;
        // Set before the signal, because a listener may destroy this object; nothing here may
        // touch a member after Emit.
        over = true;
        Complete.Emit(animation);
    });
    _spine->eventFired.Connect(this, [this](const std::string& animation, const std::string& event) {
        if (!_loop) SpineEvent.Emit(animation, event);
    });
}

// While it fades, the tween still owns the return to the pool; recycling here too would hand the
// skeleton back twice.
SpineEffect::~SpineEffect() { fading ? StopListening() : Recycle(); }

void SpineEffect::Play(std::string_view name, bool loop) {
    if (!_spine) return;
    _loop = loop;
    _spine->SetActive(true);
    _spine->Play(name, loop);
}

void SpineEffect::FadeAway() {
    engine::Skeleton* spine = _spine.Get();
    if (!spine || std::exchange(fading, true)) return;
    engine::FadeTo(spine, 0, 1).OnComplete([spine] { SpineFactory::I().RecoveryToPool(spine); });
}

void SpineEffect::Recycle() {
    StopListening();
    // Emptied first, so a second Recycle finds nothing to return.
    engine::Skeleton* spine = std::exchange(_spine, {}).Get();
    if (!spine) return;
    // As the game shuts down, the pool may be gone first.
    auto* pool = engine::ExistingGlobal<SpineFactory>();
    pool ? pool->RecoveryToPool(spine) : spine->Destroy();
}

void SpineEffect::StopListening() {
    if (!_spine) return;
    _spine->completed.Disconnect(this);
    _spine->eventFired.Disconnect(this);
}
