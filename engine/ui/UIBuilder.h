#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Theme.h"

#include <string>

namespace engine {
class Object;
}

namespace engine::ui {

class Button;
class Image;
class RectTransform;
class Text;
class Toggle;

// The builders screens make their parts with, each a UI object under a parent, centred on it at
// the given size, looking as the theme says.

// A plain image of one colour, or of a sprite by name (sliced when the sprite has borders).
Image& createImage(std::string name, Object& parent, Vec2 size, Color color = Color::white());
Image& createSpriteImage(std::string name, Object& parent, Vec2 size, std::string sprite);

// A label in a text style: its face, colour and shadow; best fit from the style's size down to
// its minimum, so a long text shrinks to fit its rectangle instead of overflowing it.
Text& createLabel(std::string name, Object& parent, Vec2 size, const TextStyle& style,
                  TextAlign align = TextAlign::MiddleCenter);
void applyTextStyle(Text& text, const TextStyle& style);

// A button: its face sprite, a label inset by the style's padding that greys with it when it is
// disabled, and the theme's pressed shrink.
struct ThemedButton {
    Button* button = nullptr;
    Image* face = nullptr;
    Text* label = nullptr;
};
ThemedButton createButton(std::string name, Object& parent, Vec2 size, const ButtonStyle& style, std::string text,
                          const Theme& theme = Theme::get());

// The round close button with its drawn cross.
Button& createCloseButton(std::string name, Object& parent, float size, const Theme& theme = Theme::get());

// A panel: an empty holder of the given size with its soft shadow and its rounded, bordered face
// stretched inside; the parts of the panel go under the holder, above both.
RectTransform& createPanel(std::string name, Object& parent, Vec2 size, const Theme& theme = Theme::get());

// The dimmer behind a popup, stretched over the parent; it takes every tap that reaches it.
Image& createDimmer(std::string name, Object& parent, const Theme& theme = Theme::get());

// A toggle: the box, and the tick mark shown while it is on.
Toggle& createToggle(std::string name, Object& parent, float size, const Theme& theme = Theme::get());

} // namespace engine::ui
