/*
 * Borrows one skeleton at a time from SpineFactory, plays animations on it and passes its signals
 * on as the view's own. Show, Clear and the stage callbacks share the weak reference, which
 * decides whether there is anything to act on.
 */
#include "app/widgets/SpineView.h"

#include "core/SpineFactory.h"
#include "engine/scene/Scene.h"

engine::Skeleton* SpineView::Show(std::string_view path, std::string_view animation, bool loop) {
    // The same path keeps its skeleton and only restarts the animation; one that has died reads as
    // null and is fetched anew.
    if (!skeleton || path != shownPath) {
        Clear();
        engine::Skeleton* taken = SpineFactory::I().GetSpineAnimation(path, &engine::Scene::I().Backstage());
        if (!taken) return nullptr;
        skeleton = taken;
        shownPath = path;
        SetContent(taken);
        taken->SetActive(OnStage());
        taken->completed.Connect(this, [this](const std::string& name) { completed.Emit(name); });
        taken->eventFired.Connect(this, [this](const std::string&, const std::string& name) { eventFired.Emit(name); });
    }
    Play(animation, loop);
    return skeleton.Get();
}

void SpineView::Play(std::string_view animation, bool loop) {
    if (!skeleton) return;
    skeleton->SetToSetupPose();
    if (animation.empty())
        skeleton->Stop();
    else
        skeleton->Play(animation, loop);
}

void SpineView::Clear() {
    engine::Skeleton* shown = std::exchange(skeleton, {}).Get();
    if (!shown) return;
    // Disconnected before pooling, or the skeleton's next user would still fire this view's
    // signals.
    shown->completed.Disconnect(this);
    shown->eventFired.Disconnect(this);
    SetContent(nullptr);
    SpineFactory::I().RecoveryToPool(shown);
}

void SpineView::OnAddedToStage() {
    if (skeleton) skeleton->SetActive(true);
}

void SpineView::OnRemovedFromStage() {
    if (skeleton) skeleton->SetActive(false);
}
