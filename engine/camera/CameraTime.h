#pragma once

namespace engine {

// Which clock a camera effect runs on: scaled time holds while the game is paused,
// unscaled time keeps going (slow-motion effects that must end on time).
enum class CameraTime { Scaled, Unscaled };

float cameraDeltaTime(CameraTime time);

} // namespace engine
