#include "lobby/widgets/CurrencyIcon.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void CurrencyIcon::Place(engine::Vec3 world) {
    position_ = world;
    engine::ui::RectTransform& rect = engine::ui::rectTransformOf(object());
    engine::ui::RectTransform* parent = rect.parentRect();
    engine::ui::Canvas* canvas = rect.canvas();
    if (!parent || !canvas) return;
    engine::Camera* camera = canvas->rootCanvas()->renderCamera();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    // The icon is anchored at its parent's centre: its anchored position is the point's
    // offset from there, in the parent's units.
    const engine::Vec2 local = parent->screenToLocal(camera->worldToScreenPoint(world).xy());
    const engine::ui::Rect area = parent->rect();
    rect.setAnchoredPosition(local - engine::Vec2{area.x + area.width * 0.5f, area.y + area.height * 0.5f});
}
