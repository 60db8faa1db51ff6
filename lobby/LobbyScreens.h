#pragma once

#include <string_view>

// The lobby's screens: their templates, the menu scene, and the lobby's one screen table.
namespace LobbyScreens {

inline constexpr std::string_view kMenuRoot = "Prefabs/Lobby/UISceneMenuController";
inline constexpr std::string_view kSetting = "Prefabs/Lobby/Setting";
inline constexpr std::string_view kQuitGame = "Prefabs/Lobby/QuitGame";
inline constexpr std::string_view kChest = "Prefabs/Lobby/ChestOpen";

// Templates, the table and the "MainMenu" scene.
void Register();

} // namespace LobbyScreens

// One family's templates each, in its folder.
void RegisterMenuTemplates();
void RegisterSettingTemplates();
void RegisterChestTemplates();
