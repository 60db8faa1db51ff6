/*
 * Turns sprites into SDL textures on first use and keeps them by sprite name. get() takes pixels
 * from an image file or a rasterised shape, recolours them for the grey or white look, and uploads
 * them. An unreadable image becomes a magenta shape, and a failed upload falls back to the shared
 * white texture. The textures belong to this object, so callers must not destroy them or keep them
 * past a change of the sprite under that name.
 */
#include "engine/sdl/SdlTextures.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/Sprites.h"
#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

// Each side is clamped on its own: a 4096x1024 shape is rasterised at 2048x1024.
constexpr int kMaxShapePixels = 2048;

// RGBA32 means the bytes lie in memory as R, G, B, A on any endianness, which the row copies and
// byte-wise recolouring depend on.
SDL_Surface* rgbaSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32); }

// Steps by pitch because rows may be padded. The second argument of op is the number of pixels in
// the row, not of bytes.
void forEachRow(SDL_Surface* s, void (*op)(std::uint8_t*, std::size_t)) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) op(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, s->w);
    SDL_UnlockSurface(s);
}

// The label's size: about half the height, smaller when it would not fit the width.
float labelSize(SdlText& text, const std::string& label, Vec2 box) {
    // In a 100x40 box the size starts at 18; a label 120 wide there exceeds the 90 allowed, so it
    // shrinks to 18 * 90 / 120 = 13.5. The floor of 4 wins over fitting, so a long label in a tiny
    // box can still overflow.
    float size = std::max(6.f, box.y * 0.45f);
    float width = text.metrics(size).width(label);
    if (width > box.x * 0.9f && width > 0.f) size *= box.x * 0.9f / width;
    return std::max(4.f, size);
}

} // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer, SdlText& text) : renderer_(renderer), text_(text) {
    imageStarted_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!imageStarted_) Log::warning("SDL2_image could not start PNG support: ", IMG_GetError());
}

SdlTextures::~SdlTextures() {
    for (auto& [name, entry] : entries_) release(entry);
    SDL_DestroyTexture(white_);
    if (imageStarted_) IMG_Quit();
}

// Nulling the slots is what makes get() build each look again.
void SdlTextures::release(Entry& entry) {
    for (SDL_Texture*& t : entry.looks) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
}

SDL_Texture* SdlTextures::white() {
    if (!white_) {
        SDL_Surface* s = rgbaSurface(1, 1);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        white_ = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
    }
    return white_;
}

SDL_Surface* SdlTextures::shapePixels(const Sprite& sprite) {
    // A plain fill (a sky, a ground) is one pixel stretched, not a screenful of the same colour.
    const bool uniform = isUniformShape(sprite.shape);
    int w = uniform ? 1 : std::clamp(static_cast<int>(std::lround(sprite.pixelSize.x)), 1, kMaxShapePixels);
    int h = uniform ? 1 : std::clamp(static_cast<int>(std::lround(sprite.pixelSize.y)), 1, kMaxShapePixels);
    RgbaImage image = rasterizeShape(sprite.shape, w, h);
    SDL_Surface* s = rgbaSurface(w, h);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        // Copied row by row, since the image is packed at 4 bytes per pixel while the surface may
        // pad its rows.
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, image.at(0, y),
                    static_cast<std::size_t>(w) * 4);
    }
    SDL_UnlockSurface(s);
    const std::string& label = sprite.shape.label;
    if (!label.empty()) {
        if (SDL_Surface* glyphs = text_.renderSurface(label, labelSize(text_, label, {float(w), float(h)}),
                                                     sprite.shape.labelColor)) {
            // Centres the label: 60x20 glyphs on a 100x40 shape land at (20, 10). Larger glyphs
            // get a negative offset and the blit clips them.
            SDL_Rect at{(w - glyphs->w) / 2, (h - glyphs->h) / 2, glyphs->w, glyphs->h};
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(glyphs, nullptr, s, &at);
            SDL_FreeSurface(glyphs);
        }
    }
    return s;
}

SDL_Surface* SdlTextures::loadPixels(const Sprite& sprite) {
    if (sprite.isShape()) return shapePixels(sprite);
    std::string path = (std::filesystem::path(Paths::assetsDir()) / sprite.imagePath).string();
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba) return rgba;
    }
    // insert() reports true just the first time, so each sprite name is warned about once.
    if (warned_.insert(sprite.name).second) {
        Log::warning("sprite '", sprite.name, "': cannot load ", path, " (", IMG_GetError(), "); drawing magenta");
    }
    Sprite stand;
    stand.shape.fill = Sprites::kPlaceholderColor;
    stand.pixelSize = sprite.pixelSize;
    return shapePixels(stand);
}

SDL_Texture* SdlTextures::get(const std::shared_ptr<const Sprite>& sprite, Look look) {
    if (!sprite) return white();
    Entry& entry = entries_[sprite->name];
    // Compares identity, not content. A new entry or an expired sprite locks to null, which
    // differs from the sprite asked for, so a new sprite allocated at an old address is not
    // mistaken for the old one.
    if (entry.sprite.lock() != sprite) {
        release(entry);
        entry.sprite = sprite;
    }
    // A reference to the cache slot, so the assignment below stores the texture. On failure the
    // slot stays null and the next call tries again.
    SDL_Texture*& texture = entry.looks[static_cast<int>(look)];
    if (texture) return texture;
    SDL_Surface* pixels = loadPixels(*sprite);
    if (!pixels) return white();
    if (look == Look::Grey) forEachRow(pixels, desaturatePixels);
    if (look == Look::White) forEachRow(pixels, whitenPixels);
    texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    SDL_FreeSurface(pixels);
    if (!texture) return white();
    SDL_SetTextureBlendMode(texture, look == Look::White ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace engine
