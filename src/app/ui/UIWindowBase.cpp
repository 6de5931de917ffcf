#include "app/ui/UIWindowBase.h"

#include <utility>

#include "app/ui/UIManager.h"
#include "engine/gui/Transition.h"

void UIWindowBase::CloseSelf() { UIManager::I().HideUI(_uiId); }

void UIWindowBase::CloseByItself() {
    StartLeaving(true);
    CloseSelf();
}

void UIWindowBase::StartLeaving(bool itself) {
    if (!leaving) {
        leftAt = UIManager::I().LatestPress();
        leftTouched = UIManager::I().LatestPressClock();
    }
    leaving = true;
    byItself = byItself || itself;
}

void UIWindowBase::GoBy(gui::Transition* way, bool itself) {
    StartLeaving(itself);
    wayOut = way;
    way->Play(this, [this, itself] { itself ? CloseByItself() : CloseSelf(); });
}

// The tap that lands on a notice going by itself was meant to close it, and is answered as a tap that closes it is:
// what is left of its way out is its hide alone. And the finger may touch on at that spot.
void UIWindowBase::NotePress(const gui::Widget* target, gui::Vec2 at) {
    if (!notice || !(closing || leaving)) return;
    if (!leftAt && target == this) leftAt = at;
    if (leftAt && engine::Distance(at, *leftAt) <= UIManager::SameSpotRadius) leftTouched = UIManager::I().PressClock();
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
    leaving = byItself = false;
    wayOut = nullptr;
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
    closing = leaving = byItself = false;
    if (const auto spot = std::exchange(leftAt, std::nullopt); spot && notice)
        UIManager::I().GuardSpot(*spot, leftTouched, this);
}

// What lies over the whole window, as its shade, or a pane or background that takes a tap anywhere; not a frame, a
// card or a button, which the player sees going and may still be pressing.
bool UIWindowBase::CoversWindow(const gui::Widget* hit) const {
    const gui::Rect part = hit->RootBounds(), whole = RootBounds();
    return part.x <= whole.x && part.y <= whole.y && part.MaxX() >= whole.MaxX() && part.MaxY() >= whole.MaxY();
}

// The tap that sent it away, or the first that landed on any of it as it went by itself, its shade, hint and light as
// much as its card: the player who was about to close it sees all of it still there. Then a second touch at that spot.
bool UIWindowBase::TakesAsItGoes(gui::Vec2 at) const {
    if (!leftAt) return byItself;
    return engine::Distance(at, *leftAt) <= UIManager::SameSpotRadius;
}

// A second tap on a window that is on its way out would buy, or revive, twice: its buttons and the rest of what it
// shows, and the spot where the finger that sent it away may touch again, are dead. A notice lets every other press
// through to the screen beneath, which the player is already looking at, unless it hands over to a next window, which
// is what comes into sight; any other window lets through those on what it lays over everything else.
gui::Widget* UIWindowBase::HitTest(gui::Vec2 local) {
    gui::Widget* hit = Window::HitTest(local);
    if (!hit || !(closing || leaving)) return hit;
    if (TakesAsItGoes(LocalToRoot(local))) return this;
    if (notice) return static_cast<const UIManagerBase&>(UIManager::I()).SuccessorDue(this) ? this : nullptr;
    return PassesPressesWhileGoing() && CoversWindow(hit) ? nullptr : this;
}
