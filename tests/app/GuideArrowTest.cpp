#include "AppTest.h"
#include "app/ui/GameUiPort.h"
#include "app/widgets/GuideArrow.h"
#include "engine/gui/Text.h"

namespace {

using enum GuideArrowDir;
constexpr GuideArrowDir sides[] = {Down, Up, Left, Right};

class GuideArrows : public AppTest {
protected:
    gui::Root& root = gui::Root::I();

    // A box of that size with its top left corner at `at`, under `parent`.
    static gui::Widget* Box(gui::Component& parent, engine::Vec2 at, engine::Vec2 size) {
        gui::Widget* box = parent.AddChild(gui::Make<gui::Component>());
        box->SetPosition(parent.RootToLocal(at));
        box->SetSize(size);
        return box;
    }

    // Where the tip stands on the target when the arrow points from that side.
    static engine::Vec2 TipFrom(const gui::Widget& target, GuideArrowDir side) {
        const engine::Rect box = target.RootBounds();
        switch (side) {
            case Down: return {box.Center().x, box.y};
            case Up: return {box.Center().x, box.MaxY()};
            case Left: return {box.MaxX(), box.Center().y};
            case Right: break;
        }
        return {box.x, box.Center().y};
    }

    // It touches its target on the edge of the side it says, in the middle unless `anywhere`, and all its bounce lies
    // in `room`.
    static void ExpectWholeBeside(const GuideArrow& arrow, const gui::Widget& target, const engine::Rect& room,
                                  bool anywhere = false) {
        EXPECT_TRUE(room.Encloses(arrow.Footprint())) << arrow.Footprint().x << "," << arrow.Footprint().y << " "
                                                      << arrow.Footprint().MaxX() << "," << arrow.Footprint().MaxY();
        const engine::Vec2 tip = arrow.LocalToRoot({arrow.Width() / 2, arrow.Height()});
        const engine::Vec2 wanted = TipFrom(target, arrow.Direction());
        const engine::Rect box = target.RootBounds();
        const bool across = arrow.Direction() == Left || arrow.Direction() == Right;
        if (anywhere && across) {
            EXPECT_GE(tip.y, box.y);
            EXPECT_LE(tip.y, box.MaxY());
        } else {
            EXPECT_NEAR(tip.y, wanted.y, 0.01f);
        }
        if (anywhere && !across) {
            EXPECT_GE(tip.x, box.x);
            EXPECT_LE(tip.x, box.MaxX());
        } else {
            EXPECT_NEAR(tip.x, wanted.x, 0.01f);
        }
    }
};

// Targets hard against every edge and corner of the screen, and in its middle, asked for from every side at two sizes.
TEST_F(GuideArrows, StandWholeOnTheScreenWhereverTheTargetIs) {
    auto* arrow = root.AddChild(FGUIConfig::Create<GuideArrow>());
    const engine::Vec2 size{100, 60};
    const engine::Vec2 far = engine::ScreenSize - size;
    for (const float x : {0.f, 20.f, far.x / 2, far.x - 20, far.x}) {
        for (const float y : {0.f, 70.f, far.y / 2, far.y - 70, far.y}) {
            gui::Widget* target = Box(root, {x, y}, size);
            for (const GuideArrowDir asked : sides) {
                for (const float zoom : {1.f, 0.55f}) {
                    SCOPED_TRACE(testing::Message()
                                 << x << "," << y << " side " << static_cast<int>(asked) << " zoom " << zoom);
                    arrow->Show(GuideArrowType::Hero_Book, target, nullptr, asked);
                    arrow->SetZoom(zoom);
                    ExpectWholeBeside(*arrow, *target, engine::ScreenRect);
                    const bool middle = x == far.x / 2 && y == far.y / 2;
                    if (middle) {
                        EXPECT_EQ(arrow->Direction(), asked) << "there is room on every side";
                        EXPECT_FLOAT_EQ(std::abs(arrow->Scale().x), zoom);
                    }
                }
            }
            target->Dispose();
        }
    }
}

// A neighbour on the asked side sends it to another side with room; one on every side leaves it where it covers
// fewest.
TEST_F(GuideArrows, PointFromASideThatLeavesTheNeighboursInSight) {
    auto* arrow = root.AddChild(FGUIConfig::Create<GuideArrow>());
    gui::Widget* target = Box(root, {325, 637}, {100, 60});
    for (const GuideArrowDir asked : sides) {
        SCOPED_TRACE(static_cast<int>(asked));
        arrow->Show(GuideArrowType::Pop_Wanted_Cell, target, nullptr, asked);
        const engine::Rect where = arrow->Footprint();
        gui::Widget* neighbour = Box(root, where.Center() - engine::Vec2{5, 5}, {10, 10});
        arrow->KeepClearOf({neighbour});
        EXPECT_NE(arrow->Direction(), asked);
        EXPECT_FALSE(arrow->Footprint().Overlaps(neighbour->RootBounds()));
        ExpectWholeBeside(*arrow, *target, engine::ScreenRect);

        arrow->RefreshTarget(nullptr, nullptr);
        arrow->RefreshTarget(target, nullptr);
        EXPECT_EQ(arrow->Direction(), asked) << "a new target forgets the neighbours";
        neighbour->Dispose();
    }
    const engine::Rect around = target->RootBounds();
    gui::Widget* above = Box(root, {around.x, around.y - 200}, {100, 200});
    gui::Widget* below = Box(root, {around.x, around.MaxY()}, {100, 200});
    gui::Widget* left = Box(root, {around.x - 200, around.y}, {200, 60});
    gui::Widget* right = Box(root, {around.MaxX(), around.y}, {200, 60});
    arrow->Show(GuideArrowType::Pop_Wanted_Cell, target, nullptr, Left);
    arrow->KeepClearOf({above, below, left, right, Box(root, {around.MaxX(), around.y - 100}, {200, 260})});
    EXPECT_EQ(arrow->Direction(), Right) << "each other side covers one, the asked side two";
}

// It is in view only beside something that is there: a target shrunk to nothing or hidden leaves it unseen.
TEST_F(GuideArrows, AreInViewOnlyBesideATargetThatIsThere) {
    auto* arrow = root.AddChild(FGUIConfig::Create<GuideArrow>());
    gui::Widget* target = Box(root, {325, 637}, {100, 60});
    arrow->Show(GuideArrowType::Pet_Cell, target, nullptr, Up);
    EXPECT_TRUE(arrow->UpdatePerFrame());
    for (const engine::Vec2 size : {engine::Vec2{0, 60}, engine::Vec2{100, 0}}) {
        target->SetSize(size);
        EXPECT_FALSE(arrow->UpdatePerFrame()) << size.x << "x" << size.y;
    }
    target->SetSize({100, 60});
    target->SetVisible(false);
    EXPECT_FALSE(arrow->UpdatePerFrame());
}

// In a pop-up it keeps inside the window's frame, border and all, as the frame grows in and once it stands.
TEST_F(GuideArrows, StandWholeInsideTheirWindowsFrame) {
    UiPort::Wire<GameUiPort>().Confirm("", "Sure?", [](bool) {});
    Wait(0.05f);
    auto* window = windows.GetShownUI(UIId::CommonDialog);
    ASSERT_TRUE(window);
    auto* arrow = window->AddChild(FGUIConfig::Create<GuideArrow>());
    const auto room = [&] { return window->Child("frame")->RootBounds(); };
    const engine::Rect growing = room();
    arrow->Show(GuideArrowType::Pop_Wanted_Cell, window->Child("btn_ok"), nullptr, Down);
    const engine::Rect early = arrow->Room();
    Wait(0.4f);
    const engine::Rect frame = room();
    EXPECT_LT(growing.width, frame.width) << "the frame was still growing in";
    EXPECT_EQ(early.Size(), arrow->Room().Size()) << "it stands where the frame will stand";
    const engine::Vec2 size{80, 50};
    for (const float x : {frame.x, frame.Center().x - size.x / 2, frame.MaxX() - size.x}) {
        for (const float y : {frame.y, frame.Center().y - size.y / 2, frame.MaxY() - size.y}) {
            gui::Widget* target = Box(*window, {x, y}, size);
            for (const GuideArrowDir asked : sides) {
                SCOPED_TRACE(testing::Message() << x << "," << y << " side " << static_cast<int>(asked));
                arrow->Show(GuideArrowType::Pop_Wanted_Cell, target, nullptr, asked);
                EXPECT_TRUE(frame.Encloses(arrow->Room()));
                EXPECT_LT(arrow->Room().MaxX(), frame.MaxX()) << "the border is the frame's";
                // Where the dialog's words or buttons stand at the middle, the tip moves along the edge.
                ExpectWholeBeside(*arrow, *target, arrow->Room(), true);
            }
            target->Dispose();
        }
    }
}

// In a window it keeps clear of every word and every other button there, whatever side is asked, and never stands on
// the words of its own target.
TEST_F(GuideArrows, LeaveEveryWordAndOtherButtonOfTheirWindowInSight) {
    UiPort::Wire<GameUiPort>().Confirm("A question", "Sure?", [](bool) {});
    Wait(0.4f);
    auto* window = windows.GetShownUI(UIId::CommonDialog);
    ASSERT_TRUE(window);
    auto* arrow = window->AddChild(FGUIConfig::Create<GuideArrow>());
    std::vector<gui::Text*> words;
    std::function<void(gui::Widget&)> gather = [&](gui::Widget& widget) {
        auto* text = dynamic_cast<gui::Text*>(&widget);
        if (text && text->IsShown() && !text->GetText().empty()) words.push_back(text);
        if (const auto* component = dynamic_cast<const gui::Component*>(&widget)) {
            for (gui::Widget* child : component->Children()) gather(*child);
        }
    };
    gather(*window);
    ASSERT_GE(words.size(), 3u) << "a title, a question and the buttons' labels";
    for (const std::string_view pressed : {"btn_ok", "frame/btn_close"}) {
        gui::Widget* target = window->Child(pressed);
        gui::Widget* other = window->Child(pressed == "btn_ok" ? "frame/btn_close" : "btn_ok");
        for (const GuideArrowDir asked : sides) {
            SCOPED_TRACE(testing::Message() << pressed << " side " << static_cast<int>(asked));
            arrow->Show(GuideArrowType::Pop_Wanted_Cell, target, nullptr, asked);
            const engine::Rect cover = arrow->Footprint();
            EXPECT_FALSE(cover.Overlaps(other->RootBounds()));
            for (gui::Text* text : words) {
                EXPECT_FALSE(cover.Overlaps(text->LetteringBounds())) << "over \"" << text->GetText() << "\"";
            }
            ExpectWholeBeside(*arrow, *target, arrow->Room(), true);
        }
    }
}

}  // namespace
