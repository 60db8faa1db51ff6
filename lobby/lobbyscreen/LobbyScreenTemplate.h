#pragma once

namespace engine {
class Object;
}
namespace engine::ui {
class CanvasGroup;
}
class LobbyScreenView;
class UISceneMenuController;

// The lobby screen's hierarchy, built into the menu root's main canvas.
namespace LobbyScreenTemplate {

LobbyScreenView& Build(engine::Object& mainCanvas, UISceneMenuController& menu);
// The hero's portrait, name and level in the upper bar, where the back bar shows over panels;
// the lobby screen fills it.
engine::ui::CanvasGroup& HeroInfo(engine::Object& upperBar, LobbyScreenView& view);

} // namespace LobbyScreenTemplate
