#pragma once

#include <span>
#include <string_view>

namespace devtools {

// The dev scenes, started by name; each puts test components to work:
//   TestAnimation      a hero that plays "attack1" then "attack2" while the pointer is held
//   TestMoveCharacter  a hero walked with Left and Right inside the level's borders, and a test
//                      enemy that chases it, with hit points, hit box and flash colour
//   TestChangeText     a number counted up by a button, the buttons' animator, the log holders
std::span<const std::string_view> DevSceneNames();
// Registers every dev scene, and the battle templates they use, once; later calls change
// nothing.
void RegisterDevScenes();

} // namespace devtools
