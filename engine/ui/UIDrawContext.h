#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UISystem.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {

// What a graphic draws into: the canvas's place in the draw list, and the element being drawn
// (its own-space rectangle, its transform to screen pixels, the inherited alpha and clip).
// Geometry is given in the element's own space and lands in the list in screen pixels.
class UIDrawContext final {
public:
    UIDrawContext(DrawList& list, const CanvasSortKey& key) : list_(list), key_(key) {}

    void begin(const Transform::Matrix& toScreen, const Rect& rect, float alpha, const std::optional<ClipRect>& clip);

    const Rect& rect() const { return rect_; }
    float alpha() const { return alpha_; }
    // Pixels per unit of the element's own space, along its vertical axis (font sizes).
    float verticalScale() const;
    // The element's own space to screen pixels, for graphics that place their own geometry.
    const Transform::Matrix& toScreen() const { return toScreen_; }

    void quad(const Rect& local, Vec2 uvMin, Vec2 uvMax, Color color, const std::shared_ptr<const Sprite>& sprite,
              bool grey);
    void polygon(const std::vector<Vec2>& local, std::vector<Vec2> uvs, Color color,
                 const std::shared_ptr<const Sprite>& sprite, bool grey);
    void text(const Rect& local, std::vector<TextRun> runs, float fontSize, TextAlign align, bool wrap, bool grey);
    // A command built elsewhere in screen pixels (skeletons): it takes the canvas's pass, layer
    // and order and the element's clip, whatever it carried.
    void add(DrawCommand command);

private:
    // The canvas's pass, layer and order and the element's clip.
    void stamp(DrawCommand& command) const;
    // A new command at the end of the list, stamped, filled in place by the caller.
    DrawCommand& command(DrawCommand::Kind kind);
    // Centre, size and turn of a local rectangle on screen; a mirrored transform flips it.
    void place(DrawCommand& command, const Rect& local) const;

    DrawList& list_;
    CanvasSortKey key_;
    Transform::Matrix toScreen_ = Transform::Matrix::identity();
    Rect rect_{};
    float alpha_ = 1.f;
    std::optional<ClipRect> clip_;
};

} // namespace engine::ui
