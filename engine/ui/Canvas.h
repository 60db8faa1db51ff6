#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cstdint>
#include <string>

namespace engine::ui {

enum class RenderMode {
    // Drawn over everything, after the world (draw pass 1).
    ScreenSpaceOverlay,
    // Drawn with the world through a camera (pass 0), sorted by sorting layer and order like
    // sprites. Without a camera it falls back to the overlay.
    ScreenSpaceCamera,
};

enum class ScaleMode {
    // One canvas unit is scaleFactor pixels whatever the screen.
    ConstantPixelSize,
    // Canvas units follow a reference resolution (1920x1080 by default): the scale is the
    // geometric blend of the width and height ratios weighted by matchWidthOrHeight (0 width,
    // 1 height; 0.5 by default, so a wider phone gains some width and loses a little height).
    ScaleWithScreenSize,
};

// The root of a UI tree. Its rectangle always covers the screen: the logical size is the screen
// size divided by the scale factor, so a layout made for 1920x1080 keeps its proportions on a
// resized window or a 2400x1080 phone. A canvas under another canvas is part of it, unless it
// overrides the sorting, in which case it draws and takes hits with its own sorting order.
class Canvas final : public Component {
public:
    static constexpr float kDefaultMatch = 0.5f;

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera) { worldCamera_ = camera; }
    // The camera a camera-space canvas draws through: its own, else the main camera; null for
    // overlay canvases and when no camera is live.
    Camera* renderCamera() const;

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void setSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool value) { overrideSorting_ = value; }

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);
    float constantScaleFactor() const { return constantScale_; }
    void setConstantScaleFactor(float scale);

    // Pixels per canvas unit; nested canvases use their root's.
    float scaleFactor() const;
    // The root rectangle's size in canvas units.
    Vec2 logicalSize() const;
    // Screen pixels to root canvas units (origin at the screen centre) and back.
    Vec2 screenToCanvas(Vec2 screen) const;
    Vec2 canvasToScreen(Vec2 canvasPoint) const;
    // The root's canvas-to-screen transform.
    Transform::Matrix screenMatrix() const;

    Canvas* parentCanvas() const;
    Canvas* rootCanvas();
    const Canvas* rootCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    // Roots and sorting overrides draw as their own layer; other nested canvases are part of
    // their parent's.
    bool sortsOnItsOwn() const { return overrideSorting_ || isRootCanvas(); }
    // Pass 1 for overlays (and camera canvases without a camera), 0 for camera canvases.
    int drawPass() const;

    // Order of registration, breaking ties between canvases with the same sorting.
    std::uint64_t registration() const { return registration_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class UISystem;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    bool overrideSorting_ = false;
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution_{1920.f, 1080.f};
    float match_ = kDefaultMatch;
    float constantScale_ = 1.f;
    std::uint64_t registration_ = 0;
};

} // namespace engine::ui
