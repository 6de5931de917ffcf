#include "gui/Lists.h"

// Under a window the rows wait where the player saw them, whatever moves them while it is there: rows that come or go,
// and then a row that grows over a few frames, as one opening its details. Once the window has gone they glide to their
// places, where the player sees them move. A row that comes in where nothing of it was seen shows at its place at once,
// whichever way the rows before it move.
TEST_F(Lists, RowsUnderAWindowWaitWhereTheyWereSeenWhateverMovesThem) {
    struct Kind {
        const char* name;
        std::string attributes;
        bool across;
    };
    const std::vector<Kind> kinds{
        {"column", "gap='10'", false}, {"grid", "layout='flow'", false}, {"row", "layout='row' gap='10'", true}};
    struct Change {
        const char* name;
        std::function<void(std::vector<gui::List::ItemKey>&, int firstInView)> apply;
    };
    const std::vector<Change> changes{
        {"nothing", [](auto&, int) {}},
        {"a row added in view", [this](auto& rows, int first) { rows.insert(rows.begin() + first + 1, nextId++); }},
        {"two rows added apart in view",
         [this](auto& rows, int first) {
             rows.insert(rows.begin() + first + 1, nextId++);
             rows.insert(rows.begin() + first + 4, nextId++);
         }},
        {"a row taken away in view", [](auto& rows, int first) { rows.erase(rows.begin() + first + 1); }},
    };
    Define("<component name='Cover' fill='0'><rect fill='0' color='black'/></component>");
    // Where the rows shown stand on the screen, by key, and how far each is from its place in the layout.
    struct Shown {
        engine::Rect place;
        Vec2 offset;
    };
    const auto rows = [this] {
        std::map<gui::List::ItemKey, Shown> shown;
        for (const gui::Widget* row : list->Children()) {
            const int index = list->IndexOf(row);
            if (index >= 0 && row->IsShown())
                shown.emplace(ids[static_cast<size_t>(index)], Shown{row->RootBounds(), row->Offset()});
        }
        return shown;
    };
    const auto samePlace = [](const engine::Rect& a, const engine::Rect& b) {
        return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
    };
    for (const Kind& kind : kinds) {
        for (const Change& change : changes) {
            for (bool covered : {true, false}) {
                SCOPED_TRACE(std::string(kind.name) + ", " + change.name + (covered ? ", under a window" : ""));
                if (screen) screen->Dispose();
                ShowList(kind.attributes);
                Count(60);
                list->ScrollTo(list->MaxScroll() / 2);
                StepFrames(1);
                gui::Widget* window = nullptr;
                if (covered) {
                    window = gui::Root::I().AddChild(gui::Create("t", "Cover"));
                    DrawnFrame();
                }
                const auto seen = rows();
                const auto inView = [&](gui::List::ItemKey key) {
                    const auto found = seen.find(key);
                    return found != seen.end() && list->RootBounds().Contains(found->second.place.Center());
                };
                const int first = list->FirstIndexInView();
                const std::vector<gui::List::ItemKey> old = ids;
                change.apply(ids, first);
                list->SetItemCount(static_cast<int>(ids.size()));
                DrawnFrame();
                for (const auto& [key, shown] : rows()) {
                    if (std::ranges::find(old, key) == old.end()) {
                        EXPECT_LT(shown.offset.Length(), 0.5f) << "newcomer " << key << " slid in";
                    }
                }
                // The first row in view grows by 60 pixels over three frames.
                gui::Widget* growing = list->ItemAt(first);
                for (int step = 0; step < 3; ++step) {
                    if (kind.across) {
                        growing->SetWidth(growing->Width() + 20);
                    } else {
                        growing->SetHeight(growing->Height() + 20);
                    }
                    DrawnFrame();
                    if (!covered) continue;
                    for (const auto& [key, shown] : rows()) {
                        if (inView(key)) {
                            EXPECT_TRUE(samePlace(shown.place, seen.at(key).place))
                                << "row " << key << " moved under the window";
                        }
                    }
                }
                if (window) {
                    window->Dispose();
                    DrawnFrame();
                }
                const auto leaving = rows();
                StepFrames(1);
                int moved = 0;
                for (const auto& [key, shown] : rows()) {
                    if (!inView(key) || samePlace(shown.place, seen.at(key).place) || !leaving.contains(key)) continue;
                    ++moved;
                    if (covered) {
                        EXPECT_FALSE(samePlace(leaving.at(key).place, shown.place))
                            << "row " << key << " was at its new place as soon as the window went";
                    }
                }
                EXPECT_GT(moved, 0) << "the growing row moves those after it";
            }
        }
    }
}

namespace {

// A window on its way out: it lays a card over the middle of the list and lets every other press through to it.
class GoingWindow : public gui::Component {
public:
    engine::Rect card;

    gui::Widget* HitTest(engine::Vec2 local) override { return card.Contains(local) ? this : nullptr; }
};

}  // namespace

