/*
 * Rescales the effect on each enable; a panel resized later has no effect until the next one.
 */
#include "foundation/core/effects/ScaleUpParticleGUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

void ScaleUpParticleGUI::onEnable() {
    engine::Object* parent = object().parent();
    if (!parent) return;
    // Starts from the parent, so the effect's own rectangle is not measured.
    rect = parent->getComponentInParent<engine::ui::RectTransform>(true);
    engine::ui::RectTransform* found = rect.get();
    if (!found) return;
    size = found->width();
    if (originSize <= 0.f) {
        engine::Log::warning("ScaleUpParticleGUI on ", object().name(), ": originSize ", originSize,
                             " is not a width; keeping the scale");
        return;
    }
    // A panel 300 wide with originSize 100 gives three times originScale.
    transform().setLocalScale(originScale * (size / originSize));
}
