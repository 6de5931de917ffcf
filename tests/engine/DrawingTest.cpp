/*
 * Renders shapes, pictures and scene nodes off screen and compares single pixels, then checks
 * picture lookup and colour parsing. Most drawing tests fill a DrawList after Reset and render it,
 * either on an OffscreenDisplay, which also counts draw calls, or through Screenshot. The mask
 * test builds nodes in the shared scene instead. The atlas tests count how often a picture is
 * painted, to see what is kept from frame to frame.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <deque>

#include "Swatch.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Screenshot.h"

namespace {

using namespace engine;

constexpr Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};

// Blending rounds differently from one renderer to another, so each channel may be off by 2. The
// plus signs make the bytes print as numbers instead of characters.
MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << "which is " << +arg.r << " " << +arg.g << " " << +arg.b;
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

TEST(Drawing, TintsBlendsGreysAndClipsInFewCalls) {
    const Picture swatch = Swatch(red);
    DrawList list;
    list.Reset(1, {400, 100});
    list.FillRect({0, 0, 400, 100}, {0, 0, 1});
    auto cell = [&](float column, auto setUp) {
        // Restores the list's state when the cell ends, so neither the shift nor the effect
        // reaches the next cell.
        const auto scope = list.Save();
        list.Translate({column * 100, 0});
        setUp();
        list.Draw(swatch, {0, 0, 100, 100});
    };
    cell(0, [&] { list.Tint(White.WithAlpha(0.5f)); });
    cell(1, [&] { list.SetAdditive(true); });
    cell(2, [&] { list.SetGrey(true); });
    cell(3, [&] { list.Clip({0, 0, 100, 30}); });

    OffscreenDisplay display;
    display.Render(list);
    const Bitmap pixels = display.Pixels();
    // Half of the red over the blue ground: 255 / 2 for each. The additive cell next to it keeps
    // the full blue and adds the full red.
    EXPECT_THAT(pixels.At(50, 50), IsAbout(128, 0, 127));
    EXPECT_THAT(pixels.At(150, 50), IsAbout(255, 0, 255));
    EXPECT_THAT(pixels.At(250, 50), IsAbout(69, 67, 76));
    // The clip is 30 high, so row 29 is the last one drawn and row 30 shows the ground.
    EXPECT_EQ(pixels.At(350, 29), red);
    EXPECT_EQ(pixels.At(350, 30), blue);
    // Five shapes in two calls: a change of tint, blending or grey must not start a call each
    // time.
    EXPECT_EQ(display.DrawCalls(), 2);
    // Painted area over the area of the list: 1 for the ground, 0.75 for three full cells, and 0.3
    // * 0.25 = 0.075 for the clipped one.
    EXPECT_NEAR(list.Overdraw(), 1.825f, 1e-3);
}

TEST(Drawing, SlicedBordersKeepTheirWidth) {
    const Picture frame{.size = {30, 30}, .slice = Insets{10, 10, 10, 10}, .paint = [] {
                            Bitmap bitmap(30, 30, red);
                            // Paints a blue square of 20 from 5 to 24 in each direction, which
                            // leaves a red border 5 wide, well inside the slices of 10.
                            for (int i = 0; i < 20 * 20; ++i) bitmap.At(5 + i % 20, 5 + i / 20) = blue;
                            return bitmap;
                        }};
    DrawList list;
    list.Reset(1, {300, 100});
    list.DrawSliced(frame, {0, 0, 300, 100});
    const Bitmap pixels = Screenshot(list, "sliced");
    // The outer slices keep their size, so the red stays 5 wide at both ends. Stretching the whole
    // picture tenfold would make it 50.
    for (int x = 0; x < 300; ++x) ASSERT_EQ(pixels.At(x, 50), x < 5 || x >= 295 ? red : blue) << x;
}

TEST(Drawing, BlurSoftensOnlyWhatCameBefore) {
    DrawList list;
    list.Reset(1, {128, 128});
    list.FillRect({0, 0, 64, 128}, White);
    list.BlurBehind();
    list.FillRect({0, 100, 64, 28}, {1, 0, 0});
    const Bitmap pixels = Screenshot(list, "blur");
    // Two pixels beyond the white edge: without the blur this would be black. The exact value is
    // left open.
    EXPECT_NEAR(pixels.At(66, 50).g, 100, 50);
    // On the last column of the red, drawn after the blur, the edge is still sharp.
    EXPECT_EQ(pixels.At(63, 110), red);
}

TEST(Drawing, AMaskHidesOnlyMaskedNodesAndOnlyInsideItself) {
    const Picture wall = Swatch(blue, 400), figure = Swatch(red, 300);
    Node& root = Scene::I().Root();
    root.Add<Sprite>("wall", &wall);
    Node* party = root.Add();
    // Only this node's content gives way to the mask; the wall, added outside it, stays visible.
    party->masked = true;
    party->Add<Sprite>("figure", &figure);
    auto* mask = root.Add<Mask>();
    mask->position = {0.5f, 0.5f};

    const Bitmap pixels = Screenshot("mask");
    // The middle of the mask shows the wall through the figure. The four points around it, 53 to
    // 57 pixels away, lie outside the mask and still show the figure.
    EXPECT_EQ(pixels.At(425, 617), blue);
    for (const auto& [x, y] : {std::pair{370, 617}, {480, 617}, {425, 560}, {425, 670}})
        EXPECT_EQ(pixels.At(x, y), red);
    EXPECT_EQ(pixels.At(10, 10), black);
    mask->SetActive(false);
    EXPECT_EQ(Screenshot("unmasked").At(425, 617), red);
}

// Far more wall than the atlas holds: first a scene at a time, then all in one frame.
TEST(Drawing, OldPicturesMakeWayAndComeBack) {
    constexpr int count = 20;
    std::deque<Picture> walls;
    for (int i = 0; i < count; ++i) {
        walls.push_back(Swatch({static_cast<uint8_t>(i * 10), 0, 0, 255}, 1000));
        walls.back().fixedSize = true;
    }
    int loads = 0;
    // Drawn in every frame, so its count of paints tells whether a picture in use was thrown out.
    const Picture hero{.size = {8, 8}, .paint = [&] { return ++loads, Bitmap(8, 8, blue); }};

    OffscreenDisplay display;
    auto show = [&](int first, int end) {
        DrawList list;
        list.Reset(1, {count * 10, 20});
        for (int i = first; i < end; ++i) list.Draw(walls[static_cast<size_t>(i)], {i * 10.f, 0, 10, 10});
        list.Draw(hero, {0, 10, 8, 8});
        display.Render(list);
        const Bitmap pixels = display.Pixels();
        for (int i = first; i < end; ++i) EXPECT_EQ(pixels.At(i * 10 + 5, 5).r, i * 10);
        EXPECT_EQ(pixels.At(4, 14), blue);
    };
    for (int i = 0; i < count; ++i) show(i, i + 1);
    EXPECT_LE(loads, 2) << "what is in use stays, but for the one time that the atlas grows";
    // Now no wall may make way for another, since the same frame needs them all; those dropped
    // earlier must be painted again.
    show(0, count);
}

TEST(Drawing, TheFilesOfOneFrameAreEachReadOnceAndKeepTheirPlaces) {
    constexpr int count = 40;
    // Atomic, so the count stays right even if pictures are painted on several threads.
    std::atomic<int> reads = 0;
    std::vector<Picture> pictures;
    const auto colorOf = [](int i) { return Pixel{static_cast<uint8_t>(i * 6), 0, 99, 255}; };
    for (int i = 0; i < count; ++i) {
        // The index is captured by value, because the painting happens after the loop has ended.
        pictures.push_back(
            {.path = "file", .size = {10, 10}, .paint = [&, i] { return ++reads, Bitmap(10, 10, colorOf(i)); }});
    }
    DrawList list;
    list.Reset();
    // Each picture is drawn twice, 40 places apart: 80 draws for 40 paints.
    for (int i = 0; i < 2 * count; ++i) list.Draw(pictures[i % count], {0, 10.f * i, 10, 10});

    OffscreenDisplay display;
    // The second frame must find the pictures still there and paint none again.
    for (int frame = 0; frame < 2; ++frame) display.Render(list);
    const Bitmap shown = display.Pixels();
    EXPECT_EQ(reads, count);
    // Each picture has its own colour, so two that swapped places would show.
    for (int i = 0; i < 2 * count; ++i) EXPECT_EQ(shown.At(5, 10 * i + 5), colorOf(i % count)) << i;
}

TEST(Pictures, AreFoundInAnyCaseAndMissedOnce) {
    std::string path = PicturePaths().at(0);
    const Picture* picture = FindPicture(path);
    std::ranges::transform(path, path.begin(), toupper);
    // Compares addresses: the upper-case path must lead to the same object, not to an equal one.
    EXPECT_EQ(FindPicture(path), picture);
    EXPECT_GE(picture->paint().width, picture->size.x);

    LogCapture log;
    for (const char* missing : {"", "no/such", "no/such"}) EXPECT_EQ(LoadPicture(missing), nullptr);
    // Three failed lookups leave one error in the log; asking again for the same missing path adds
    // none.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Color, ReadsAndWritesHex) {
    // Three digits are doubled one by one. In the eight digits below, the last two are the alpha,
    // here 0.
    EXPECT_EQ(Color::Parse("#f80")->ToHex(), "FF8800");
    EXPECT_EQ(Color::Parse("1d143000"), Color::Rgb(0x1d1430, 0));
    // "-12345" has the right length, but a plain number parser would accept its minus sign.
    for (const char* bad : {"", "#", "#12345", "#12345g", "-12345"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace
