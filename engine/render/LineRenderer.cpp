/*
 * Emits one four-cornered polygon command per segment, after mapping its ends to screen pixels.
 * The last end carries over as the next start, so each point is mapped once.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderView.h"

namespace engine {

void LineRenderer::submit(DrawList& list, const RenderView& view) {
    if (positions.size() < 2 || width <= 0.f || color.a <= 0.f) return;
    Affine2D local = useWorldSpace ? Affine2D{} : Affine2D::of(transform());
    float half = 0.5f * width * view.pixelsPerUnit;
    Vec2 previous = view.toScreen(local.apply(positions[0].xy()));
    for (std::size_t i = 1; i < positions.size(); ++i) {
        Vec2 next = view.toScreen(local.apply(positions[i].xy()));
        Vec2 along = (next - previous).normalized();
        // A zero direction has no side to widen towards, so such a segment adds no command.
        if (along.sqrLength() > 0.f) {
            // Along (1, 0) with half 2 gives (0, 2), half the width to the left.
            Vec2 side{-along.y * half, along.x * half};
            DrawCommand& cmd = list.add();
            cmd.kind = DrawCommand::Kind::Polygon;
            cmd.layer = sortingLayer();
            cmd.order = sortingOrder;
            cmd.color = color;
            cmd.points = {previous - side, next - side, next + side, previous + side};
        }
        previous = next;
    }
}

} // namespace engine
