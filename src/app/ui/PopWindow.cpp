/*
 * Animates a window that springs open over a dark shade and shrinks away again, and closes it on a
 * tap on the shade. One tween member serves both ways.
 */
#include "app/ui/PopWindow.h"

#include "engine/gui/Packages.h"

namespace {

constexpr float shadeAlpha = 0.6f;

}  // namespace

void PopWindow::DoShowAnimation() {
    // The shade is made at the first showing and kept for later ones, so its click handler is
    // added once. Index 0 puts it behind the rest of the window.
    if (!shade) {
        shade = AddChildAt(gui::Create("01_common", "ShadeMenu"), 0);
        shade->OnClick(this, &PopWindow::ClickShadeToHide);
    }
    _animateEnd = false;
    UIWindow::DoShowAnimation();

    gui::Component* pane = ContentPane();
    shade->SetAlpha(0);
    pane->SetScale(0.5f);
    // Append waits for the step before it, Join runs beside it: growing past full size and
    // darkening share 0.2 s, then 0.09 s settle the pane, 0.29 s in all.
    motion = engine::Sequence(this)
                 .Append(pane->TweenScale({1.06f, 1.06f}, 0.2f))
                 .Join(shade->TweenFade(shadeAlpha, 0.2f))
                 .Append(pane->TweenScale({1, 1}, 0.09f))
                 .OnComplete([this] {
                     _animateEnd = true;
                     OnShowAnimationEnd();
                 });
}

// Needs the shade, so DoShowAnimation must have run before. The opening sequence is killed first,
// or both would pull at the same scale and alpha.
bool PopWindow::PlayHideAnimation() {
    motion.Kill();
    motion = engine::Sequence(this)
                 .Append(ContentPane()->TweenScale({0.25f, 0.25f}, HideSeconds()))
                 .Join(shade->TweenFade(0, HideSeconds()))
                 .SetTimeScale(Pace())
                 .OnComplete([this] { HideImmediately(); });
    return true;
}

void PopWindow::ClickShadeToHide() {
    // Taps are ignored until the opening animation has ended.
    if (ClickOtherToClose && _animateEnd) CloseSelf();
}
