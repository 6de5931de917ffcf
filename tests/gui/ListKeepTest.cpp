#include "gui/Lists.h"

TEST_F(Lists, RowsThatComeInAboveTheViewMoveNothingInIt) {
    uneven = true;
    for (bool isVirtual : {false, true}) {
        SCOPED_TRACE(isVirtual ? "virtual" : "plain");
        if (screen) screen->Dispose();
        ShowList("gap='10'");
        if (isVirtual) list->SetVirtual();
        Count(30);
        // At the very top, too, a row that comes in waits above the view. Threes keep the rows' uneven lengths.
        for (float scrolled : {0.f, 555.f}) {
            list->ScrollTo(scrolled);
            StepFrames(1);  // the rows the scroll brought stand still long enough to be aimed at
            gui::Widget* row = gui::Root::I().WidgetAt({150, 250});
            const int index = list->IndexOf(row);
            const engine::Rect before = row->RootBounds();

            Send({Type::PointerDown, {150, 250}});
            Insert(0, 3);
            DrawnFrame();
            Send({Type::PointerUp, {150, 250}});
            EXPECT_EQ(row->RootBounds(), before);
            EXPECT_EQ(list->IndexOf(row), index + 3);
            EXPECT_EQ(std::exchange(clicked, {}), std::vector{index + 3}) << "the press under way lands on its row";
        }
        EXPECT_EQ(list->ItemCount(), 36);

        const int chosen = list->SelectedIndex();
        const float position = list->ScrollPosition();
        Insert(list->FirstIndexInView() + 1, 3);
        EXPECT_EQ(list->ScrollPosition(), position) << "rows that come in below the first in view push the rest down";
        EXPECT_EQ(list->SelectedIndex(), chosen + 3);
        list->ScrollToEnd();
        EXPECT_EQ(TitleAt({150, 495}), "38");
    }
}

TEST_F(Lists, AShortListKeepsItsRowsInPlaceWhileThePointerIsOverThem) {
    for (bool isVirtual : {false, true}) {
        SCOPED_TRACE(isVirtual ? "virtual" : "plain");
        if (screen) screen->Dispose();
        ShowList("gap='10'");
        if (isVirtual) list->SetVirtual();
        Count(2);
        gui::Widget* row = gui::Root::I().WidgetAt({150, 50});
        const engine::Rect before = row->RootBounds();

        Send({Type::PointerDown, {150, 50}});
        Send({Type::PointerUp, {150, 50}});
        Insert(0, 1);
        StepFrames(60);
        EXPECT_EQ(row->RootBounds(), before);
        EXPECT_EQ(TitleAt({150, 50}), "1") << "a second press in the same place reaches the same row";
        EXPECT_EQ(TitleAt({150, 160}), "2");

        // Dragged back, the newcomer comes into view and the list is as short as it looks.
        Drag({150, 50}, {150, 400});
        StepFrames(120);
        EXPECT_EQ(TitleAt({150, 50}), "0");
        EXPECT_EQ(list->MaxScroll(), 0);

        // With the pointer elsewhere, it settles by itself.
        Insert(0, 1);
        StepFrames(60);
        EXPECT_EQ(TitleAt({150, 270}), "3");
        Send({Type::PointerMove, {400, 50}});
        StepFrames(120);
        EXPECT_EQ(TitleAt({150, 50}), "0");
        EXPECT_EQ(list->MaxScroll(), 0);

        // Held past its end, with the pointer still on it, a list whose rows then grow fewer has nothing left to keep
        // there: it is not left scrolled past them.
        Count(2);
        StepFrames(2);
        Send({Type::PointerDown, {150, 50}});
        Send({Type::PointerUp, {150, 50}});
        Insert(0, 1);
        StepFrames(60);
        EXPECT_EQ(TitleAt({150, 50}), "1");
        ids.pop_back();
        list->SetItemCount(2);
        StepFrames(120);
        EXPECT_EQ(TitleAt({150, 50}), "0");
        EXPECT_EQ(list->ScrollPosition(), 0) << "left scrolled past the end of its rows";
        EXPECT_EQ(list->MaxScroll(), 0);
    }
}

