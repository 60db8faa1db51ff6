/*
 * Assembles a popup on the given root: window, corner close button, back-key handler, then
 * activation.
 */
#include "lobby/widgets/PopupWindow.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIFactory.h"
#include "foundation/core/ui/BackObj.h"

namespace PopupWindow {

engine::Object& Build(engine::Object& root, engine::Vec2 size, const std::string& title) {
    using namespace engine::ui;
    engine::Object& body = createWindow(root, size, title);
    Button& close = createCloseButton("Close", body, 96.f);
    // The negative offsets move the button 12 units inward from the corner.
    place(rectTransformOf(close.object()), {-12.f, -12.f}, Anchor::kTopRight);
    BackObj& back = root.addComponent<BackObj>();
    back.Init(close);
    // Activated last, so the popup shows with its close button and back handler already in place.
    root.setActive(true);
    return body;
}

} // namespace PopupWindow
