#pragma once

#include <string_view>

// The login calendar's template.
namespace DailyLoginTemplate {

inline constexpr std::string_view kDailyLogin = "Prefabs/Lobby/DailyLogin";

void Register();

} // namespace DailyLoginTemplate
