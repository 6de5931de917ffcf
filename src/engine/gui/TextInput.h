#pragma once

#include "engine/gui/Text.h"
#include "engine/text/Carets.h"

namespace engine {
struct InputEvent;
}

namespace gui {

// A text that the player edits. It is never read as markup.
class TextInput : public Text {
public:
    TextInput();

    // Shown while it is empty.
    void SetPrompt(std::string_view value);
    // In characters as they are drawn, as the server counts them; 0 for no limit.
    void SetMaxLength(int characters) { maxLength = characters; }
    int Length() const;
    // The lines, parted by line breaks, that a field of several lines holds at most; 0 for no limit.
    void SetLineLimit(int lines) { lineLimit = lines; }

    bool Focused() const;

    // After the player's edits only.
    void OnChanged(auto* owner, auto callback) { changed.Connect(owner, callback); }
    void OnSubmit(auto* owner, auto callback) { submitted.Connect(owner, callback); }
    void OnFocusOut(auto* owner, auto callback) { focusLost.Connect(owner, callback); }
    // Once for each edit whose line break past the last line was refused, and with it what came after it.
    void OnLinesFull(auto* owner, auto callback) { linesFull.Connect(owner, callback); }
    Signal<> changed, submitted, focusLost, linesFull;

protected:
    bool SetAttribute(std::string_view key, const Value& value) override;
    void Paint(DrawList& list) override;
    bool CatchesPress() const override { return true; }
    std::vector<engine::TextRun> Runs() const override;
    void Retranslate() override;

private:
    friend class Root;

    void Handle(const engine::InputEvent& event);
    void HandleKey(const engine::InputEvent& event);
    void PutCaretAt(Vec2 rootPoint);
    void MoveCaret(size_t to, bool after = true);
    void MoveCaret(engine::Caret to) { MoveCaret(to.offset, to.after); }
    // One character on the screen, to the left for a negative step.
    void Step(int step);
    void Replace(size_t from, size_t to, std::string_view with);
    void Type(std::string_view typed);
    // What the player puts in, however it comes, as this field holds it, after the character `previous`.
    std::string Entered(std::string_view with, char32_t previous, int marks) const;
    // Cuts what was put in at `from` before the line break past the limit; true if it had one.
    bool KeepWithinLines(std::string& head, size_t from, std::string_view tail) const;
    // The start and the end of the line that holds the caret, between line breaks.
    std::pair<size_t, size_t> CaretLine() const;
    void Blur();
    // Both stay on a character's boundary, whatever the code has done to the text.
    size_t Caret() const;
    engine::Caret Placed() const { return {Caret() + composition.size(), caretAfter || !composition.empty()}; }
    size_t Neighbour(int direction) const;
    // Where the text goes within the field, its top left corner, and the caret, before the view's scroll.
    struct Placing {
        Rect box;
        Vec2 origin;
        Rect cursor;
    };
    // Scrolls the view to the caret.
    Placing FollowCaret();
    Rect WholeLines(const engine::TextLayout& lines, Vec2 origin, Rect box, Rect view);

    std::string prompt, promptKey, composition;
    size_t caret = 0;
    bool caretAfter = true;  // beside the character before it, where a letter just typed leaves it
    bool allSelected = false;
    bool afterReturn = false;  // what was last put in, just before the caret, ended in a CR
    int maxLength = 0, lineLimit = 0;
    bool digitsOnly = false;
    Vec2 shift;  // keeps the caret in view
    double caretMovedAt = 0;
};

}  // namespace gui
