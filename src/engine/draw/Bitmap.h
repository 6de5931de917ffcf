#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width * height), fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

std::optional<Bitmap> ReadPng(const std::filesystem::path& file);
// Makes the file's folder if it is missing.
bool WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace engine
