/*
 * Rasterizes a shape by measuring, at each pixel centre, the signed distance to its edge and
 * turning that into coverage. paintBase mixes fill and outline from two such coverages and writes
 * straight alpha. paintLayers then calls rasterizeShape for each layer at the size of its box and
 * blends the result over the image, so nested layers are handled by recursion. Distances use y up
 * while image rows run top to bottom, so both painters flip y.
 */
#include "engine/render/ShapeRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Signed distance in pixels from p to the shape's edge (negative inside), the shape
// filling the box (0,0)-(w,h) with y up.
class ShapeDistance {
public:
    ShapeDistance(const SpriteShape& shape, float w, float h) : shape_(shape), w_(w), h_(h) {
        // Points come as fractions of the box; distances need them in pixels.
        for (Vec2 q : shape.points) polygon_.push_back({q.x * w, q.y * h});
    }

    float operator()(Vec2 p) const {
        switch (shape_.kind) {
        case SpriteShape::Kind::Rectangle:
            return roundedBox(p, 0.f);
        case SpriteShape::Kind::RoundedRectangle:
            // Limited to half the shorter side, so the corners cannot overlap: a 40 by 10 box with
            // radius 8 uses 5.
            return roundedBox(p, std::min(shape_.cornerRadius, 0.5f * std::min(w_, h_)));
        case SpriteShape::Kind::Circle:
            return ellipse(p);
        case SpriteShape::Kind::Polygon:
            return polygon(p);
        }
        return 0.f;
    }

private:
    float roundedBox(Vec2 p, float r) const {
        Vec2 c{w_ * 0.5f, h_ * 0.5f};
        // Measures from the box shrunk by r, and subtracting r at the end rounds the corners. In a
        // 10 by 10 box with r = 2, the point (9.5, 5) gives q = (1.5, -3) and a distance of -0.5.
        Vec2 q{std::fabs(p.x - c.x) - (c.x - r), std::fabs(p.y - c.y) - (c.y - r)};
        Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
        return outside.length() + std::min(std::max(q.x, q.y), 0.f) - r;
    }

    // Scaling to a unit circle is exact on the axes and close enough elsewhere for art.
    float ellipse(Vec2 p) const {
        Vec2 r{w_ * 0.5f, h_ * 0.5f};
        Vec2 d{(p.x - r.x) / r.x, (p.y - r.y) / r.y};
        return (d.length() - 1.f) * std::min(r.x, r.y);
    }

    float polygon(Vec2 p) const {
        float best = std::numeric_limits<float>::max();
        bool inside = false;
        // j starts at the last point, so the edge closing the polygon is included.
        for (std::size_t i = 0, j = polygon_.size() - 1; i < polygon_.size(); j = i++) {
            Vec2 a = polygon_[j], b = polygon_[i];
            Vec2 e = b - a;
            // The nearest point on the edge, clamped to its ends. The tiny floor avoids dividing
            // by zero when two neighbouring points coincide.
            float t = std::clamp(Vec2::dot(p - a, e) / std::max(e.sqrLength(), 1e-12f), 0.f, 1.f);
            best = std::min(best, (p - (a + e * t)).length());
            // Even-odd test: each edge crossed to the right of p flips inside. A horizontal edge
            // fails the first comparison, so b.y - a.y is never zero in the division.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * e.x) inside = !inside;
        }
        return inside ? -best : best;
    }

    // Held by reference, so the shape must outlive this object.
    const SpriteShape& shape_;
    float w_, h_;
    std::vector<Vec2> polygon_;
};

// Fully covered a half-softness inside the edge, empty a half-softness outside it.
float coverage(float distance, float softness) { return std::clamp(0.5f - distance / softness, 0.f, 1.f); }

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

