#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// What every screen does with parts its template may lack (a part is a weak reference, absent
// in a reduced template or a test): wire, show, fill.
namespace ScreenParts {

// Wires a button to a handler of its screen, once however often the screen is set up.
template <typename T>
void Wire(const engine::Ref<engine::ui::Button>& button, T* screen, void (T::*handler)()) {
    if (engine::ui::Button* b = button.get()) {
        b->onClick.remove(screen, handler);
        b->onClick.add(screen, handler);
    }
}
// Shows or hides a part.
template <typename T>
void Show(const engine::Ref<T>& part, bool visible) {
    if (T* p = part.get()) p->object().setActive(visible);
}
inline void Show(const engine::Ref<engine::Object>& part, bool visible) {
    if (engine::Object* p = part.get()) p->setActive(visible);
}
// Gives a picture its sprite, in the sprite's own colours.
void ShowSprite(const engine::Ref<engine::ui::Image>& picture, const std::string& sprite);
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value);

} // namespace ScreenParts
