/*
 * Moves a renderer between two named sorting layers; when particle yields no renderer, both calls
 * do nothing.
 */
#include "foundation/core/effects/ChangeOrderLayer.h"

#include "engine/render/Renderer.h"

void ChangeOrderLayer::ChangeLayerUp() {
    if (engine::Renderer* renderer = particle.get()) renderer->setSortingLayerName(layerUp);
}

void ChangeOrderLayer::ChangeLayerDown() {
    if (engine::Renderer* renderer = particle.get()) renderer->setSortingLayerName(layerDown);
}
