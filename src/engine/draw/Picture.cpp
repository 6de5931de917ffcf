/*
 * Looks pictures up in a catalogue filled from the baked index, and supplies the two built-in
 * white ones from code. The index gives only sizes, slices and flags; pixels are decoded when a
 * picture's `paint` is called. FindPicture, LoadPicture and PicturePaths all read the same global
 * catalogue.
 */
#include "engine/draw/Picture.h"

#include "engine/ResourceCache.h"
#include "engine/base/Files.h"
#include "engine/base/Global.h"
#include "engine/base/Json.h"
#include "engine/draw/Bitmap.h"

namespace engine {

namespace {

Bitmap PaintFromFile(const std::string& path) {
    auto bitmap = ReadPng(ContentPath(path + ".png"));
    if (!bitmap) LogError("cannot read the picture \"{}\"", path);
    // A file that can't be read yields one transparent pixel, so `paint` still returns a usable
    // bitmap.
    return bitmap ? std::move(*bitmap) : Bitmap(1, 1);
}

Bitmap PaintGlow() {
    constexpr int size = 64;
    constexpr float radius = size / 2.f;
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres, this is 1 in the middle and 0 at the rim and in the
            // corners. The curve below is level at both ends, so neither shows an edge; halfway
            // out, 0.5 gives alpha 127.
            const float inward = std::max(0.f, 1 - Distance({x + 0.5f, y + 0.5f}, {radius, radius}) / radius);
            bitmap.At(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * inward * inward * (3 - 2 * inward))};
        }
    }
    return bitmap;
}

struct BuiltInPictures {
    Picture solid{.size = {4, 4}, .paint = [] { return Bitmap(4, 4, {255, 255, 255, 255}); }, .fixedSize = true};
    Picture glow{.size = {32, 32}, .paint = PaintGlow};
};

// Every baked picture, from the index that the bake writes.
struct Catalogue {
    Catalogue() {
        // Without an index file the catalogue is simply empty.
        const JsonValue index = JsonValue::Parse(ReadFile(ContentPath("pictures.json")).value_or("{}"));
        for (const auto& [path, entry] : index.Members()) {
            auto number = [](const JsonValue* value) { return value ? static_cast<float>(value->AsDouble()) : 0; };
            Picture* picture = pictures.Add(path, std::make_unique<Picture>());
            picture->path = path;
            picture->size = {number(entry.Find("width")), number(entry.Find("height"))};
            picture->framed = entry.Find("framed") != nullptr;
            // The path is read through the picture, because the loop's own `path` is gone by the
            // time this runs.
            picture->paint = [picture] { return PaintFromFile(picture->path); };
            if (const JsonValue* slice = entry.Find("slice"); slice && !slice->IsNull()) {
                // The index lists the sides as left, top, right, bottom.
                auto side = [&](size_t i) { return number(&slice->Items().at(i)); };
                picture->slice = Insets{side(0), side(1), side(2), side(3)};
            }
            paths.push_back(path);
        }
        // PicturePaths copies in this order, so its results need no sorting of their own.
        std::ranges::sort(paths);
    }

    ResourceCache<Picture> pictures;
    std::vector<std::string> paths;
};

}  // namespace

const Picture* FindPicture(std::string_view path) {
    constexpr std::string_view scheme = "ui://";
    if (path.starts_with(scheme)) return FindPicture("ui/" + std::string(path.substr(scheme.size())));
    return Global<Catalogue>().pictures.Find(path);
}

const Picture* LoadPicture(std::string_view path) {
    const Picture* picture = FindPicture(path);
    if (!picture && !path.empty()) Global<Catalogue>().pictures.ReportMissing("picture", path);
    return picture;
}

std::vector<std::string> PicturePaths(std::string_view prefix) {
    std::vector<std::string> paths;
    std::ranges::copy_if(Global<Catalogue>().paths, std::back_inserter(paths),
                         [&](const std::string& path) { return path.starts_with(prefix); });
    return paths;
}

const Picture& SolidPicture() { return Global<BuiltInPictures>().solid; }
const Picture& GlowPicture() { return Global<BuiltInPictures>().glow; }

}  // namespace engine
