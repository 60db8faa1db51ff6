#pragma once

#include <string_view>

// The daily shop's template.
namespace DailyShopTemplate {

inline constexpr std::string_view kDailyShop = "Prefabs/Lobby/DailyShop";

void Register();

} // namespace DailyShopTemplate
