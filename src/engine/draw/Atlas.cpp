/*
 * Packs pictures into one texture, divided into shelves: horizontal strips that fill from left to
 * right. Locate picks a half-size level for the drawn size and, if this atlas has no such copy,
 * decodes, premultiplies, halves and borders the picture, writes it to a shelf and returns its
 * place in texture coordinates. When no shelf has room, MakeRoom gives up the strips unused for
 * longest and clears their `atlas` pointer, which tells the entries still sharing them that the
 * copy is gone. BeginFrame advances the frame number that dates each use, so it comes before a
 * frame's calls to Locate.
 */
#include "engine/draw/Atlas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <utility>

#include "engine/draw/DrawList.h"

namespace engine {

// The shelves of an atlas lie in order from top to bottom and together cover its full height.
struct AtlasShelf {
    const Atlas* atlas;  // null once the shelf is gone
    int top, height;
    // The next free column. Boxes are only appended, so room comes back only when the whole shelf
    // is given up.
    int filled = 0;
    int64_t usedInFrame = 0;
};

// Where the copies of one picture lie. Each level is half the size of the one before.
struct AtlasEntry {
    static constexpr int levelCount = 6;
    struct Copy {
        std::shared_ptr<AtlasShelf> shelf;
        Rect place;
    };

    Vec2 sourceSize;
    std::array<Copy, levelCount> copies{};
};

namespace {

// Repeats a picture's edge, so that filtering never picks up its neighbours.
constexpr int border = 1;

void Premultiply(Bitmap& bitmap, bool grey) {
    for (Pixel& p : bitmap.pixels) {
        // The weights add up to 256, so the shift keeps white at 255.
        if (grey) p.r = p.g = p.b = static_cast<uint8_t>((p.r * 77 + p.g * 150 + p.b * 29) >> 8);
        if (p.a == 255) continue;
        p.r = static_cast<uint8_t>((p.r * p.a + 127) / 255);
        p.g = static_cast<uint8_t>((p.g * p.a + 127) / 255);
        p.b = static_cast<uint8_t>((p.b * p.a + 127) / 255);
    }
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    Pixel* out = half.pixels.data();
    for (int y = 0; y < source.height; y += 2) {
        // An odd last row or column is paired with itself: 5 by 3 becomes 3 by 2.
        const Pixel *upper = &source.At(0, y), *lower = &source.At(0, std::min(y + 1, source.height - 1));
        for (int x = 0; x < source.width; x += 2) {
            const int right = x + 1 < source.width ? x + 1 : x;
            auto mean = [&](uint8_t Pixel::*c) {
                return static_cast<uint8_t>((upper[x].*c + upper[right].*c + lower[x].*c + lower[right].*c + 2) / 4);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Bitmap Bordered(const Bitmap& source) {
    Bitmap framed(source.width + 2 * border, source.height + 2 * border);
    for (int y = 0; y < framed.height; ++y) {
        const Pixel* row = &source.At(0, std::clamp(y - border, 0, source.height - 1));
        Pixel* out = std::fill_n(&framed.At(0, y), border, row[0]);
        std::fill_n(std::copy_n(row, source.width, out), border, row[source.width - 1]);
    }
    return framed;
}

}  // namespace

Atlas::Atlas(Texture& texture, int width, int height) : texture(texture), width(width), height(height) {
    shelves.push_back(std::make_shared<AtlasShelf>(AtlasShelf{this, 0, height}));
}

Atlas::~Atlas() {
    // Entries can keep a shelf alive after the atlas, and null tells them that their copy is gone.
    for (const auto& shelf : shelves) shelf->atlas = nullptr;
}

void Atlas::BeginFrame(const DrawList& list) {
    ++frame;
    // Only the address is kept, so the list must stay alive until it is read or the next frame
    // begins.
    unread = &list;
    readAhead.clear();
}

Bitmap Atlas::PixelsOf(const Picture& picture) {
    // The exchange clears the pointer, so the list is scanned at most once a frame, and only when
    // a picture with a path needs its pixels.
    if (unread && !picture.path.empty()) ReadMissingFiles(*std::exchange(unread, nullptr));
    auto read = readAhead.extract(&picture);
    return read ? std::move(read.mapped()) : picture.paint();
}

// A new scene or window brings dozens of files at once. Decoded one after another, they would take several frames.
void Atlas::ReadMissingFiles(const DrawList& list) {
    const auto here = [this](const AtlasEntry::Copy& copy) { return copy.shelf && copy.shelf->atlas == this; };
    std::vector<std::pair<const Picture* const, Bitmap>*> jobs;
    for (const DrawList::Quad& quad : list.Quads()) {
        const auto& entry = quad.grey ? quad.picture->grey : quad.picture->plain;
        if (quad.picture->path.empty() || (entry && std::ranges::any_of(entry->copies, here))) continue;
        // The map's elements keep their addresses as it grows, so the pointers in `jobs` stay
        // good. A picture drawn several times gets one job.
        if (const auto [job, isNew] = readAhead.try_emplace(quad.picture); isNew) jobs.push_back(&*job);
    }

    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The counter gives each index to one thread, so no two write the same bitmap. `paint`
        // must bear being called from several threads at once.
        for (size_t i; (i = next++) < jobs.size();) jobs[i]->second = jobs[i]->first->paint();
    };
    // The calling thread is one of the workers: 10 jobs on 4 hardware threads start 3 helpers. A
    // reported concurrency of 0 starts none, and the work is still done here.
    const size_t workers = std::min<size_t>({jobs.size(), std::thread::hardware_concurrency(), 6});
    // Declared last and so destroyed first: the threads join before the counter and jobs they use
    // go away, and each bitmap is complete on return.
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < workers; ++i) helpers.emplace_back(work);
    work();
}

Rect Atlas::Locate(const Picture& picture, bool grey, Vec2 drawnSize) {
    std::optional<Bitmap> pixels;
    auto& entry = grey ? picture.grey : picture.plain;
    if (!entry) {
        pixels = PixelsOf(picture);
        entry = std::make_shared<AtlasEntry>();
        entry->sourceSize = {static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    }

    const int level = LevelFor(picture, entry->sourceSize, drawnSize);
    auto& [shelf, place] = entry->copies[static_cast<size_t>(level)];
    if (!shelf || shelf->atlas != this) {
        if (!pixels) pixels = PixelsOf(picture);
        // Comes before halving, so that transparent pixels add no colour to the means.
        Premultiply(*pixels, grey);
        for (int i = 0; i < level; ++i) pixels = Halved(*pixels);
        const Bitmap box = Bordered(*pixels);

        shelf = ShelfFor(box.width, box.height);
        texture.Write(shelf->filled, shelf->top, box);
        const Vec2 texel{1.f / static_cast<float>(width), 1.f / static_cast<float>(height)};
        const Vec2 corner{static_cast<float>(shelf->filled + border), static_cast<float>(shelf->top + border)};
        // Uses the exact size rather than the rounded-up one: a picture 5 wide spans 2.5 texels of
        // its 3-texel copy at level 1.
        place = Rect::Between(corner * texel, (corner + entry->sourceSize / static_cast<float>(1 << level)) * texel);
        shelf->filled += box.width;
    }
    shelf->usedInFrame = frame;
    return place;
}

int Atlas::LevelFor(const Picture& picture, Vec2 sourceSize, Vec2 drawnSize) const {
    // Filtering stays smooth to a little over two texels a pixel, and looks sharpest there. Backdrops are halved
    // sooner: they have no fine lines, and they take the most room.
    const bool backdrop = sourceSize.x * sourceSize.y > 400'000;
    // With no limit, a `fixedSize` picture is halved only when it does not fit the texture.
    const float most = picture.fixedSize ? INFINITY : backdrop ? 1.9f : 2.3f;
    const Vec2 room{static_cast<float>(width - 2 * border), static_cast<float>(height - 2 * border)};

    int level = 0;
    for (Vec2 size = sourceSize; level + 1 < AtlasEntry::levelCount; size = size / 2, ++level) {
        // Both sides must be too fine. A 600 by 600 picture drawn at 100 by 100 has a limit of
        // 230, so it goes to 300, then 150, and stops at level 2.
        const bool tooFine = size.x > drawnSize.x * most && size.y > drawnSize.y * most;
        if (!tooFine && size.x <= room.x && size.y <= room.y) break;
    }
    return level;
}

std::shared_ptr<AtlasShelf> Atlas::ShelfFor(int boxWidth, int boxHeight) {
    // Adds an eighth and rounds up to a multiple of 8, so that boxes of similar height can share a
    // shelf: 50 gives 56.
    const int rows = std::min(height, (boxHeight + boxHeight / 8 + 7) / 8 * 8);
    std::shared_ptr<AtlasShelf> best;
    for (const auto& shelf : shelves) {
        // Passes over shelves much too high, which would waste room: for 56 rows, the limit is 84.
        const bool suits = shelf->height >= boxHeight && shelf->height <= rows + rows / 2;
        if (suits && shelf->filled + boxWidth <= width && (!best || shelf->height < best->height)) best = shelf;
    }
    if (best) return best;

    const auto empty = MakeRoom(rows);
    AtlasShelf& shelf = **empty;
    if (shelf.height > rows) {
        shelves.insert(std::next(empty),
                       std::make_shared<AtlasShelf>(AtlasShelf{this, shelf.top + rows, shelf.height - rows}));
        shelf.height = rows;
    }
    return *empty;
}

Atlas::Shelves::iterator Atlas::MakeRoom(int rows) {
    // Of all runs of neighbouring shelves that are high enough, the one whose latest use lies furthest back.
    struct Run {
        Shelves::iterator first, end;
        int height = 0;
        int64_t usedInFrame = 0;
    };
    // `rows` is at most the atlas height, so the run from the first shelf is always high enough
    // and `best` gets set.
    std::optional<Run> best;
    for (auto first = shelves.begin(); first != shelves.end(); ++first) {
        Run run{first, first};
        for (; run.end != shelves.end() && run.height < rows; ++run.end) {
            run.height += (*run.end)->height;
            run.usedInFrame = std::max(run.usedInFrame, (*run.end)->usedInFrame);
        }
        if (run.height >= rows && (!best || run.usedInFrame < best->usedInFrame)) best = run;
    }

    constexpr int64_t framesInUse = 60;
    // The test against 0 leaves out shelves never used, which would otherwise look recent during
    // the first frames.
    if (best->usedInFrame > 0 && best->usedInFrame > frame - framesInUse) crowded = true;
    // Places handed out earlier in this frame lie in these rows, so drawing from them has to
    // finish before they are overwritten.
    if (best->usedInFrame == frame) texture.FinishDrawing();

    const int top = (*best->first)->top;
    for (auto shelf = best->first; shelf != best->end; ++shelf) (*shelf)->atlas = nullptr;
    return shelves.insert(shelves.erase(best->first, best->end),
                          std::make_shared<AtlasShelf>(AtlasShelf{this, top, best->height}));
}

}  // namespace engine
