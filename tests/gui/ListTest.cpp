#include "gui/Lists.h"

TEST_F(Lists, ARefillKeepsItsItemsItsPlaceAndAPressUnderWay) {
    ShowList()->SetItemCount(20);
    list->ScrollToItem(7, false, true);
    const size_t widgets = gui::Root::I().WidgetCount();

    Send({Type::PointerDown, {150, 50}});
    list->RemoveChildrenToPool();
    EXPECT_EQ(list->MaxScroll(), 0);
    list->SetItemCount(20);
    Send({Type::PointerUp, {150, 50}});

    EXPECT_THAT(clicked, testing::ElementsAre(7));
    EXPECT_EQ(gui::Root::I().WidgetCount(), widgets);
    list->RemoveChildToPool(list->ChildAt(0));
    EXPECT_EQ(list->SelectedIndex(), 6);

    list->SetItemCount(6);
    EXPECT_EQ(TitleAt({150, 450}), "5");
}

TEST_F(Lists, ADragFlingsAndComesToRestExactlyAtAnEnd) {
    ShowList()->SetItemCount(12);
    int rests = 0;
    list->OnScrollEnd(this, [&] { ++rests; });

    Drag({150, 450}, {150, 50});
    EXPECT_LT(list->ScrollPercent(), 0.7f);
    StepFrames(2);
    EXPECT_EQ(list->ScrollPercent(), 1);
    EXPECT_EQ(rests, 1);
    EXPECT_THAT(clicked, testing::IsEmpty());

    Send({.type = Type::Wheel, .wheel = {0, 50}});
    StepFrames(1);
    EXPECT_EQ(list->ScrollPercent(), 0);
}

TEST_F(Lists, PullingDownPastTheHeaderIsReported) {
    ShowList("header='Header'")->SetItemCount(2);
    list->OnPullDownRelease(this, [&] { list->LockHeader(60); });
    Drag({150, 50}, {150, 300});
    StepFrames(2);
    EXPECT_EQ(list->PulledDown(), 60);
    list->LockHeader(0);
    StepFrames(1);
    EXPECT_EQ(list->PulledDown(), 0);
}

TEST_F(Lists, TenThousandVirtualRowsCostNoMoreThanTwenty) {
    ShowList()->SetVirtual();
    const auto costOfScrolling = [&](int rows) {
        list->ScrollToStart();
        list->SetItemCount(rows);
        DrawnFrame();
        const auto before = gui::Root::I().counters;
        renders = 0;
        for (int frame = 0; frame < 60; ++frame) {
            list->ScrollBy(20);
            DrawnFrame();
        }
        const auto after = gui::Root::I().counters;
        return std::tuple(renders, after.arrangements - before.arrangements, after.textLayouts - before.textLayouts,
                          gui::Root::I().WidgetCount());
    };
    const auto few = costOfScrolling(20);
    EXPECT_EQ(costOfScrolling(10000), few);

    list->ScrollToItem(9000, false, true);
    Hold({150, 150}, 0);
    EXPECT_THAT(clicked, testing::ElementsAre(9001));
    list->SetItemCount(3);
    EXPECT_EQ(TitleAt({150, 250}), "2");
}

TEST_F(Lists, AVirtualRowThatDisposesOfItselfIsMadeAnew) {
    ShowList()->SetVirtual();
    list->SetItemCount(50);
    gui::Widget* row = list->ItemAt(1);
    row->OnClick(this, [row] { row->Dispose(); });
    Click(row);
    DrawnFrame();
    EXPECT_EQ(TitleAt({150, 150}), "1");
    list->ScrollToEnd();
    EXPECT_EQ(TitleAt({150, 450}), "49");
}

TEST_F(Lists, VirtualRowsOfUnevenLengthReachTheEnd) {
    uneven = true;
    ShowList("gap='10'")->SetVirtual();
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "animated" : "at once");
        const int rows = animated ? 200 : 100;
        list->SetItemCount(rows);
        list->ScrollToEnd(animated);
        StepFrames(2);
        ASSERT_NE(list->ItemAt(rows - 1), nullptr);
        EXPECT_EQ(list->ItemAt(rows - 1)->RootBounds().MaxY(), 500);
    }
    list->ScrollToItem(50, false, true);
    EXPECT_EQ(list->FirstIndexInView(), 50);
}

TEST_F(Lists, AVirtualFlowIsAGrid) {
    ShowList("layout='flow'")->SetVirtual();
    list->SetItemCount(100);
    list->ScrollToEnd();
    EXPECT_EQ(TitleAt({50, 450}), "99");
    EXPECT_EQ(TitleAt({250, 350}), "98");
    EXPECT_EQ(TitleAt({250, 450}), "none");
}

