#pragma once

#include <string>
#include <string_view>

#include "engine/gui/Image.h"
#include "engine/skeleton/Skeleton.h"

// Shows a figure or an effect from the skeleton pool, and gives it back by itself: `<Spine name=".." zoom="150"/>`.
// It stands still while it is off the screen.
class SpineView : public gui::Holder {
public:
    // Starts that skeleton afresh with that animation. An empty path shows nothing, and gives null.
    engine::Skeleton* Show(std::string_view path, std::string_view animation = "idle", bool loop = true);
    // Another animation of the skeleton it has, from the setup pose.
    void Play(std::string_view animation, bool loop = false);
    void Clear();
    engine::Skeleton* Skeleton() const { return skeleton.Get(); }

    // Connect once: these outlast any change of skeleton.
    engine::Signal<const std::string&> completed;   // the animation's name
    engine::Signal<const std::string&> eventFired;  // the event's name

protected:
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;
    void OnDispose() override { Clear(); }

private:
    engine::Weak<engine::Skeleton> skeleton;
    std::string shownPath;
};
