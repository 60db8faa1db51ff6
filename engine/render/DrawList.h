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

// The face of a run: weight, slant and, for <size=N>, its own size (0: the text's size).
struct TextFace {
    bool bold = false;
    bool italic = false;
    float size = 0.f;
    constexpr bool operator==(const TextFace&) const = default;
};

// A run of text in one colour and face (rich-text tags become several runs).
struct TextRun {
    std::string text;
    Color color;
    TextFace face{};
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
    // A fresh command at the end of the list, filled in place (the render loop's way).
    DrawCommand& add() {
        DrawCommand& command = commands_.emplace_back();
        command.sequence = next_++;
        return command;
    }
    // Commands are large, so the order is found on packed 64-bit keys and only the commands out
    // of place move. Keys hold the pass (0..15), the layer (0..4095) and the order clamped to
    // -32768..32767 above the command's index: commands with equal keys always sit in
    // submission order (appended in it, and kept in it by every sort), so the index
    // breaks ties as the sequence does.
    void sort() {
        const std::size_t n = commands_.size();
        keys_.resize(n);
        for (std::uint32_t i = 0; i < n; ++i) keys_[i] = key(commands_[i], i);
        // The list arrives as a sorted head, a middle and a sorted tail (the world's renderers,
        // the skeletons, the overlays). Keys are unique, so the head's keys below everything
        // after it and the tail's above everything before it stand where a sort would put
        // them: only the keys between are sorted.
        std::size_t headEnd = 1;
        while (headEnd < n && keys_[headEnd - 1] < keys_[headEnd]) ++headEnd;
        if (headEnd >= n) return;
        std::size_t tailBegin = n - 1;
        while (keys_[tailBegin - 1] < keys_[tailBegin]) --tailBegin;
        const auto head = keys_.begin() + static_cast<std::ptrdiff_t>(headEnd);
        const auto tail = keys_.begin() + static_cast<std::ptrdiff_t>(tailBegin);
        const auto from = std::upper_bound(keys_.begin(), head, *std::min_element(head, keys_.end()));
        const auto to = std::upper_bound(tail, keys_.end(), *std::max_element(keys_.begin(), tail));
        std::sort(from, to);
        const auto at = [this](std::size_t p) { return static_cast<std::uint32_t>(keys_[p]); };
        std::size_t first = static_cast<std::size_t>(from - keys_.begin());
        std::size_t last = static_cast<std::size_t>(to - keys_.begin());
        while (at(first) == first) ++first;
        while (at(last - 1) == last - 1) --last;
        scratch_.clear();
        scratch_.reserve(last - first);
        for (std::size_t p = first; p < last; ++p) scratch_.push_back(std::move(commands_[at(p)]));
        std::move(scratch_.begin(), scratch_.end(), commands_.begin() + static_cast<std::ptrdiff_t>(first));
        scratch_.clear();
    }
    void clear() {
        commands_.clear();
        next_ = 0;
    }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }

private:
    static std::uint64_t key(const DrawCommand& c, std::uint32_t index) {
        auto pass = static_cast<std::uint64_t>(std::clamp(c.pass, 0, 15));
        auto layer = static_cast<std::uint64_t>(std::clamp(c.layer, 0, 4095));
        auto order = static_cast<std::uint64_t>(std::clamp(c.order, -32768, 32767) + 32768);
        return pass << 60 | layer << 48 | order << 32 | index;
    }
    std::vector<DrawCommand> commands_;
    std::vector<std::uint64_t> keys_;
    std::vector<DrawCommand> scratch_;
    std::uint32_t next_ = 0;
};

} // namespace engine
