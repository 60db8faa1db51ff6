/*
 * Turns an object into a world point by one of two routes: through the main camera for a rectangle
 * on a canvas, or straight from its transform.
 */
#include "foundation/core/ui/CurrencyFlyIn.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

engine::Vec3 CurrencyFlyIn::WorldPointOf(const engine::Transform& place) {
    engine::ui::RectTransform* rect = engine::ui::findRectTransform(place.object());
    const engine::Camera* camera = engine::Camera::main();
    // Without a canvas or a main camera there is nothing to convert through, so the transform's
    // position stands in.
    if (!rect || !rect->canvas() || !camera) return place.position();
    const engine::Vec2 screen = engine::ui::screenCenterOf(*rect);
    return camera->screenToWorldPoint({screen.x, screen.y, 0.f});
}
