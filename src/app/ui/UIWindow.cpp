/*
 * Links a window to its widgets, its rewarded video and its opener's answer.
 */
#include "app/ui/UIWindow.h"

#include "app/ui/UIManager.h"

UIWindow* UIWindow::Of(const gui::Widget* widget) {
    for (gui::Component* above = widget->Parent(); above; above = above->Parent()) {
        if (auto* window = dynamic_cast<UIWindow*>(above)) return window;
    }
    return nullptr;
}

void UIWindow::WatchVedio() {
    UIManager::I().ShowVideo([this](bool watched) { OnVedioResult(watched); }, uiName());
}

void UIWindow::OnHide() {
    UIWindowBase::OnHide();
    // The callback is emptied before it runs, so one opening is answered at most once.
    if (const UICallBack answer = std::exchange(callBack, {})) answer(callBackData);
}
