#pragma once

// The battle screen's object template: the on-screen controls, the HUD root (GUIManager) with
// its panels, and the help panel on its own canvas beside it (the help hides the HUD root).
namespace BattleScreenTemplates {

inline constexpr const char* kBattleScreen = "Prefabs/UI/BattleScreen";

void Register();

} // namespace BattleScreenTemplates
