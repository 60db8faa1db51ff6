#include "battle/ui/hud/HudRowFit.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void HudRowFit::update() {
    engine::Object* parent = object().parent();
    if (!parent || naturalWidth <= 0.f) return;
    const float screen = engine::ui::rectTransformOf(*parent).width();
    if (screen <= 0.f) return;
    const float scale = std::min(1.f, screen / naturalWidth);
    engine::ui::RectTransform& row = engine::ui::rectTransformOf(object());
    row.setSizeDelta({screen / scale, row.sizeDelta().y});
    transform().setLocalScale({scale, scale, 1.f});
}
