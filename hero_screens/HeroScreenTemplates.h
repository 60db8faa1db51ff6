#pragma once

#include <string_view>

// The hero screens' object templates, one line each in Register, and their lines of the screen
// table.
namespace HeroScreenTemplates {

inline constexpr std::string_view EQUIP_EVENTORY_ITEM = "Prefabs/HeroScreen/EquipEventoryItem";
inline constexpr std::string_view EQUIP_SELECTED_ITEM = "Prefabs/HeroScreen/EquipSelectedItem";
inline constexpr std::string_view HERO_ITEM = "Prefabs/HeroScreen/HeroItem";
// The hero screen, the lobby's extra panel UPGRADE.
inline constexpr std::string_view UPGRADE = "Prefabs/ExtraUI/Upgrade";

void Register();

} // namespace HeroScreenTemplates
