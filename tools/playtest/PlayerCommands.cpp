// The script commands that need to know nothing of widgets or of the game.

#include <utf8.h>

#include <algorithm>
#include <charconv>

#include "engine/ResourceCache.h"
#include "engine/frame/Frame.h"
#include "tools/playtest/Script.h"

namespace playtest {

namespace {

// The finger stays down one frame, or as many as given; 0 presses and lets go in one frame, as a mouse's click does.
void Tap(Session& session, Words& words) {
    const engine::Vec2 at = words.Point();
    const double frames = words.Done() ? 1 : words.Number();
    if (frames < 0 || frames != static_cast<int>(frames)) throw std::runtime_error("frames are a whole number");
    if (frames > 0) return session.Hold(at, (frames - 1) * Session::frameSeconds);
    engine::Input::I().Post({engine::InputEvent::Type::PointerDown, at});
    engine::Input::I().Post({engine::InputEvent::Type::PointerUp, at});
    session.Step();
}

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

// The text with each "\u{HEX}" made the code point it names, so that a joiner or a mark can be read in the script.
std::u32string CodePoints(const std::string& written) {
    if (!utf8::is_valid(written.begin(), written.end())) throw std::runtime_error("the text is not UTF-8");
    const std::u32string points = utf8::utf8to32(written);
    std::u32string text;
    for (size_t at = 0; at < points.size(); ++at) {
        const std::u32string_view rest = std::u32string_view(points).substr(at);
        if (!rest.starts_with(U"\\u{")) {
            text += points[at];
            continue;
        }
        const size_t close = rest.find(U'}');
        std::string digits;
        for (char32_t c : rest.substr(3, close == rest.npos ? 0 : close - 3)) digits += char(c < 0x80 ? c : '?');
        uint32_t code = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        if (close == rest.npos || digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            code > 0x10ffff || (code >= 0xd800 && code < 0xe000))
            throw std::runtime_error("write a code point as \\u{HEX}");
        text += char32_t(code);
        at += close;
    }
    return text;
}

// As a keyboard or an input method that sends each code point on its own: a joiner, a mark, a skin tone after the
// emoji it belongs to.
void Spell(Session& session, Words& words) {
    if (!engine::Input::I().TextInputActive()) throw std::runtime_error("no text field has the focus");
    for (char32_t code : CodePoints(words.Rest())) session.Type(utf8::utf32to8(std::u32string_view(&code, 1)));
}

// The text on the clipboard, as another program copied it, line breaks, marks and all, for the game to paste.
void Copy(Session&, Words& words) {
    const std::u32string points = CodePoints(words.Rest());
    engine::Input::I().SetClipboard(utf8::utf32to8(std::u32string_view(points)));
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
    Register<Command>({"tap", "X Y [FRAMES]", Tap}),
    Register<Command>({"drag", "X Y X Y", Drag}),
    Register<Command>({"wheel", "X Y NOTCHES", Wheel}),
    Register<Command>({"key", "[MODIFIER+]NAME", PressKey}),
    Register<Command>({"fullscreen", "yes|no", FullScreen}),
    Register<Command>({"type", "TEXT", Type}),
    Register<Command>({"spell", "TEXT", Spell}),
    Register<Command>({"copy", "TEXT", Copy}),
    Register<Command>({"away", "SECONDS", [](Session& session, Words& words) { session.Away(words.Number()); }}),
    Register<Command>({"restart", "", [](Session& session, Words&) { session.Restart(); }}),
    Register<Command>({"quits", "yes|no", Quits}),
    Register<Command>({"shot", "FILE", [](Session& session, Words& words) { session.Shot(words.Rest()); }}),
};

}  // namespace

}  // namespace playtest
