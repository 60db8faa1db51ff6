#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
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

} // namespace

void SpriteRenderer::setSprite(const std::string& name) { sprite_ = Sprites::get(name); }

Vec2 SpriteRenderer::localSize() const {
    if (drawSize) return *drawSize;
    return sprite_ ? sprite_->worldSize() : Vec2{};
}

Bounds SpriteRenderer::bounds() const {
    Transform::Matrix m = transform().worldMatrix();
    if (!sprite_) return {m.t.xy(), m.t.xy()};
    Vec2 size = localSize();
    Vec2 lo = pivotOffset(*sprite_, size) - size * 0.5f;
    Vec2 hi = lo + size;
    Vec2 first = m.apply({lo.x, lo.y, 0.f}).xy();
    Bounds b{first, first};
    b.encapsulate(m.apply({hi.x, lo.y, 0.f}).xy());
    b.encapsulate(m.apply({hi.x, hi.y, 0.f}).xy());
    b.encapsulate(m.apply({lo.x, hi.y, 0.f}).xy());
    return b;
}

void SpriteRenderer::submit(DrawList& list, const RenderView& view) {
    if (!sprite_ || (color.a <= 0.f && additive.a <= 0.f)) return;
    Transform::Matrix m = transform().worldMatrix();
    Vec2 axisX{m.m[0][0], m.m[1][0]};
    Vec2 axisY{m.m[0][1], m.m[1][1]};
    // A mirroring transform shows as a horizontal flip of an unmirrored rotation.
    bool mirrored = axisX.x * axisY.y - axisX.y * axisY.x < 0.f;
    Vec2 facing = mirrored ? -axisX : axisX;

    Vec2 size = localSize();
    Vec2 pixels{size.x * axisX.length() * view.pixelsPerUnit, size.y * axisY.length() * view.pixelsPerUnit};
    Vec2 offset = pivotOffset(*sprite_, size);
    Vec2 center = view.toScreen(m.apply({offset.x, offset.y, 0.f}).xy());
    if (!view.onScreen(center, 0.5f * (std::fabs(pixels.x) + std::fabs(pixels.y)))) return;

    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Sprite;
    cmd.layer = sortingLayer();
    cmd.order = sortingOrder;
    cmd.sprite = sprite_;
    cmd.center = center;
    cmd.size = pixels;
    cmd.rotation = view.screenRotation(std::atan2(facing.y, facing.x) * kRad2Deg);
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
    list.add(std::move(cmd));
}

} // namespace engine
