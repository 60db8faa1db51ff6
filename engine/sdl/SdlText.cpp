/*
 * Opens DejaVu fonts through SDL_ttf, measures text with them and renders it into cached textures.
 * Measuring and rendering both get their font from font(), which reuses an open one or hands the
 * least recently used one to a new size. texture() keeps a second cache on top, and endFrame()
 * advances the frame counter that dates its entries and destroys old ones. Both caches own what
 * they hold, so the pointers handed out are borrowed. Without a usable font, metrics() estimates
 * widths and texture() returns a null texture.
 */
#include "engine/sdl/SdlText.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/NullRenderBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

constexpr int kMinSize = 4;
constexpr int kMaxSize = 256;
// Frames an unused text texture survives once the cache is past its soft limit.
constexpr std::uint64_t kIdleFrames = 120;

constexpr const char* kFontFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                       "DejaVuSans-BoldOblique.ttf"};

// The assets folder is tried before the system one, so a bundled font wins. The error_code
// overload makes an unreadable path count as absent instead of throwing.
std::string findFont(const char* file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::path& p : {fs::path(Paths::assetsDir()) / "fonts" / file,
                              fs::path("/usr/share/fonts/truetype/dejavu") / file}) {
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// Rounds to whole pixels, then clamps: 17.5 gives 18 and 300 gives 256. Fonts and textures are
// keyed by this result, so nearby sizes in a tween share one entry.
int pixelSize(float fontSize) { return std::clamp(static_cast<int>(std::lround(fontSize)), kMinSize, kMaxSize); }

// Bold adds 1 and italic adds 2, so bold italic is 3. The order of kFontFiles and fontPaths_ has
// to match this.
int faceIndex(const TextFace& face) { return (face.bold ? 1 : 0) + (face.italic ? 2 : 0); }

} // namespace

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        Log::warning("SDL_ttf could not start (", TTF_GetError(), "); text is drawn as boxes");
        return;
    }
    // Set before the font search can return early, so the destructor still balances TTF_Init with
    // TTF_Quit.
    ttfStarted_ = true;
    for (int i = 0; i < 4; ++i) fontPaths_[i] = findFont(kFontFiles[i]);
    if (fontPaths_[0].empty()) {
        Log::warning("DejaVuSans.ttf not found under assets/fonts or the system fonts; text is drawn as boxes");
        return;
    }
    for (int i = 1; i < 4; ++i) {
        if (!fontPaths_[i].empty()) continue;
        Log::warning(kFontFiles[i], " not found; that face is drawn in the regular one");
        fontPaths_[i] = fontPaths_[0];
    }
}

SdlText::~SdlText() {
    // SDL_DestroyRenderer frees its textures too, so this object has to go before its renderer
    // does. Fonts must be closed before TTF_Quit.
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture.texture);
    for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
    if (ttfStarted_) TTF_Quit();
}

// A positive face.size overrides fontSize. The pointer returned stays valid until a later call
// recycles that font, so use it at once rather than store it.
TTF_Font* SdlText::font(float fontSize, const TextFace& face) {
    int index = faceIndex(face);
    if (fontPaths_[index].empty()) return nullptr;
    int size = pixelSize(face.size > 0.f ? face.size : fontSize);
    std::pair key{index, size};
    ++fontUses_;
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUsed = fontUses_;
        return it->second.font;
    }
    TTF_Font* f = recycleOldestFont(index, size);
    if (!f) f = TTF_OpenFont(fontPaths_[index].c_str(), size);
    if (!f) {
        Log::warning("cannot open ", fontPaths_[index], ": ", TTF_GetError(), "; text is drawn as boxes");
        // With the path cleared, later requests for this face return null at the top, so the file
        // is not retried and the warning is not repeated.
        fontPaths_[index].clear();
        return nullptr;
    }
    fonts_.emplace(key, OpenFont{f, fontUses_});
    return f;
}

