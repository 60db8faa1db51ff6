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

std::string findFont() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::path& p : {fs::path(Paths::assetsDir()) / "fonts" / "DejaVuSans.ttf",
                              fs::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")}) {
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

int pixelSize(float fontSize) { return std::clamp(static_cast<int>(std::lround(fontSize)), kMinSize, kMaxSize); }

} // namespace

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        Log::warning("SDL_ttf could not start (", TTF_GetError(), "); text is drawn as boxes");
        return;
    }
    ttfStarted_ = true;
    fontPath_ = findFont();
    if (fontPath_.empty()) {
        Log::warning("DejaVuSans.ttf not found under assets/fonts or the system fonts; text is drawn as boxes");
    }
}

SdlText::~SdlText() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.texture.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlText::font(float fontSize) {
    if (fontPath_.empty()) return nullptr;
    int size = pixelSize(fontSize);
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), size);
    if (!f) {
        Log::warning("cannot open ", fontPath_, ": ", TTF_GetError(), "; text is drawn as boxes");
        fontPath_.clear();
        return nullptr;
    }
    fonts_.emplace(size, f);
    return f;
}

TextMetrics SdlText::metrics(float fontSize) {
    TTF_Font* f = font(fontSize);
    if (!f) {
        return {[fontSize](std::string_view s) {
                    return static_cast<float>(utf8Length(s)) * NullRenderBackend::kGlyphWidth * fontSize;
                },
                NullRenderBackend::kLineHeight * fontSize};
    }
    return {[f](std::string_view s) {
                int w = 0, h = 0;
                std::string text(s);
                TTF_SizeUTF8(f, text.c_str(), &w, &h);
                return static_cast<float>(w);
            },
            static_cast<float>(TTF_FontLineSkip(f))};
}

TextLayout SdlText::layout(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) {
    return layoutText(runs, wrapWidth, metrics(fontSize));
}

SdlText::Texture SdlText::texture(std::string_view text, float fontSize) {
    if (text.empty()) return {};
    TTF_Font* f = font(fontSize);
    if (!f) return {};
    std::string key = std::to_string(pixelSize(fontSize));
    key.append(1, '\x1f').append(text);
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    std::string owned(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, owned.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    Texture made{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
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
        bool idle = item.second.lastUsed + kIdleFrames < frame_;
        if (idle) SDL_DestroyTexture(item.second.texture.texture);
        return idle;
    });
    if (cache_.size() <= kCacheHardLimit) return;
    // Text changing every frame (timers, counters) in bulk: keep only the newest.
    std::vector<std::pair<std::uint64_t, std::string>> byAge;
    for (auto& [key, entry] : cache_) byAge.emplace_back(entry.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    for (std::size_t i = 0; i + kCacheSoftLimit < byAge.size(); ++i) {
        auto it = cache_.find(byAge[i].second);
        SDL_DestroyTexture(it->second.texture.texture);
        cache_.erase(it);
    }
}

} // namespace engine
