#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Sprite;

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A run of text in one colour (rich-text colour tags become several runs).
struct TextRun {
    std::string text;
    Color color;
};

struct ClipRect {
    Vec2 min{};
    Vec2 max{};
};

// One thing to draw, already in screen pixels (origin bottom-left). The backend draws the
// list in order after it is sorted.
struct DrawCommand {
    enum class Kind { Sprite, Text, Polygon };
    Kind kind = Kind::Sprite;

    // Sorting: pass 0 is the world (and camera-space canvases), pass 1 the overlay canvases.
    // Within a pass: sorting layer order, then order in layer, then submission order.
    int pass = 0;
    int layer = 0;
    int order = 0;
    std::uint32_t sequence = 0;

    // Sprite: a quad of `size` centred on `center`, turned by `rotation` degrees
    // counter-clockwise, showing the sprite's region `uvMin..uvMax` (0..1, v up). Regions past
    // 0..1 repeat the image (scrolling backgrounds, tiled ground).
    std::shared_ptr<const Sprite> sprite;
    Vec2 center{};
    Vec2 size{};
    float rotation = 0.f;
    bool flipX = false;
    bool flipY = false;
    Vec2 uvMin{0.f, 0.f};
    Vec2 uvMax{1.f, 1.f};
    Color color{};
    // Added to the colour of every opaque texel, scaled by its alpha (hit flashes, the
    // "_Black" tint of skeletons); transparent black adds nothing.
    Color additive{0.f, 0.f, 0.f, 0.f};
    bool grey = false;
    // Nine-slice: the sprite's borders keep their pixel size and the middle stretches.
    bool sliced = false;
    // Screen pixels per sprite pixel for the borders of a sliced sprite.
    float borderScale = 1.f;

    // Polygon: a triangle fan in screen pixels with matching uvs (radial fills); without a
    // sprite it is filled with the plain colour (lines, health bars).
    std::vector<Vec2> points;
    std::vector<Vec2> uvs;

    // Text: runs laid out in the box `size` centred on `center`, wrapped at its width when
    // wrap is set. A zero-size box anchors the text at `center` by its alignment. Run colours
    // are multiplied by `color`, so a fade only changes `color`.
    std::vector<TextRun> runs;
    float fontSize = 24.f;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = false;

    bool clipped = false;
    ClipRect clip{};
};

class DrawList final {
public:
    void add(DrawCommand command) {
        command.sequence = next_++;
        commands_.push_back(std::move(command));
    }
    void sort() {
        std::stable_sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
            if (a.pass != b.pass) return a.pass < b.pass;
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.sequence < b.sequence;
        });
    }
    void clear() {
        commands_.clear();
        next_ = 0;
    }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }

private:
    std::vector<DrawCommand> commands_;
    std::uint32_t next_ = 0;
};

} // namespace engine
