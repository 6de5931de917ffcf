#include <utf8.h>

#include "gui/Stage.h"

using engine::Key;

namespace {

class FieldLines : public Stage {
protected:
    static void Press(Key key, bool control = false) { Send({.type = Type::KeyDown, .key = key, .control = control}); }
    static void Type(const std::string& text) { Send({.type = Type::Text, .text = text}); }
    static void Paste(const std::string& text) {
        engine::Input::I().SetClipboard(text);
        Press(Key::V, true);
    }
    // Empties the field that has the focus and puts the text in it, the caret at its end.
    static void Refill(gui::TextInput* field, const std::string& text) {
        field->SetLiteral(text);
        Press(Key::End, true);
    }
};

}  // namespace

// However a text comes in, pasted or sent by a keyboard or an input method, whole or a code point at a time, its line
// breaks and tabs keep its words apart: a field of one line takes each as a space, one of several lines keeps a line
// break as one.
TEST_F(FieldLines, APastedOrTypedTextKeepsItsWordsApartAsTheFieldHoldsThem) {
    Show(
        "<Field name='one' pos='0,0' limit='40'/><Field name='some' pos='0,100' size='400,300' lines='0'/>"
        "<Field name='digits' pos='0,500' digits='true'/>");
    const struct {
        std::string entered, inOne, inSome, inDigits;
    } cases[] = {
        {"dragons\ttab\nsecond", "dragons tab second", "dragons tab\nsecond", ""},
        {"one\r\ntwo\rthree\n\rfour", "one two three  four", "one\ntwo\nthree\n\nfour", ""},
        {"a\r\n\r\nb\rc", "a  b c", "a\n\nb\nc", ""},
        {"a\u2028b\u2029c\u0085d", "a b c d", "a\nb\nc\nd", ""},
        {"\x01x\x7f\u009by\x1b", "xy", "xy", ""},
        {"12\t34\r\n5", "12 34 5", "12 34\n5", "12345"},
    };
    for (const char* path : {"one", "some", "digits"}) {
        auto* field = The<gui::TextInput>(path);
        Click(field);
        for (const auto& [entered, inOne, inSome, inDigits] : cases) {
            const std::string& kept = path == std::string_view("one")    ? inOne
                                      : path == std::string_view("some") ? inSome
                                                                         : inDigits;
            Refill(field, "");
            Paste(entered);
            EXPECT_EQ(field->GetText(), kept) << path << ", pasted: " << entered;
            Refill(field, "");
            Type(entered);
            EXPECT_EQ(field->GetText(), kept) << path << ", typed: " << entered;
            // As a keyboard that sends each code point on its own, a CR and then an LF among them.
            Refill(field, "");
            for (char32_t code : utf8::utf8to32(entered)) Type(utf8::utf32to8(std::u32string(1, code)));
            EXPECT_EQ(field->GetText(), kept) << path << ", typed point by point: " << entered;
        }
    }
    // Enter, in a field of several lines, goes the same way, and it is a line break of its own after a CR, as a
    // paste is.
    auto* some = The<gui::TextInput>("some");
    Click(some);
    Refill(some, "a");
    Press(Key::Enter);
    Type("b\r");
    Press(Key::Enter);
    Type("c\r");
    Paste("\nd");
    EXPECT_EQ(some->GetText(), "a\nb\n\nc\n\nd");
}

// A line copied from a message or a page comes with the line break that ended it, of any system, and sometimes with
// one before: pasted into a field of one line it shows without them, while the breaks inside keep the words apart as
// spaces; a field of several lines keeps every break.
TEST_F(FieldLines, ALinePastedIntoAFieldOfOneLineComesWithoutTheBreaksAroundIt) {
    Show("<Field name='one' pos='0,0' limit='40'/><Field name='some' pos='0,100' size='400,300' lines='0'/>");
    const struct {
        std::string pasted, inOne, inSome;
    } cases[] = {
        {"DOWNSPIRE\r\n", "DOWNSPIRE", "DOWNSPIRE\n"},
        {"DOWNSPIRE\n", "DOWNSPIRE", "DOWNSPIRE\n"},
        {"DOWNSPIRE\r", "DOWNSPIRE", "DOWNSPIRE\n"},
        {"\r\nDOWNSPIRE\r\n\r\n", "DOWNSPIRE", "\nDOWNSPIRE\n\n"},
        {"\u2028DOWNSPIRE\u0085\u2029", "DOWNSPIRE", "\nDOWNSPIRE\n\n"},
        {" DOWNSPIRE \r\n", " DOWNSPIRE ", " DOWNSPIRE \n"},
        {"a\r\n\r\nb\r", "a  b", "a\n\nb\n"},
        {"\r\n", "", "\n"},
        {"\xff\n", "\ufffd", "\ufffd\n"},
    };
    for (const char* path : {"one", "some"}) {
        auto* field = The<gui::TextInput>(path);
        Click(field);
        for (const auto& [pasted, inOne, inSome] : cases) {
            Refill(field, "");
            Paste(pasted);
            EXPECT_EQ(field->GetText(), path == std::string_view("one") ? inOne : inSome) << path << ": " << pasted;
        }
    }
}

