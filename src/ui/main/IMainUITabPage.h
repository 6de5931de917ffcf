#pragma once

#include "app/ui/Listening.h"
#include "contracts/UIParams.h"
#include "engine/gui/Component.h"

// What one of the main window's tabs shows. The bottom panel makes each page from its package item and stretches it
// over its own area: 750 by 536, or by 1010 when the panel is pulled up. The panel draws the background.
class IMainUITabPage : public Listening<gui::Component> {
public:
    virtual MainUITabType PageType() const = 0;
    virtual MainUIInnerPage InnerPageType() const = 0;

    // The main window has been shown or hidden.
    virtual void OnShow() {}
    virtual void OnHide() {}
    // The page's tab has been chosen or left. Only the shop is ever given a place to jump to.
    virtual void ShowUp(const JumpToShopInfo* jump) = 0;
    virtual void HideDown() {}

    // Every page hears these, whichever tab is chosen.
    virtual void Update(float /*dt*/) {}
    virtual void UpdatePerSecond() {}
    virtual void OnHeroRevive() {}
    virtual void HideGuideArrows() {}

    // Only the chosen page hears these.
    virtual void UpdatePerFrame() {}
    virtual void OnLanguageChange() {}
    virtual void OnTipEventChange(const UITipParam&) {}
};
