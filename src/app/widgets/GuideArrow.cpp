#include "app/widgets/GuideArrow.h"

#include "app/widgets/SpineView.h"
#include "engine/gui/Button.h"
#include "engine/gui/Root.h"
#include "engine/gui/ScrollPane.h"
#include "engine/gui/TextInput.h"

namespace {

// Something the player presses for its own sake, as opposed to a panel, a list's backdrop or the battle.
bool IsControl(const gui::Widget* widget) {
    for (; widget; widget = widget->Parent()) {
        if (dynamic_cast<const gui::Button*>(widget) || dynamic_cast<const gui::TextInput*>(widget)) return true;
    }
    return false;
}

}  // namespace

void GuideArrow::Show(GuideArrowType type, gui::Widget* positionTarget, gui::ScrollPane* scrollView,
                      GuideArrowDir dir) {
    arrowType = type;
    direction = dir;
    SetZoom(1);
    aimComp = nullptr;
    // The picture points down; turned a quarter clockwise it points left, anticlockwise right.
    SetRotation(dir == GuideArrowDir::Left ? 90 : dir == GuideArrowDir::Right ? -90 : 0);
    RefreshTarget(positionTarget, scrollView);
}

void GuideArrow::SetZoom(float zoom) { SetScale(zoom, direction == GuideArrowDir::Up ? -zoom : zoom); }

void GuideArrow::AimAt(gui::Widget* spot) {
    aimComp = spot;
    SetVisible(UpdatePerFrame());
}

void GuideArrow::RefreshTarget(gui::Widget* positionTarget, gui::ScrollPane* scrollView) {
    if (positionTarget != targetComp.Get()) aimComp = nullptr;
    targetComp = positionTarget;
    targetScroll = scrollView;
    // Where it covers no control, a press on it is meant for what it points at.
    PassPressesTo(positionTarget);
    SetVisible(UpdatePerFrame());
}

bool GuideArrow::UpdatePerFrame() {
    if (!Parent() || !targetComp || !targetComp->IsShown()) return false;
    return RefreshArrowPosition();
}

bool GuideArrow::RefreshArrowPosition() {
    gui::Widget* aim = aimComp ? aimComp.Get() : targetComp.Get();
    const gui::Vec2 size = aim->Size();
    const gui::Vec2 tip = aim->LocalToRoot([&]() -> gui::Vec2 {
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

// A skill slot beneath an arrow that points at the tab below it is still pressed to cast the skill.
gui::Widget* GuideArrow::HitTest(gui::Vec2 local) {
    if (lookingBeneath) return nullptr;
    gui::Widget* hit = gui::Component::HitTest(local);
    if (!hit) return nullptr;
    lookingBeneath = true;
    const gui::Widget* beneath = gui::Root::I().WidgetAt(LocalToRoot(local));
    lookingBeneath = false;
    return IsControl(beneath) ? nullptr : hit;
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
