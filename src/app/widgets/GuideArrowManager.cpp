#include "app/widgets/GuideArrowManager.h"

#include <limits>

#include "app/ui/UIManager.h"
#include "app/widgets/GuideArrow.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Root.h"
#include "model/Calculation.h"

namespace {

// A pop-up or a page stands over the window that holds the arrow, and dims or hides what it points at.
bool UnderAWindow(const GuideArrow& arrow) {
    const UIWindow* own = UIWindow::Of(&arrow);
    const gui::Root& root = gui::Root::I();
    const int ownIndex = own ? root.ChildIndex(own) : -1;
    return std::ranges::any_of(UIManager::I().ShownUIs(), [&](const UIWindow* window) {
        const bool covers = window->uiType() == UIType::Pop || window->uiType() == UIType::Normal;
        return window != own && covers && root.ChildIndex(window) > ownIndex;
    });
}

}  // namespace

void GuideArrowManager::SetGuideRoot(gui::Component* hand, gui::Component* arrows) {
    handRoot = hand;
    arrowRoot = arrows;
}

void GuideArrowManager::AddArrow(GuideArrowType type, gui::Widget* target, gui::ScrollPane* list, GuideArrowDir dir,
                                 gui::Component* parent) {
    if (type == GuideArrowType::SceneHand) {
        ShowHand();
    } else if (GuideArrow* shown = GetShowingArrow(type)) {
        shown->RefreshTarget(target, list);
    } else if (GuideArrow* arrow = CreateArrow(parent ? parent : arrowRoot.Get())) {
        arrow->name = engine::EnumName(type);
        arrow->Show(type, target, list, dir);
    }
    UpdatePerFrame();
}

void GuideArrowManager::RefreshArrow(GuideArrowType type, gui::Widget* target, gui::ScrollPane* list, GuideArrowDir dir,
                                     gui::Component* parent) {
    if (target && Calculation::I().CheckGuideArrowAble(type)) {
        AddArrow(type, target, list, dir, parent);
    } else {
        HideArrow(type);
    }
}

void GuideArrowManager::Free(auto matches) {
    std::erase_if(usingArrows, [&](const engine::Weak<GuideArrow>& arrow) {
        if (!arrow) return true;  // it went with its parent
        if (!matches(*arrow.Get())) return false;
        arrow->Hide();
        arrow->RemoveFromParent();
        freeArrows.push_back(arrow);
        return true;
    });
}

void GuideArrowManager::HideArrow(GuideArrowType type) {
    if (type != GuideArrowType::SceneHand) {
        Free([type](const GuideArrow& arrow) { return arrow.arrowType == type; });
        // One that waited behind it may now be seen.
        UpdatePerFrame();
    } else if (handView && handView->isShowing) {
        handView->Hide();
    }
}

void GuideArrowManager::HideArrowByRootNode(const gui::Component* parent) {
    Free([parent](const GuideArrow& arrow) { return arrow.Parent() == parent; });
    UpdatePerFrame();
}

void GuideArrowManager::Reset() {
    if (handView) handView->SetVisible(false);
    Free([](const GuideArrow&) { return true; });
}

GuideArrow* GuideArrowManager::GetShowingArrow(GuideArrowType type) const {
    for (const auto& arrow : usingArrows) {
        if (arrow && arrow->arrowType == type) return arrow.Get();
    }
    return nullptr;
}

// Of the arrows whose targets are in view, one whose window is covered is not seen, and of the rest only the
// tutorial's lead. A pointer that no step lights is a screen's own for something passing, such as the tutorial's
// fairy, and goes first. Between equals the arrow taken last wins.
void GuideArrowManager::UpdatePerFrame() {
    const GuideArrow* lead = nullptr;
    int leadRank = 0;
    for (const auto& arrow : usingArrows) {
        if (!arrow || !arrow->UpdatePerFrame() || UnderAWindow(*arrow.Get())) continue;
        const int lit = Calculation::I().GuideArrowLead(arrow->arrowType);
        const int rank = lit > 0 ? lit : std::numeric_limits<int>::max();
        if (!lead || rank >= leadRank) {
            lead = arrow.Get();
            leadRank = rank;
        }
    }
    for (const auto& arrow : usingArrows) {
        if (arrow) arrow->SetVisible(arrow.Get() == lead);
    }
}

GuideArrow* GuideArrowManager::CreateArrow(gui::Component* parent) {
    if (!parent) return nullptr;

    GuideArrow* arrow = nullptr;
    if (freeArrows.empty()) {
        arrow = gui::Create<GuideArrow>("09_guide", "GuideArrow");
    } else {
        arrow = freeArrows.front().Get();
        freeArrows.erase(freeArrows.begin());
    }
    if (arrow) usingArrows.emplace_back(parent->AddChild(arrow));
    return arrow;
}

void GuideArrowManager::ShowHand() {
    if (!handRoot) return;
    if (!handView) handView = handRoot->AddChild(gui::Create<GuideHand>("09_guide", "GuideHand"));
    handView->ShowHand();
}