// Scrolled by the player, by a drag or by the wheel, a list keeps the rows in view where they stand when rows come in
// above them a moment later.
TEST_F(Lists, AListThePlayerScrolledKeepsItsRowsWhenRowsComeAbove) {
    for (bool wheel : {false, true}) {
        SCOPED_TRACE(wheel ? "wheel" : "drag");
        if (screen) screen->Dispose();
        ShowList();
        Count(60);
        DrawnFrame();
        if (wheel) {
            Send({Type::PointerMove, {150, 250}});
            Send({.type = Type::Wheel, .position = {150, 250}, .wheel = {0, -5}});
        } else {
            Drag({150, 450}, {150, 50});
        }
        StepFrames(2);
        ASSERT_GT(list->ScrollPosition(), 100);
        gui::Widget* row = gui::Root::I().WidgetAt({150, 250});
        const engine::Rect before = row->RootBounds();
        ids.insert(ids.begin(), {nextId++, nextId++, nextId++});
        list->SetItemCount(static_cast<int>(ids.size()));
        StepFrames(1);
        EXPECT_EQ(row->RootBounds(), before);
    }
}

// Rows that come above the view at the same time as a row goes from it or comes into it, as a shop that shows an offer
// just earned above the view while another in view runs out, leave the first row in view where it stood; the rows
// after it close the gap or make room, as the player sees.
TEST_F(Lists, RowsComingAboveWhileOthersComeOrGoInViewLeaveTheFirstRowInPlace) {
    struct Change {
        const char* name;
        std::function<void(std::vector<gui::List::ItemKey>&, int firstInView)> apply;
        int shift;  // how far the rows after the first row in view move, in rows
    };
    const std::vector<Change> changes{
        {"a row taken away in view",
         [](auto& rows, int first) {
             rows.erase(rows.begin() + first + 1);
             rows.insert(rows.begin(), {-1, -2, -3});
         },
         -1},
        {"a row added in view",
         [](auto& rows, int first) {
             rows.insert(rows.begin() + first + 1, -4);
             rows.insert(rows.begin(), {-1, -2, -3});
         },
         1},
    };
    for (bool isVirtual : {false, true}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(change.name) + (isVirtual ? ", virtual" : ""));
            if (screen) screen->Dispose();
            ShowList();
            if (isVirtual) list->SetVirtual();
            Count(60);
            list->ScrollTo(list->MaxScroll() / 2);
            DrawnFrame();
            const int first = list->FirstIndexInView();
            const auto placeOf = [this](gui::List::ItemKey key) {
                for (const gui::Widget* row : list->Children()) {
                    const int index = list->IndexOf(row);
                    if (index >= 0 && ids[static_cast<size_t>(index)] == key) return row->RootBounds();
                }
                return engine::Rect{};
            };
            const gui::List::ItemKey firstKey = ids[static_cast<size_t>(first)];
            const gui::List::ItemKey after = ids[static_cast<size_t>(first + 2)];
            const engine::Rect firstPlace = placeOf(firstKey), afterPlace = placeOf(after);
            change.apply(ids, first);
            list->SetItemCount(static_cast<int>(ids.size()));
            DrawnFrame();
            StepFrames(1);
            EXPECT_EQ(placeOf(firstKey), firstPlace) << "the first row in view moved";
            EXPECT_EQ(placeOf(after).y, afterPlace.y + static_cast<float>(change.shift) * 100)
                << "the row after the gap is not where the change puts it";
        }
    }
}