// Under a window, a row that came where another stood takes no press that the window lets through as it goes: until
// the window has gone the player sees the rows as they stood, and a press there reaches the row seen there. Once they
// are at rest, the press reaches what stands there.
TEST_F(Lists, ARowThatCameUnderAWindowTakesNoPressThatTheWindowLetsThroughAsItGoes) {
    for (const char* attributes : {"gap='10'", "layout='flow'"}) {
        SCOPED_TRACE(attributes);
        std::vector<gui::List::ItemKey> pressed;
        GoingWindow* window = nullptr;
        // A row goes from the top of the view and a newcomer comes in further down, where another row stood: the one
        // seen at `aim`, which the press aims at.
        Vec2 aim;
        const auto setUp = [&] {
            if (screen) screen->Dispose();
            ShowList(attributes);
            list->OnItemClick(this, [&, this](int index) { pressed.push_back(ids[static_cast<size_t>(index)]); });
            Count(60);
            list->ScrollTo(list->MaxScroll() / 2);
            StepFrames(1);
            window = gui::Make<GoingWindow>();
            gui::Root::I().AddChild(window);
            window->SetSize(gui::Root::I().Size());
            const Vec2 middle = list->RootBounds().Center();
            window->card = {middle.x - 2, middle.y - 2, 4, 4};
            DrawnFrame();
            const int first = list->FirstIndexInView();
            aim = list->ItemAt(first + 4)->RootBounds().Center();
            const gui::List::ItemKey seen = ids[static_cast<size_t>(first + 4)];
            ids.erase(ids.begin() + first + 1);
            ids.insert(ids.begin() + first + 4, nextId++);
            list->SetItemCount(static_cast<int>(ids.size()));
            DrawnFrame();
            EXPECT_FALSE(window->card.Contains(aim));
            return std::pair{seen, ids[static_cast<size_t>(first + 4)]};
        };
        for (double seconds : {0.0, 0.3, 0.6}) {
            SCOPED_TRACE("pressed " + std::to_string(seconds) + " s after the change");
            const auto [seen, newcomer] = setUp();
            StepFrames(static_cast<float>(seconds));
            pressed.clear();
            Hold(aim, 0);
            EXPECT_THAT(pressed, testing::Not(testing::Contains(newcomer)));
            EXPECT_EQ(pressed, std::vector{seen}) << "the row that the player sees there takes the press";
        }
        setUp();
        StepFrames(0.3f);
        window->Dispose();
        StepFrames(1.5f);
        pressed.clear();
        const int there = list->IndexOf(gui::Root::I().WidgetAt(aim));
        ASSERT_GE(there, 0);
        Hold(aim, 0);
        EXPECT_EQ(pressed, std::vector{ids[static_cast<size_t>(there)]}) << "what stands there at rest takes the press";
    }
}

// What covers a list need not be a window of its own: a shade laid over the screen, drawn by no component, covers it as
// one does, and once it has gone the rows that waited under it move to their places and take presses again.
TEST_F(Lists, RowsUnderAShadeMoveOnceItHasGone) {
    ShowList();
    Count(60);
    list->ScrollTo(list->MaxScroll() / 2);
    StepFrames(1);
    gui::Widget* shade = gui::Root::I().AddChild(gui::Make<gui::Graph>());
    shade->SetSize(engine::ScreenRect.Size());
    shade->SetColor(engine::Color{0, 0, 0, 0.5f});
    DrawnFrame();
    const int first = list->FirstIndexInView();
    const Vec2 aim = list->ItemAt(first + 1)->RootBounds().Center();
    Insert(first + 1, 1);
    DrawnFrame();
    StepFrames(0.5);
    EXPECT_TRUE(list->ItemAt(first + 2)->RootBounds().Contains(aim)) << "the rows waited under the shade";
    shade->Dispose();
    DrawnFrame();
    StepFrames(1);
    for (const gui::Widget* row : list->Children()) EXPECT_LT(row->Offset().Length(), 0.5f) << "a row still waits";
    EXPECT_EQ(list->IndexOf(gui::Root::I().WidgetAt(aim)), first + 1) << "the newcomer stands there";
    Hold(aim, 0);
    EXPECT_EQ(clicked, std::vector{first + 1}) << "what stands there takes the press";
}

