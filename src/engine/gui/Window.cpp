/*
 * Shows a window by adding it to the root and hides it through DoHideAnimation, which has to end
 * in HideImmediately for the removal to happen.
 */
#include "engine/gui/Window.h"

#include "engine/gui/Root.h"

namespace gui {

Window::Window() { FillParent(); }

void Window::SetContentPane(Component* content) {
    if (pane == content) return;
    if (pane) pane->Dispose();
    pane = content;
    if (!content) return;
    AddChild(content)->FillParent();
    name = content->name;
}

void Window::Show() {
    if (IsShowing()) return;
    Root::I().AddChild(this);
    if (!std::exchange(initialised, true)) OnInit();
    DoShowAnimation();
}

void Window::Hide() {
    if (IsShowing() && !std::exchange(hiding, true)) DoHideAnimation();
}

const Component& Window::NameScope() const {
    if (pane) return *pane.Get();
    return *this;
}

void Window::OnRemovedFromStage() {
    // Cleared here, so that the window can be shown and hidden again.
    hiding = false;
    OnHide();
}

}  // namespace gui
