#include "app/ui/UIWindowBase.h"

#include "app/ui/UIManager.h"

void UIWindowBase::CloseSelf() { UIManager::I().HideUI(_uiId); }

void UIWindowBase::CloseByItself() {
    CloseSelf();
    UIManager::I().GuardPresses();
}

// The gain notice keeps one place among the pop-ups.
bool UIWindowBase::Stacks() const { return _uiType == UIType::Pop && _uiId != UIId::CommonPop; }

void UIWindowBase::DoShowAnimation() {
    if (Stacks()) SetSortingOrder(UIManager::I().PushPop(this));
    LoadExtraData();
    OnShown();
    for (IUICompBase* comp : _comps) comp->OnShown();
}

void UIWindowBase::BaseUpdate(float dt) {
    for (IUICompBase* comp : _comps) comp->Update(dt);
    Update(dt);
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
    closing = false;
}

// A second tap on a window that is on its way out would buy, or revive, twice.
gui::Widget* UIWindowBase::HitTest(gui::Vec2 local) {
    gui::Widget* hit = Window::HitTest(local);
    return hit && closing ? this : hit;
}
