#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace engine {
class Object;
}

namespace engine::ui {

class RectTransform;

// A canvas object (with its RectTransform), at the scene root or under a parent.
Canvas& createCanvas(std::string name = "Canvas", Object* parent = nullptr,
                     RenderMode mode = RenderMode::ScreenSpaceOverlay);
// A UI object under a parent, centred on it at the given size.
RectTransform& createUIObject(std::string name, Object& parent, Vec2 size = {100.f, 100.f});

// The centre of the rectangle in screen pixels, with layouts brought up to date first: where a
// test or a tutorial pointer taps it.
Vec2 screenCenterOf(RectTransform& rect);

} // namespace engine::ui
