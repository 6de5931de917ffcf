/*
 * Wires the close button to the window the frame is in, and rewrites a stored title after a change
 * of language.
 */
#include "app/widgets/PopFrame.h"

#include "app/ui/UIWindow.h"
#include "engine/gui/Transition.h"

void PopFrame::OnConstruct() {
    closeBtn = Child("btn_close");
    closeBtn->OnClick(this, &PopFrame::CloseWindow);
}

void PopFrame::CloseWindow() {
    if (UIWindow* window = UIWindow::Of(this)) window->CloseSelf();
}

void PopFrame::PlayHideAni() { GetTransition("hide")->Play(); }

void PopFrame::OnLanguageChange() {
    if (title) SetTitle(title.Text());
}
