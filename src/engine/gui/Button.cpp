/*
 * Keeps a button's selection, its up or down look and a page of a linked controller in step.
 * ShowSelected changes only this button; SetSelected also clears its radio siblings and turns the
 * linked controller, whose changes come back through the callback set in Link. HandlePress deals
 * with the look and scale while held, HandleClick with the sound and the change of selection or
 * page.
 */
#include "engine/gui/Button.h"

#include "engine/audio/Audio.h"
#include "engine/gui/Controller.h"
#include "engine/gui/Root.h"
#include "engine/gui/package/Value.h"

namespace gui {

namespace {

constexpr float riseSeconds = 0.16f;

}  // namespace

Button::Button() : state(AddController("button", {"up", "down"})) {}

void Button::ShowSelected(bool value) {
    selected = value;
    // The condition serves as page number: 0 is "up", 1 is "down". Only a plain button goes down
    // for being held.
    state->SetIndex(mode == Mode::Plain ? held || selected : selected);
}

void Button::SetSelected(bool value) {
    if (value && mode == Mode::Radio && Parent()) {
        for (Widget* sibling : Parent()->Children()) {
            auto* other = dynamic_cast<Button*>(sibling);
            // Radio buttons form a group if they share a parent and a linked controller; those
            // without a controller form one too.
            if (other && other != this && other->mode == Mode::Radio && other->linked == linked)
                other->ShowSelected(false);
        }
    }
    ShowSelected(value);
    if (!linked) return;
    if (value) {
        linked->SetIndex(linkedPage);
    } else if (mode == Mode::Check && linked->Index() == linkedPage) {
        // Unchecking has to leave the linked page: page 0 gives way to 1, any other to 0. If the
        // controller has already moved elsewhere, it stays there.
        linked->SetIndex(linkedPage == 0 ? 1 : 0);
    }
}

void Button::Link(Controller& controller, int page) {
    linked = &controller;
    linkedPage = page;
    controller.Drive(this, [this](int now) { ShowSelected(now == linkedPage); });
}

bool Button::HandlePress(bool isHeld) {
    held = isHeld;
    ShowSelected(selected);
    // A rise still under way would otherwise overwrite the scale of the new press.
    sinking.Kill();
    if (held) {
        pressScale = heldScale;
    } else {
        // The root owns the tween, so that the button rises even if its click sends it back to a pool.
        sinking = engine::TweenValue(&Root::I(), pressScale, 1, riseSeconds, [self = Weak(this)](float now) {
            if (self) self->pressScale = now;
        });
        sinking.SetEase(engine::Ease::OutBack).SetUnscaled();
    }
    return true;
}

void Button::HandleClick() {
    // A sound set to an empty path silences this button, while an unset one takes the root's.
    const std::string& clip = sound ? *sound : Root::I().clickSound;
    if (!clip.empty()) engine::Audio::I().PlayInterfaceSound(clip);

    if (mode == Mode::Plain) {
        if (linked) linked->SetIndex(linkedPage);
    } else if (changeOnClick && (mode == Mode::Check || !selected)) {
        // A selected radio button never gets here, so a second click neither clears it nor emits
        // `changed`. SetSelected itself doesn't emit, so setting the selection from code is
        // silent.
        SetSelected(!selected);
        changed.Emit();
    }
}

bool Button::SetAttribute(std::string_view key, const Value& value) {
    // clang-format off
    if (key == "mode") mode = value.OneOf<Mode>({"plain", "check", "radio"});
    else if (key == "selected") SetSelected(value.Flag());
    else if (key == "press") heldScale = value.Number();
    else if (key == "sound") sound = value.SoundPath();
    else return Label::SetAttribute(key, value);
    // clang-format on
    return true;
}

}  // namespace gui
