/*
 * Keeps the mask attached to its RectTransform's parts while it is enabled.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectMask2D::onEnable() { attachUIPart(*this); }
void RectMask2D::onDisable() { detachUIPart(*this); }

} // namespace engine::ui
