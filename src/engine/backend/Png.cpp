/*
 * Loads and saves PNG pictures by way of SDL surfaces, with failure reported in the result instead
 * of thrown. Whatever format a file decodes to becomes RGBA bytes in a bitmap.
 */
#include <SDL_image.h>

#include "engine/backend/Sdl.h"
#include "engine/draw/Bitmap.h"

namespace engine {

// The surface doesn't own the pixels, so the bitmap must outlive it.
SdlSurface SurfaceOver(const Bitmap& bitmap) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                         bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

std::optional<Bitmap> ReadPng(const std::filesystem::path& file) {
    // Left to the first load, this could happen on several threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
    SdlSurface surface(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    // Copied by row, since a surface's pitch may include padding while the bitmap's rows are
    // exactly width * 4 bytes.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

bool WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    // The error is dropped because a missing folder makes the save below fail anyway.
    if (std::error_code error; file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    const SdlSurface surface = SurfaceOver(bitmap);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