// A list as tall as its rows, on a page that scrolls, reaches below the screen's edge, so the middle of what it spans
// is nowhere on the screen: the player sees only what the page shows of it, and a window over that covers it. Under the
// window its rows wait where they were seen when rows come above them, and a press where a row stood takes nothing
// that came there until it has been at rest a while.
TEST_F(Lists, AListOnAPageThatScrollsWaitsUnderAWindowThoughItReachesPastTheScreen) {
    Define(
        "<button name='Row' mode='radio' size='100'><text name='title' size='90,30'/></button>"
        "<component name='Cover' fill='0'><rect fill='0' color='black'/></component>");
    std::vector<gui::List::ItemKey> pressed;
    Vec2 aim;
    gui::List::ItemKey seen = 0;
    const auto setUp = [&] {
        if (screen) screen->Dispose();
        Show(
            "<scroll name='pane' size='300,500' layout='column'><rect size='300,100'/>"
            "<list name='l' size='300,3000' item='Row'/></scroll>");
        list = The<gui::List>("l");
        list->SetItemRenderer<gui::Button>([this](int i) { return ids[static_cast<size_t>(i)]; },
                                           [](gui::Button& row, int index) { row.SetTitle(std::to_string(index)); });
        list->OnItemClick(this, [&, this](int index) { pressed.push_back(ids[static_cast<size_t>(index)]); });
        Count(30);
        StepFrames(1);
        ASSERT_EQ(list->MaxScroll(), 0);
        ASSERT_GT(list->RootBounds().Center().y, gui::Root::I().Height());
        aim = list->ItemAt(1)->RootBounds().Center();
        seen = ids[1];
        gui::Widget* window = gui::Root::I().AddChild(gui::Create("t", "Cover"));
        DrawnFrame();
        // Three rows come at the top; the list keeps its length.
        for (int i = 0; i < 3; ++i) ids.insert(ids.begin(), nextId++);
        ids.resize(30);
        list->SetItemCount(30);
        StepFrames(0.5f);
        EXPECT_EQ(list->IndexOf(gui::Root::I().WidgetAt(aim)), -1) << "the window takes the press";
        EXPECT_NEAR(list->ItemAt(4)->RootBounds().Center().y, aim.y, 0.5f) << "the row seen moved under the window";
        window->Dispose();
        DrawnFrame();
    };
    for (float seconds : {0.1f, 0.3f, 0.6f}) {
        SCOPED_TRACE("pressed " + std::to_string(seconds) + " s after the window went");
        setUp();
        StepFrames(seconds);
        pressed.clear();
        Hold(aim, 0);
        for (gui::List::ItemKey key : pressed) EXPECT_EQ(key, seen) << "a row that moved there took the press";
    }
    setUp();
    StepFrames(1.5f);
    pressed.clear();
    const int there = list->IndexOf(gui::Root::I().WidgetAt(aim));
    ASSERT_GE(there, 0);
    Hold(aim, 0);
    EXPECT_EQ(pressed, std::vector{ids[static_cast<size_t>(there)]}) << "what stands there at rest takes the press";
}

// Whatever covers the list, a window or a plain shape drawn over it, the rows that waited under it glide as soon as it
// goes, and are at rest for presses a moment after: nothing else has to happen on the screen for the list to notice.
TEST_F(Lists, RowsUnderAnythingThatCoversThemGlideAsSoonAsItGoes) {
    Define("<component name='Cover' fill='0'><rect fill='0' color='black'/></component>");
    struct Cover {
        const char* name;
        std::function<gui::Widget*()> make;
    };
    const std::vector<Cover> covers{
        {"a window", [] { return gui::Create("t", "Cover"); }},
        {"a shape", [] { return gui::Make<gui::Graph>(); }},
        {"a picture", [] { return gui::Make<gui::Image>(); }},
    };
    for (const Cover& kind : covers) {
        SCOPED_TRACE(kind.name);
        if (screen) screen->Dispose();
        ShowList("gap='10'");
        Count(60);
        list->ScrollTo(list->MaxScroll() / 2);
        StepFrames(1);
        gui::Widget* cover = gui::Root::I().AddChild(kind.make());
        cover->SetSize(gui::Root::I().Size());
        DrawnFrame();
        const int first = list->FirstIndexInView();
        // The row below the one that goes moves up into its place once the cover has gone.
        const Vec2 aim = list->ItemAt(first + 1)->RootBounds().Center();
        const gui::List::ItemKey comer = ids[static_cast<size_t>(first + 2)];
        const float seenAt = list->ItemAt(first + 2)->RootBounds().y;
        ids.erase(ids.begin() + first + 1);
        list->SetItemCount(static_cast<int>(ids.size()));
        DrawnFrame();
        cover->Dispose();
        DrawnFrame();
        DrawnFrame();
        const gui::Widget* row = list->ItemAt(first + 1);
        ASSERT_EQ(ids[static_cast<size_t>(first + 1)], comer);
        EXPECT_LT(row->RootBounds().y, seenAt - 0.5f) << "the row still waits where it was seen";
        // A glide of 0.3 s, the time a row takes to come to rest for presses, and a little more.
        StepFrames(0.3f + static_cast<float>(gui::List::settling) + 0.1f);
        clicked.clear();
        Hold(aim, 0);
        EXPECT_EQ(clicked, std::vector{first + 1}) << "the row at rest there takes the press";
    }
}
