#pragma once

#include "app/ui/Listening.h"
#include "engine/gui/Component.h"

class UIWindow;

// A part of a window that follows the window's life, once UIWindow::RegisterComp has been called for it.
class IUICompBase {
public:
    virtual ~IUICompBase() = default;

    virtual void OnInit(UIWindow*) {}
    // After the window's own OnShown.
    virtual void OnShown() {}
    virtual void OnHide() {}
    // Before the window's own Update.
    virtual void Update(float /*dt*/) {}
    virtual void OnLanguageChange() {}
};

// The usual base of such a part. It listens from OnShown on; an override of OnHide calls StopListening itself.
template <class Base = gui::Component>
class UIComp : public Listening<Base>, public IUICompBase {
public:
    void OnHide() override { this->StopListening(); }
};
