#pragma once

#include <string_view>

// The level map's template: the map with its level popup and star-reward popup inside.
namespace SelectLevelTemplate {

inline constexpr std::string_view kSelectLevel = "Prefabs/Panel/SelectLevel";

void Register();

} // namespace SelectLevelTemplate
