#include "app/widgets/GuideArrowManager.h"

#include "app/widgets/GuideArrow.h"
#include "engine/gui/Packages.h"
#include "model/Calculation.h"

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
    } else if (handView && handView->isShowing) {
        handView->Hide();
    }
}

void GuideArrowManager::HideArrowByRootNode(const gui::Component* parent) {
    Free([parent](const GuideArrow& arrow) { return arrow.Parent() == parent; });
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

void GuideArrowManager::UpdatePerFrame() {
    for (const auto& arrow : usingArrows) {
        if (arrow) arrow->UpdatePerFrame();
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