TEST_F(Lists, ALoopingRowHasNoEnds) {
    ShowList("layout='row'")->SetVirtual(true);
    list->SetItemCount(5);
    list->ScrollBy(-100);
    EXPECT_EQ(TitleAt({50, 250}), "4");
    EXPECT_EQ(TitleAt({150, 250}), "0");
    list->ScrollToItem(3, true, true);
    StepFrames(1);
    EXPECT_EQ(list->ScrollPosition(), -200);
    EXPECT_EQ(list->FirstIndexInView(), 3);
}

// Every way a list moves its rows by itself, and a quick press at each frame after the move where a row stood before
// it: until a moment after the rows have come to rest the press reaches nothing or that row, never the one that came
// under the finger; from then on it reaches what is there.
TEST_F(Lists, ARowThatAMoveBroughtUnderTheFingerTakesNoPressUntilAMomentAfterItsRest) {
    struct Move {
        const char* name;
        bool isVirtual;
        std::function<void()> apply;
    };
    const auto reversed = [this] {
        std::ranges::reverse(names);
        list->Refresh();
    };
    const auto newcomerOnTop = [this] {
        names.insert(names.begin(), "new");
        list->SetItemCount(static_cast<int>(names.size()));
    };
    const std::vector<Move> moves{
        {"reordered", false, reversed},
        {"reordered, virtual", true, reversed},
        {"a newcomer put on top", false, newcomerOnTop},
        {"a newcomer put on top, virtual", true, newcomerOnTop},
        {"scrolled by the game", false, [this] { list->ScrollTo(150); }},
        {"scrolled by the game, animated", true, [this] { list->ScrollTo(350, true); }},
        {"a strip shown above it", false, [this] { The("strip")->SetVisible(true); }},
        {"a strip shown above it, virtual", true, [this] { The("strip")->SetVisible(true); }},
    };
    Define("<button name='Tall' size='300,100'><text name='title' size='90,30'/></button>");
    const auto rows = [this] {
        std::vector<engine::Rect> places;
        for (const gui::Widget* row : list->Children()) places.push_back(row->RootBounds());
        return places;
    };
    for (const Move& move : moves) {
        const auto setUp = [&] {
            if (screen) screen->Dispose();
            Show("<rect name='strip' size='300,72' visible='false'/><list name='l' size='300,500' item='Tall'/>",
                 "layout='column'");
            list = The<gui::List>("l");
            if (move.isVirtual) list->SetVirtual();
            names.clear();
            for (char c = 'a'; c <= 't'; ++c) names.emplace_back(1, c);
            list->SetItemRenderer<gui::Button>([this](int i) { return static_cast<gui::List::ItemKey>(names[i][0]); },
                                               [this](gui::Button& row, int i) { row.SetTitle(names[i]); });
            list->OnItemClick(this, [this](int i) { pressedNames.push_back(names[i]); });
            list->SetItemCount(static_cast<int>(names.size()));
            DrawnFrame();
        };
        // The frame after which no row moves, or fades in where another stood, any more.
        setUp();
        engine::After(this, 0, move.apply);
        DrawnFrame();
        int rest = 0;
        for (int frame = 1; frame <= 120; ++frame) {
            const auto before = rows();
            const bool playing = list->Playing();
            DrawnFrame();
            if (rows() != before || playing) rest = frame;
        }
        const int settled = rest + static_cast<int>(gui::List::settling * 60);
        for (int frame = 0; frame <= settled + 8; ++frame) {
            SCOPED_TRACE(std::string(move.name) + ", pressed " + std::to_string(frame) +
                         " frames after, at rest after " + std::to_string(rest));
            setUp();
            const Vec2 aim{list->RootBounds().Center().x, 72 + 250};  // the middle of the fourth row, once pushed
            // Where the list stood still for long, a press is taken at once.
            Hold(aim, 0);
            ASSERT_EQ(pressedNames, std::vector{TitleAt(aim)});
            pressedNames.clear();
            StepFrames(1);

            const std::string before = TitleAt(aim);
            engine::After(this, 0, move.apply);
            DrawnFrame();
            StepFrames(static_cast<float>(frame) / 60);
            Hold(aim, 0);
            // Within a frame or two of the end, either is right.
            if (frame < settled - 2) {
                for (const std::string& pressed : pressedNames)
                    EXPECT_EQ(pressed, before) << "now there: " << TitleAt(aim);
            } else if (frame > settled + 2) {
                EXPECT_EQ(pressedNames, std::vector{TitleAt(aim)}) << "held on after it had come to rest";
            }
            pressedNames.clear();
        }
    }
}

