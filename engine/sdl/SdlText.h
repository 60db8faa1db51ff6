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

private:
    TTF_Font* font(float fontSize, const TextFace& face = {});

    struct Entry {
        Texture texture;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    // Regular, bold, oblique, bold oblique.
    std::string fontPaths_[4];
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::uint64_t frame_ = 0;
    bool ttfStarted_ = false;
};

} // namespace engine
