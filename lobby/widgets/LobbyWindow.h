#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Object;
}

// A lobby screen's or popup's window (the shared kit's, dimmer and all), set below the lobby's
// upper bar: the widest phones leave the least height, and a window of up to kMaxHeight clears
// the bar on every window shape from 16:9 to 20:9.
namespace LobbyWindow {

inline constexpr float kMaxHeight = 820.f;

engine::Object& Create(engine::Object& panelRoot, engine::Vec2 size, const std::string& title);

} // namespace LobbyWindow
