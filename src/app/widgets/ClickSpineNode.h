#pragma once

#include "app/widgets/SpineView.h"

// The flash under a tap. Made with gui::Make.
class ClickSpineNode : public SpineView {
public:
    static constexpr std::string_view SPINE_PATH = "animate/click/jian";
    static constexpr std::string_view ANI_NAME = "animation";

    // In the parent's coordinates.
    void Play(gui::Vec2 pos);
    void Stop();
    bool IsPlaying() const { return Visible(); }

protected:
    void OnConstruct() override;
};
