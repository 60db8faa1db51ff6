#pragma once

#include <string_view>

// The lobby shop's template: the three tabs with their cells and the chest information popup.
namespace ShopTemplate {

inline constexpr std::string_view kShop = "Prefabs/Panel/Shop";

void Register();

} // namespace ShopTemplate
