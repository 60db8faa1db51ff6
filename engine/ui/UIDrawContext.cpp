/*
 * Turns shapes given in a graphic's local space into screen-space draw commands. begin sets the
 * transform, rectangle, alpha and clip that later calls work with, so it has to run before a
 * graphic draws. Each drawing call adds a command, stamps it with the sort key and clip, then
 * fills in its geometry and look.
 */
#include "engine/ui/UIDrawContext.h"

#include <cmath>

namespace engine::ui {

void UIDrawContext::begin(const Transform::Matrix& toScreen, const Rect& rect, float alpha,
                          const std::optional<ClipRect>& clip) {
    toScreen_ = toScreen;
    rect_ = rect;
    alpha_ = alpha;
    clip_ = clip;
}

// The length of the transformed up vector, so rotation does not affect it: scale 2 turned by 30
// degrees still gives 2.
float UIDrawContext::verticalScale() const { return toScreen_.applyDirection({0.f, 1.f, 0.f}).xy().length(); }

void UIDrawContext::stamp(DrawCommand& c) const {
    c.pass = key_.pass;
    c.layer = key_.layer;
    c.order = key_.order;
    c.clipped = clip_.has_value();
    c.clip = clip_ ? *clip_ : ClipRect{};
}

DrawCommand& UIDrawContext::command(DrawCommand::Kind kind) {
    DrawCommand& c = list_.add();
    c.kind = kind;
    stamp(c);
    return c;
}

void UIDrawContext::place(DrawCommand& c, const Rect& local) const {
    // The rectangle's corner and two edges are transformed separately, then rebuilt as centre,
    // size and angle. A 100 by 50 rectangle at scale 2 becomes 200 by 100.
    Vec2 origin = toScreen_.apply({local.x, local.y, 0.f}).xy();
    Vec2 right = toScreen_.applyDirection({local.width, 0.f, 0.f}).xy();
    Vec2 up = toScreen_.applyDirection({0.f, local.height, 0.f}).xy();
    c.center = origin + (right + up) * 0.5f;
    c.size = {right.length(), up.length()};
    // Most UI stands upright: atan2 of (±0, x > 0) is that same zero.
    const float turn = right.y == 0.f && right.x > 0.f ? right.y
                       : right.sqrLength() > 0.f        ? std::atan2(right.y, right.x)
                                                        : 0.f;
    c.rotation = turn * kRad2Deg;
    // A negative cross product means the axes are mirrored: right (200, 0) with up (0, -100) gives
    // -20000, so the flip is set.
    c.flipY = right.x * up.y - right.y * up.x < 0.f;
}

void UIDrawContext::add(DrawCommand command) {
    // Overwrites whatever pass, layer, order and clip the caller's command carried.
    stamp(command);
    list_.add(std::move(command));
}

void UIDrawContext::quad(const Rect& local, Vec2 uvMin, Vec2 uvMax, Color color,
                         const std::shared_ptr<const Sprite>& sprite, bool grey) {
    DrawCommand& c = command(DrawCommand::Kind::Sprite);
    place(c, local);
    c.sprite = sprite;
    c.uvMin = uvMin;
    c.uvMax = uvMax;
    c.color = color;
    c.grey = grey;
}

void UIDrawContext::polygon(const std::vector<Vec2>& local, std::vector<Vec2> uvs, Color color,
                            const std::shared_ptr<const Sprite>& sprite, bool grey) {
    DrawCommand& c = command(DrawCommand::Kind::Polygon);
    c.points.reserve(local.size());
    for (Vec2 p : local) c.points.push_back(toScreen_.apply({p.x, p.y, 0.f}).xy());
    c.uvs = std::move(uvs);
    c.sprite = sprite;
    c.color = color;
    c.grey = grey;
}

void UIDrawContext::text(const Rect& local, std::vector<TextRun> runs, float fontSize, TextAlign align, bool wrap,
                         bool grey) {
    DrawCommand& c = command(DrawCommand::Kind::Text);
    place(c, local);
    c.runs = std::move(runs);
    c.fontSize = fontSize;
    c.align = align;
    c.wrap = wrap;
    c.grey = grey;
}

} // namespace engine::ui