// A list that has stood still for long since its rows last moved takes its next move as a move of its own, shown or
// under a window: a row that it brings under the finger takes no press there, even where that row stood before the
// earlier move.
TEST_F(Lists, AMoveLongAfterAnotherGuardsTheRowsItBrings) {
    Define(
        "<button name='Tall' size='300,100'><text name='title' size='90,30'/></button>"
        "<component name='Cover' fill='0'><rect fill='0' color='black'/></component>");
    for (bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "under a window" : "shown");
        if (screen) screen->Dispose();
        Show("<list name='l' size='300,500' item='Tall'/>");
        list = The<gui::List>("l");
        names = {"a", "b", "c", "d"};
        list->SetItemRenderer<gui::Button>([this](int i) { return static_cast<gui::List::ItemKey>(names[i][0]); },
                                           [this](gui::Button& row, int i) { row.SetTitle(names[i]); });
        list->OnItemClick(this, [this](int i) { pressedNames.push_back(names[i]); });
        list->SetItemCount(4);
        StepFrames(1);
        const auto turnRound = [this] {
            std::ranges::reverse(names);
            list->Refresh();
        };
        // The top row goes to the foot, and the list stands still for long.
        turnRound();
        StepFrames(3);
        const Vec2 top{150, 50};
        ASSERT_EQ(TitleAt(top), "d");

        gui::Widget* window = covered ? gui::Root::I().AddChild(gui::Create("t", "Cover")) : nullptr;
        DrawnFrame();
        turnRound();
        DrawnFrame();
        if (window) {
            StepFrames(0.5);
            window->Dispose();
            DrawnFrame();
        }
        StepFrames(0.3);
        Hold(top, 0);
        for (const std::string& pressed : std::exchange(pressedNames, {})) EXPECT_EQ(pressed, "d");
        StepFrames(1);
        Hold(top, 0);
        EXPECT_EQ(std::exchange(pressedNames, {}), std::vector<std::string>{"a"});
    }
}

// A list that does not scroll and has no row at its middle takes no press there: what holds it is found in its place,
// which covers nothing.
TEST_F(Lists, AListWithNothingAtItsMiddleGuardsItsRowsToo) {
    Define("<button name='Tall' size='300,100'><text name='title' size='90,30'/></button>");
    Show("<list name='l' size='300,500' item='Tall' scroll='none'/>");
    list = The<gui::List>("l");
    names = {"a", "b"};
    list->SetItemRenderer<gui::Button>([this](int i) { return static_cast<gui::List::ItemKey>(names[i][0]); },
                                       [this](gui::Button& row, int i) { row.SetTitle(names[i]); });
    list->OnItemClick(this, [this](int i) { pressedNames.push_back(names[i]); });
    list->SetItemCount(2);
    StepFrames(1);

    const Vec2 aim{150, 50};
    for (int move = 1; move <= 2; ++move) {
        SCOPED_TRACE("reordered " + std::to_string(move) + " times");
        const std::string before = TitleAt(aim);
        std::ranges::reverse(names);
        list->Refresh();
        DrawnFrame();
        Hold(aim, 0);
        for (const std::string& pressed : std::exchange(pressedNames, {})) EXPECT_EQ(pressed, before);
        StepFrames(1);
        Hold(aim, 0);
        EXPECT_EQ(std::exchange(pressedNames, {}), std::vector{names[0]});
    }
}

