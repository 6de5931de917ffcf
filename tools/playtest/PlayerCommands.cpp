// The script commands that need to know nothing of widgets or of the game.

#include "engine/frame/Frame.h"
#include "tools/playtest/Script.h"

namespace playtest {

namespace {

void Drag(Session& session, Words& words) {
    const engine::Vec2 from = words.Point();
    session.Drag(from, words.Point());
}

void PressKey(Session& session, Words& words) {
    const auto key = engine::ParseKey(words.Word());
    if (!key) throw std::runtime_error("no such key");
    session.PressKey(*key);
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
    Register<Command>({"key", "NAME", PressKey}),
    Register<Command>({"type", "TEXT", Type}),
    Register<Command>({"away", "SECONDS", [](Session& session, Words& words) { session.Away(words.Number()); }}),
    Register<Command>({"restart", "", [](Session& session, Words&) { session.Restart(); }}),
    Register<Command>({"quits", "yes|no", Quits}),
    Register<Command>({"shot", "FILE", [](Session& session, Words& words) { session.Shot(words.Rest()); }}),
};

}  // namespace

}  // namespace playtest
