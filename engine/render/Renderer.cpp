/*
 * Ties a renderer's registration to its enabled state and caches its sorting layer index.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void Renderer::setSortingLayerName(std::string name) {
    layerName_ = std::move(name);
    // Generations start at 1 and count up, so 0 forces a lookup on the next sortingLayer() call.
    layerGeneration_ = 0;
}

void Renderer::resolveSortingLayer() const {
    layerIndex_ = SortingLayers::index(layerName_);
    layerGeneration_ = SortingLayers::generation();
}

void Renderer::onEnable() { Runtime::current().system<RenderSystem>().add(*this); }

void Renderer::onDisable() {
    if (auto* system = Runtime::current().findSystem<RenderSystem>()) system->remove(*this);
}

} // namespace engine
