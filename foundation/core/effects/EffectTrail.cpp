/*
 * Holds positions in order of age, oldest in front, so expiry only has to look at the front, and
 * copies them all into the line on each redraw.
 */
#include "foundation/core/effects/EffectTrail.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

void EffectTrail::Clear() {
    points_.clear();
    draw();
}

void EffectTrail::lateUpdate() {
    const float now = engine::Time::time();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    const engine::Vec3 here = transform().position();
    // Distance counts from the last stored point: at 0.05, straight steps of 0.02 store on the
    // third.
    if (points_.empty() || (here - points_.back().position).length() >= minVertexDistance) {
        points_.push_back({here, now});
    }
    draw();
}

void EffectTrail::draw() {
    engine::LineRenderer* line = getComponent<engine::LineRenderer>();
    if (!line) return;
    line->useWorldSpace = true;
    line->positions.clear();
    for (const Point& p : points_) line->positions.push_back(p.position);
}
