#pragma once

#include "engine/core/Component.h"
#include "engine/render/SortingLayers.h"

#include <string>

namespace engine {

class DrawList;
struct RenderView;

// Base of everything drawn in the world (sprites, world text, lines, skeletons). While
// active and enabled it is registered with the RenderSystem, which asks it each frame to
// add its draw commands; a subclass that overrides onEnable/onDisable must call these.
class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return layerName_; }
    void setSortingLayerName(std::string name);
    // The sorting layer's index, resolved from the name (unknown names sort as "Default").
    // Inline, as the draw list asks every renderer each frame.
    int sortingLayer() const {
        if (layerGeneration_ != SortingLayers::generation()) resolveSortingLayer();
        return layerIndex_;
    }
    int sortingOrder = 0;

    // Adds this frame's commands; the view is the main camera's projection.
    virtual void submit(DrawList& list, const RenderView& view) = 0;

    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderSystem;
    void resolveSortingLayer() const;
    std::string layerName_ = "Default";
    mutable int layerIndex_ = 0;
    mutable unsigned layerGeneration_ = 0;
    int renderSlot_ = -1;
};

} // namespace engine
