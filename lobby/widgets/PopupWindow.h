#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Object;
}

// The lobby's popup look: a themed window with its title and a close button at its top right;
// the back key closes it too. Shows the root and returns the window's body.
namespace PopupWindow {

engine::Object& Build(engine::Object& root, engine::Vec2 size, const std::string& title);

} // namespace PopupWindow
