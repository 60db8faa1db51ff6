#pragma once

#include "engine/core/Input.h"

#include <optional>

namespace engine {

// The game's keys by physical position (SDL scancodes), so WASD stays put on any layout.
// Escape and the phone's back button are Key::Back.
std::optional<Key> keyFromScancode(int scancode);

} // namespace engine
