/*
 * Times frames of the bare engine under a crowd of sprites and skeletons, and holds the percentile
 * and render timings that the battle bench uses too. The verb fills the scene once, samples its
 * frames, then renders the last draw list offscreen. Places are drawn from the run's seed, so the
 * crowd can be repeated.
 */
#include "tools/playtest/Benchmark.h"

#include "engine/base/Random.h"
#include "engine/frame/FrameDriver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "tools/playtest/Verb.h"

namespace playtest {

using namespace engine;

namespace {

Vec2 Anywhere(Random& chance) { return {chance.Range(0.f, ScreenSize.x), chance.Range(0.f, ScreenSize.y)}; }

void BenchEngine(const Arguments& arguments) {
    const auto figures = SkeletonPaths("hero/"), pictures = PicturePaths("hero/");
    if (figures.empty()) throw std::runtime_error("no heroes have been baked");

    Random chance(arguments.seed);
    Scene& scene = Scene::I();
    auto scatter = [&](Node* node) {
        node->position = {scene.camera.ScreenToWorld(Anywhere(chance)), chance.Range(-90.f, 0.f)};
    };
    for (size_t i = 0; i < 2000; ++i) scatter(scene.Root().Add<Sprite>("", LoadPicture(pictures[i % pictures.size()])));
    for (size_t i = 0; i < 40; ++i) {
        auto* figure = scene.Root().Add<Skeleton>(figures[i % figures.size()]);
        figure->Play("idle", true);
        scatter(figure);
    }

    DrawList list;
    Timings drawn, unseen;
    // Unseen and drawn frames take turns, so both sets of timings meet the same conditions. The
    // list is reset before each drawn frame and so ends up holding the last one alone, which the
    // figures below describe.
    for (int frame = 0; frame < 1000; ++frame) {
        unseen.Measure([] { StepFrame(); });
        drawn.Measure([&] {
            list.Reset();
            StepFrame(1.f / 60, &list);
        });
    }
    Report("cpu_ms_p50", drawn.Percentile(0.5));
    Report("cpu_ms_p99", drawn.Percentile(0.99));
    Report("unseen_ms_p50", unseen.Percentile(0.5));
    Report("quads", list.Quads().size());
    Report("overdraw", list.Overdraw());

    OffscreenDisplay display;
    Report("render_ms", RenderTime(display, list));
    // Read before FillTime, which renders a list of its own on the same display.
    Report("draw_calls", display.DrawCalls());
    Report("fill_ms", FillTime(display));
}

const Register<Verb> benchEngine(
    {"bench-engine", "Times 2,000 sprites and 40 skeletons, without the game", {}, BenchEngine});

}  // namespace

double Timings::Percentile(double share) const {
    if (milliseconds.empty()) return 0;
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    // The index is rounded down, with no blending of neighbours: of 1,000 samples, 0.5 takes index
    // 499 and 0.99 takes index 989. The share must lie between 0 and 1.
    return sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))];
}

double RenderTime(OffscreenDisplay& display, const DrawList& list) {
    Timings timings;
    for (int i = 0; i < 60; ++i) timings.Measure([&] { display.Render(list); });
    return timings.Percentile(0.5);
}

double FillTime(OffscreenDisplay& display) {
    Random chance;
    DrawList list;
    list.Reset();
    for (int i = 0; i < 3; ++i) list.Draw(GlowPicture(), ScreenRect);
    for (int i = 0; i < 800; ++i) list.Draw(GlowPicture(), Rect::Around(Anywhere(chance), {32, 32}));
    return RenderTime(display, list);
}

}  // namespace playtest