// A field that holds at most so many lines refuses the line break past them, typed or pasted, and what a paste
// brought after it; it says so once for each edit, however much it cut.
TEST_F(FieldLines, AFieldOfSomeLinesRefusesTheLineBreakPastThem) {
    Show("<Field name='f' size='400,300' lines='0' limit='60'/>");
    auto* field = The<gui::TextInput>("f");
    field->SetLineLimit(4);
    int told = 0;
    field->OnLinesFull(this, [&] { ++told; });
    Click(field);
    enum class Way { Enter, Typed, Pasted, PastedOverAll, PastedAtStart };
    const struct {
        const char* before;
        Way way;
        const char* entered;
        const char* kept;
        bool refused = false;
    } cases[] = {
        {"1\n2\n3", Way::Enter, "", "1\n2\n3\n"},
        {"1\n2\n3\n4", Way::Enter, "", "1\n2\n3\n4", true},
        {"1\n2\n3\n4", Way::Typed, "\n", "1\n2\n3\n4", true},
        {"1\n2\n3\n4", Way::Typed, "x", "1\n2\n3\n4x"},
        {"1\n2\n3\n4", Way::Pasted, "\r\n", "1\n2\n3\n4", true},
        {"1\n2\n3\n4", Way::Pasted, "x\ty", "1\n2\n3\n4x y"},
        {"1\n2", Way::Pasted, "x\ny\r\nz", "1\n2x\ny\nz"},
        {"1\n2", Way::Pasted, "x\ny\nz\nw\nv", "1\n2x\ny\nz", true},
        {"1\n2", Way::Pasted, "\n\n\n\n\n", "1\n2\n\n", true},
        {"1\n2\n3", Way::PastedAtStart, "a\nb", "a\nb1\n2\n3"},
        {"1\n2\n3\n4", Way::PastedAtStart, "a\nb", "a1\n2\n3\n4", true},
        {"1\n2\n3\n4", Way::PastedOverAll, "a\nb\nc\nd\ne\nf", "a\nb\nc\nd", true},
        {"1\n2\n3\n4", Way::PastedOverAll, "a\r\nb\r\nc\r\nd", "a\nb\nc\nd"},
    };
    for (const auto& [before, way, entered, kept, refused] : cases) {
        Refill(field, before);
        const int toldBefore = told;
        if (way == Way::Enter) Press(Key::Enter);
        if (way == Way::Typed) Type(entered);
        if (way == Way::PastedAtStart) Press(Key::Home, true);
        if (way == Way::PastedOverAll) Press(Key::A, true);
        if (way == Way::Pasted || way == Way::PastedAtStart || way == Way::PastedOverAll) Paste(entered);
        EXPECT_EQ(field->GetText(), kept) << before << " + " << entered;
        EXPECT_EQ(told - toldBefore, refused ? 1 : 0) << before << " + " << entered;
    }

    // Each line break pressed past the last line is refused on its own, and the caret stays where it was.
    Refill(field, "1\n2\n3\n4");
    const int toldBefore = told;
    for (int press = 0; press < 3; ++press) Press(Key::Enter);
    Type("!");
    EXPECT_EQ(field->GetText(), "1\n2\n3\n4!");
    EXPECT_EQ(told - toldBefore, 3);
}

// In a field of several lines Home and End go to the ends of the caret's line, and with Control to the whole text's;
// in a field of one line they go to the whole text's ends.
TEST_F(FieldLines, HomeAndEndGoToTheEndsOfTheCaretsLine) {
    Show("<Field name='one' pos='0,0' size='600,68'/><Field name='some' pos='0,100' size='600,300' lines='0'/>");
    auto* some = The<gui::TextInput>("some");
    Click(some);
    const std::string text = "first\nsecond line\n\nfourth";
    // The line the caret is brought to, from the start of the text by Down and, but on the empty line, one step right;
    // and where a mark typed after each key appears.
    const struct {
        int line;
        Key key;
        bool control;
        std::string marked;
    } cases[] = {
        {0, Key::Home, false, "|first\nsecond line\n\nfourth"}, {0, Key::End, false, "first|\nsecond line\n\nfourth"},
        {1, Key::Home, false, "first\n|second line\n\nfourth"}, {1, Key::End, false, "first\nsecond line|\n\nfourth"},
        {2, Key::Home, false, "first\nsecond line\n|\nfourth"}, {2, Key::End, false, "first\nsecond line\n|\nfourth"},
        {3, Key::Home, false, "first\nsecond line\n\n|fourth"}, {3, Key::End, false, "first\nsecond line\n\nfourth|"},
        {1, Key::Home, true, "|first\nsecond line\n\nfourth"},  {1, Key::End, true, "first\nsecond line\n\nfourth|"},
        {3, Key::Home, true, "|first\nsecond line\n\nfourth"},  {0, Key::End, true, "first\nsecond line\n\nfourth|"},
    };
    for (const auto& [line, key, control, marked] : cases) {
        some->SetLiteral(text);
        Press(Key::Home, true);
        for (int down = 0; down < line; ++down) Press(Key::Down);
        if (line != 2) Press(Key::Right);
        Press(key, control);
        Type("|");
        EXPECT_EQ(some->GetText(), marked) << "line " << line << (control ? ", with Control" : "");
    }

    auto* one = The<gui::TextInput>("one");
    Click(one);
    for (const auto& [key, marked] : {std::pair{Key::Home, "|one two"}, std::pair{Key::End, "one two|"}}) {
        one->SetLiteral("one two");
        Press(Key::End);
        Press(Key::Left);
        Press(key);
        Type("|");
        EXPECT_EQ(one->GetText(), marked);
    }
}
