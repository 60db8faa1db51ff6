#pragma once

#include "engine/render/RenderBackend.h"

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlText;
class SdlTextures;
class SdlWindow;

// Draws the list with SDL_Renderer (accelerated, else software). Every quad goes through
// SDL_RenderGeometry: SDL_Renderer cannot wrap texture coordinates, so a region past 0..1
// (scrolling backgrounds, tiled ground) is cut at each image repeat into pieces that each
// stay inside the image. Nine-slice sprites are nine such pieces. The software renderer blits
// upright pieces as scaled rectangles: its textured triangles read outside the image on some
// large quads.
class SdlRenderBackend final : public RenderBackend {
public:
    // Null, with a logged reason, when no renderer can be made for the window.
    static std::unique_ptr<SdlRenderBackend> create(std::shared_ptr<SdlWindow> window);
    ~SdlRenderBackend() override;

    bool headless() const override { return false; }
    void beginFrame(Color clear) override;
    void draw(const DrawList& list) override;
    void endFrame() override;
    Vec2 measureText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) override;
    using RenderBackend::measureText;
    bool screenshot(const std::string& path) override;

    bool accelerated() const { return accelerated_; }

    struct Token {
        explicit Token() = default;
    };
    SdlRenderBackend(Token, std::shared_ptr<SdlWindow> window, SDL_Renderer* renderer, bool accelerated);

private:
    void applyClip(const DrawCommand& cmd);
    void drawSprite(const DrawCommand& cmd);
    void drawPolygon(const DrawCommand& cmd);
    void drawText(const DrawCommand& cmd);
    // One piece of a sprite quad: local rect s0..s1 x t0..t1 (0..1 of the quad) showing
    // the image region u0..u1 x v0..v1 (0..1, v up).
    void addPiece(const DrawCommand& cmd, float s0, float s1, float t0, float t1, float u0, float u1, float v0, float v1);
    void flush(SDL_Texture* texture);
    // Draws the upright pieces collected for the software renderer, tinted, then forgets them.
    void blit(SDL_Texture* texture, SDL_Color tint);

    // An upright piece as a scaled blit: where it lands, its image region (u0, v0, u1, v1) and
    // whether the image is mirrored across it.
    struct Blit {
        SDL_FRect to;
        float uv[4];
        bool flipX;
        bool flipY;
    };

    std::shared_ptr<SdlWindow> window_;
    SDL_Renderer* renderer_;
    bool accelerated_;
    bool software_;
    std::unique_ptr<SdlText> text_;
    std::unique_ptr<SdlTextures> textures_;
    float height_ = 0.f;
    bool clipping_ = false;
    ClipRect clip_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Blit> blits_;
};

} // namespace engine
