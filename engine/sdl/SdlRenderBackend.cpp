/*
 * Draws a DrawList through an SDL renderer, one command at a time in list order, converting y-up
 * positions to SDL's y-down pixels with the height read at the start of the frame. Sprites and
 * polygons are queued as vertices, or as blits when the software renderer gets an unturned sprite,
 * then drawn and emptied before the next command, so the queues never carry over. Text skips the
 * queues and copies glyph textures directly. The clip rectangle is cached, so code that changes
 * the real one must update the cache too. A frame runs beginFrame, draw, endFrame in that order.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTextures.h"
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Beyond this many image repeats across a quad it is stretched instead of cut up.
constexpr float kMaxRepeats = 64.f;

// Rounds to nearest: 0.5 gives 127.5 and so 128. Values outside 0..1 are clamped before the cast.
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

Color greyed(Color c) {
    float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {luma, luma, luma, c.a};
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

SDL_Color sdlColor(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

bool rendersInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The whole texels of a texture's extent that the coordinates a..b (0..1) cover, at least one.
void texelSpan(float a, float b, int extent, int& start, int& length) {
    // With an extent of 10 texels, 0.25..0.5 rounds to 3 and 5: start 3, length 2. Both
    // coordinates at 1 give start 9 and length 1, because start stops one short of the extent and
    // end is at least start + 1.
    start = std::clamp(static_cast<int>(std::lround(std::min(a, b) * static_cast<float>(extent))), 0, extent - 1);
    const int end = std::clamp(static_cast<int>(std::lround(std::max(a, b) * static_cast<float>(extent))), start + 1, extent);
    length = end - start;
}

// Cuts the region a..b of a repeating image into pieces inside single repeats; each piece
// is (start, end) across the quad in 0..1 and (from, to) inside the image.
template <typename F>
void forEachRepeat(float a, float b, F&& piece) {
    if (!(b > a)) return;
    if (b - a > kMaxRepeats) {
        piece(0.f, 1.f, 0.f, 1.f);
        return;
    }
    float span = b - a;
    for (float cell = std::floor(a); cell < b; cell += 1.f) {
        float from = std::max(a, cell), to = std::min(b, cell + 1.f);
        if (to - from <= 1e-6f) continue;
        // For 0.5..2 the first piece covers 0..1/3 of the quad with image 0.5..1, and the second
        // covers 1/3..1 with image 0..1.
        piece((from - a) / span, (to - a) / span, from - cell, to - cell);
    }
}

} // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::create(std::shared_ptr<SdlWindow> window) {
    // SDL reads this hint when a texture is created, so it has to be set before any texture is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window->get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    bool accelerated = renderer != nullptr;
    if (!renderer) {
        Log::warning("no accelerated renderer (", SDL_GetError(), "); drawing in software");
        renderer = SDL_CreateRenderer(window->get(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::error("SDL could not make a renderer: ", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) Log::info("renderer: ", info.name);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlRenderBackend>(Token{}, std::move(window), renderer, accelerated);
}

// The SdlTextures constructor is given *text_, so text_ has to be declared ahead of textures_ in
// the class: members are built in declaration order, not in the order of this list.
SdlRenderBackend::SdlRenderBackend(Token, std::shared_ptr<SdlWindow> window, SDL_Renderer* renderer, bool accelerated)
    : window_(std::move(window)),
      renderer_(renderer),
      accelerated_(accelerated),
      software_(rendersInSoftware(renderer)),
      text_(std::make_unique<SdlText>(renderer)),
      textures_(std::make_unique<SdlTextures>(renderer, *text_)) {}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures belong to the renderer: free them first.
    textures_.reset();
    text_.reset();
    // window_ is still held here, so the window outlives its renderer.
    SDL_DestroyRenderer(renderer_);
}

void SdlRenderBackend::beginFrame(Color clear) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != Screen::width() || h != Screen::height()) Screen::setSize(w, h);
    // Later y flips in the frame use this height, so drawing before beginFrame would place things
    // by an old size.
    height_ = static_cast<float>(h);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
    SDL_SetRenderDrawColor(renderer_, byte(clear.r), byte(clear.g), byte(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::draw(const DrawList& list) {
    for (const DrawCommand& cmd : list.commands()) {
        applyClip(cmd);
        switch (cmd.kind) {
        case DrawCommand::Kind::Sprite:
            drawSprite(cmd);
            break;
        case DrawCommand::Kind::Polygon:
            drawPolygon(cmd);
            break;
        case DrawCommand::Kind::Text:
            drawText(cmd);
            break;
        }
    }
}

void SdlRenderBackend::endFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
    // With vsync this blocks until a display refresh; SdlPlatform::pace counts on that when it
    // takes the time of its own call as the moment of the present.
    SDL_RenderPresent(renderer_);
    text_->endFrame();
}

void SdlRenderBackend::applyClip(const DrawCommand& cmd) {
    bool same = cmd.clipped == clipping_ &&
                (!cmd.clipped || (cmd.clip.min == clip_.min && cmd.clip.max == clip_.max));
    if (same) return;
    clipping_ = cmd.clipped;
    clip_ = cmd.clip;
    if (!clipping_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Edges round outward so that partly covered pixels stay visible: at height 100 a clip of y
    // 10.5..20.5 becomes rows 79 up to 90, 11 high. An inverted clip ends as size 0, not negative.
    int x0 = static_cast<int>(std::floor(clip_.min.x));
    int x1 = static_cast<int>(std::ceil(clip_.max.x));
    int top = static_cast<int>(std::floor(height_ - clip_.max.y));
    int bottom = static_cast<int>(std::ceil(height_ - clip_.min.y));
    SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Queues one piece of the command's quad: s and t are fractions of the quad, u and v of the image,
// with t and v running upward. Nothing is drawn until flush and blit run. Offsets are taken from
// the quad's centre, so mirroring and rotation turn all pieces of a command as one.
void SdlRenderBackend::addPiece(const DrawCommand& cmd, float s0, float s1, float t0, float t1, float u0, float u1,
                                float v0, float v1) {
    float r = cmd.rotation * kDeg2Rad;
    float c = std::cos(r), sn = std::sin(r);
    float mx = cmd.flipX ? -1.f : 1.f, my = cmd.flipY ? -1.f : 1.f;
    // Unturned pieces land on whole pixels, so the pieces of a sliced panel meet without a
    // seam (the software renderer blits such quads with rounded edges of its own).
    bool snap = cmd.rotation == 0.f;
    auto corner = [&](float s, float t, float u, float v) {
        float lx = (s - 0.5f) * cmd.size.x * mx;
        float ly = (t - 0.5f) * cmd.size.y * my;
        float x = cmd.center.x + lx * c - ly * sn;
        float y = height_ - (cmd.center.y + lx * sn + ly * c);
        if (snap) {
            x = std::round(x);
            y = std::round(y);
        }
        vertices_.push_back(SDL_Vertex{{x, y}, {255, 255, 255, 255}, {u, 1.f - v}});
    };
    if (snap && software_) {
        // The software renderer's textured triangles read far outside the image for some large
        // quads; an upright piece is a scaled blit instead, which stays inside it.
        float lx0 = (s0 - 0.5f) * cmd.size.x * mx, lx1 = (s1 - 0.5f) * cmd.size.x * mx;
        float ly0 = (t0 - 0.5f) * cmd.size.y * my, ly1 = (t1 - 0.5f) * cmd.size.y * my;
        float x0 = std::round(cmd.center.x + lx0), x1 = std::round(cmd.center.x + lx1);
        float y0 = std::round(height_ - (cmd.center.y + ly0)), y1 = std::round(height_ - (cmd.center.y + ly1));
        // Narrow pieces can round to nothing: edges at 10.1 and 10.4 both land on 10. Otherwise x0
        // right of x1 means mirrored, by flipX or by a negative width; both together cancel out.
        if (x0 == x1 || y0 == y1) return;
        // The image's v runs up and the screen's y down: an upright piece has y0 below y1.
        blits_.push_back(Blit{{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)},
                              {u0, v0, u1, v1}, x0 > x1, y0 < y1});
        return;
    }
    int base = static_cast<int>(vertices_.size());
    corner(s0, t0, u0, v0);
    corner(s1, t0, u1, v0);
    corner(s1, t1, u1, v1);
    corner(s0, t1, u0, v1);
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

// Empties the vertex queue whether or not anything was drawn; drawPolygon relies on that when it
// numbers its vertices from 0.
void SdlRenderBackend::flush(SDL_Texture* texture) {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

void SdlRenderBackend::blit(SDL_Texture* texture, SDL_Color tint) {
    if (!blits_.empty() && texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        for (const Blit& piece : blits_) {
            SDL_Rect source;
            texelSpan(piece.uv[0], piece.uv[2], w, source.x, source.w);
            // Texture rows run down while v runs up, so the larger v becomes the top: v 0.75..1 of
            // a 64 texel height is rows 0 to 16.
            texelSpan(1.f - piece.uv[3], 1.f - piece.uv[1], h, source.y, source.h);
            const int flip = (piece.flipX ? SDL_FLIP_HORIZONTAL : 0) | (piece.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer_, texture, &source, &piece.to, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        // Geometry takes its tint from the vertices; the texture's own stays neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    blits_.clear();
}

void SdlRenderBackend::drawSprite(const DrawCommand& cmd) {
    const Sprite* sprite = cmd.sprite.get();
    // Borders are left, bottom, right, top. A sliced sprite without borders takes the plain path;
    // the sliced path ignores uvMin and uvMax.
    if (sprite && cmd.sliced && (sprite->border[0] + sprite->border[1] + sprite->border[2] + sprite->border[3]) > 0.f) {
        Vec2 px = sprite->pixelSize;
        // The lower limit keeps the divisions below defined for a quad of zero size.
        float w = std::max(std::fabs(cmd.size.x), 1e-3f), h = std::max(std::fabs(cmd.size.y), 1e-3f);
        // Borders shrink together when the quad is smaller than both of them.
        float fitX = std::min(1.f, w / std::max(1e-3f, (sprite->border[0] + sprite->border[2]) * cmd.borderScale));
        float fitY = std::min(1.f, h / std::max(1e-3f, (sprite->border[1] + sprite->border[3]) * cmd.borderScale));
        // At borderScale 1, a quad 100 wide with two borders of 20 is cut at 0, 0.2, 0.8, 1. At
        // width 30 fitX is 30/40 = 0.75, each border shrinks to 15 and the cuts are 0, 0.5, 0.5,
        // 1, leaving the middle column no width.
        float s[4] = {0.f, sprite->border[0] * cmd.borderScale * fitX / w, 1.f - sprite->border[2] * cmd.borderScale * fitX / w, 1.f};
        float t[4] = {0.f, sprite->border[1] * cmd.borderScale * fitY / h, 1.f - sprite->border[3] * cmd.borderScale * fitY / h, 1.f};
        // Cuts in the image use the unscaled borders, since borderScale and the fit change only
        // the size on screen.
        float u[4] = {0.f, sprite->border[0] / px.x, 1.f - sprite->border[2] / px.x, 1.f};
        float v[4] = {0.f, sprite->border[1] / px.y, 1.f - sprite->border[3] / px.y, 1.f};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) addPiece(cmd, s[i], s[i + 1], t[j], t[j + 1], u[i], u[i + 1], v[j], v[j + 1]);
        }
    } else {
        forEachRepeat(cmd.uvMin.x, cmd.uvMax.x, [&](float s0, float s1, float u0, float u1) {
            forEachRepeat(cmd.uvMin.y, cmd.uvMax.y, [&](float t0, float t1, float v0, float v1) {
                addPiece(cmd, s0, s1, t0, t1, u0, u1, v0, v1);
            });
        });
    }
    if (vertices_.empty() && blits_.empty()) return;

    bool additive = cmd.additive.a > 0.f;
    std::vector<SDL_Vertex> again;
    std::vector<int> againIndices;
    std::vector<Blit> againBlits;
    if (additive) {
        // The first pass empties the queues, so the additive pass needs its own copy of the
        // pieces.
        again = vertices_;
        againIndices = indices_;
        againBlits = blits_;
    }
    // Both kinds of piece, tinted.
    auto draw = [&](SDL_Texture* texture, SDL_Color tint) {
        for (SDL_Vertex& vertex : vertices_) vertex.color = tint;
        flush(texture);
        blit(texture, tint);
    };
    draw(sprite ? textures_->get(cmd.sprite, cmd.grey ? SdlTextures::Look::Grey : SdlTextures::Look::Normal)
                : textures_->white(),
         sdlColor(cmd.grey ? greyed(cmd.color) : cmd.color));
    if (!additive) return;
    // Multiplying by the command's alpha makes the glow fade out along with the sprite.
    SDL_Color glow = sdlColor({cmd.additive.r, cmd.additive.g, cmd.additive.b, cmd.additive.a * cmd.color.a});
    vertices_ = std::move(again);
    indices_ = std::move(againIndices);
    blits_ = std::move(againBlits);
    SDL_Texture* mask = sprite ? textures_->get(cmd.sprite, SdlTextures::Look::White) : nullptr;
    if (!mask) {
        mask = textures_->white();
        // The white texture is shared with plain quads, so its blend mode is put back after the
        // draw.
        SDL_SetTextureBlendMode(mask, SDL_BLENDMODE_ADD);
        draw(mask, glow);
        SDL_SetTextureBlendMode(mask, SDL_BLENDMODE_BLEND);
        return;
    }
    draw(mask, glow);
}

void SdlRenderBackend::drawPolygon(const DrawCommand& cmd) {
    if (cmd.points.size() < 3) return;
    SDL_Color tint = sdlColor(cmd.grey ? greyed(cmd.color) : cmd.color);
    for (std::size_t i = 0; i < cmd.points.size(); ++i) {
        Vec2 p = cmd.points[i];
        Vec2 uv = i < cmd.uvs.size() ? cmd.uvs[i] : Vec2{};
        vertices_.push_back(SDL_Vertex{{p.x, height_ - p.y}, tint, {uv.x, 1.f - uv.y}});
    }
    // A fan around point 0: five points give (0,1,2), (0,2,3) and (0,3,4). It fills convex
    // outlines correctly; one with dents may spill outside.
    for (int i = 1; i + 1 < static_cast<int>(cmd.points.size()); ++i) {
        for (int k : {0, i, i + 1}) indices_.push_back(k);
    }
    flush(cmd.sprite ? textures_->get(cmd.sprite, cmd.grey ? SdlTextures::Look::Grey : SdlTextures::Look::Normal)
                     : textures_->white());
}

void SdlRenderBackend::drawText(const DrawCommand& cmd) {
    TextLayout layout = text_->layout(cmd.runs, cmd.fontSize, cmd.wrap ? cmd.size.x : 0.f);
    float left = cmd.center.x - cmd.size.x * 0.5f;
    float bottom = cmd.center.y - cmd.size.y * 0.5f;
    float top = alignedBlockTop(cmd.align, bottom, cmd.size.y, layout.size.y);
    float lineTop = top;
    for (const TextLine& line : layout.lines) {
        float x0 = alignedLineX(cmd.align, left, cmd.size.x, line.width);
        for (const TextSegment& segment : line.segments) {
            // The command's colour tints each segment's own, and greying comes last so that it
            // covers both.
            Color c = times(segment.color, cmd.color);
            if (cmd.grey) c = greyed(c);
            SdlText::Texture glyphs = text_->texture(segment.text, cmd.fontSize, segment.face);
            if (!glyphs.texture) {
                // No font: a box where the text would be, so layouts stay visible.
                SDL_FRect box{x0 + segment.x, height_ - lineTop + line.height * 0.15f, segment.width, line.height * 0.7f};
                SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
                SDL_RenderDrawRectF(renderer_, &box);
                continue;
            }
            // Smaller faces on a line with a larger one sit on its bottom.
            float drop = std::max(0.f, line.height - static_cast<float>(glyphs.height));
            SDL_FRect rect{x0 + segment.x, height_ - lineTop + drop, static_cast<float>(glyphs.width),
                           static_cast<float>(glyphs.height)};
            SDL_SetTextureColorMod(glyphs.texture, byte(c.r), byte(c.g), byte(c.b));
            SDL_SetTextureAlphaMod(glyphs.texture, byte(c.a));
            if (cmd.rotation == 0.f) {
                SDL_RenderCopyF(renderer_, glyphs.texture, nullptr, &rect);
            } else {
                // The pivot is the command's centre measured from this rectangle's corner, so all
                // segments turn together around one point. The angle is negated because SDL turns
                // clockwise while rotation here is counter-clockwise, as in addPiece.
                SDL_FPoint pivot{cmd.center.x - rect.x, (height_ - cmd.center.y) - rect.y};
                SDL_RenderCopyExF(renderer_, glyphs.texture, nullptr, &rect, -cmd.rotation, &pivot, SDL_FLIP_NONE);
            }
        }
        lineTop -= line.height;
    }
}

// Uses the same layout as drawText, so a measured size matches what is drawn for the same runs,
// font size and wrap width.
Vec2 SdlRenderBackend::measureText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) {
    return text_->layout(runs, fontSize, wrapWidth).size;
}

// Reads the back buffer, whose content is undefined after a present, so call it once drawing is
// done and before endFrame.
bool SdlRenderBackend::screenshot(const std::string& path) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::error("screenshot: ", SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (ok) {
        // Opaque, whatever the back buffer's alpha holds.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        auto* px = static_cast<Uint8*>(surface->pixels);
        for (int y = 0; y < h; ++y) {
            // Rows are found by pitch, which may exceed w * 4; offset 3 is alpha, as RGBA32 stores
            // R, G, B, A in byte order.
            for (int x = 0; x < w; ++x) px[static_cast<std::ptrdiff_t>(y) * surface->pitch + x * 4 + 3] = 255;
        }
        ok = IMG_SavePNG(surface, path.c_str()) == 0;
    }
    if (!ok) Log::error("screenshot to ", path, " failed: ", SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
