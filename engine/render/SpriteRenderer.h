#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Sprite;

// Draws a sprite at its object's world position, z rotation and lossy scale (a negative
// scale mirrors it). Hidden while the object is inactive or the component disabled.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}
    explicit SpriteRenderer(const std::string& spriteName) { setSprite(spriteName); }

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // Through the Sprites registry (a placeholder for unknown names).
    void setSprite(const std::string& name);

    Color color = Color::white();
    // Added colour (hit flash, the "_Black" tint); transparent black adds nothing.
    Color additive = Color::clear();
    bool flipX = false;
    bool flipY = false;
    // Scrolls the image inside the quad, wrapping around (parallax backgrounds); in
    // fractions of the image.
    Vec2 materialOffset{};
    // Size of the quad in world units before scaling; the image repeats to fill it (tiled
    // ground). Unset: the sprite's own world size.
    std::optional<Vec2> drawSize;
    bool sliced = false;

    // Size of the quad in world units before scaling.
    Vec2 localSize() const;
    // World-space box around the drawn quad; an empty box at the position without a sprite.
    Bounds bounds() const;

    void submit(DrawList& list, const RenderView& view) override;

private:
    std::shared_ptr<const Sprite> sprite_;
};

} // namespace engine
