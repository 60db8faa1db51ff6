/*
 * Copies the camera's position, rotation and scale into a plain view, with the sine and cosine
 * worked out once for toScreen.
 */
#include "engine/render/RenderView.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace engine {

RenderView RenderView::of(const Camera* camera) {
    RenderView view;
    view.screenSize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Without a camera the view stays invalid, though its screen size is already filled in.
    if (!camera) return view;
    view.valid = true;
    view.eye = camera->transform().position().xy();
    view.rotation = camera->transform().rotationZ();
    view.pixelsPerUnit = 1.f / camera->unitsPerPixel();
    view.cos_ = std::cos(view.rotation * kDeg2Rad);
    view.sin_ = std::sin(view.rotation * kDeg2Rad);
    return view;
}

} // namespace engine
