#pragma once

#include <string_view>

// The lobby energy shop's template.
namespace FuelPackTemplate {

inline constexpr std::string_view kFuelPack = "Prefabs/Panel/FuelPack";

void Register();

} // namespace FuelPackTemplate
