#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

// 8-bit RGBA pixels, rows top to bottom, straight (not premultiplied) alpha.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* at(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// In place over `count` RGBA pixels: grey by luma (locked, unavailable looks), or white
// keeping alpha (the mask an additive tint is drawn with).
void desaturatePixels(std::uint8_t* rgba, std::size_t count);
void whitenPixels(std::uint8_t* rgba, std::size_t count);

} // namespace engine
