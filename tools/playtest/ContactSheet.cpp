/*
 * Lays pictures and skeleton poses out in a captioned grid and writes it as one or more PNG pages.
 * The Add methods only queue cells, each with its extent and a function that draws it; nothing is
 * rendered until Save walks the queue page by page and has DrawCell fit each one into its square.
 * Skeletons are kept on the scene's backstage and posed afresh for each cell, since many cells can
 * share one. The verb at the end fills a sheet from path prefixes and saves it.
 */
#include "tools/playtest/ContactSheet.h"

#include <sstream>

#include "engine/scene/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/TextLayout.h"
#include "tools/playtest/Session.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float captionHeight = 20, gap = 4, longestPage = 1700;

// Leaves the skeleton in the pose it measured. The negative y scale turns the skeleton's bounds
// into the y-down pixels that a cell's extent is kept in.
Rect ExtentOf(Skeleton& skeleton, const std::string& animation, float time) {
    skeleton.PoseAt(animation, time);
    // The origin is always in view, to show where the figure stands.
    return Affine::Scaling({PixelsPerUnit, -PixelsPerUnit}).Bounds(skeleton.Bounds()).Union({});
}

// The pose is set again inside the function because cells share a skeleton, and by drawing time it
// stands in whatever pose was measured or drawn last. Only the pointer is captured, so the
// skeleton must outlive the cell. The cross marking the origin is drawn before the scaling, which
// keeps it 60 by 12 logical pixels, and before the figure, which covers it.
std::function<void(DrawList&)> Posing(Skeleton* skeleton, std::string animation, float time) {
    return [=](DrawList& list) {
        list.FillRect({-30, -0.5f, 60, 1}, White.WithAlpha(0.4f));
        list.FillRect({-0.5f, -6, 1, 12}, White.WithAlpha(0.4f));
        list.Transform(Affine::Scaling({PixelsPerUnit, PixelsPerUnit}));
        skeleton->PoseAt(animation, time);
        Scene::I().DrawSubtree(*skeleton, list);
    };
}

std::string LastTwoParts(const std::filesystem::path& path) { return path.parent_path().filename() / path.filename(); }

}  // namespace

void ContactSheet::AddPicture(const std::string& path) {
    const Picture* picture = LoadPicture(path);
    // A picture that cannot be loaded gets no cell, so the sheet closes up without a hole.
    if (!picture) return;
    const Rect extent = Rect::Between({}, picture->size);
    cells.push_back({LastTwoParts(path), extent, [=](DrawList& list) { list.Draw(*picture, extent); }});
}

void ContactSheet::AddSkeleton(const std::string& path) {
    auto* skeleton = Scene::I().Backstage().Add<Skeleton>(path);
    std::string animation = "idle";
    float time = 0;
    // Without an "idle", the middle of the first animation is shown: one of 2 seconds is posed at
    // 1 second.
    if (const auto& all = skeleton->Data().animations; !skeleton->HasAnimation(animation) && !all.empty()) {
        animation = all.front().name;
        time = all.front().duration / 2;
    }
    cells.push_back({LastTwoParts(path), ExtentOf(*skeleton, animation, time), Posing(skeleton, animation, time)});
}

void ContactSheet::AddPoses(const std::string& path) {
    auto* skeleton = Scene::I().Backstage().Add<Skeleton>(path);
    const auto& all = skeleton->Data().animations;
    // The middle pose is the figure in action: a blow, else a boss's rage, a door opening, a monster's walk.
    const std::initializer_list<std::string_view> poses[] = {{"idle"}, {"atk1", "crazy", "open", "run"}, {"hurt"}};
    // Names in a group are tried in order and the first one found wins: a boss with "crazy" and
    // "run" but no "atk1" is shown in "crazy". A group with no match falls back on the first
    // animation, so there are three cells in any case, and two may look alike.
    for (const auto& wanted : poses) {
        auto found = all.end();
        for (std::string_view name : wanted) {
            if (found == all.end()) found = std::ranges::find(all, name, &SkeletonData::Animation::name);
        }
        const auto& shown = found == all.end() ? all.front() : *found;
        const float time = shown.duration / 2;
        cells.push_back({LastTwoParts(path) + " " + shown.name, ExtentOf(*skeleton, shown.name, time),
                         Posing(skeleton, shown.name, time)});
    }
}

void ContactSheet::AddAnimations(const std::string& path) {
    auto* skeleton = Scene::I().Backstage().Add<Skeleton>(path);
    const size_t first = cells.size();
    Rect extent;
    for (const auto& animation : skeleton->Data().animations) {
        for (size_t column = 0; column < columns; ++column) {
            // The first column shows the start and the last one the very end: with 8 columns, an
            // animation of 0.7 seconds is posed every 0.1. The lower bound of 1 keeps a single
            // column from dividing by zero.
            const float time = animation.duration * static_cast<float>(column) / std::max(1.f, columns - 1.f);
            extent = extent.Union(ExtentOf(*skeleton, animation.name, time));
            cells.push_back({column == 0
                                 ? fmt::format("{} {}", std::filesystem::path(path).filename().string(), animation.name)
                                 : fmt::format("{:.2f}", time),
                             {},
                             Posing(skeleton, animation.name, time)});
        }
    }
    // The extents stay empty until all moments are measured, then every cell of this skeleton gets
    // their union. One extent means one scale and one centre, so the figure neither jumps nor
    // changes size from cell to cell. Cells queued earlier lie before `first` and keep their own.
    for (Cell& cell : std::span(cells).subspan(first)) cell.extent = extent;
}

