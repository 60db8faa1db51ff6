#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
struct Sprite;
}

namespace engine::ui {

class Canvas;
class LayoutGroup;

// Where a canvas's commands go in the draw list.
struct CanvasSortKey {
    int pass = 1;
    int layer = 0;
    int order = 0;
    std::uint64_t registration = 0;
};

// The runtime's UI: the live canvases, the hooks to the renderer, layout rebuilds and the draw
// commands of every canvas. Layouts are rebuilt after the frame's late updates (and before the
// pointer routing of the next frame), only when something they depend on changed.
class UISystem final : public EngineSystem {
public:
    using SpriteResolver = std::function<std::shared_ptr<const Sprite>(std::string_view)>;
    using TextMeasurer = std::function<Vec2(const std::vector<TextRun>&, float fontSize, float wrapWidth)>;
    using SortingLayerResolver = std::function<int(std::string_view)>;

    // Draws through the render system, with its sprites, sorting layers and text measure.
    UISystem();

    // The current runtime's UI system, or null before the first canvas.
    static UISystem* find();
    // Made on first use.
    static UISystem& get();

    // After the other systems' late updates, so that rectangles have settled for drawing.
    int order() const override { return 900; }
    FramePhase profilePhase() const override { return FramePhase::UI; }
    void lateUpdate() override { rebuildLayouts(); }
    void render() override { rebuildLayouts(); }

    // Sprites by name (Image::setSpriteName); without a resolver names draw as plain quads.
    void setSpriteResolver(SpriteResolver resolver);
    std::shared_ptr<const Sprite> resolveSprite(std::string_view name) const;
    // Changes whenever the resolver does, so cached lookups know to ask again.
    std::uint32_t spriteResolverGeneration() const { return resolverGeneration_; }
    // Text size in the units of fontSize; wrapWidth <= 0 means no wrapping. The default is an
    // estimate (0.55 em a character, 1.2 em a line) until the renderer's measure is wired in.
    void setTextMeasurer(TextMeasurer measurer);
    Vec2 measureText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth) const;
    // Changes whenever the measurer or the renderer's backend does, so cached measures know to
    // ask again.
    std::uint64_t textMeasureGeneration() const;
    // Sorting layer name to its order for camera canvases; the default puts every layer at 0.
    void setSortingLayerResolver(SortingLayerResolver resolver);
    int sortingLayerValue(std::string_view name) const;

    void registerCanvas(Canvas& canvas);
    void unregisterCanvas(Canvas& canvas);
    // The canvases that draw on their own, bottom first (the order hits are tested in reverse).
    std::vector<const Canvas*> sortedCanvases() const;
    CanvasSortKey sortKey(const Canvas& canvas) const;

    void registerLayoutGroup(LayoutGroup& group);
    void unregisterLayoutGroup(LayoutGroup& group);
    void markLayoutDirty() { layoutDirty_ = true; }
    bool layoutDirty() const { return layoutDirty_; }
    // Lays out every canvas when something changed: a size, a layout setting, children added,
    // removed, activated or reordered, or the screen size.
    void rebuildLayouts();

    // Every canvas's commands; or those of one stage: the camera canvases' for the world, the
    // overlay canvases' for the overlay.
    void appendDrawCommands(DrawList& list) const;
    void appendDrawCommands(DrawList& list, DrawStage stage) const;

private:
    bool layoutInputsChanged();

    std::vector<Canvas*> canvases_;
    std::vector<LayoutGroup*> layoutGroups_;
    std::uint64_t nextRegistration_ = 0;
    bool layoutDirty_ = true;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    SpriteResolver spriteResolver_;
    std::uint32_t resolverGeneration_ = 0;
    TextMeasurer textMeasurer_;
    std::uint32_t measurerGeneration_ = 0;
    const RenderSystem* render_ = nullptr;
    SortingLayerResolver sortingLayerResolver_;
};

// Marks the current runtime's layouts for a rebuild (no-op before any canvas exists).
void markLayoutDirty();

} // namespace engine::ui
