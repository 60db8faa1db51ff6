#pragma once

// The badges other screens place by template (GameConfig::GamePath::NOTIFY_*): the marker drawn
// in the game's look, hidden until its badge's first test, with the badge on the template's root.
namespace BadgeTemplates {

// The marker's side, canvas units of the 1920x1080 reference screen.
inline constexpr float kSize = 52.f;

void Register();

} // namespace BadgeTemplates
