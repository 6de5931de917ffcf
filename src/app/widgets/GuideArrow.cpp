#include "app/widgets/GuideArrow.h"

#include "app/widgets/SpineView.h"
#include "engine/gui/ScrollPane.h"

void GuideArrow::Show(GuideArrowType type, gui::Widget* positionTarget, gui::ScrollPane* scrollView,
                      GuideArrowDir dir) {
    arrowType = type;
    direction = dir;
    SetScale(1, dir == GuideArrowDir::Up ? -1 : 1);
    // The picture points down; turned a quarter clockwise it points left, anticlockwise right.
    SetRotation(dir == GuideArrowDir::Left ? 90 : dir == GuideArrowDir::Right ? -90 : 0);
    RefreshTarget(positionTarget, scrollView);
}

void GuideArrow::RefreshTarget(gui::Widget* positionTarget, gui::ScrollPane* scrollView) {
    targetComp = positionTarget;
    targetScroll = scrollView;
    // It may have to stand over another control; a press on it is meant for what it points at.
    PassPressesTo(positionTarget);
    SetVisible(UpdatePerFrame());
}

bool GuideArrow::UpdatePerFrame() {
    if (!Parent() || !targetComp || !targetComp->IsShown()) return false;
    return RefreshArrowPosition();
}

bool GuideArrow::RefreshArrowPosition() {
    const gui::Vec2 size = targetComp->Size();
    const gui::Vec2 tip = targetComp->LocalToRoot([&]() -> gui::Vec2 {
        switch (direction) {
            case GuideArrowDir::Left: return {size.x, size.y / 2};
            case GuideArrowDir::Right: return {0, size.y / 2};
            case GuideArrowDir::Up: return {size.x / 2, size.y};
            case GuideArrowDir::Down: break;
        }
        return {size.x / 2, 0};
    }());
    SetPosition(Parent()->RootToLocal(tip));

    bool inView = tip.y <= engine::ScreenSize.y;
    if (targetScroll) {
        const float inList = targetScroll->RootToLocal(tip).y;
        inView &= inList + size.y >= 0 && inList <= targetScroll->Height();
    }
    return inView;
}

void GuideArrow::Hide() { RefreshTarget(nullptr, nullptr); }

void GuideHand::ShowHand() {
    constexpr float outOfStep = 0.17f;
    fadeTween.Kill();
    SetAlpha(1);
    SetVisible(true);
    isShowing = true;
    float lead = 0;
    for (SpineView* finger : FindAll<SpineView>("hand")) {
        finger->Show(SpineRes, "click")->Advance(lead);
        lead += outOfStep;
    }
}

void GuideHand::Hide() {
    isShowing = false;
    fadeTween.Kill();
    fadeTween = TweenFade(0, 0.3f).OnComplete([this] {
        SetVisible(false);
        for (SpineView* finger : FindAll<SpineView>("hand")) finger->Clear();
    });
}
