/*
 * Carries a window through one showing, from its reset and sorting order through the per-frame
 * updates to its hiding. Leaving comes before closing: StartLeaving tells the manager's press
 * rule, HideUI queues the close, and the manager's loop then hides the window, which ends in
 * OnHide. From leaving until OnHide, a hit goes through the press rule, which decides what widget
 * gets the press.
 */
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
    // QueueClose comes here again after CloseByItself, with false: the rule is told once, and
    // byItself stays true.
    if (!leaving) UIManager::I().Presses().Leaving(presses);
    leaving = true;
    byItself = byItself || itself;
}

void UIWindowBase::GoBy(gui::Transition* way, bool itself) {
    StartLeaving(itself);
    wayOut = way;
    way->Play(this, [this, itself] { itself ? CloseByItself() : CloseSelf(); });
}

bool UIWindowBase::TapIsMeant() const { return UIManager::I().Presses().TapIsMeant(presses); }

void UIWindowBase::PageShown() { UIManager::I().Presses().PageShown(presses); }

// The gain notice keeps one place among the pop-ups.
bool UIWindowBase::Stacks() const { return _uiType == UIType::Pop && _uiId != UIId::CommonPop; }

void UIWindowBase::DoShowAnimation() {
    leaving = byItself = false;
    presses.leftAt.reset();
    wayOut = nullptr;
    pace = 1;
    if (Stacks()) SetSortingOrder(UIManager::I().PushPop(this));
    PageShown();
    LoadExtraData();
    OnShown();
    for (IUICompBase* comp : _comps) comp->OnShown();
}

void UIWindowBase::BaseUpdate(float dt) {
    for (IUICompBase* comp : _comps) comp->Update(dt);
    Update(dt);
    presses.pageSeconds += dt;
    _timer += dt;
    // The remainder is dropped, so a frame of 2.5 seconds gives one UpdatePerSecond, not two.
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
    // Leaves the manager's list first, so CheckUIOpen is already false when the parts and
    // OnHideEnd run.
    UIManager::I().RemoveUIId(_uiId);
    for (IUICompBase* comp : _comps) comp->OnHide();
    OnHideEnd();
    _timer = 0;
    _delayFrame = settlingFrames;
    closing = leaving = byItself = false;
    presses.leftAt.reset();
    wayOut = nullptr;
    pace = 1;
}

gui::Widget* UIWindowBase::HitTest(gui::Vec2 local) {
    gui::Widget* hit = Window::HitTest(local);
    if (!hit || !IsGoing()) return hit;
    UIManager& manager = UIManager::I();
    return manager.Presses().Route(*this, hit, LocalToRoot(local), manager.SuccessorDue(this));
}
