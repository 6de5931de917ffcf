#pragma once

#include "engine/gui/Component.h"

namespace gui {

// A full-screen child of the root that shows a content pane. Child, GetController and GetTransition look in the pane.
class Window : public Component {
public:
    Window();

    Component* ContentPane() const { return pane.Get(); }
    // The pane fills the window and lends it its name. An earlier pane is disposed of.
    void SetContentPane(Component* content);

    // Adds it to the root: OnInit the first time, then DoShowAnimation.
    void Show();
    // DoHideAnimation, unless it is hidden or hiding already.
    void Hide();
    // Takes it off the root, and calls OnHide.
    void HideImmediately() { RemoveFromParent(); }
    // Stays true while the hide animation plays.
    bool IsShowing() const { return Parent() != nullptr; }

protected:
    virtual void OnInit() {}
    virtual void OnShown() {}
    virtual void OnHide() {}
    virtual void DoShowAnimation() { OnShown(); }
    virtual void DoHideAnimation() { HideImmediately(); }

    const Component& NameScope() const override;

private:
    void OnRemovedFromStage() final;

    Weak<Component> pane;
    bool initialised = false, hiding = false;
};

}  // namespace gui
