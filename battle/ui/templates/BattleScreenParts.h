#pragma once

namespace engine {
class Object;
}
class AbsSkillButtonManager;
class GUIManager;

// The builders of the battle screen's parts, each under its own canvas object.
namespace BattleScreenParts {

// The twelve buttons at their ButtonSkill indices.
AbsSkillButtonManager& BuildControls(engine::Object& root);
// The HUD panels, the warnings and the banners.
void BuildHud(engine::Object& root, GUIManager& gui);
// The full-screen red of a hit and of low health, beneath what the root holds after it.
void BuildDamageOverlay(engine::Object& root, GUIManager& gui);
// The victory, card pick, revive, game-over and endless-result panels.
void BuildEndPanels(engine::Object& root, GUIManager& gui);
// The highlights behind the card pick's cards of the guaranteed rarity, pooled by template.
inline constexpr const char* kCardGlowRare = "Prefabs/UI/CardGlow/Rare";
inline constexpr const char* kCardGlowSuperRare = "Prefabs/UI/CardGlow/SuperRare";
inline constexpr const char* kCardGlowEpic = "Prefabs/UI/CardGlow/Epic";
void RegisterCardGlows();
// The pause panel under the screen root, and the help panel on its own canvas beside it.
void BuildPause(engine::Object& root, GUIManager& gui);
void BuildHelp(engine::Object& root, GUIManager& gui);

} // namespace BattleScreenParts
