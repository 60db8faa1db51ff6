#include "engine/ui/UIBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"

#include <algorithm>

namespace engine::ui {

Image& createImage(std::string name, Object& parent, Vec2 size, Color color) {
    RectTransform& rect = createUIObject(std::move(name), parent, size);
    Image& image = rect.object().addComponent<Image>();
    image.setColor(color);
    return image;
}

Image& createSpriteImage(std::string name, Object& parent, Vec2 size, std::string sprite) {
    Image& image = createImage(std::move(name), parent, size);
    image.setSpriteName(std::move(sprite));
    image.setType(ImageType::Sliced);
    return image;
}

void applyTextStyle(Text& text, const TextStyle& style) {
    text.setFontSize(style.size);
    text.setBestFit(true);
    text.setBestFitSizes(std::min(style.minSize, style.size), style.size);
    text.setColor(style.color);
    text.setBold(style.bold);
    text.setItalic(style.italic);
    text.setShadow(style.shadow, style.shadowOffset);
}

Text& createLabel(std::string name, Object& parent, Vec2 size, const TextStyle& style, TextAlign align) {
    RectTransform& rect = createUIObject(std::move(name), parent, size);
    Text& text = rect.object().addComponent<Text>();
    applyTextStyle(text, style);
    text.setAlignment(align);
    text.setRaycastTarget(false);
    return text;
}

ThemedButton createButton(std::string name, Object& parent, Vec2 size, const ButtonStyle& style, std::string text,
                          const Theme& theme) {
    Image& face = createSpriteImage(std::move(name), parent, size, style.sprite);
    Button& button = face.object().addComponent<Button>();
    button.setPressedScale(theme.pressedScale);
    Text& label = createLabel("Text", face.object(), size, style.label);
    label.rectTransform().stretchToParent();
    label.rectTransform().setOffsetMin({style.padding.x, style.padding.y});
    label.rectTransform().setOffsetMax({-style.padding.x, -style.padding.y});
    label.setText(std::move(text));
    button.addTintedGraphic(&label);
    return {&button, &face, &label};
}

Button& createCloseButton(std::string name, Object& parent, float size, const Theme& theme) {
    Image& face = createSpriteImage(std::move(name), parent, {size, size}, theme.closeSprite);
    face.setType(ImageType::Simple);
    face.setPreserveAspect(true);
    Button& button = face.object().addComponent<Button>();
    button.setPressedScale(theme.pressedScale);
    return button;
}

RectTransform& createPanel(std::string name, Object& parent, Vec2 size, const Theme& theme) {
    RectTransform& holder = createUIObject(std::move(name), parent, size);
    Image& shadow = createSpriteImage("Shadow", holder.object(), size, theme.shadowSprite);
    shadow.rectTransform().stretchToParent();
    float spread = theme.shadowSpread;
    Vec2 at = theme.shadowOffset;
    shadow.rectTransform().setOffsetMin({at.x - spread, at.y - spread});
    shadow.rectTransform().setOffsetMax({at.x + spread, at.y + spread});
    shadow.setRaycastTarget(false);
    Image& face = createSpriteImage("Face", holder.object(), size, theme.panelSprite);
    face.rectTransform().stretchToParent();
    return holder;
}

Image& createDimmer(std::string name, Object& parent, const Theme& theme) {
    Image& dim = createImage(std::move(name), parent, {}, theme.dim);
    dim.rectTransform().stretchToParent();
    return dim;
}

Toggle& createToggle(std::string name, Object& parent, float size, const Theme& theme) {
    Image& box = createSpriteImage(std::move(name), parent, {size, size}, theme.toggleSprite);
    Toggle& toggle = box.object().addComponent<Toggle>();
    Image& tick = createSpriteImage("Tick", box.object(), {size, size}, theme.tickSprite);
    tick.setType(ImageType::Simple);
    tick.rectTransform().stretchToParent();
    tick.setRaycastTarget(false);
    toggle.setGraphic(&tick);
    toggle.setPressedScale(theme.pressedScale);
    return toggle;
}

} // namespace engine::ui
