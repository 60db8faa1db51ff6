/*
 * Fills picture and text parts, skipping empty references; ShowSprite also resets the colour to
 * white, so an earlier tint does not carry over.
 */
#include "foundation/core/ui/ScreenParts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ScreenParts {

void ShowSprite(const engine::Ref<engine::ui::Image>& picture, const std::string& sprite) {
    if (engine::ui::Image* image = picture.get()) {
        image->setSpriteName(sprite);
        image->setColor(engine::Color::white());
    }
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.get()) t->setText(value);
}

} // namespace ScreenParts
