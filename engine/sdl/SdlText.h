#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// DejaVu Sans (regular, bold, oblique, bold oblique) at any pixel size, and white text textures
// (tinted when drawn, so a fade does not make new ones) cached by text, face and size. Without
// the regular font file, text is measured with the null backend's metric and drawn as boxes; a
// missing bold or oblique file falls back to the regular face.
class SdlText final {
public:
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool hasFont() const { return !fontPaths_[0].empty(); }
    TextMetrics metrics(float fontSize);
    TextLayout layout(const std::vector<TextRun>& runs, float fontSize, float wrapWidth);

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // Null texture when the font is missing or the text is empty.
    Texture texture(std::string_view text, float fontSize, const TextFace& face = {});
    // A surface of the text in one colour (shape labels); the caller frees it.
    SDL_Surface* renderSurface(const std::string& text, float fontSize, Color color);

    // Drops textures unused for a while; called once a frame.
    void endFrame();
    std::size_t cachedTextures() const { return cache_.size(); }

    static constexpr std::size_t kCacheSoftLimit = 256;
    static constexpr std::size_t kCacheHardLimit = 1024;

    // Each open size holds its own copy of the font's tables and shaping caches (about 180 KiB),
    // and text that grows in a tween asks for a new size every frame: past this many, the font
    // unused longest takes the new size. A battle's HUD uses about 15 sizes a frame and 40 over a
    // second of fighting; a font that takes a new size loads its glyphs again (0.1 to 0.4 ms).
    static constexpr std::size_t kMaxOpenFonts = 32;
    std::size_t openFonts() const { return fonts_.size(); }

private:
    TTF_Font* font(float fontSize, const TextFace& face = {});
    // Null while under the limit of open fonts.
    TTF_Font* recycleOldestFont(int faceIndex, int size);

    struct Entry {
        Texture texture;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    // Regular, bold, oblique, bold oblique.
    std::string fontPaths_[4];
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    // By face and pixel size.
    std::map<std::pair<int, int>, OpenFont> fonts_;
    std::uint64_t fontUses_ = 0;
    std::unordered_map<std::string, Entry> cache_;
    std::uint64_t frame_ = 0;
    bool ttfStarted_ = false;
};

} // namespace engine
