#include "engine/gui/ListProbe.h"
#include "gui/Lists.h"

// A list that the game fills itself, row by row from its pool, changes whenever the game adds, takes away or moves one
// of its rows, as a shop that shows an offer the moment the player earns it: the probe that changes its rows knows, and
// changes the rows that the list shows now, not those that it noted before.
TEST_F(Lists, TheProbeSeesEveryRowThatTheGameAddsTakesAwayOrMoves) {
    Define("<button name='Row' size='300,100'/>");
    Show("<list name='l' size='300,500' item='Row'/>");
    list = The<gui::List>("l");
    struct Move {
        const char* name;
        std::function<void(gui::List&)> make;
        std::vector<gui::List::ItemKey> after;
    };
    const std::vector<Move> moves{
        {"a row added at the end", [](gui::List& list) { list.AddItemFromPool(9); }, {1, 2, 3, 9}},
        {"a row added in the middle", [](gui::List& list) { list.AddChildAt(list.GetFromPool(9), 1); }, {1, 9, 2, 3}},
        {"a row taken away", [](gui::List& list) { list.RemoveChildToPool(list.ChildAt(1)); }, {1, 3}},
        {"a row moved to the top", [](gui::List& list) { list.AddChildAt(list.ChildAt(2), 0); }, {3, 1, 2}},
        {"all filled anew with one more",
         [](gui::List& list) {
             list.RemoveChildrenToPool();
             for (gui::List::ItemKey key : {1, 2, 9, 3}) list.AddItemFromPool(key);
         },
         {1, 2, 9, 3}},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        list->RemoveChildrenToPool();
        for (gui::List::ItemKey key : {1, 2, 3}) list->AddItemFromPool(key);
        StepFrames(1);
        gui::ListProbe probe(*list);
        ASSERT_FALSE(probe.FilledByGame());
        move.make(*list);
        StepFrames(1);
        EXPECT_TRUE(probe.FilledByGame());
        // The rows turned round, as the probe knows them now: none of the game's goes, none comes back.
        probe.Restore();
        EXPECT_EQ(probe.Keys(), move.after);
        std::vector<gui::ListProbe::Row> turned;
        for (int i = std::ssize(probe.Keys()) - 1; i >= 0; --i)
            turned.push_back({probe.Keys()[static_cast<size_t>(i)], i});
        probe.Fill(turned);
        StepFrames(1);
        EXPECT_FALSE(probe.FilledByGame());
        std::vector<gui::List::ItemKey> shown;
        for (const gui::Widget* row : list->Children()) shown.push_back(*probe.KeyOf(row));
        EXPECT_EQ(shown, std::vector(move.after.rbegin(), move.after.rend()));
        probe.Restore();
    }
}

// A list that renders its rows may be told only how many there are now, as a page of tasks refreshed by the game while
// the probe's rows are in: from then on every row is the game's own, rendered from the game's own data, and none
// shows a row of the data that the game no longer has.
TEST_F(Lists, AGameThatRefillsARenderedListWhileTheProbesRowsAreInShowsItsOwnRows) {
    for (const bool isVirtual : {false, true}) {
        for (const int now : {2, 5, 8}) {
            SCOPED_TRACE(std::string(isVirtual ? "virtual, " : "") + std::to_string(now) + " rows of the game's");
            if (screen) screen->Dispose();
            ShowList();
            if (isVirtual) list->SetVirtual();
            int outside = 0;
            list->SetItemRenderer<gui::Button>([this](int i) { return ids.at(static_cast<size_t>(i)); },
                                               [this, &outside](gui::Button& row, int index) {
                                                   if (index < 0 || index >= std::ssize(ids)) return void(++outside);
                                                   row.SetTitle(std::to_string(ids[static_cast<size_t>(index)]));
                                               });
            Count(4);
            StepFrames(1);
            gui::ListProbe probe(*list);
            // The rows turned round, and a newcomer that shows the last.
            std::vector<gui::ListProbe::Row> turned{{ids[3], 3}, {ids[2], 2}, {ids[1], 1}, {ids[0], 0}, {77, 3}};
            probe.Fill(turned);
            StepFrames(1);
            ASSERT_FALSE(probe.FilledByGame());
            ids.resize(static_cast<size_t>(now));
            std::iota(ids.begin(), ids.end(), 100);
            list->SetItemCount(now);
            StepFrames(1);
            EXPECT_EQ(outside, 0) << "a row showed data that the game no longer has";
            EXPECT_TRUE(probe.FilledByGame());
            probe.Restore();
            EXPECT_EQ(probe.Keys(), ids);
            list->SetItemCount(now);
            StepFrames(1);
            std::vector<std::pair<float, std::string>> shown;
            for (const gui::Widget* row : list->Children()) {
                if (row->IsShown())
                    shown.emplace_back(row->RootBounds().y, static_cast<const gui::Button*>(row)->Title());
            }
            std::ranges::sort(shown);
            std::vector<std::string> titles, wanted;
            for (const auto& [y, title] : shown) titles.push_back(title);
            for (const gui::List::ItemKey id : ids) wanted.push_back(std::to_string(id));
            // As many as are in view.
            ASSERT_FALSE(titles.empty());
            ASSERT_LE(titles.size(), wanted.size());
            wanted.resize(titles.size());
            EXPECT_EQ(titles, wanted) << "the game's own rows, in its order";
            EXPECT_EQ(outside, 0);
        }
    }
}
