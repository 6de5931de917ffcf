#include "gui/Lists.h"

// A strip shown before a list in its stack, as a hint over a party, moves the list along: a row that the strip would
// cut in two goes with the list and shows whole, the rows glide there from where they stood, and a quick press where a
// row stood reaches that row or nothing until a moment after they rest, never the row that came there.
TEST_F(Lists, AStripShownBeforeAListCarriesItsRowsWhereThePlayerSeesThem) {
    struct Kind {
        const char* name;
        std::string layout, item;
        bool isVirtual;
    };
    const std::vector<Kind> kinds{{"column", "column", "Tall", false}, {"column, virtual", "column", "Tall", true},
                                  {"grid", "flow", "Cell", false},     {"grid, virtual", "flow", "Cell", true},
                                  {"row", "row", "Wide", false},       {"row, virtual", "row", "Wide", true}};
    Define(
        "<button name='Tall' size='300,100'><text name='title' size='90,30'/></button>"
        "<button name='Cell' size='100,100'><text name='title' size='90,30'/></button>"
        "<button name='Wide' size='100,300'><text name='title' size='90,30'/></button>");
    for (const Kind& kind : kinds) {
        const bool across = kind.layout == "row";
        const auto along = [across](engine::Rect r) { return across ? r.x : r.y; };
        // At the start, the rows go down the whole strip; 180 down, the row at 200 would be cut and they go 52.
        for (float scrolled : {0.f, 180.f}) {
            const auto setUp = [&] {
                if (screen) screen->Dispose();
                const std::string shown = "<list name='l' layout='" + kind.layout + "' item='" + kind.item + "' " +
                                          (across ? "size='*,300'/>" : "size='300,*'/>");
                Show(across
                         ? "<row size='500,300'><rect name='strip' size='72,300' visible='false'/>" + shown + "</row>"
                         : "<column size='300,500'><rect name='strip' size='300,72' visible='false'/>" + shown +
                               "</column>");
                list = The<gui::List>("l");
                if (kind.isVirtual) list->SetVirtual();
                names.clear();
                for (char c = 'A'; c < 'A' + 40; ++c) names.emplace_back(1, c);
                list->SetItemRenderer<gui::Button>(
                    [this](int i) { return static_cast<gui::List::ItemKey>(names[i][0]); },
                    [this](gui::Button& row, int i) { row.SetTitle(names[i]); });
                list->OnItemClick(this, [this](int i) { pressedNames.push_back(names[i]); });
                list->SetItemCount(static_cast<int>(names.size()));
                DrawnFrame();
                list->ScrollTo(scrolled);
                StepFrames(0.5);
            };
            const auto placeOf = [this](const std::string& title) {
                for (const gui::Widget* row : list->Children()) {
                    if (row->IsShown() && dynamic_cast<const gui::Button*>(row)->Title() == title)
                        return row->RootBounds();
                }
                return engine::Rect{};
            };
            SCOPED_TRACE(std::string(kind.name) + ", scrolled " + std::to_string(scrolled));

            // The row aimed at stands well inside the view, and the press lands near its leading edge.
            setUp();
            const float start = along(list->RootBounds());
            std::string aimed;
            Vec2 aim;
            for (const gui::Widget* row : list->Children()) {
                const engine::Rect at = row->RootBounds();
                if (!row->IsShown() || along(at) < start + 150) continue;
                aimed = dynamic_cast<const gui::Button*>(row)->Title();
                aim = across ? Vec2{at.x + 10, at.Center().y} : Vec2{at.Center().x, at.y + 10};
                break;
            }
            ASSERT_FALSE(aimed.empty());
            const float from = along(placeOf(aimed));
            The("strip")->SetVisible(true);
            std::vector<float> way;
            for (int frame = 0; frame < 60; ++frame) {
                DrawnFrame();
                way.push_back(along(placeOf(aimed)) - from);
            }
            const float carried = way.back();
            EXPECT_NEAR(carried, scrolled == 0 ? 72 : 52, 0.5f);
            float last = 0;
            for (size_t frame = 0; frame < way.size(); ++frame) {
                EXPECT_GE(way[frame], last - 0.5f) << "went back at frame " << frame;
                EXPECT_LE(way[frame] - last, carried / 3) << "jumped at frame " << frame;
                last = way[frame];
            }
            EXPECT_LT(std::ranges::find(way, carried) - way.begin(), 30) << "still gliding half a second after";
            for (const gui::Widget* row : list->Children()) {
                const engine::Rect at = row->RootBounds();
                if (row->IsShown() && !at.Intersection(list->RootBounds()).Empty()) {
                    EXPECT_GE(along(at), along(list->RootBounds()) - 0.5f) << "a row cut by the leading edge";
                }
            }

            // Presses every other frame to 0.4 s after the strip came, and one a second after.
            for (int frame : {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 60}) {
                SCOPED_TRACE("pressed " + std::to_string(frame) + " frames after");
                setUp();
                The("strip")->SetVisible(true);
                DrawnFrame();
                StepFrames(static_cast<float>(frame - 1) / 60);
                const std::string there = TitleAt(aim);
                pressedNames.clear();
                Hold(aim, 0);
                if (frame < 60) {
                    for (const std::string& pressed : pressedNames) EXPECT_EQ(pressed, aimed) << "now there: " << there;
                } else {
                    EXPECT_NE(there, aimed);
                    EXPECT_EQ(pressedNames, std::vector{there}) << "held on after the rows had come to rest";
                }
            }
        }
    }
}
