/*
 * Works out how a canvas maps to the screen and where it belongs in the UI tree. Scale, and with
 * it the size, the conversions and the matrix, comes from the root canvas, found by climbing the
 * parents on each call, so a nested canvas's own scale settings have no effect while it is nested.
 * Setters that change the scale mark the layout dirty. Enabling attaches the canvas to its object
 * and registers it with UISystem; disabling undoes both.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystemUI.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace engine::ui {

Camera* Canvas::renderCamera() const {
    if (renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    // A camera that is set but inactive or disabled is passed over for the main one, which may be
    // null.
    if (Camera* own = worldCamera_.get(); own && own->isActiveAndEnabled()) return own;
    return Camera::main();
}

void Canvas::setScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    markLayoutDirty();
}

void Canvas::setReferenceResolution(Vec2 resolution) {
    // Both sides must be above zero because scaleFactor() divides by them and takes a logarithm.
    if (resolution.x <= 0.f || resolution.y <= 0.f) {
        Log::warning("canvas '", object().name(), "': reference resolution must be positive; kept ",
                     referenceResolution_.x, "x", referenceResolution_.y);
        return;
    }
    referenceResolution_ = resolution;
    markLayoutDirty();
}

void Canvas::setMatchWidthOrHeight(float match) {
    match_ = math::clamp01(match);
    markLayoutDirty();
}

void Canvas::setConstantScaleFactor(float scale) {
    if (scale <= 0.f) {
        Log::warning("canvas '", object().name(), "': scale factor must be positive; kept ", constantScale_);
        return;
    }
    constantScale_ = scale;
    markLayoutDirty();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    float widthLog = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    float heightLog = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    // Blending logarithms weighs ratios evenly, so double width and half height cancel out to 1 at
    // a match of 0.5. A 2400x1080 screen against 1920x1080 has ratios 1.25 and 1, giving about
    // 1.118 and a logical size of about 2147x966.
    return std::exp2(widthLog + (heightLog - widthLog) * match_);
}

Vec2 Canvas::logicalSize() const {
    float scale = scaleFactor();
    return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

Vec2 Canvas::screenToCanvas(Vec2 screen) const {
    Vec2 half{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
    // On a 1920x1080 screen at scale 2, pixel (1160, 540) is (200, 0) from the centre and becomes
    // (100, 0). canvasToScreen() is the exact reverse, so change them together.
    return (screen - half) / scaleFactor();
}

Vec2 Canvas::canvasToScreen(Vec2 canvasPoint) const {
    Vec2 half{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
    return canvasPoint * scaleFactor() + half;
}

Transform::Matrix Canvas::screenMatrix() const {
    Transform::Matrix m = Transform::Matrix::identity();
    float scale = scaleFactor();
    m.m[0][0] = scale;
    m.m[1][1] = scale;
    // The same mapping as canvasToScreen(): scale first, then shift the origin to the screen
    // centre; z stays unscaled.
    m.t = {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0.f};
    return m;
}

Canvas* Canvas::parentCanvas() const {
    // The search starts at the parent, since a canvas that found itself would make rootCanvas()
    // loop forever.
    for (Object* o = object().parent(); o; o = o->parent()) {
        const RectTransform* rt = findRectTransform(*o);
        if (rt && rt->parts().canvas) return rt->parts().canvas;
    }
    return nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* up = root->parentCanvas()) root = up;
    return root;
}

const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* up = root->parentCanvas()) root = up;
    return root;
}

int Canvas::drawPass() const {
    const Canvas* root = rootCanvas();
    // The root decides, so a nested canvas's own render mode does not count.
    return root->renderCamera() ? 0 : 1;
}

void Canvas::awake() { rectTransformOf(object()); }

void Canvas::onEnable() {
    attachUIPart(*this);
    UISystem::get().registerCanvas(*this);
    Runtime::current().system<EventSystemUI>();
}

void Canvas::onDisable() {
    detachUIPart(*this);
    // find() can return null, in which case there is nothing to unregister from.
    if (UISystem* ui = UISystem::find()) ui->unregisterCanvas(*this);
}

} // namespace engine::ui
