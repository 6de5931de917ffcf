#include "gui/Lists.h"

// A list that follows its end takes the view along with the rows that come there while the reader is at the end, and
// only then: scrolled up to read, the reader keeps what they read in place and is shown a cue, which takes them down.
TEST_F(Lists, AListThatFollowsItsEndFollowsOnlyAReaderAtTheEnd) {
    for (bool isVirtual : {false, true}) {
        SCOPED_TRACE(isVirtual ? "virtual" : "plain");
        if (screen) screen->Dispose();
        ShowList();
        if (isVirtual) list->SetVirtual();
        auto* cue = gui::Root::I().AddChild(gui::Create("t", "Row"));
        cue->SetPosition({100, 400});
        list->FollowEnd(cue);
        ids.clear();
        const auto add = [this](int count) {
            for (int i = 0; i < count; ++i) ids.push_back(nextId++);
            list->SetItemCount(static_cast<int>(ids.size()));
        };
        add(20);
        DrawnFrame();
        EXPECT_EQ(list->ScrollPosition(), 1500) << "opened at its end";

        // At the end, a new row brings the view down, and so does one that comes while it is on its way.
        add(1);
        DrawnFrame();
        add(1);
        StepFrames(1);
        EXPECT_EQ(list->ScrollPosition(), 1700);
        EXPECT_FALSE(cue->IsShown());

        // Scrolled up, by a drag or by the wheel, what is read stays where it is, however many rows come.
        for (bool wheel : {false, true}) {
            SCOPED_TRACE(wheel ? "wheel" : "drag");
            if (wheel) {
                Send({Type::PointerMove, {150, 250}});
                Send({.type = Type::Wheel, .position = {150, 250}, .wheel = {0, 3}});
            } else {
                Drag({150, 100}, {150, 400});
            }
            StepFrames(2);
            ASSERT_LT(list->ScrollPosition(), list->MaxScroll() - 100);
            gui::Widget* read = gui::Root::I().WidgetAt({150, 250});
            const engine::Rect before = read->RootBounds();
            add(2);
            for (int frame = 0; frame < 60; ++frame) {
                DrawnFrame();
                ASSERT_EQ(read->RootBounds(), before) << "frame " << frame;
            }
            add(1);
            StepFrames(1);
            EXPECT_EQ(read->RootBounds(), before);
            EXPECT_TRUE(cue->IsShown()) << "the reader is told that rows came";
            EXPECT_TRUE(list->EndUnseen());

            // The cue takes the reader down; back at the end, the list follows again.
            if (wheel) {
                Send({.type = Type::Wheel, .position = {150, 250}, .wheel = {0, -50}});
                StepFrames(1);
            } else {
                Click(cue);
                StepFrames(1);
            }
            EXPECT_EQ(list->ScrollPosition(), list->MaxScroll());
            EXPECT_FALSE(cue->IsShown());
            add(1);
            StepFrames(1);
            EXPECT_EQ(list->ScrollPosition(), list->MaxScroll());
            EXPECT_EQ(TitleAt({150, 450}), std::to_string(ids.size() - 1));
        }
        cue->Dispose();
    }
}

// Rows that come before the view of a list that keeps what the reader sees are out of sight: each kind of list shows
// the cue at its leading edge, which takes no quick press meant for the row beneath, and goes once the reader has the
// newcomers in view, by its press or by their own hand. Rows that come below, or a refill with the same rows, bring
// none.
TEST_F(Lists, RowsThatComeBeforeTheViewOutOfSightAreToldOfUntilSeen) {
    struct Kind {
        const char* name;
        std::string attributes;
        bool isVirtual;
    };
    const std::vector<Kind> kinds{{"column", "gap='10'", false},
                                  {"column, virtual", "gap='10'", true},
                                  {"grid", "layout='flow'", false},
                                  {"grid, virtual", "layout='flow'", true},
                                  {"row", "layout='row' gap='10'", false}};
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool above;
    };
    const std::vector<Change> changes{
        {"inserted above", [this] { Insert(0, 2); }, true},
        {"refilled with newcomers above",
         [this] {
             ids.insert(ids.begin() + 1, {nextId++, nextId++});
             list->SetItemCount(static_cast<int>(ids.size()));
         },
         true},
        {"refilled with newcomers below",
         [this] {
             ids.insert(ids.end() - 1, {nextId++, nextId++});
             list->SetItemCount(static_cast<int>(ids.size()));
         },
         false},
        // As a map of the floors that the game scrolls to the floor reached: what it scrolled past was not kept away.
        {"refilled with newcomers above, the game scrolling down",
         [this] {
             ids.insert(ids.begin() + 1, {nextId++, nextId++});
             list->SetItemCount(static_cast<int>(ids.size()));
             list->ScrollToItem(20, false, true);
         },
         false},
        {"emptied and refilled with the same rows",
         [this] {
             list->RemoveChildrenToPool();
             list->SetItemCount(static_cast<int>(ids.size()));
         },
         false},
    };
    const auto cue = [this] { return screen->Find("rows_above"); };
    for (const Kind& kind : kinds) {
        for (const Change& change : changes) {
            for (bool byHand : {false, true}) {
                SCOPED_TRACE(std::string(kind.name) + ", " + change.name + (byHand ? ", scrolled up by hand" : ""));
                if (screen) screen->Dispose();
                ShowList(kind.attributes);
                if (kind.isVirtual) list->SetVirtual();
                Count(40);
                list->ScrollTo(360);
                StepFrames(1);
                const gui::Widget* shown = cue();
                EXPECT_TRUE(!shown || !shown->IsShown());

                change.apply();
                DrawnFrame();
                shown = cue();
                if (!change.above) {
                    EXPECT_TRUE(!shown || !shown->IsShown()) << "a cue for rows that did not come above";
                    continue;
                }
                ASSERT_TRUE(shown && shown->IsShown());
                // A quick press meant for the row beneath reaches it.
                clicked.clear();
                Hold(shown->RootBounds().Center(), 0);
                EXPECT_EQ(clicked.size(), 1u) << "the press on the row beneath was lost";
                StepFrames(1);
                const engine::Rect at = shown->RootBounds(), view = list->RootBounds();
                const bool across = kind.attributes.starts_with("layout='row'");
                EXPECT_NEAR(across ? at.x : at.y, across ? view.x : view.y, 12) << "not at the leading edge";
                EXPECT_NEAR(across ? at.Center().y : at.Center().x, across ? view.Center().y : view.Center().x, 1);
                EXPECT_TRUE(shown->IsShown()) << "gone with a press on the row beneath it";

                // Up by the wheel the reader comes to them; the cue takes the reader there.
                if (byHand) {
                    Send({Type::PointerMove, {150, 250}});
                    Send({.type = Type::Wheel, .position = {150, 250}, .wheel = {0, 100}});
                } else {
                    Click(shown);
                }
                StepFrames(1);
                EXPECT_FALSE(shown->IsShown());
                const gui::Widget* newcomer = list->ItemAt(change.name[0] == 'i' ? 0 : 1);
                ASSERT_TRUE(newcomer);
                EXPECT_FALSE(newcomer->RootBounds().Intersection(list->RootBounds()).Empty()) << "not in view";
            }
        }
    }
}
