#pragma once

#include <vector>

#include "contracts/GuideTypes.h"
#include "core/Singleton.h"
#include "engine/base/Owner.h"

namespace gui {
class Component;
class ScrollPane;
class Widget;
}  // namespace gui
class GuideArrow;
class GuideHand;

// The tutorial's pointers: the tapping hand, and at most one arrow of each type. Screens say at every refresh which
// of theirs they want; of those, the player sees one at a time, and none beneath a window.
class GuideArrowManager : public BSingleton<GuideArrowManager> {
public:
    void SetGuideRoot(gui::Component* hand, gui::Component* arrows);

    // An arrow that is up already only changes its target. `list` is the list that holds the target, if any. A window
    // gives itself as `parent`; without one the arrow goes on the main window.
    void AddArrow(GuideArrowType type, gui::Widget* target, gui::ScrollPane* list = nullptr,
                  GuideArrowDir dir = GuideArrowDir::Down, gui::Component* parent = nullptr);
    // AddArrow if the tutorial wants that arrow now and there is a target; else HideArrow.
    void RefreshArrow(GuideArrowType type, gui::Widget* target, gui::ScrollPane* list = nullptr,
                      GuideArrowDir dir = GuideArrowDir::Down, gui::Component* parent = nullptr);
    void HideArrow(GuideArrowType type);
    void HideArrowByRootNode(const gui::Component* parent);
    void Reset();

    GuideArrow* GetShowingArrow(GuideArrowType type) const;
    // Keeps every arrow on its target, and decides which one is seen.
    void UpdatePerFrame();

private:
    GuideArrow* CreateArrow(gui::Component* parent);
    void ShowHand();
    void Free(auto matches);

    engine::Weak<gui::Component> arrowRoot, handRoot;
    engine::Weak<GuideHand> handView;
    std::vector<engine::Weak<GuideArrow>> usingArrows, freeArrows;
};
