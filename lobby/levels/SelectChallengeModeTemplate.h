#pragma once

#include <string_view>

// The challenge panel's template: the two mode cards and the endless mode's detail popup.
namespace SelectChallengeModeTemplate {

inline constexpr std::string_view kSelectChallengeMode = "Prefabs/Panel/SelectChallengeMode";

void Register();

} // namespace SelectChallengeModeTemplate
