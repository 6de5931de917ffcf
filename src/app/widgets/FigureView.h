#pragma once

#include "app/widgets/SpineView.h"

// A figure that a package places by itself: `<Figure data="hero/pip idle"/>` loops that animation while on screen.
class FigureView : public SpineView {
protected:
    void OnAddedToStage() override {
        const size_t blank = data.find(' ');
        Show(data.substr(0, blank), blank == std::string::npos ? "idle" : data.substr(blank + 1));
    }
    void OnRemovedFromStage() override { Clear(); }
};