// The look at where the rows stand runs in a frame that may have moved them, and in no other, however long the list,
// and so do the hit tests that find whether a window covers it: a game left open costs nothing for its lists, whether
// they are in sight or under a window.
TEST_F(Lists, TheRowsAreLookedAtOnlyInAFrameThatMayHaveMovedThem) {
    const auto work = [] {
        const auto& counters = gui::Root::I().counters;
        return std::pair(counters.listLooks, counters.hitTests);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> moves{
        {"refilled", [this] { list->SetItemCount(3); }},
        {"a row taken out", [this] { list->RemoveChildToPool(list->ChildAt(3)); }},
        {"keyed anew", [this] { list->SetItemKey(*list->ChildAt(3), -4); }},
        {"scrolled by the game", [this] { list->ScrollTo(150); }},
        {"a row grown", [this] { list->ChildAt(1)->SetHeight(180); }},
        {"a row hidden", [this] { list->ChildAt(2)->SetVisible(false); }},
        {"moved in its parent", [this] { list->SetY(40); }},
        {"shortened", [this] { list->SetHeight(300); }},
        // Neither tells the list anything of itself.
        {"scrolled with the pane that holds it", [this] { The<gui::ScrollPane>("pane")->ScrollTo(60); }},
        {"shown again with the pane that holds it",
         [this] {
             The("pane")->SetVisible(false);
             DrawnFrame();
             The("pane")->SetVisible(true);
         }},
    };
    Define("<component name='Cover' fill='0'><rect fill='0' color='black'/></component>");
    for (bool covered : {false, true}) {
        for (const auto& [name, move] : moves) {
            SCOPED_TRACE(std::string(name) + (covered ? ", under a window" : ""));
            if (screen) screen->Dispose();
            ShowList("", true)->SetItemCount(1000);
            DrawnFrame();
            gui::Widget* window = nullptr;
            if (covered) {
                window = gui::Root::I().AddChild(gui::Create("t", "Cover"));
                DrawnFrame();
            }
            const auto before = work();
            for (int frame = 0; frame < 120; ++frame) DrawnFrame();
            EXPECT_EQ(work(), before) << "looked or hit-tested with nothing moved";
            // Filled again with what it shows, or with rows out of view gone, it has nothing to look at.
            list->Refresh();
            DrawnFrame();
            list->SetItemCount(999);
            DrawnFrame();
            EXPECT_EQ(work(), before) << "looked or hit-tested after a refill that moved nothing in view";

            move();
            DrawnFrame();
            EXPECT_GT(work(), before) << "not looked at after the move";
            // What the move sets going, a glide, ends within a second.
            for (int frame = 0; frame < 60; ++frame) DrawnFrame();
            const auto after = work();
            for (int frame = 0; frame < 120; ++frame) DrawnFrame();
            EXPECT_EQ(work(), after) << "looked or hit-tested on after the move";
            if (window) window->Dispose();
        }
    }
}

// A list laid out again with its rows where they stood, as one whose parent a changing figure beside it re-arranges in
// every frame, is looked at without a search for what covers it.
TEST_F(Lists, RowsLaidOutAgainInPlaceCostNoHitTest) {
    ShowList("", true)->SetItemCount(20);
    DrawnFrame();
    const size_t before = gui::Root::I().counters.hitTests;
    for (int frame = 0; frame < 60; ++frame) {
        list->SetWidth(frame % 2 ? 300.f : 299.f);
        DrawnFrame();
    }
    EXPECT_EQ(gui::Root::I().counters.hitTests, before);
}

// Each kind of list, each change of its rows, shown or under a window that goes after it: rows that come or go above or
// below the view move nothing in it, and a press where a row stood reaches that row at once; a row that a change in
// view moves takes no press at its old place 0.1, 0.3 or 0.6 s after (or after the window has gone), and 1 s after a
// press there reaches what stands there.
TEST_F(Lists, EveryKindOfListKeepsItsRowsThroughEveryChange) {
    struct Kind {
        const char* name;
        std::string attributes;
        bool isVirtual;
    };
    const std::vector<Kind> kinds{
        {"column", "gap='10'", false},           {"column, virtual", "gap='10'", true},
        {"grid", "layout='flow'", false},        {"grid, virtual", "layout='flow'", true},
        {"row", "layout='row' gap='10'", false}, {"row, virtual", "layout='row' gap='10'", true}};
    struct Change {
        const char* name;
        bool inView;
        std::function<void(std::vector<gui::List::ItemKey>&, int firstInView)> apply;
    };
    const std::vector<Change> changes{
        {"rows added above", false,
         [this](auto& rows, int) {
             rows.insert(rows.begin(), {nextId++, nextId++, nextId++});
         }},
        {"rows taken away above", false, [](auto& rows, int) { rows.erase(rows.begin(), rows.begin() + 3); }},
        {"rows added below", false,
         [this](auto& rows, int) {
             rows.insert(rows.end(), {nextId++, nextId++, nextId++});
         }},
        {"rows taken away below", false, [](auto& rows, int) { rows.erase(rows.end() - 3, rows.end()); }},
        {"a row added in view", true,
         [this](auto& rows, int first) { rows.insert(rows.begin() + first + 1, nextId++); }},
        {"a row taken away in view", true, [](auto& rows, int first) { rows.erase(rows.begin() + first + 1); }},
        // Another row takes the very place of one in view, with nothing else moving, as a bounty that the game
        // replaced: the newcomer fades in there, and takes no press until it has been at rest a moment.
        {"a row replaced in its own place", true, [this](auto& rows, int first) { rows[first + 1] = nextId++; }},
        {"rows turned round", true, [](auto& rows, int) { std::ranges::reverse(rows); }},
        // The rows in view go far away in another order, as when a long list is sorted anew, and others take their
        // places.
        {"rows sorted far away", true,
         [](auto& rows, int) {
             std::ranges::reverse(rows);
             std::ranges::rotate(rows, rows.begin() + std::ssize(rows) / 2);
         }},
    };
    Define("<component name='Cover' fill='0'><rect fill='0' color='black'/></component>");
    std::vector<gui::List::ItemKey> pressed;
    const auto keyAt = [this](Vec2 at) -> std::optional<gui::List::ItemKey> {
        const int index = list->IndexOf(gui::Root::I().WidgetAt(at));
        if (index < 0) return {};
        return ids[static_cast<size_t>(index)];
    };
    // The rows in view, by key, where they stand on the screen.
    std::map<gui::List::ItemKey, const gui::Widget*> widgets;
    const auto inView = [&, this] {
        std::map<gui::List::ItemKey, engine::Rect> rows;
        widgets.clear();
        const engine::Rect view = list->RootBounds();
        for (const gui::Widget* row : list->Children()) {
            const int index = list->IndexOf(row);
            if (index < 0 || !row->IsShown()) continue;
            const engine::Rect at = row->RootBounds();
            if (at.Intersection(view).Empty()) continue;
            rows.emplace(ids[static_cast<size_t>(index)], at);
            widgets.emplace(ids[static_cast<size_t>(index)], row);
        }
        return rows;
    };
    for (const Kind& kind : kinds) {
        for (const Change& change : changes) {
            for (bool covered : {false, true}) {
                // The place of the second row in view, and its key; then the change, and a wait.
                const auto setUp = [&](double seconds) {
                    if (screen) screen->Dispose();
                    ShowList(kind.attributes);
                    if (kind.isVirtual) list->SetVirtual();
                    list->OnItemClick(this,
                                      [&, this](int index) { pressed.push_back(ids[static_cast<size_t>(index)]); });
                    Count(60);
                    list->ScrollTo(list->MaxScroll() / 2);
                    StepFrames(1);
                    gui::Widget* window = nullptr;
                    if (covered) {
                        window = gui::Root::I().AddChild(gui::Create("t", "Cover"));
                        DrawnFrame();
                    }
                    const auto before = inView();
                    change.apply(ids, list->FirstIndexInView());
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
                const auto before = setUp(0);
                const auto widgetsBefore = widgets;
                StepFrames(1);
                const auto after = inView();
                SCOPED_TRACE(std::string(kind.name) + ", " + change.name + (covered ? ", under a window" : ""));
                // The row whose old place the presses aim at: for a change in view, one that moved.
                std::optional<std::pair<gui::List::ItemKey, engine::Rect>> aimed;
                for (const auto& [key, place] : before) {
                    const auto now = after.find(key);
                    if (!change.inView) {
                        if (now != after.end()) {
                            EXPECT_EQ(now->second, place) << "row " << key << " moved";
                            // What a row's widget shows beyond its data, as a look the window gave it by its place
                            // or a transition under way, stays with the row.
                            EXPECT_EQ(widgets.at(key), widgetsBefore.at(key)) << "row " << key << " changed widget";
                        }
                        if (!aimed && now != after.end() && list->RootBounds().Contains(place.Center()))
                            aimed = {key, place};
                    } else if (!aimed && (now == after.end() || now->second != place) &&
                               list->RootBounds().Contains(place.Center())) {
                        aimed = {key, place};
                    }
                }
                ASSERT_TRUE(aimed) << "no row to aim at";
                const Vec2 aim = aimed->second.Center();
                for (double delay : {0.1, 0.3, 0.6, 1.0}) {
                    SCOPED_TRACE("pressed " + std::to_string(delay) + " s after");
                    setUp(delay);
                    const std::optional<gui::List::ItemKey> there = keyAt(aim);
                    pressed.clear();
                    Hold(aim, 0);
                    if (!change.inView) {
                        EXPECT_EQ(pressed, std::vector{aimed->first}) << "the row that stood still takes the press";
                    } else if (delay < 1) {
                        for (gui::List::ItemKey key : pressed) EXPECT_EQ(key, aimed->first) << "a row moved there";
                    } else {
                        ASSERT_TRUE(there);
                        EXPECT_EQ(pressed, std::vector{*there}) << "what stands there takes the press";
                    }
                }
            }
        }
    }
}