TTF_Font* SdlText::recycleOldestFont(int faceIndex, int size) {
    if (fonts_.size() < kMaxOpenFonts) return nullptr;
    auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    TTF_Font* f = oldest->second.font;
    const bool sameFace = oldest->first.first == faceIndex;
    // The entry goes first because its key names the old size; font() files the resized font under
    // the new one.
    fonts_.erase(oldest);
    // Resizing keeps the face's loaded tables; another face's font is closed.
    if (sameFace && TTF_SetFontSize(f, size) == 0) return f;
    // Also reached when resizing fails; the null result makes font() open the file afresh.
    TTF_CloseFont(f);
    return nullptr;
}

// The returned functions capture this, so the metrics must not outlive this object. Line height is
// read now, while f is certain to have the requested size.
TextMetrics SdlText::metrics(float fontSize) {
    TTF_Font* f = font(fontSize);
    if (!f) {
        return {[fontSize](std::string_view s) {
                    return static_cast<float>(utf8Length(s)) * NullRenderBackend::kGlyphWidth * fontSize;
                },
                NullRenderBackend::kLineHeight * fontSize, fontSize, {}};
    }
    auto width = [](TTF_Font* font, std::string_view s) {
        int w = 0, h = 0;
        // A string_view need not end in a null byte, which SDL_ttf requires, hence the copy.
        std::string text(s);
        if (font) TTF_SizeUTF8(font, text.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    // The font is looked up at each use: one held here may since have been resized for another size.
    return {[this, fontSize, width](std::string_view s) { return width(font(fontSize), s); },
            static_cast<float>(TTF_FontLineSkip(f)), fontSize,
            [this, fontSize, width](std::string_view s, const TextFace& face) { return width(font(fontSize, face), s); }};
}

TextLayout SdlText::layout(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) {
    return layoutText(runs, wrapWidth, metrics(fontSize));
}

SdlText::Texture SdlText::texture(std::string_view text, float fontSize, const TextFace& face) {
    if (text.empty()) return {};
    TTF_Font* f = font(fontSize, face);
    if (!f) return {};
    // The key is size, face digit, separator, text: bold "HP" at 18 px starts with "181". The face
    // is a single digit right before the separator, so size and face cannot be confused.
    std::string key = std::to_string(pixelSize(face.size > 0.f ? face.size : fontSize));
    key.append(1, static_cast<char>('0' + faceIndex(face))).append(1, '\x1f').append(text);
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    std::string owned(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, owned.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    Texture made{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    // Failures are not cached, so the next call for the same text tries again.
    if (!made.texture) return {};
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    cache_.emplace(std::move(key), Entry{made, frame_});
    return made;
}

SDL_Surface* SdlText::renderSurface(const std::string& text, float fontSize, Color color) {
    TTF_Font* f = font(fontSize);
    if (!f || text.empty()) return nullptr;
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
}

void SdlText::endFrame() {
    ++frame_;
    if (cache_.size() <= kCacheSoftLimit) return;
    std::erase_if(cache_, [this](auto& item) {
        // An entry last used in frame 10 survives through frame 130 and goes at 131.
        bool idle = item.second.lastUsed + kIdleFrames < frame_;
        if (idle) SDL_DestroyTexture(item.second.texture.texture);
        return idle;
    });
    if (cache_.size() <= kCacheHardLimit) return;
    // Text changing every frame (timers, counters) in bulk: keep only the newest.
    std::vector<std::pair<std::uint64_t, std::string>> byAge;
    for (auto& [key, entry] : cache_) byAge.emplace_back(entry.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    // Removes the oldest until the soft limit is left: of 1100 entries the first 844 go and 256
    // stay.
    for (std::size_t i = 0; i + kCacheSoftLimit < byAge.size(); ++i) {
        auto it = cache_.find(byAge[i].second);
        SDL_DestroyTexture(it->second.texture.texture);
        cache_.erase(it);
    }
}

} // namespace engine
