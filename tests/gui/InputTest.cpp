#include "engine/gui/Inspection.h"
#include "gui/Stage.h"

using engine::Key;

class Input : public Stage {
public:
    void Note(gui::Event& event) { log += event.sender->name + ' '; }

protected:
    std::string log;
};

TEST_F(Input, AClickBubblesAndAListenerRegistersOnce) {
    Show("<rect name='under' fill='0'/><group name='g'><Btn name='b'/><image src='coin' center='0,0'/></group>");
    for (const char* name : {"under", "g", "b", "b"}) The(name)->OnClick(this, &Input::Note);
    Click("b");
    EXPECT_EQ(std::exchange(log, {}), "b g ");

    Drag({20, 20}, {200, 20});
    EXPECT_EQ(log, "") << "a swipe is no click";

    The("b")->SetGrayed(true);
    The("b")->OnClick(this, [](gui::Event& event) { event.StopPropagation(); });
    Click("b");
    The("g")->SetTouchable(false);
    Click("b");
    EXPECT_EQ(log, "b under ");
}

TEST_F(Input, ALongPressRepeatsAndTakesThePlaceOfTheClick) {
    Show("<Btn name='b'/>");
    The("b")->OnClick(this, [&] { log += "click "; });
    The("b")->OnTouchEnd(this, [&] { log += "end "; });
    The("b")->OnLongPress(this, [&] { log += "long "; }, {.delay = 0.5f, .repeat = 0.2f});
    Hold({20, 20}, 0.3f);
    Hold({20, 20}, 0.8f);
    EXPECT_EQ(log, "end click long long end ");
}

TEST_F(Input, SelectionChangesBeforeTheClickAndDrivesAController) {
    Show(
        "<column><Check name='check'/><Tabs name='tabs' page='c'><Tab/><Tab name='second'/></Tabs>"
        "<row><Radio name='r0' page='c=0'/><Radio name='r1' page='c=1'/></row></column>",
        "controllers='c:2'");
    auto* check = The<gui::Button>("check");
    check->OnClick(this, [&] { log += check->Selected() ? "on " : "off "; });
    Click(check);
    Click(check);
    EXPECT_EQ(log, "on off ");

    Click("second");
    EXPECT_EQ(screen->GetController("c")->Index(), 1);
    EXPECT_TRUE(The<gui::Button>("r1")->Selected());
    Click("r0");
    EXPECT_EQ(The<gui::List>("tabs")->SelectedIndex(), 0);
    EXPECT_FALSE(The<gui::Button>("second")->Selected());
}

TEST_F(Input, AFieldEditsWholeCharactersWithinItsLimit) {
    Show("<Field name='f' limit='6' prompt='=Name'/>");
    auto* field = The<gui::TextInput>("f");
    field->OnFocusOut(this, [&] { log += "out"; });
    const auto press = [](Key key, bool control = false) {
        Send({.type = Type::KeyDown, .key = key, .control = control});
    };

    Click(field);
    Send({.type = Type::Composition, .text = "ni"});
    DrawnFrame();
    Send({.type = Type::Text, .text = "你😀b"});
    press(Key::Left);
    press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "你b");

    engine::Input::I().SetClipboard("<b>\n😀");
    press(Key::V, true);
    EXPECT_EQ(field->PlainText(), "你<b> b")
        << "the line break is a space, and the emoji would take a character of none";

    // A flag or a family is one character to the caret and to the limit, and is let in whole or not at all.
    press(Key::A, true);
    Send({.type = Type::Text, .text = "🇫🇷👍🏽👨‍👩‍👧中文x👍"});
    EXPECT_EQ(field->GetText(), "🇫🇷👍🏽👨‍👩‍👧中文x") << "six characters of the six";
    press(Key::Left);
    press(Key::Left);
    press(Key::Left);
    press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "🇫🇷👍🏽中文x");
    Send({.type = Type::Text, .text = "👨‍👩‍👧👍"});
    EXPECT_EQ(field->GetText(), "🇫🇷👍🏽👨‍👩‍👧中文x") << "the thumb has no room left";

    press(Key::A, true);
    Send({.type = Type::Text, .text = "x"});
    Hold({700, 1000}, 0);
    EXPECT_EQ(field->GetText(), "x");
    EXPECT_EQ(log, "out");
    EXPECT_FALSE(engine::Input::I().TextInputActive());
}

