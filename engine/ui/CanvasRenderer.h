#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

class Canvas;

// Appends the commands of a canvas that sorts on its own: its subtree in hierarchy order
// (parents under their children, later siblings on top), without the nested canvases that
// sort on their own. CanvasGroup alphas multiply down the tree; RectMask2D clips what is below it.
void drawCanvas(const Canvas& canvas, const CanvasSortKey& key, DrawList& list);

} // namespace engine::ui
