/*
 * Registers a graphic as a UI part from enable to disable, and multiplies colour, tint and
 * inherited alpha channel by channel into the colour that is drawn.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() const { return rectTransformOf(object()); }

void Graphic::awake() { rectTransformOf(object()); }
void Graphic::onEnable() { attachUIPart(*this); }
void Graphic::onDisable() { detachUIPart(*this); }

Color Graphic::drawColor(float inheritedAlpha) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * inheritedAlpha};
}

} // namespace engine::ui
