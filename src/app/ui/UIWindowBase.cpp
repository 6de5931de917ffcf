#include "app/ui/UIWindowBase.h"

#include <utility>

#include "app/ui/UIManager.h"

void UIWindowBase::CloseSelf() { UIManager::I().HideUI(_uiId); }

// The guard begins once the window has faded out: until then the window itself keeps the presses.
void UIWindowBase::CloseByItself() {
    StartLeaving(true);
    CloseSelf();
}

void UIWindowBase::StartLeaving(bool byItself) {
    if (!leaving) leftAt = UIManager::I().LatestPress();
    leaving = true;
    guardsWhenGone = guardsWhenGone || byItself;
}

// A click that came by no press at all, as from a key, is the player's own.
bool UIWindowBase::TapIsMeant() const {
    if (pageSeconds < deafSeconds) return false;
    const int run = UIManager::I().PressRun();
    return pageSeconds >= seeingSeconds || run == 0 || run != runAtShow;
}

void UIWindowBase::PageShown() {
    pageSeconds = 0;
    runAtShow = UIManager::I().RunUnderWay();
}

// The gain notice keeps one place among the pop-ups.
bool UIWindowBase::Stacks() const { return _uiType == UIType::Pop && _uiId != UIId::CommonPop; }

void UIWindowBase::DoShowAnimation() {
    leaving = guardsWhenGone = false;
    leftAt.reset();
    if (Stacks()) SetSortingOrder(UIManager::I().PushPop(this));
    PageShown();
    LoadExtraData();
    OnShown();
    for (IUICompBase* comp : _comps) comp->OnShown();
}

void UIWindowBase::BaseUpdate(float dt) {
    for (IUICompBase* comp : _comps) comp->Update(dt);
    Update(dt);
    pageSeconds += dt;
    _timer += dt;
    if (_timer >= 1) {
        _timer = 0;
        UpdatePerSecond();
    }
    if (_delayFrame > 0 && --_delayFrame == 0) UIAnimationEnd();
}

void UIWindowBase::ChangeLanguage() {
    for (IUICompBase* comp : _comps) comp->OnLanguageChange();
    OnLanguageChange();
}

void UIWindowBase::DoHideAnimation() {
    closing = true;
    if (Stacks()) UIManager::I().PopCount = std::max(0, UIManager::I().PopCount - PopOrderInterval);
    StopListening();
    if (!PlayHideAnimation()) HideImmediately();
}

void UIWindowBase::OnHide() {
    UIManager::I().RemoveUIId(_uiId);
    for (IUICompBase* comp : _comps) comp->OnHide();
    OnHideEnd();
    _timer = 0;
    _delayFrame = settlingFrames;
    closing = leaving = false;
    leftAt.reset();
    if (std::exchange(guardsWhenGone, false)) UIManager::I().GuardPresses();
}

// What lies over the whole window, as its shade, or a pane or background that takes a tap anywhere; not a frame, a
// card or a button, which the player sees going and may still be pressing.
bool UIWindowBase::CoversWindow(const gui::Widget* hit) const {
    const gui::Rect part = hit->RootBounds(), whole = RootBounds();
    return part.x <= whole.x && part.y <= whole.y && part.MaxX() >= whole.MaxX() && part.MaxY() >= whole.MaxY();
}

// A second tap on a window that is on its way out would buy, or revive, twice: its buttons and the rest of what it
// shows, and the spot where the finger that sent it away may touch again, are dead. What it lays over everything
// else lets the press through to the screen beneath, which the player is already looking at.
gui::Widget* UIWindowBase::HitTest(gui::Vec2 local) {
    gui::Widget* hit = Window::HitTest(local);
    if (!hit || !(closing || leaving)) return hit;
    if (guardsWhenGone) return this;
    if (!PassesPressesWhileGoing() || !CoversWindow(hit)) return this;
    const bool sameSpot = leftAt && engine::Distance(LocalToRoot(local), *leftAt) <= UIManager::SameSpotRadius;
    return sameSpot ? this : nullptr;
}
