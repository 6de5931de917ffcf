// The script commands that need to know nothing of widgets or of the game.

#include <algorithm>

#include "engine/ResourceCache.h"
#include "engine/frame/Frame.h"
#include "tools/playtest/Script.h"

namespace playtest {

namespace {

void Drag(Session& session, Words& words) {
    const engine::Vec2 from = words.Point();
    session.Drag(from, words.Point());
}

void Wheel(Session& session, Words& words) {
    const engine::Vec2 at = words.Point();
    session.Wheel(at, static_cast<float>(words.Number()));
}

// A name such as "alt+enter" holds the modifiers down meanwhile.
void PressKey(Session& session, Words& words) {
    engine::InputEvent press{.type = engine::InputEvent::Type::KeyDown};
    const std::pair<std::string_view, bool*> modifiers[] = {
        {"ctrl", &press.control}, {"shift", &press.shift}, {"alt", &press.alt}};
    const std::string given = words.Word();
    std::string_view name = given;
    for (size_t plus; (plus = name.find('+')) != name.npos && plus + 1 < name.size(); name.remove_prefix(plus + 1)) {
        const std::string modifier = engine::FoldCase(name.substr(0, plus));
        const auto held = std::ranges::find(modifiers, modifier, [](const auto& entry) { return entry.first; });
        if (held == std::end(modifiers)) throw std::runtime_error("no such modifier: " + modifier);
        *held->second = true;
    }
    const auto key = engine::ParseKey(name);
    if (!key) throw std::runtime_error("no such key");
    press.key = *key;
    session.PressKey(press);
}

// Whether the game has asked for the whole screen. There is no real window here, only the game's side of it.
void FullScreen(Session& session, Words& words) {
    const std::string wanted = words.Word();
    if (wanted != "yes" && wanted != "no") throw std::runtime_error("say yes or no");
    session.Step();
    const bool full = engine::Frame::I().fullScreen;
    if (full != (wanted == "yes"))
        throw std::runtime_error(full ? "the game is full screen" : "the game is in a window");
}

void Type(Session& session, Words& words) {
    if (!engine::Input::I().TextInputActive()) throw std::runtime_error("no text field has the focus");
    session.Type(words.Rest());
}

// Whether the game has asked to end by now. A game that has is started again, as the player would.
void Quits(Session& session, Words& words) {
    const std::string wanted = words.Word();
    if (wanted != "yes" && wanted != "no") throw std::runtime_error("say yes or no");
    session.Step();
    const bool quitting = std::exchange(engine::Frame::I().quitRequested, false);
    if (quitting != (wanted == "yes")) throw std::runtime_error(quitting ? "the game quits" : "the game goes on");
    if (quitting) session.Restart();
}

const Register<Command> commands[] = {
    Register<Command>({"wait", "SECONDS", [](Session& session, Words& words) { session.Wait(words.Number()); }}),
    Register<Command>({"tap", "X Y", [](Session& session, Words& words) { session.Tap(words.Point()); }}),
    Register<Command>({"drag", "X Y X Y", Drag}),
    Register<Command>({"wheel", "X Y NOTCHES", Wheel}),
    Register<Command>({"key", "[MODIFIER+]NAME", PressKey}),
    Register<Command>({"fullscreen", "yes|no", FullScreen}),
    Register<Command>({"type", "TEXT", Type}),
    Register<Command>({"away", "SECONDS", [](Session& session, Words& words) { session.Away(words.Number()); }}),
    Register<Command>({"restart", "", [](Session& session, Words&) { session.Restart(); }}),
    Register<Command>({"quits", "yes|no", Quits}),
    Register<Command>({"shot", "FILE", [](Session& session, Words& words) { session.Shot(words.Rest()); }}),
};

}  // namespace

}  // namespace playtest
