#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <string>
#include <string_view>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class UserProfileController;
struct Skin;

// What the battle's panels share: the profile, the current hero's skin, and leaving the battle.
namespace BattleScreen {

inline constexpr std::string_view kMainMenu = "MainMenu";

// The player's profile, or null when no app root runs (a bare test scene).
UserProfileController* Profile();
// The current hero's current skin record, or null.
const Skin* CurrentSkin();
// The lobby; until it exists the engine logs the unknown scene and the battle stays.
void LoadMainMenu();
// The battle again, by the active scene's name.
void ReloadBattle();
// Counts a text from start to end over seconds of real time; stops with the text.
void CountText(const engine::Ref<engine::ui::Text>& text, int start, int end, float seconds);
// Wires a button that may be absent to a handler of its panel.
template <typename T>
void Wire(const engine::Ref<engine::ui::Button>& button, T* panel, void (T::*handler)()) {
    if (engine::ui::Button* b = button.get()) b->onClick.add(panel, handler);
}
// Shows or hides a button that may be absent.
inline void Show(const engine::Ref<engine::ui::Button>& button, bool visible) {
    if (engine::ui::Button* b = button.get()) b->object().setActive(visible);
}
// Gives a picture that may be absent its sprite, in the sprite's own colours.
void ShowSprite(const engine::Ref<engine::ui::Image>& picture, const std::string& sprite);
// Sets a text that may be absent.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value);

} // namespace BattleScreen
