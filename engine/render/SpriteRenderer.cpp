#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderView.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"

#include <cmath>

namespace engine {
namespace {

// The quad's centre offset from the object's origin, in local units.
Vec2 pivotOffset(const Sprite& sprite, Vec2 size) {
    return {(0.5f - sprite.pivot.x) * size.x, (0.5f - sprite.pivot.y) * size.y};
}

// The angle of the unmirrored facing, -180..180 as atan2 gives it: from the chain's own angles
// where they tell it, else from the axis (upright sprites need no atan2 either).
float facingDegrees(const Affine2D& m, Vec2 facing, bool mirrored) {
    if (m.turnKnown) {
        float degrees = m.turn + (mirrored ? 180.f : 0.f);
        // Most chains add up to within a turn of the range, where one exact step brings them in.
        if (degrees > 180.f) degrees = degrees <= 540.f ? degrees - 360.f : std::remainder(degrees, 360.f);
        if (degrees <= -180.f) degrees = degrees > -540.f ? degrees + 360.f : std::remainder(degrees, 360.f);
        return degrees == -180.f ? 180.f : degrees;
    }
    if (facing.y == 0.f) return facing.x >= 0.f ? 0.f : 180.f;
    return std::atan2(facing.y, facing.x) * kRad2Deg;
}

} // namespace

void SpriteRenderer::setSprite(const std::string& name) { sprite_ = Sprites::get(name); }

Vec2 SpriteRenderer::localSize() const {
    if (drawSize) return *drawSize;
    return sprite_ ? sprite_->worldSize() : Vec2{};
}

Bounds SpriteRenderer::bounds() const {
    Affine2D m = Affine2D::of(transform());
    if (!sprite_) return {m.origin, m.origin};
    Vec2 size = localSize();
    Vec2 lo = pivotOffset(*sprite_, size) - size * 0.5f;
    Vec2 hi = lo + size;
    Bounds b{m.apply(lo), m.apply(lo)};
    b.encapsulate(m.apply({hi.x, lo.y}));
    b.encapsulate(m.apply(hi));
    b.encapsulate(m.apply({lo.x, hi.y}));
    return b;
}

void SpriteRenderer::submit(DrawList& list, const RenderView& view) {
    if (!sprite_ || (color.a <= 0.f && additive.a <= 0.f)) return;
    Affine2D m = Affine2D::of(transform());
    Vec2 axisX = m.axisX, axisY = m.axisY;
    // A mirroring transform shows as a horizontal flip of an unmirrored rotation.
    bool mirrored = m.mirrored();
    Vec2 facing = mirrored ? -axisX : axisX;

    Vec2 size = localSize();
    Vec2 pixels{size.x * axisX.length() * view.pixelsPerUnit, size.y * axisY.length() * view.pixelsPerUnit};
    Vec2 offset = pivotOffset(*sprite_, size);
    Vec2 center = view.toScreen(m.apply(offset));
    if (!view.onScreen(center, 0.5f * (std::fabs(pixels.x) + std::fabs(pixels.y)))) return;

    DrawCommand& cmd = list.add();
    cmd.kind = DrawCommand::Kind::Sprite;
    cmd.layer = sortingLayer();
    cmd.order = sortingOrder;
    cmd.sprite = sprite_;
    cmd.center = center;
    cmd.size = pixels;
    cmd.rotation = view.screenRotation(facingDegrees(m, facing, mirrored));
    cmd.flipX = flipX != mirrored;
    cmd.flipY = flipY;
    // A sliced sprite stretches its middle instead of repeating.
    Vec2 base = sprite_->worldSize();
    Vec2 repeats{1.f, 1.f};
    if (!sliced && base.x > 0.f && base.y > 0.f) repeats = {size.x / base.x, size.y / base.y};
    cmd.uvMin = materialOffset;
    cmd.uvMax = materialOffset + repeats;
    cmd.color = color;
    cmd.additive = additive;
    cmd.sliced = sliced;
    cmd.borderScale = view.pixelsPerUnit * axisX.length() / sprite_->pixelsPerUnit;
}

} // namespace engine
