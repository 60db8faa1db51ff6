#pragma once

#include <string_view>

// The hero screens' object templates, one line each in Register, and their lines of the screen
// table.
namespace HeroScreenTemplates {

inline constexpr std::string_view EQUIP_EVENTORY_ITEM = "Prefabs/HeroScreen/EquipEventoryItem";
inline constexpr std::string_view EQUIP_SELECTED_ITEM = "Prefabs/HeroScreen/EquipSelectedItem";
inline constexpr std::string_view HERO_ITEM = "Prefabs/HeroScreen/HeroItem";
inline constexpr std::string_view SKILL_ITEM = "Prefabs/HeroScreen/SkillItem";
inline constexpr std::string_view SKILL_SWAP_READY = "Prefabs/HeroScreen/SkillSwapReady";
inline constexpr std::string_view SKIN_ITEM = "Prefabs/HeroScreen/SkinItem";
inline constexpr std::string_view ITEM_EQUIP_COLLECT = "Prefabs/HeroScreen/ItemEquipCollect";
inline constexpr std::string_view EQUIP_CRAFT_ITEM = "Prefabs/Forge/EquipCraftItem";
inline constexpr std::string_view STONE_INVENTORY_ITEM = "Prefabs/Forge/StoneInventoryItem";
inline constexpr std::string_view STONE_COMBINE_ITEM = "Prefabs/Forge/StoneCombineItem";
// The hero screen, the lobby's extra panel UPGRADE.
inline constexpr std::string_view UPGRADE = "Prefabs/ExtraUI/Upgrade";
// The forge, the lobby's extra panel CRAFT.
inline constexpr std::string_view CRAFT = "Prefabs/ExtraUI/Craft";

void Register();

} // namespace HeroScreenTemplates
