#pragma once

#include <unordered_map>

#include "engine/gui/Component.h"

namespace engine {
struct InputEvent;
}

namespace gui {

class Pointer;
class Text;
class TextInput;

// The top of the interface, as large as the screen. It owns every widget and takes its part in each frame by itself.
class Root : public Component {
public:
    static Root& I();
    Root();
    ~Root() override;

    // Gives the text of a key, or nothing if there is no such key, which is an error. Without a translator, captions
    // show their keys.
    using Translator = std::function<std::optional<std::string>(std::string_view key)>;
    void SetTranslator(Translator value);
    std::string Translate(std::string_view key) const;
    // After a change of language.
    void Retranslate();

    // What buttons play unless they have a `sound` of their own.
    std::string clickSound;
    // False makes per-page attributes jump where they would glide.
    bool pageTweens = true;

    // What a press at that point would reach; the root itself if nothing is there.
    Widget* WidgetAt(Vec2 point);
    Vec2 PointerPosition() const;
    // Each frame that is drawn, once the layout is up to date and before anything is drawn.
    Signal<> drawing;
    // The press that is under way will not end in a click.
    void CancelClick();
    // A press of the player's is being answered now, or was in this frame, counted by its number: whatever it set
    // going, a scroll or a list's new rows, is the player's own doing.
    bool AnsweringPlayer() const;

    TextInput* FocusedInput() const;
    void SetFocus(TextInput* input);

    // Brings the layout of one of its layers up to date, and of no other: each stands by its own anchors on the
    // screen, so that where a widget of the main screen stands is known without arranging the battle's effects too.
    void EnsureLayoutOf(Widget& layer);

    // The texts on the screen that do not fit.
    std::vector<Text*> OverflowingTexts();

    // For Make and Create.
    Widget* Adopt(std::unique_ptr<Widget> widget);
    static void Construct(Widget& widget) { widget.OnConstruct(); }

    // How much work has been done so far; a screen that does not change adds none.
    struct Counters {
        size_t arrangements = 0, textLayouts = 0, listLooks = 0, hitTests = 0;
    } counters;
    size_t WidgetCount() const { return widgets.size(); }

private:
    friend class Transition;
    friend class Widget;
    friend class ScrollPane;

    void Receive(const engine::InputEvent& event);
    void Update();
    void Render(DrawList& list);
    void FreeDisposed();

    std::unordered_map<const Widget*, std::unique_ptr<Widget>> widgets;
    std::vector<const Widget*> doomed;
    std::vector<Weak<Transition>> playing;
    std::unique_ptr<Pointer> pointer;
    Weak<TextInput> focus;
    Translator translator;
};

// A widget that comes from no package item.
template <class T, class... Args>
T* Make(Args&&... args) {
    auto* widget = static_cast<T*>(Root::I().Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    Root::Construct(*widget);
    return widget;
}

}  // namespace gui
