/*
 * Geometry behind images: fits a rectangle to an aspect ratio, cuts it into nine slices, or crops
 * it for linear and radial fills. The functions keep no state; they take a rectangle and return
 * rectangles or points with matching sprite coordinates. A radial fill is worked out in the unit
 * square: sweepFor picks the centre, start angle and signed extent, exitPoint finds where the two
 * bounding rays meet the border, and the corners between them complete the fan before it is scaled
 * to the rectangle.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::ui {
namespace {

// In degrees. A corner this close to either end of a sweep is skipped, because the bounding ray's
// exit point already lands on it and the fan would get the same vertex twice.
constexpr float kAngleEpsilon = 1e-3f;

struct Sweep {
    Vec2 center;
    float start = 0.f;  // degrees, counter-clockwise from +x
    float extent = 0.f; // signed: negative turns clockwise
};

// Start and extent of the sweep for a fill that covers an angular range [lo, hi].
Sweep rangeSweep(Vec2 center, float lo, float hi, bool clockwise, float amount) {
    // A clockwise sweep starts at the high end and turns back: the range 0 to 90 at amount 0.25
    // gives start 90 and extent -22.5, against start 0 and extent 22.5 the other way.
    float span = (hi - lo) * amount;
    return clockwise ? Sweep{center, hi, -span} : Sweep{center, lo, span};
}

Sweep sweepFor(FillMethod method, int origin, bool clockwise, float amount) {
    // The origin indexes the tables below, which follow the order of Origin90, Origin180 and
    // Origin360; the clamp keeps the index inside them.
    int o = std::clamp(origin, 0, 3);
    switch (method) {
    case FillMethod::Radial90: {
        static constexpr std::array<Vec2, 4> centers{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
        // The angle at which the square begins as seen from each corner: from the top-left one it
        // spans -90 to 0.
        static constexpr std::array<float, 4> lows{0.f, -90.f, 180.f, 90.f};
        return rangeSweep(centers[o], lows[o], lows[o] + 90.f, clockwise, amount);
    }
    case FillMethod::Radial180: {
        static constexpr std::array<Vec2, 4> centers{Vec2{0.5f, 0}, Vec2{0, 0.5f}, Vec2{0.5f, 1}, Vec2{1, 0.5f}};
        static constexpr std::array<float, 4> lows{0.f, -90.f, 180.f, 90.f};
        return rangeSweep(centers[o], lows[o], lows[o] + 180.f, clockwise, amount);
    }
    default: {
        static constexpr std::array<float, 4> starts{-90.f, 0.f, 90.f, 180.f};
        float extent = 360.f * amount;
        return {{0.5f, 0.5f}, starts[o], clockwise ? -extent : extent};
    }
    }
}

// Where a ray from c (inside the unit square or on its edge) leaves the square.
Vec2 exitPoint(Vec2 c, float degrees) {
    Vec2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
    float t = std::numeric_limits<float>::max();
    // Each test gives the distance to a side the ray heads for, and the nearest side is the exit:
    // from (0.5, 0.5) at 0 degrees t is 0.5 and the exit (1, 0.5). The thresholds matter for rays
    // along a side. The cosine of 90 degrees can come out as a tiny negative number, which from
    // corner (0, 0) would give t = 0 and collapse the ray onto the centre.
    if (d.x > 1e-6f) t = std::min(t, (1.f - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.f - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    Vec2 p = c + d * t;
    return {std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)};
}

float wrap360(float degrees) {
    // fmod keeps the sign of its input, so -450 gives -90 and then 270.
    float r = std::fmod(degrees, 360.f);
    return r < 0.f ? r + 360.f : r;
}

} // namespace

Rect preserveAspect(const Rect& r, float aspect, Vec2 pivot) {
    if (r.width <= 0.f || r.height <= 0.f || aspect <= 0.f) return r;
    Rect out = r;
    // A 200 by 100 rectangle with aspect 1 is too wide: the width drops to 100, and a pivot of 0.5
    // moves x by half of the spare 100.
    if (r.width / r.height > aspect) {
        out.width = r.height * aspect;
        out.x += (r.width - out.width) * pivot.x;
    } else {
        out.height = r.width / aspect;
        out.y += (r.height - out.height) * pivot.y;
    }
    return out;
}

SlicedQuads slicedQuads(const Rect& r, Vec2 spritePixelSize, const float border[4], float unitsMultiplier) {
    float m = unitsMultiplier > 0.f ? unitsMultiplier : 1.f;
    float left = border[0] / m, bottom = border[1] / m, right = border[2] / m, top = border[3] / m;
    // Borders of 30 and 30 in a width of 40 are scaled by 40/60 to 20 each, leaving no middle
    // column. The sprite coordinates below still use the unscaled borders, so corners are squeezed
    // rather than cropped.
    if (left + right > r.width && left + right > 0.f) {
        float s = r.width / (left + right);
        left *= s;
        right *= s;
    }
    if (bottom + top > r.height && bottom + top > 0.f) {
        float s = r.height / (bottom + top);
        bottom *= s;
        top *= s;
    }
    float px = spritePixelSize.x > 0.f ? spritePixelSize.x : 1.f;
    float py = spritePixelSize.y > 0.f ? spritePixelSize.y : 1.f;
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    // A 16 pixel border on a 64 pixel wide sprite puts the cuts at 0.25 and 0.75. The multiplier
    // plays no part here, as it changes only the size on the canvas.
    const float us[4] = {0.f, border[0] / px, 1.f - border[2] / px, 1.f};
    const float vs[4] = {0.f, border[1] / py, 1.f - border[3] / py, 1.f};
    SlicedQuads quads;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            float w = xs[i + 1] - xs[i], h = ys[j + 1] - ys[j];
            if (w <= 0.f || h <= 0.f) continue;
            quads.pieces[quads.count++] = {{xs[i], ys[j], w, h}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}};
        }
    }
    return quads;
}

std::optional<ImageQuad> linearFill(const Rect& r, FillMethod method, int origin, float amount) {
    amount = math::clamp01(amount);
    if (amount <= 0.f) return std::nullopt;
    ImageQuad q{r};
    // Right and Top are both 1; other values fill from the left or bottom.
    bool fromEnd = origin == 1;
    if (method == FillMethod::Vertical) {
        q.rect.height = r.height * amount;
        if (fromEnd) {
            q.rect.y = r.y + r.height - q.rect.height;
            q.uvMin.y = 1.f - amount;
        } else {
            q.uvMax.y = amount;
        }
    } else {
        // Rectangle and sprite region are cropped by the same share, so the image is revealed and
        // not squeezed. A width of 200 at 0.25 from the right moves x by 150, leaves 50 and shows
        // u from 0.75 to 1.
        q.rect.width = r.width * amount;
        if (fromEnd) {
            q.rect.x = r.x + r.width - q.rect.width;
            q.uvMin.x = 1.f - amount;
        } else {
            q.uvMax.x = amount;
        }
    }
    return q;
}

std::optional<ImagePolygon> radialFill(const Rect& r, FillMethod method, int origin, bool clockwise, float amount) {
    amount = math::clamp01(amount);
    if (amount <= 0.f) return std::nullopt;
    Sweep sweep = sweepFor(method, origin, clockwise, amount);
    float extent = std::fabs(sweep.extent);

    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 k : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        // A quarter fill is centred on a corner, which has no angle as seen from itself.
        if ((k - sweep.center).sqrLength() < 1e-8f) continue;
        float angle = std::atan2(k.y - sweep.center.y, k.x - sweep.center.x) * kRad2Deg;
        // Degrees travelled from the start in the direction of the sweep, so one ascending sort
        // gives the fan order both ways round. Clockwise from the bottom at 0.5, start is -90 and
        // extent -180: corner (0, 0) lies at 45 and (0, 1) at 135, while the other two, at 225 and
        // 315, fall outside.
        float along = sweep.extent < 0.f ? wrap360(sweep.start - angle) : wrap360(angle - sweep.start);
        if (along > kAngleEpsilon && along < extent - kAngleEpsilon) corners.emplace_back(along, k);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Vec2> unit{sweep.center, exitPoint(sweep.center, sweep.start)};
    for (const auto& corner : corners) unit.push_back(corner.second);
    unit.push_back(exitPoint(sweep.center, sweep.start + sweep.extent));

    ImagePolygon polygon;
    // Points in the unit square serve directly as sprite coordinates.
    polygon.uvs = unit;
    polygon.points.reserve(unit.size());
    for (Vec2 u : unit) polygon.points.push_back({r.x + u.x * r.width, r.y + u.y * r.height});
    return polygon;
}

} // namespace engine::ui
