#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <filesystem>

namespace testing_support {

struct Rgb {
    int r, g, b;
};

// A screenshot read back through SDL2_image, its pixels counted from the bottom-left as the
// engine's screen coordinates are.
class Picture {
public:
    explicit Picture(const std::filesystem::path& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool valid() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb at(int x, int y) const {
        auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(height() - 1 - y) * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels of the magenta that stands in for a missing sprite.
    int magentaPixels() const {
        int n = 0;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                Rgb c = at(x, y);
                n += c.r > 240 && c.g < 16 && c.b > 240 ? 1 : 0;
            }
        }
        return n;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

} // namespace testing_support