// Whatever way the text comes in, the field ends on a whole character as it is drawn.
TEST_F(Input, AFieldAtItsLimitTakesOrDropsWholeCharacters) {
    Show("<Field name='f' limit='120'/>");
    auto* field = The<gui::TextInput>("f");
    Click(field);
    const auto codePoints = [](std::string_view text) {
        std::vector<std::string> points;
        for (size_t at = 0; at < text.size();) {
            size_t end = at + 1;
            while (end < text.size() && (text[end] & 0xc0) == 0x80) ++end;
            points.emplace_back(text.substr(at, end - at));
            at = end;
        }
        return points;
    };
    const auto a = [](size_t count) { return std::string(count, 'a'); };
    struct Case {
        std::string before, typed, kept;
        // Typed a code point at a time, one that does not fit is refused, and what was there stays but for a half.
        std::string keptByPoints = kept;
    } cases[] = {
        {a(120), "👨‍👩‍👧", a(120)},
        {a(119), "👨‍👩‍👧", a(119) + "👨‍👩‍👧"},
        {a(118), "👨‍👩‍👧x👍", a(118) + "👨‍👩‍👧x"},
        {a(120), "🇫🇷", a(120)},
        {a(119), "🇫🇷🇩🇪", a(119) + "🇫🇷"},
        {a(119), "👍🏽x", a(119) + "👍🏽"},
        {a(119), "🧑🏽‍🚀", a(119) + "🧑🏽‍🚀"},
        {a(119), "❤️", a(119) + "❤️"},
        {a(119), "1️⃣", a(119) + "1️⃣"},
        {a(119), "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
         a(119) + "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},
        {a(120), "e\u0301", a(120), a(120) + "\u0301"},
        {a(119), "e\u0301\u0301", a(119) + "e\u0301\u0301"},
        {a(119), "\u1100\u1161\u11a8", a(119) + "\u1100\u1161\u11a8"},
        {a(119), "中文", a(119) + "中"},
    };
    const auto press = [](Key key, bool control = false) {
        Send({.type = Type::KeyDown, .key = key, .control = control});
    };
    for (const Case& one : cases) {
        for (const char* way : {"at once", "point by point", "pasted"}) {
            press(Key::A, true);
            Send({.type = Type::Text, .text = one.before});
            if (way == std::string_view("at once")) {
                Send({.type = Type::Text, .text = one.typed});
            } else if (way == std::string_view("point by point")) {
                for (const std::string& point : codePoints(one.typed)) Send({.type = Type::Text, .text = point});
            } else {
                press(Key::A, true);
                engine::Input::I().SetClipboard(one.before + one.typed);
                press(Key::V, true);
            }
            const bool byPoints = way == std::string_view("point by point");
            EXPECT_EQ(field->GetText(), byPoints ? one.keptByPoints : one.kept)
                << way << ": " << one.before.size() << " + " << one.typed;
            EXPECT_LE(field->Length(), 120);
        }
    }
}

// Lines of different heights, scrolled to and fro: whatever the field shows of its text, it cuts no letter in two.
// The field's glyphs and its caret as drawn in a frame, and the view that shows them: the field's box, or narrower
// where it cuts what it holds.
struct FieldPicture {
    engine::Rect view;
    std::vector<engine::Rect> glyphs;
    engine::Rect caret;
};
FieldPicture DrawField(const gui::Widget* field) {
    engine::DrawList list;
    list.Reset();
    engine::StepFrame(1.f / 60, &list);
    const engine::Rect box = field->RootBounds();
    FieldPicture picture{.view = box};
    for (const auto& batch : list.Batches()) {
        if (box.Contains(batch.clip.Center()) && batch.clip.width < box.width + 6) picture.view = batch.clip;
        for (const auto& quad : list.QuadsOf(&batch - list.Batches().data())) {
            const engine::Rect area = engine::Rect::Between(quad.corners[0].position, quad.corners[2].position);
            // The pieces of the field's frame reach its sides.
            const bool frame =
                area.x == box.x || area.MaxX() == box.MaxX() || area.y == box.y || area.MaxY() == box.MaxY();
            if (!box.Contains(area.Center()) || frame || area.width > box.width / 2) continue;
            if (area.width < 3)
                picture.caret = area;
            else
                picture.glyphs.push_back(area);
        }
    }
    return picture;
}

TEST_F(Input, AFieldOfRightToLeftTextShowsWhereTheNextLetterGoes) {
    Show("<Field name='f' size='240,60' font='24'/>");
    auto* field = The<gui::TextInput>("f");
    Click(field);
    // Short, it begins on the right of the field, and the caret stands on the left of the last letter.
    Send({.type = Type::Text, .text = "مرحبا"});
    FieldPicture shown = DrawField(field);
    ASSERT_FALSE(shown.glyphs.empty());
    const auto leftmost = [&] { return std::ranges::min(shown.glyphs, {}, &engine::Rect::x); };
    const auto rightmost = [&] { return std::ranges::max(shown.glyphs, {}, &engine::Rect::MaxX); };
    EXPECT_GT(leftmost().x, shown.view.Center().x);
    EXPECT_NEAR(shown.caret.x, leftmost().x, 6);

    // Longer than the field, the view follows the caret to the left, and the first words go beyond the right.
    Send({.type = Type::Text, .text = " بكم في اللعبة الكبيرة جدا"});
    shown = DrawField(field);
    EXPECT_GE(shown.caret.x, shown.view.x);
    EXPECT_LE(shown.caret.MaxX(), shown.view.MaxX());
    EXPECT_NEAR(shown.caret.x, leftmost().x, 6);
    EXPECT_GT(rightmost().MaxX(), shown.view.MaxX());
    // Home takes the caret to the start of the text, on the right.
    Send({.type = Type::KeyDown, .key = Key::Home});
    shown = DrawField(field);
    EXPECT_NEAR(shown.caret.MaxX(), rightmost().MaxX(), 6);
    EXPECT_LE(shown.caret.MaxX(), shown.view.MaxX());
    // And the left arrow goes on into the text, which reads that way.
    const float start = shown.caret.x;
    Send({.type = Type::KeyDown, .key = Key::Left});
    EXPECT_LT(DrawField(field).caret.x, start - 3);
}

// Typed a character at a time, the caret stands where the next one appears, whichever way the words read; the arrows
// move it one letter on the screen the way they point.
TEST_F(Input, AFieldOfBothDirectionsKeepsTheCaretWhereTheNextLetterGoes) {
    Show("<Field name='f' size='400,60' font='24'/>");
    auto* field = The<gui::TextInput>("f");
    Click(field);
    const auto type = [](std::string_view text) {
        for (size_t at = 0; at < text.size();) {
            size_t end = at + 1;
            while (end < text.size() && (text[end] & 0xc0) == 0x80) ++end;
            Send({.type = Type::Text, .text = std::string(text.substr(at, end - at))});
            at = end;
        }
    };
    const auto press = [](Key key, bool control = false) {
        Send({.type = Type::KeyDown, .key = key, .control = control});
    };
    // The glyphs from left to right, and how many of them are left of the caret.
    const auto glyphsLeftOfCaret = [&] {
        FieldPicture shown = DrawField(field);
        return std::ranges::count_if(shown.glyphs,
                                     [&](engine::Rect glyph) { return glyph.Center().x < shown.caret.x; });
    };
    type("مرحبا 1");
    EXPECT_EQ(glyphsLeftOfCaret(), 1) << "on the right of 1";
    type("2");
    EXPECT_EQ(glyphsLeftOfCaret(), 2) << "on the right of 12";
    type("3 a");
    EXPECT_EQ(glyphsLeftOfCaret(), 1) << "on the right of a";
    type("bc");
    EXPECT_EQ(glyphsLeftOfCaret(), 3) << "on the right of abc";
    for (const long expected : {3, 4, 5}) {
        press(Key::Right);
        EXPECT_EQ(glyphsLeftOfCaret(), expected) << "Right goes right";
    }
    type("X");
    EXPECT_EQ(field->GetText(), "مرحبا 12X3 abc");

    press(Key::A, true);
    type("abc של");
    type("ו");
    EXPECT_EQ(glyphsLeftOfCaret(), 3) << "on the left of the Hebrew word, where the next letter goes";
    type("ם");
    for (const long expected : {3, 2, 1, 0}) {
        press(Key::Left);
        EXPECT_EQ(glyphsLeftOfCaret(), expected) << "Left goes left";
    }
    type("X");
    EXPECT_EQ(field->GetText(), "Xabc שלום");
}

// Where the character that begins at `offset` is drawn, by its place beside the caret drawn at `caret` that stands
// after the character before `after`; a letter cut from the picture is nowhere.
std::optional<engine::Rect> GlyphOf(const FieldPicture& shown, const std::string& text, size_t offset, size_t after) {
    const engine::TextLayout line(text, engine::TextStyle{.size = 24});
    const float by = shown.caret.x - engine::CaretRect(line, {after, true}).x;
    for (const engine::TextLayout::Shown& character : line.ShownLeftToRight(0)) {
        if (character.offset != offset) continue;
        const engine::Rect place{character.left + by, shown.caret.y, character.right - character.left, 1};
        const bool drawn = std::ranges::any_of(shown.glyphs, [&](engine::Rect glyph) {
            return glyph.Center().x > place.x && glyph.Center().x < place.MaxX();
        });
        return drawn ? std::optional(place) : std::nullopt;
    }
    return std::nullopt;
}

// A line longer than the field, of either direction or both, typed at its end, its start or in its middle, the caret
// brought there by the keys or by a press, then cut back: after every letter the caret and the letter just typed, or
// the one the caret has come back to, stand inside the field.
TEST_F(Input, AFieldShowsTheCaretAndTheLetterJustTypedInEveryDirection) {
    Show("<Field name='f' size='400,60' font='24'/>");
    auto* field = The<gui::TextInput>("f");
    const auto repeat = [](std::string_view part, int times) {
        std::string whole;
        for (int i = 0; i < times; ++i) whole += part;
        return whole;
    };
    const std::string hebrew = repeat("אבגדהוזחטיכלמנסעפצקרשת", 3).substr(0, 59 * 2),
                      arabic = repeat("مرحبا بكم في ", 6), latin = repeat("abcdefghij", 6).substr(0, 59);
    enum class To { End, Home, Keys, Press };
    struct Case {
        const char* name;
        std::string before;
        To to;
        Key key = Key::Left;
        int steps = 0;
        std::string typed;
    };
    const Case cases[] = {
        {"Latin after Hebrew", hebrew, To::End, {}, 0, "abc def"},
        {"Hebrew after Latin", latin, To::End, {}, 0, "שלום עולם"},
        {"Arabic after Arabic", arabic, To::End, {}, 0, "سعيد"},
        {"Latin after Latin", latin, To::End, {}, 0, "xyz uvw"},
        {"Latin at the start of Hebrew", hebrew, To::Home, {}, 0, "abc def"},
        {"Hebrew at the start of Hebrew", hebrew, To::Home, {}, 0, "שלום"},
        {"Hebrew at the start of Latin", latin, To::Home, {}, 0, "שלום עולם"},
        {"Arabic at the start of Latin after Hebrew", hebrew + "abc def", To::Home, {}, 0, "سعيد"},
        {"Latin into Hebrew by the keys", hebrew + "abc def", To::Keys, Key::Right, 25, "xyz"},
        {"Hebrew into Latin by the keys", latin + "שלום עולם", To::Keys, Key::Left, 30, "אבג"},
        {"Latin into Arabic by the keys", arabic, To::Keys, Key::Right, 20, "xy z"},
        {"Latin into Hebrew by a press", hebrew + "abc def", To::Press, {}, 0, "xyz"},
        {"Hebrew into Latin by a press", latin + "שלום עולם", To::Press, {}, 0, "אבג"},
    };
    for (const Case& one : cases) {
        Click(field);
        Send({.type = Type::KeyDown, .key = Key::A, .control = true});
        Send({.type = Type::Text, .text = one.before});
        if (one.to == To::Home) Send({.type = Type::KeyDown, .key = Key::Home});
        if (one.to == To::Keys) {
            Send({.type = Type::KeyDown, .key = Key::End});
            for (int i = 0; i < one.steps; ++i) Send({.type = Type::KeyDown, .key = one.key});
        }
        if (one.to == To::Press) Click(field);
        const auto standsInside = [&](size_t letter, size_t caret, std::string_view what) {
            const FieldPicture shown = DrawField(field);
            EXPECT_GE(shown.caret.x, shown.view.x) << one.name << ", " << what;
            EXPECT_LE(shown.caret.x, shown.view.MaxX()) << one.name << ", " << what;
            const std::optional<engine::Rect> glyph = GlyphOf(shown, field->GetText(), letter, caret);
            ASSERT_TRUE(glyph) << one.name << ", " << what;
            EXPECT_GE(glyph->x, shown.view.x - 1) << one.name << ", " << what;
            EXPECT_LE(glyph->MaxX(), shown.view.MaxX() + 1) << one.name << ", " << what;
        };
        // Where the text changed: what is before the caret after a letter is typed or cut.
        const auto changedAt = [&](const std::string& was) {
            const std::string& now = field->GetText();
            size_t at = 0;
            while (at < was.size() && at < now.size() && was[at] == now[at]) ++at;
            while (at > 0 && (now[at] & 0xc0) == 0x80) --at;
            return at;
        };
        // The letter typed before, of the same word, shows too: a word does not vanish as it is typed.
        std::optional<size_t> wordAt;
        for (size_t at = 0; at < one.typed.size();) {
            size_t end = at + 1;
            while (end < one.typed.size() && (one.typed[end] & 0xc0) == 0x80) ++end;
            const std::string letter = one.typed.substr(at, end - at), was = field->GetText();
            Send({.type = Type::Text, .text = letter});
            const size_t typedAt = changedAt(was), caret = typedAt + letter.size();
            if (letter != " ") standsInside(typedAt, caret, "typed " + letter);
            if (letter != " " && wordAt) standsInside(*wordAt, caret, "the letter before " + letter);
            wordAt = letter != " " ? std::optional(typedAt) : std::nullopt;
            at = end;
        }
        for (int cut = 0; cut < 3; ++cut) {
            const std::string was = field->GetText();
            Send({.type = Type::KeyDown, .key = Key::Backspace});
            size_t before = changedAt(was);
            do --before;
            while (before > 0 && (field->GetText()[before] & 0xc0) == 0x80);
            if (field->GetText()[before] != ' ') standsInside(before, changedAt(was), "cut back");
        }
    }
}

TEST_F(Input, AScrolledFieldShowsOnlyWholeLines) {
    Show("<Field name='f' size='400,150' lines='0' font='24' align='left top'/>");
    auto* field = The<gui::TextInput>("f");
    Click(field);
    const auto press = [](Key key) { Send({.type = Type::KeyDown, .key = key}); };
    for (const char* line :
         {"First line 👨‍👩‍👧", "第二行", "Third 🇫🇷", "第四行说明", "Fifth", "第六行 🐉", "Seventh"}) {
        if (!field->GetText().empty()) press(Key::Enter);
        Send({.type = Type::Text, .text = line});
    }
    const engine::Rect box = field->RootBounds();
    int partlyShown = 0, framesScrolled = 0;
    for (Key key : {Key::End, Key::Up, Key::Up, Key::Up, Key::Up, Key::Up, Key::Up, Key::Down, Key::Down, Key::Down}) {
        press(key);
        engine::DrawList list;
        list.Reset();
        engine::StepFrame(1.f / 60, &list);
        for (const auto& batch : list.Batches()) {
            // The field's own view, narrower than its box.
            if (batch.clip.height >= box.height || !box.Contains(batch.clip.Center())) continue;
            ++framesScrolled;
            for (const auto& quad : list.QuadsOf(&batch - list.Batches().data())) {
                float top = INFINITY, bottom = -INFINITY;
                for (const auto& corner : quad.corners) {
                    top = std::min(top, corner.position.y);
                    bottom = std::max(bottom, corner.position.y);
                }
                // A glyph's quad has a margin about the letter, which may reach past its line.
                const float shown = std::min(bottom, batch.clip.MaxY()) - std::max(top, batch.clip.y);
                if (shown > 0.2f * (bottom - top) && shown < 0.8f * (bottom - top)) ++partlyShown;
            }
        }
    }
    EXPECT_GT(framesScrolled, 0);
    EXPECT_EQ(partlyShown, 0);
}

TEST_F(Input, ADropdownOffersItsChoices) {
    Show("<Dropdown name='d' items='=One|=Two' values='a|b' bottom='0'/>");
    The<gui::Dropdown>("d")->OnChanged(this, [&] { log += The<gui::Dropdown>("d")->SelectedValue(); });
    Click("d");
    Click(gui::Locate(gui::Root::I(), "Dropdown/menu/1"));
    EXPECT_EQ(log, "b");
    EXPECT_EQ(gui::Root::I().ChildCount(), 1);
}

TEST_F(Input, APressOnWhatPointsAtAControlLandsOnThatControl) {
    Show(
        "<group name='bar' pos='0,0' size='300,100'><Btn name='covered' pos='0,0' size='300,100'/></group>"
        "<group name='menu' pos='0,400' size='300,100'><Btn name='target' pos='0,0' size='300,100'/></group>"
        "<component name='pointer' pos='100,20' size='80,80' solid='true'/>");
    for (const char* name : {"covered", "bar", "target", "menu", "pointer"}) The(name)->OnClick(this, &Input::Note);
    auto* target = The<gui::Button>("target");
    bool sunk = false;
    target->OnTouchBegin(this, [&] { sunk = true; });

    The("pointer")->PassPressesTo(target);
    Click("pointer");
    EXPECT_EQ(std::exchange(log, {}), "target menu ") << "the press goes up from the target, not from what it covers";
    EXPECT_TRUE(sunk);

    target->SetVisible(false);
    Click("pointer");
    EXPECT_EQ(std::exchange(log, {}), "pointer ") << "with its target hidden it keeps the press, and lets none through";

    target->SetVisible(true);
    target->Dispose();
    engine::StepFrame();
    Click("pointer");
    The("pointer")->PassPressesTo(nullptr);
    Click("pointer");
    EXPECT_EQ(log, "pointer pointer ");
}
