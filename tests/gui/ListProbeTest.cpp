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
