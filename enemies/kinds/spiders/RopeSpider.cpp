/*
 * Draws a hanging thread as a two-point line, the fixed end first; nothing is drawn by
 * UpdateFrame() until Init() has set that end.
 */
#include "enemies/kinds/spiders/RopeSpider.h"

#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

void RopeSpider::Init(float x, float y, float z) {
    if (!plasmaLine) plasmaLine = getComponent<engine::LineRenderer>();
    isInit = true;
    v3_PosStart = {x, y, z};
}

void RopeSpider::UpdateFrame() {
    if (!isInit) return;
    engine::LineRenderer* line = plasmaLine.get();
    const engine::Object* end = transEnd.get();
    if (!line || !end) return;
    line->setPosition(0, v3_PosStart);
    line->setPosition(1, end->transform().position());
}

void RopeSpider::onEnable() {
    // May run before Init() has filled plasmaLine, so it falls back to the object's own renderer.
    if (engine::LineRenderer* line = plasmaLine ? plasmaLine.get() : getComponent<engine::LineRenderer>()) {
        line->setPosition(0, {});
        line->setPosition(1, {});
    }
}
