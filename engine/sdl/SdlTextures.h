#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlText;

// Sprite textures by sprite name: PNGs through SDL2_image, shapes rasterised once (with
// their label). Each also has, made on first use, a grey look (locked items) and a white
// mask that additive tints are drawn with.
class SdlTextures final {
public:
    enum class Look { Normal, Grey, White };

    SdlTextures(SDL_Renderer* renderer, SdlText& text);
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    SDL_Texture* get(const std::shared_ptr<const Sprite>& sprite, Look look);
    // A 1x1 white texture for plain-colour geometry.
    SDL_Texture* white();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        // A sprite registered again under the same name is a new image.
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* looks[3] = {nullptr, nullptr, nullptr};
    };
    // RGBA32 pixels of the sprite; a magenta square when its image cannot be read.
    SDL_Surface* loadPixels(const Sprite& sprite);
    SDL_Surface* shapePixels(const Sprite& sprite);
    void release(Entry& entry);

    SDL_Renderer* renderer_;
    SdlText& text_;
    std::unordered_map<std::string, Entry> entries_;
    std::set<std::string> warned_;
    SDL_Texture* white_ = nullptr;
    bool imageStarted_ = false;
};

} // namespace engine