// Rows that the player's own press brings, as a tab that fills the list anew, are there at once and take the next
// press; the same rows brought by the game in place of those seen fade in and wait a moment.
TEST_F(Lists, ATabThePlayerPicksFillsTheListAtOnce) {
    Define("<button name='Tall' size='300,100'><text name='title' size='90,30'/></button>");
    const auto refill = [this] {
        for (gui::List::ItemKey& id : ids) id = nextId++;
        list->SetItemCount(static_cast<int>(ids.size()));
    };
    for (bool isVirtual : {false, true}) {
        for (bool byThePlayer : {true, false}) {
            SCOPED_TRACE(std::string(isVirtual ? "virtual" : "plain") + (byThePlayer ? ", a tab" : ", the game"));
            if (screen) screen->Dispose();
            Show("<button name='tab' size='300,50'/><list name='l' size='300,500' item='Tall'/>", "layout='column'");
            list = The<gui::List>("l");
            if (isVirtual) list->SetVirtual();
            list->SetItemRenderer<gui::Button>([this](int i) { return ids[static_cast<size_t>(i)]; },
                                               [](gui::Button& row, int i) { row.SetTitle(std::to_string(i)); });
            list->OnItemClick(this, [this](int index) { clicked.push_back(static_cast<int>(ids[index])); });
            The("tab")->OnClick(this, refill);
            Count(20);
            DrawnFrame();
            StepFrames(1);
            const Vec2 aim{list->RootBounds().Center().x, 50 + 150};  // the second row
            const gui::List::ItemKey before = ids[1];

            if (byThePlayer) {
                Click("tab");
            } else {
                engine::After(this, 0, refill);
            }
            DrawnFrame();
            EXPECT_EQ(list->Playing(), !byThePlayer) << "the new rows fade in";
            clicked.clear();
            Hold(aim, 0);
            if (byThePlayer) {
                EXPECT_EQ(clicked, std::vector{static_cast<int>(ids[1])}) << "the new row takes the press at once";
            } else {
                EXPECT_THAT(clicked, testing::Each(static_cast<int>(before))) << "a row came there unbidden";
            }
            StepFrames(1);
            clicked.clear();
            Hold(aim, 0);
            EXPECT_EQ(clicked, std::vector{static_cast<int>(ids[1])});
        }
    }
}

// The game's ask to scroll a list wins over where its rows stood in the frame of the ask only: a change of the rows
// that comes a moment later, the ask seen, keeps the rows in view where they stand, also when the game asked for the
// very place the view stood at, as a strip that turns to the page it shows already.
TEST_F(Lists, AListTheGameScrolledKeepsItsRowsWhenTheyChangeLater) {
    struct Ask {
        const char* name;
        float by;        // how far from where the view stands
        bool sameFrame;  // the rows change in the frame of the ask
    };
    const std::vector<Ask> asks{
        {"an ask that moved the view", 300, false},
        {"an ask for the place it stood at", 0, false},
        {"an ask in the frame of the change", 300, true},
    };
    for (const bool isVirtual : {false, true}) {
        for (const Ask& ask : asks) {
            SCOPED_TRACE(std::string(isVirtual ? "virtual, " : "plain, ") + ask.name);
            if (screen) screen->Dispose();
            ShowList();
            if (isVirtual) list->SetVirtual();
            Count(60);
            list->ScrollTo(1000);
            StepFrames(1);
            const float goal = list->ScrollPosition() + ask.by;
            list->ScrollTo(goal);
            if (!ask.sameFrame) StepFrames(1);
            const gui::Widget* row = gui::Root::I().WidgetAt({150, 250});
            ASSERT_GE(list->IndexOf(row), 0);
            const gui::List::ItemKey key = ids[static_cast<size_t>(list->IndexOf(row))];
            const float y = row->RootBounds().y;
            for (int i = 0; i < 3; ++i) ids.insert(ids.begin(), nextId++);
            list->SetItemCount(static_cast<int>(ids.size()));
            StepFrames(1);
            if (ask.sameFrame) {
                EXPECT_NEAR(list->ScrollPosition(), goal, 0.5f) << "the view goes where the game asked";
                continue;
            }
            const gui::Widget* there = gui::Root::I().WidgetAt({150, 250});
            ASSERT_GE(list->IndexOf(there), 0);
            EXPECT_EQ(ids[static_cast<size_t>(list->IndexOf(there))], key) << "the row in view was kept";
            EXPECT_NEAR(there->RootBounds().y, y, 0.5f);
        }
    }
}
