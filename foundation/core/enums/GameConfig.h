#pragma once

#include <string_view>

namespace GameConfig {

namespace GamePath {
// Folder under the assets where the level configurations are kept; the game itself loads
// them through the database and never reads this.
inline constexpr std::string_view LEVEL_CONFIG_PATH = "Data/Levels";
// Object template of the shared message box.
inline constexpr std::string_view CONFIRM_BOX = "Prefabs/Panel/ConfirmBox";
// Object template of the app root that the start scene holds.
inline constexpr std::string_view DATA_CONTROLLER = "Prefabs/DataController";
// Badges the lobby provides for buttons outside its own screens (the battle's defeat panel):
// a marker with its badge component, placed on the button's corner by the screen holding it.
inline constexpr std::string_view NOTIFY_UPGRADE = "Prefabs/Notify/UpgradeNotify";
inline constexpr std::string_view NOTIFY_CRAFT = "Prefabs/Notify/CraftNotify";
inline constexpr std::string_view NOTIFY_DAILY_LOGIN = "Prefabs/Notify/DailyLoginNotify";
inline constexpr std::string_view NOTIFY_QUEST = "Prefabs/Notify/QuestNotify";
inline constexpr std::string_view NOTIFY_DAILY_QUEST = "Prefabs/Notify/DailyQuestNotify";
} // namespace GamePath

namespace Version {
// The lobby shows its new-version panel once while the saved "version_new" is below this.
inline constexpr int versionNew = 2;
} // namespace Version

} // namespace GameConfig
