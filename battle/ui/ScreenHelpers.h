#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/core/ui/ScreenParts.h"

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
// Parts that may be absent: the screens' shared helpers.
using ScreenParts::SetText;
using ScreenParts::Show;
using ScreenParts::ShowSprite;
using ScreenParts::Wire;

} // namespace BattleScreen
