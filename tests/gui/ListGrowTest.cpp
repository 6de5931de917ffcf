#include "gui/Lists.h"

// A list that does not scroll and grows or shrinks with its rows, as the few icons of a sidebar or the skills beside a
// text that takes the rest of the line, has no room to keep its rows where they stood: a row that goes or rows that
// change places move those in view, which the player sees move. The rows so brought under the finger take no press
// until a moment after they have come to rest, and then what stands there does.
TEST_F(Lists, AListThatGrowsWithItsRowsGuardsTheRowsItsChangesMove) {
    Define(
        "<button name='Icon' size='80,80'><text name='title' size='60,30'/></button>"
        "<component name='Cover' fill='0'><rect fill='0' color='black'/></component>");
    struct Kind {
        const char* name;
        std::string xml;
    };
    const std::vector<Kind> kinds{
        {"a column at the right", "<list name='l' w='80' right='0' y='100' scroll='none' item='Icon'/>"},
        {"a row after a text that takes the rest",
         "<component name='line' size='600,80' y='100' layout='row' gap='10'><rect w='*' h='40'/>"
         "<list name='l' layout='row' gap='6' scroll='none' item='Icon'/></component>"}};
    struct Change {
        const char* name;
        std::function<void(std::vector<gui::List::ItemKey>&)> apply;
    };
    const std::vector<Change> changes{
        {"a row taken away", [](auto& rows) { rows.erase(rows.begin() + 1); }},
        {"a row added", [this](auto& rows) { rows.insert(rows.begin() + 1, nextId++); }},
        {"rows turned round", [](auto& rows) { std::ranges::reverse(rows); }},
    };
    std::vector<gui::List::ItemKey> pressed;
    const auto keyAt = [this](Vec2 at) -> std::optional<gui::List::ItemKey> {
        const int index = list->IndexOf(gui::Root::I().WidgetAt(at));
        if (index < 0) return {};
        return ids[static_cast<size_t>(index)];
    };
    for (const Kind& kind : kinds) {
        for (const Change& change : changes) {
            for (bool covered : {false, true}) {
                // Where the rows stood before the change.
                const auto setUp = [&](double seconds) {
                    if (screen) screen->Dispose();
                    Show(kind.xml);
                    list = The<gui::List>(kind.xml.starts_with("<list") ? "l" : "line/l");
                    list->SetItemRenderer<gui::Button>(
                        [this](int i) { return ids[static_cast<size_t>(i)]; },
                        [this](gui::Button& row, int i) { row.SetTitle(std::to_string(ids[static_cast<size_t>(i)])); });
                    list->OnItemClick(this, [&, this](int i) { pressed.push_back(ids[static_cast<size_t>(i)]); });
                    Count(3);
                    StepFrames(1);
                    gui::Widget* window = nullptr;
                    if (covered) {
                        window = gui::Root::I().AddChild(gui::Create("t", "Cover"));
                        DrawnFrame();
                    }
                    std::map<gui::List::ItemKey, engine::Rect> before;
                    for (int i = 0; i < list->ItemCount(); ++i)
                        before.emplace(ids[static_cast<size_t>(i)], list->ChildAt(i)->RootBounds());
                    change.apply(ids);
                    list->SetItemCount(static_cast<int>(ids.size()));
                    DrawnFrame();
                    if (window) {
                        StepFrames(0.5);
                        window->Dispose();
                        DrawnFrame();
                    }
                    StepFrames(static_cast<float>(seconds));
                    return before;
                };
                SCOPED_TRACE(std::string(kind.name) + ", " + change.name + (covered ? ", under a window" : ""));
                const auto before = setUp(1);
                // The first row that the change moved, or took away.
                std::optional<std::pair<gui::List::ItemKey, engine::Rect>> aimed;
                for (const auto& [key, place] : before) {
                    const auto found = std::ranges::find(ids, key);
                    if (found == ids.end() ||
                        list->ChildAt(static_cast<int>(found - ids.begin()))->RootBounds() != place) {
                        aimed = {key, place};
                        break;
                    }
                }
                ASSERT_TRUE(aimed) << "no row moved";
                const Vec2 aim = aimed->second.Center();
                for (double delay : {0.1, 0.3, 0.6, 1.0}) {
                    SCOPED_TRACE("pressed " + std::to_string(delay) + " s after");
                    setUp(delay);
                    const std::optional<gui::List::ItemKey> there = keyAt(aim);
                    pressed.clear();
                    Hold(aim, 0);
                    if (delay < 1) {
                        for (gui::List::ItemKey key : pressed) EXPECT_EQ(key, aimed->first) << "a row moved there";
                    } else {
                        const std::vector<gui::List::ItemKey> expected =
                            there ? std::vector{*there} : std::vector<gui::List::ItemKey>{};
                        EXPECT_EQ(pressed, expected) << "what stands there takes the press";
                    }
                }
            }
        }
    }
}
