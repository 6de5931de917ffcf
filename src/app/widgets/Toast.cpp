/*
 * Replaces the toast on the root with a new one, which stays a tenth of a second per byte of text,
 * within 2.5 to 12 seconds: 50 bytes give 5 seconds.
 */
#include "app/widgets/Toast.h"

#include <algorithm>

#include "engine/gui/Gui.h"

void Toast::Show(const std::string& text) {
    if (gui::Widget* last = gui::Root::I().Find("Toast")) last->Dispose();
    gui::Component* toast = gui::Root::I().AddChild(gui::Create("01_common", "Toast"));
    toast->Child<gui::Text>("txt_title")->SetLiteral(text);

    // Long enough to copy an address or a path from it.
    const float seconds = std::clamp(static_cast<float>(text.size()) * 0.1f, 2.5f, 12.f);
    toast->Animate("fade_in");
    engine::After(toast, seconds, [toast] { toast->Animate("fade_out")->Then(toast, &gui::Widget::Dispose); });
}
