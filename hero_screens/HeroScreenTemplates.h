#pragma once

#include <string_view>

// The hero screens' object templates, one line each in Register.
namespace HeroScreenTemplates {

inline constexpr std::string_view EQUIP_EVENTORY_ITEM = "Prefabs/HeroScreen/EquipEventoryItem";
inline constexpr std::string_view EQUIP_SELECTED_ITEM = "Prefabs/HeroScreen/EquipSelectedItem";

void Register();

} // namespace HeroScreenTemplates