void paintBase(RgbaImage& image, const SpriteShape& shape) {
    // Fewer than three points enclose no area; the base stays transparent, but layers are still
    // painted.
    if (shape.kind == SpriteShape::Kind::Polygon && shape.points.size() < 3) return;
    ShapeDistance distance(shape, static_cast<float>(image.width), static_cast<float>(image.height));
    // An invisible outline gets no width, so the fill reaches the edge.
    float outline = shape.outline.a > 0.f ? shape.outlineWidth : 0.f;
    // Keeps the division in coverage() away from zero.
    float soft = std::max(shape.softness, 1e-3f);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Samples the pixel centre with y flipped: row 0 of a 10-pixel image is at y = 9.5.
            float d = distance({static_cast<float>(x) + 0.5f, static_cast<float>(image.height - y) - 0.5f});
            float all = coverage(d, soft);
            if (all <= 0.f) continue;
            // Adding the width moves the edge inward. With width 2 and softness 1, d = -1 gives
            // all = 1 and inner = 0, pure outline; d = -3 gives inner = 1, pure fill.
            float inner = outline > 0.f ? coverage(d + outline, soft) : all;
            // Premultiplied sum of the fill inside and the outline ring, then back to straight alpha.
            float fa = shape.fill.a * inner;
            float oa = shape.outline.a * (all - inner);
            float a = fa + oa;
            if (a <= 0.f) continue;
            std::uint8_t* px = image.at(x, y);
            px[0] = byte((shape.fill.r * fa + shape.outline.r * oa) / a);
            px[1] = byte((shape.fill.g * fa + shape.outline.g * oa) / a);
            px[2] = byte((shape.fill.b * fa + shape.outline.b * oa) / a);
            px[3] = byte(a);
        }
    }
}

// Straight-alpha "over": src painted on dst.
void blendOver(std::uint8_t* dst, const std::uint8_t* src) {
    float sa = src[3] / 255.f;
    // Returning here also keeps a above zero for the division below.
    if (sa <= 0.f) return;
    float da = dst[3] / 255.f;
    float a = sa + da * (1.f - sa);
    for (int i = 0; i < 3; ++i) {
        dst[i] = byte((src[i] / 255.f * sa + dst[i] / 255.f * da * (1.f - sa)) / a);
    }
    dst[3] = byte(a);
}

void paintLayers(RgbaImage& image, const SpriteShape& shape) {
    auto w = static_cast<float>(image.width);
    auto h = static_cast<float>(image.height);
    for (const SpriteShape& layer : shape.layers) {
        int x0 = static_cast<int>(std::lround(layer.boxMin.x * w));
        int x1 = static_cast<int>(std::lround(layer.boxMax.x * w));
        // The box's upper edge becomes the first row: for h = 100, a box from 0.5 to 1 covers rows
        // 0 to 49.
        int top = static_cast<int>(std::lround((1.f - layer.boxMax.y) * h));
        int bottom = static_cast<int>(std::lround((1.f - layer.boxMin.y) * h));
        // Empty boxes must stop here, as rasterizeShape would raise their size to one pixel.
        if (x1 <= x0 || bottom <= top) continue;
        RgbaImage part = rasterizeShape(layer, x1 - x0, bottom - top);
        for (int y = 0; y < part.height; ++y) {
            int ty = top + y;
            // A layer's box may reach outside 0..1; what falls off the image is dropped.
            if (ty < 0 || ty >= image.height) continue;
            for (int x = 0; x < part.width; ++x) {
                int tx = x0 + x;
                if (tx >= 0 && tx < image.width) blendOver(image.at(tx, ty), part.at(x, y));
            }
        }
    }
}

} // namespace

RgbaImage rasterizeShape(const SpriteShape& shape, int width, int height) {
    // At least one pixel each way, which also keeps the radii in ellipse() above zero.
    RgbaImage image(std::max(1, width), std::max(1, height));
    paintBase(image, shape);
    paintLayers(image, shape);
    return image;
}

bool isUniformShape(const SpriteShape& shape) {
    // Pixel centres lie half a pixel inside the edge, fully covered while the fade is at most a pixel.
    const bool outlined = shape.outline.a > 0.f && shape.outlineWidth > 0.f;
    return shape.kind == SpriteShape::Kind::Rectangle && shape.softness <= 1.f && !outlined && shape.label.empty() &&
           shape.layers.empty();
}

} // namespace engine
