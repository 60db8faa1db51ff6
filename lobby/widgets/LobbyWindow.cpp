#include "lobby/widgets/LobbyWindow.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"

namespace LobbyWindow {

namespace {

// The upper bar takes about 115 units at the top; the window's centre goes half that down.
constexpr float kDown = 58.f;

} // namespace

engine::Object& Create(engine::Object& panelRoot, engine::Vec2 size, const std::string& title) {
    engine::Object& body = engine::ui::createWindow(panelRoot, size, title);
    engine::ui::rectTransformOf(body).setAnchoredPosition({0.f, -kDown});
    return body;
}

} // namespace LobbyWindow