void ContactSheet::DrawCell(DrawList& list, const Cell& cell) const {
    const Rect area{gap / 2, gap / 2, cellSize - gap, cellSize + captionHeight - gap};
    list.Clip(area);
    list.FillRect(area, Color::Rgb(0x46506e));

    const TextStyle style{.size = 13};
    const float width = TextLayout(cell.caption, style).Size().x;
    // A caption wider than the cell is shrunk, never cut: in a cell of 200, one 392 wide is drawn
    // at half size.
    const TextOptions fitted{.width = cellSize, .align = TextAlign::Center, .scale = std::min(1.f, area.width / width)};
    TextLayout(cell.caption, style, fitted).Draw(list, {0, cellSize});

    // Content is shrunk to fit but never enlarged. A cell of 200 leaves 188 inside the gaps, so an
    // extent of 376 by 100 is drawn at 0.5. The 1 in the maximum keeps an empty extent from
    // dividing by zero.
    const float fit = std::min(1.f, (cellSize - 3 * gap) / std::max({cell.extent.width, cell.extent.height, 1.f}));
    // Brings the centre of the extent to the centre of the square, wherever the content's own
    // origin lies.
    list.Transform(Affine::From(Vec2{cellSize, cellSize} / 2 - cell.extent.Center() * fit, 0, {fit, fit}));
    cell.draw(list);
}

std::vector<std::filesystem::path> ContactSheet::Save(OffscreenDisplay& display, const std::filesystem::path& file,
                                                      float zoom) const {
    const Vec2 pitch{cellSize, cellSize + captionHeight};
    // Page length is limited in real pixels, so a larger zoom means fewer rows. With cells of 200
    // in 8 columns, zoom 1 gives 7 rows or 56 cells, and zoom 2 gives 3 rows or 24. A page has at
    // least one row, however tall.
    const size_t perPage = columns * std::max<size_t>(1, static_cast<size_t>(longestPage / zoom / pitch.y));
    auto place = [&](size_t column, size_t row) {
        return pitch * Vec2{static_cast<float>(column), static_cast<float>(row)};
    };

    std::vector<std::filesystem::path> files;
    DrawList list;
    for (size_t first = 0; first < cells.size(); first += perPage) {
        const size_t count = std::min(perPage, cells.size() - first);
        // The page is cut to what it holds, with the rows rounded up: 10 cells in 8 columns make 2
        // rows, and 3 cells make a page 3 wide.
        list.Reset(zoom, place(std::min(count, columns), (count + columns - 1) / columns));
        for (size_t i = 0; i < count; ++i) {
            // DrawCell clips and transforms the list, so each cell's changes must be undone before
            // the next is placed.
            const auto scope = list.Save();
            list.Translate(place(i % columns, i / columns));
            DrawCell(list, cells[first + i]);
        }
        display.Render(list);

        // `files` does not yet hold this page, so the first gets no suffix and the second gets
        // "-2".
        const std::string suffix = files.empty() ? "" : fmt::format("-{}", files.size() + 1);
        SavePng(files.emplace_back(file.parent_path() / (file.stem().string() + suffix + ".png")), display.Pixels());
    }
    return files;
}

namespace {

void MakeSheet(const Arguments& arguments) {
    ContactSheet sheet(static_cast<float>(arguments.Number("--cell")),
                       static_cast<size_t>(arguments.Number("--columns")));
    auto forEach = [&](const char* option, auto pathsUnder, void (ContactSheet::*add)(const std::string&)) {
        std::istringstream prefixes(arguments.Text(option));
        for (std::string prefix; std::getline(prefixes, prefix, ',');) {
            for (const std::string& path : pathsUnder(prefix)) (sheet.*add)(path);
        }
    };
    // Animations go first because each fills whole rows. A lone cell queued ahead of them would
    // shift every later row off the left edge.
    forEach("--animations", SkeletonPaths, &ContactSheet::AddAnimations);
    forEach("--skeletons", SkeletonPaths, &ContactSheet::AddSkeleton);
    forEach("--pictures", PicturePaths, &ContactSheet::AddPicture);
    if (sheet.CellCount() == 0) throw std::runtime_error("nothing has been baked under those paths");

    OffscreenDisplay display;
    const auto zoom = static_cast<float>(arguments.Number("--zoom"));
    for (const auto& file : sheet.Save(display, arguments.Text("FILE"), zoom)) Report("sheet", file.string());
}

const Register<Verb> sheet({"sheet",
                            "Draws a contact sheet of the content whose paths start as given, several with commas",
                            {{"FILE", "The PNG to write"},
                             {"--pictures", "A cell for each picture"},
                             {"--skeletons", "A cell for each skeleton"},
                             {"--animations", "A row for each animation of each skeleton"},
                             {"--cell", "A cell's side in logical pixels", "200", {}, Span{32}},
                             {"--columns", "Cells in a row", "8", {}, Span{1, unbounded, true, true}},
                             {"--zoom", "Real pixels for a logical one", "1", {}, Span{0.25, 4}}},
                            MakeSheet});

}  // namespace

}  // namespace playtest
