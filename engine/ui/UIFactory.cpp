/*
 * Creates UI objects from code and finds the point on screen where one sits. The makers create the
 * object first and fetch its RectTransform before anything else is set.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

Canvas& createCanvas(std::string name, Object* parent, RenderMode mode) {
    Object& object = Object::create(std::move(name), parent);
    rectTransformOf(object);
    Canvas& canvas = object.addComponent<Canvas>();
    canvas.setRenderMode(mode);
    return canvas;
}

RectTransform& createUIObject(std::string name, Object& parent, Vec2 size) {
    Object& object = Object::create(std::move(name), &parent);
    RectTransform& rect = rectTransformOf(object);
    rect.setSizeDelta(size);
    return rect;
}

Vec2 screenCenterOf(RectTransform& rect) {
    if (UISystem* ui = UISystem::find()) ui->rebuildLayouts();
    auto corners = rect.screenCorners();
    // Corners 0 and 2 are used as diagonal opposites, so their midpoint is the centre even for a
    // turned rectangle.
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace engine::ui
