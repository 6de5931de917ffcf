/*
 * Builds small screens from XML markup, or takes a ready-made component, and checks where widgets
 * land, what their texts show and which pixels are drawn. Geometry is read through bounds and
 * coordinate conversions, while pixels come from screenshots where numbers alone cannot tell, as
 * with touching lines or a pressed button. The tests share the GUI root, a singleton that also
 * holds the overflow list and the work counters, and the fixture's current screen. A test that
 * shows several screens in a loop may therefore have to dispose of one before the next, and
 * counters are compared with an earlier copy instead of with zero.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "gui/Stage.h"
#include "support/Screenshot.h"

using engine::Rect;
using Layout = Stage;

TEST_F(Layout, AnchorsAndStacksPlaceAWidget) {
    // The expected numbers rest on a stage of 750 by 1334: in the first case x is 750 - 10 - 100 =
    // 640 and y is 1334 - 20 - 50 = 1264. In the row of 330, two gaps and the fixed 10 leave 300,
    // split 1 to 2, so the last rect is 200 wide and starts at 10 + 10 + 100 + 10 = 130. The
    // hidden rect in the column takes neither room nor a gap: 5 + 30 + 10 + 20 + 5 = 70. Half
    // widths in a flow are shares of what the gap leaves, (210 - 10) / 2 = 100, so two fit on one
    // line.
    const std::pair<std::string, Rect> cases[] = {
        {"<rect name='a' size='100,50' right='10' bottom='20'/>", {640, 1264, 100, 50}},
        {"<rect name='a' fill='10,20'/>", {10, 20, 730, 1294}},
        {"<rect name='a' size='50%,100' center='0,-17'/>", {187.5, 600, 375, 100}},
        {"<rect name='a' right='50' x='100' h='10'/>", {100, 0, 600, 10}},
        {"<rect name='a' size='40' pos='100,100' origin='0.5,1'/>", {80, 60, 40, 40}},
        {"<row w='330' gap='10'><rect size='10,40'/><rect size='*,10'/><rect name='a' size='2*,20'/></row>",
         {130, 10, 200, 20}},
        {"<column name='a' pad='5' gap='10'><rect size='30'/><rect size='90' visible='false'/><rect "
         "size='20'/></column>",
         {0, 0, 40, 70}},
        {"<row collapse='false'><rect size='30' visible='false'/><rect name='a' size='30'/></row>", {30, 0, 30, 30}},
        {"<row w='200'><space/><rect name='a' size='30'/></row>", {170, 0, 30, 30}},
        {"<flow w='210' gap='10'><rect size='50%,20'/><rect size='50%,20'/><rect name='a' size='*,5'/></flow>",
         {0, 30, 210, 5}},
        {"<flow w='250' align='spread'><rect size='100'/><rect size='100'/><rect size='100'/><rect name='a' "
         "size='100'/></flow>",
         {150, 100, 100, 100}},
        {"<group name='a'><rect pos='10,20' size='30'/><rect fill='0'/></group>", {0, 0, 40, 50}},
    };
    for (const auto& [xml, expected] : cases) {
        Show(xml);
        EXPECT_EQ(Bounds("a"), expected) << xml;
    }
}

TEST_F(Layout, ChangesFromCodeShowAtOnce) {
    Show(
        "<column name='box' w='200'><rect name='top' size='*,30'/><rect name='below' size='20'/>"
        "<rect name='pinned' size='10' right='0' bottom='0'/></column>");
    // Nothing draws a frame between these changes and the reads below, so reading the bounds must
    // itself bring the layout up to date. The column becomes 100 + 20 = 120 high, which puts the
    // pinned rect at 120 - 10 = 110; being anchored, it adds nothing to the stack.
    The("top")->SetHeight(100);
    The("box")->SetWidth(300);
    EXPECT_EQ(Bounds("below"), (Rect{140, 100, 20, 20}));
    EXPECT_EQ(Bounds("pinned"), (Rect{290, 110, 10, 10}));

    // An explicit x replaces the right anchor, but the bottom one still holds: with the top rect
    // hidden the column is 20 high, and the pinned rect moves to 20 - 10 = 10.
    The("pinned")->SetX(5);
    The("top")->SetVisible(false);
    EXPECT_EQ(Bounds("pinned"), (Rect{5, 10, 10, 10}));

    // The flip mirrors the box within its own width of 300, so the pinned rect's origin at x = 5
    // lands at 300 - 5 = 295. The next two lines check the conversion both ways.
    The("box")->SetScale(-1, 1);
    EXPECT_EQ(The("pinned")->LocalToRoot().x, 295);
    EXPECT_EQ(The("pinned")->RootToLocal({295, 10}), Vec2());
}

TEST_F(Layout, SortingOrderKeepsTiesInTheOrderOfAdding) {
    Show("<rect name='a' order='5'/><rect name='b'/><rect name='c' order='5'/><rect name='d'/>");
    The("b")->SetSortingOrder(9);
    // Index 0 is asked for, but sorting order comes first: c passes a, which shares its order of
    // 5, and stays behind d, whose order is lower. With b raised to 9 the result is d, c, a, b.
    screen->SetChildIndex(The("c"), 0);
    std::string names;
    for (const gui::Widget* child : screen->Children()) names += child->name;
    EXPECT_EQ(names, "dcab");
}

TEST_F(Layout, TextWrapsThenShrinksThenOverflows) {
    Show(
        "<column w='200'><text name='wraps' text='=A sentence that is far too long for one line'/></column>"
        "<text name='shrinks' size='150,30' text='=A little too long'/>"
        "<row w='200'><rect size='60'/><text name='squeezed' lines='1' text='=A little too long'/></row>"
        "<text name='over' size='60,30' lines='1' text='=Very much too long'/>");
    EXPECT_GT(The("wraps")->Height(), 80);
    EXPECT_LE(The<gui::Text>("shrinks")->TextSize().x, 151);
    // The fixed rect leaves 200 - 60 = 140 for the text, which has to end exactly at the row's
    // edge instead of pushing past it.
    EXPECT_NEAR(Bounds("squeezed").MaxX(), 200, 0.01);
    // Exactly one text may be reported, so this also checks that the wrapped, shrunk and squeezed
    // ones found a way to fit.
    EXPECT_THAT(gui::Root::I().OverflowingTexts(), testing::ElementsAre(The("over")));
}

TEST_F(Layout, OnlyKnownTagsAreMarkup) {
    auto* text = gui::Make<gui::Text>();
    const std::pair<const char*, const char*> cases[] = {
        {"[color=#ff0000]a[/color]<br><font color='#00ff00'>b</font>", "a\nb"},
        {"a<img src='ui://01_common/coin' width='30' height='30'/>b", "ab"},
        {"(<1%) [3/5] a<b", "(<1%) [3/5] a<b"},
        {"[/color]<>[", "<>["},
    };
    for (const auto& [markup, shown] : cases) {
        // The same string goes in both ways: SetText reads the known tags and leaves other
        // brackets as they are, while SetLiteral must give back every character. An image adds
        // nothing to the plain text, and a closing tag with no opening one is dropped.
        text->SetText(markup);
        EXPECT_EQ(text->PlainText(), shown);
        text->SetLiteral(markup);
        EXPECT_EQ(text->PlainText(), markup);
    }
}

TEST_F(Layout, ATagCannotMakeLettersOfAnySize) {
    Show("<text name='t' text='=H'/>");
    const Vec2 plain = The("t")->Size();
    for (const char* markup : {"[size=90000]H", "[size=-5]H", "<font size='nan'>H", "[/size][/size]H"}) {
        The<gui::Text>("t")->SetText(markup);
        // The text takes its size from its letters, so an equal size shows that the huge, negative
        // or non-numeric value was ignored, not cut to some limit. Closing tags without an opening
        // one must not change the size either.
        EXPECT_EQ(The("t")->Size(), plain) << markup;
    }
}

TEST_F(Layout, AnUnchangedScreenDoesNoLayoutOrTextWork) {
    gui::Root::I().AddChild(gui::Create("00_debug", "ThemeSheet"));
    Screenshot("theme");
    EXPECT_THAT(gui::Root::I().OverflowingTexts(), testing::IsEmpty());

    // Copied after the screenshot, so the work of showing the sheet for the first time is not
    // counted against the idle frames.
    const auto before = gui::Root::I().counters;
    for (int i = 0; i < 5; ++i) DrawnFrame();
    EXPECT_EQ(gui::Root::I().counters.arrangements, before.arrangements);
    EXPECT_EQ(gui::Root::I().counters.textLayouts, before.textLayouts);

    // The pressed look: the button sinks over its lip and darkens.
    auto* buy = dynamic_cast<gui::Button*>(gui::Root::I().WidgetAt({105, 650}));
    // The button is found by a point on the sheet, so moving things about in ThemeSheet can make
    // this fail before the pressed look is tested at all.
    ASSERT_NE(buy, nullptr);
    // Taken before the press, so both screenshots are summed over the same pixels even though the
    // button moves.
    const Rect face = buy->RootBounds();
    const auto brightness = [&](const engine::Bitmap& shot) {
        long sum = 0;
        for (int y = int(face.y); y < int(face.y + face.height); ++y) {
            for (int x = int(face.x); x < int(face.x + face.width); ++x) sum += shot.At(x, y).r + shot.At(x, y).g;
        }
        return sum;
    };
    const long up = brightness(Screenshot("theme"));
    Send({Type::PointerDown, face.Center()});
    // Time has to pass between the press and the screenshot for the pressed look to show.
    engine::StepFrames(0.1f);
    EXPECT_LT(brightness(Screenshot("theme-pressed")), up * 0.9);
    Send({Type::PointerUp, face.Center()});
}

TEST_F(Layout, AHolderDrawsItsNodeUprightAtItsPivotUntilTheNodeIsRecycled) {
    Show("<holder name='h' pos='100,100' size='200' pivot='0.5,1' zoom='50'/>");
    auto* sprite = engine::Scene::I().Root().Add<engine::Sprite>();
    sprite->picture = engine::LoadPicture("ui://01_common/disc");
    sprite->position.y = 2;
    The<gui::Holder>("h")->SetContent(sprite);

    const engine::Pixel white{255, 255, 255, 255};
    const engine::Bitmap shot = Screenshot("holder");
    // The holder's pivot is at (100 + 0.5 * 200, 100 + 200) = (200, 300). Two units up at a zoom
    // of 50 is 100 pixels, so the disc's middle is at (200, 200): up in the scene is up on the
    // screen, though y there grows downwards.
    EXPECT_EQ(shot.At(200, 200), white);
    EXPECT_NE(shot.At(240, 200), white);
    sprite->EndActivity();
    // Once its node's activity ends, the holder must have let go of it, or it would go on pointing
    // at a node that may be reused.
    EXPECT_EQ(The<gui::Holder>("h")->Content(), nullptr);
}

// A name too long for two lines shrinks until it takes two, and its lines stay as far apart, for its size, as they
// were: their letters never touch, nor do the marks above and below the letters of Tamil.
TEST_F(Layout, LinesShrunkToFitKeepTheirSpacing) {
    const char* names[] = {"Bartholomew Alexander Fitzgerald Montgomery", "சுப்பிரமணியன் கிருஷ்ணன் ராமன்"};
    for (const char* name : names) {
        for (const float leading : {-4.f, 0.f, 8.f}) {
            const std::string attributes = fmt::format("font='24' lines='2' leading='{}' color='#ffffff'", leading);
            if (screen) screen->Dispose();
            Show(fmt::format("<text name='t' pos='0,400' size='250,70' {0}/>", attributes));
            The<gui::Text>("t")->SetLiteral(name);
            auto* text = The<gui::Text>("t");
            const float scale = text->DrawnFontSize() / text->FontSize();
            // Without this the test could pass on a name that never had to shrink.
            ASSERT_LT(scale, 1) << name << " " << text->TextSize().x;
            ASSERT_FALSE(text->Overflows()) << name;
            // Two lines have one leading between them, and it shrinks with the letters: for a
            // leading of 8 the height is (57.6 + 8) * scale, not 57.6 * scale + 8.
            EXPECT_NEAR(text->TextSize().y, (2 * 24 * 1.2f + leading) * scale, 0.05f) << name << " " << leading;

            // Rows of ink within the shrunk text's place, counted as bands with a clear row between.
            const engine::Bitmap shot = Screenshot("shrunk");
            const Rect area = Bounds("t");
            int bands = 0;
            bool inked = false;
            for (int y = int(area.y) - 4; y < int(area.MaxY()) + 4; ++y) {
                bool row = false;
                for (int x = int(area.x); x < int(area.MaxX()) && !row; ++x) row = shot.At(x, y).r > 100;
                // Counts only the step from a clear row to an inked one, so clear, ink, ink,
                // clear, ink gives 2. Lines that touch would merge into a single band.
                bands += row && !inked;
                inked = row;
            }
            EXPECT_EQ(bands, 2) << name << " with leading " << leading << ": its lines touch";
        }
    }
}

// A name too long for its one line even at its smallest ends in an ellipsis within its place, and draws nothing
// beyond it: not over the tag beside it, in either direction.
TEST_F(Layout, ALineTooLongEndsInAnEllipsisWithinItsPlace) {
    std::string waves;
    for (int i = 0; i < 18; ++i) waves += "\U0001F44B\U0001F3FD";  // a waving hand with its skin tone
    const std::string names[] = {"WWWWWWWWWWMMMMMMMMMMWWWWWWWWWWMMMMMMMMMMWWWWWWWWW",
                                 "אלכסנדרמוקדוןאלכסנדרמוקדוןאלכסנדרמוקדוןאלכסנדרמוק", waves};
    for (const float room : {120.f, 200.f, 300.f}) {
        for (const std::string& name : names) {
            if (screen) screen->Dispose();
            // The row is 140 wider than the room under test, which the gap of 80 and the tag of 60
            // use up, so the name gets exactly `room`.
            Show(
                fmt::format("<row pos='100,300' w='{}' gap='80'><text name='name' w='*' lines='1' font='22' "
                            "color='#ffffff'/><rect size='60,20' color='#000000'/></row>",
                            room + 140));
            The<gui::Text>("name")->SetLiteral(name);
            const Rect place = Bounds("name");
            EXPECT_LE(The<gui::Text>("name")->TextSize().x, place.width + 0.5f) << name << " in " << room;
            const engine::Bitmap shot = Screenshot("ellipsis");
            int outside = 0;
            for (int y = int(place.y) - 10; y < int(place.MaxY()) + 10; ++y) {
                for (int x = 0; x < shot.width; ++x) {
                    const bool within = x >= int(place.x) - 1 && x <= int(place.MaxX()) + 1;
                    // The tag is black and so never counts itself, while a bright letter or emoji
                    // drawn over it or in the gap does. One pixel on either side of the place is
                    // allowed for soft edges.
                    outside += !within && shot.At(x, y).a > 0 && (shot.At(x, y).r > 60 || shot.At(x, y).b > 60);
                }
            }
            EXPECT_EQ(outside, 0) << name << " in " << room << ": drawn beyond its place";
        }
    }
}

// Where a widget stands is found by arranging its own layer of the screen alone: the others wait, and each stands
// where it would have stood had the whole screen been arranged at once.
TEST_F(Layout, AWidgetIsPlacedByArrangingItsOwnLayerAlone) {
    // A layer placed every way the root may place one: by its corner, its far edges, its middle, stretched, a share.
    const std::string placements[] = {"pos='30,40'", "right='10' bottom='20'", "center='5,-7'", "fill='10,20'",
                                      "size='50%,700' y='300'"};
    for (size_t i = 0; i < std::size(placements); ++i) {
        SCOPED_TRACE(placements[i]);
        Show("<column><rect name='grow' size='10'/></column>");
        const std::string name = "Layer" + std::to_string(i);
        // Each pass defines a component under a name of its own, so no pass creates the layer of
        // an earlier one.
        Define("<group name='" + name + "' " + placements[i] +
               "><column name='c' gap='4' right='0'><rect name='a' size='30'/><rect name='b' size='40'/></column>"
               "</group>");
        gui::Widget* layer = gui::Root::I().AddChild(gui::Create("t", name));
        auto* own = dynamic_cast<gui::Component*>(layer);
        ASSERT_NE(own, nullptr);
        DrawnFrame();
        const Rect before = own->Child("c/b")->RootBounds();

        // Both layers now await layout, and no frame is drawn before the bounds are read.
        The("grow")->SetHeight(500);
        own->Child("c/a")->SetSize({60, 60});
        // This read does the arranging, so the two checks after it must follow it: it settles the
        // widget's own layer and leaves the screen waiting.
        const Rect alone = own->Child("c/b")->RootBounds();
        EXPECT_TRUE(screen->AwaitsLayout());
        EXPECT_FALSE(layer->AwaitsLayout());
        DrawnFrame();
        EXPECT_EQ(own->Child("c/b")->RootBounds(), alone);
        // Guards against a layout that never ran: a growing from 30 to 60 moves b down within the
        // column from 30 + 4 to 60 + 4.
        EXPECT_NE(alone, before);
        EXPECT_EQ(Bounds("grow").height, 500);
        // Both layers go before the next placement, as the root outlives the pass and would keep
        // them.
        layer->Dispose();
        screen->Dispose();
    }
}
