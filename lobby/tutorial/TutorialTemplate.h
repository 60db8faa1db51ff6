#pragma once

// The tutorial's pieces as templates: every overlay and reward panel of the tutorial data, the
// sorting layer they draw on, and the hand and guide they share.
namespace TutorialTemplate {

// The overlays' canvas sits above every lobby canvas (the upper bar at 40, fly-ins at 50).
inline constexpr int kOverlayOrder = 51;

void Register();

} // namespace TutorialTemplate
